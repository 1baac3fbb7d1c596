#pragma once
// The local movie player shows a title card named after the movie for the movie's nominal
// length, taken from assets/movies/lengths.json ({"LOGO.mp4": 3.0, ...}); unknown movies get a
// short default. Headless, every movie ends at the start of the next frame.
#include <filesystem>
#include <map>

#include "services/MoviePlayer.h"

namespace engine::services {

class LocalMoviePlayer : public MoviePlayer {
public:
    explicit LocalMoviePlayer(std::filesystem::path lengths = {});

    MoviePlayback Play(const std::string& name, MovieOptions options = {}) override;
    void Touch() override;
    std::optional<MovieCard> showing() const override;
    void Tick(double realDt) override;

    double NominalLength(const std::string& name) const;
    static constexpr double kDefaultLength = 3.0;

private:
    void End();

    std::map<std::string, double, std::less<>> lengths_;
    std::optional<MovieCard> card_;
    std::shared_ptr<bool> done_;
    bool instant_ = false;
};

}  // namespace engine::services
