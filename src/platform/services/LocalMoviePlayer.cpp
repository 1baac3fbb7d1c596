/*
 * Plays a movie as a timed card: Play puts it up, Tick adds real time, and End takes it down. At
 * most one card is up, and its done_ flag is shared with the MoviePlayback given to the caller. A
 * movie ends when its time is up, on a touch if its options allow that, or when another Play
 * replaces it.
 */
#include "services/LocalMoviePlayer.h"

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "core/Log.h"
#include "device/Folders.h"
#include "store/AtomicFile.h"

namespace engine::services {

LocalMoviePlayer::LocalMoviePlayer(std::filesystem::path lengths) : instant_(Application::isHeadless) {
    if (lengths.empty()) lengths = device::Folders::AssetsFolder() / "movies" / "lengths.json";
    auto text = store::AtomicFile::Read(lengths);
    if (!text) {
        log::Warn("no movie length table at {}", lengths.string());
        return;
    }
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::Error("movie length table {} is unreadable", lengths.string());
        return;
    }
    // Negative or non-numeric lengths are left out, so those movies fall back to kDefaultLength.
    for (auto& [name, seconds] : j.items())
        if (seconds.is_number() && seconds.get<double>() >= 0) lengths_[name] = seconds.get<double>();
}

double LocalMoviePlayer::NominalLength(const std::string& name) const {
    auto it = lengths_.find(name);
    return it == lengths_.end() ? kDefaultLength : it->second;
}

MoviePlayback LocalMoviePlayer::Play(const std::string& name, MovieOptions options) {
    // The running movie is ended first, so its flag is set and finished reports it before card_
    // and done_ are overwritten.
    if (card_) End();
    if (lengths_.find(name) == lengths_.end()) log::Warn("movie {} has no nominal length; using {} s", name, kDefaultLength);
    log::Info("movie: {}", name);
    card_ = MovieCard{name, 0, instant_ ? 0 : NominalLength(name), options.touchEnds};
    done_ = std::make_shared<bool>(false);
    return MoviePlayback(done_);
}

void LocalMoviePlayer::Touch() {
    if (card_ && card_->touchEnds) End();
}

std::optional<MovieCard> LocalMoviePlayer::showing() const { return card_; }

void LocalMoviePlayer::End() {
    // The name is copied because the card is gone by the time finished is emitted. Emitting last
    // lets a listener call Play and find the player idle.
    std::string name = card_->name;
    card_.reset();
    *done_ = true;
    done_.reset();
    finished.Emit(name);
}

void LocalMoviePlayer::Tick(double realDt) {
    if (!card_) return;
    card_->elapsed += realDt;
    if (card_->elapsed + 1e-9 >= card_->length) End();
}

}  // namespace engine::services
