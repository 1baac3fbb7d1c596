#pragma once
// Full-screen movies. Play returns a handle that a routine can wait on:
//   co_await Services::Get().movies().Play("LOGO.mp4");
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Routine.h"
#include "services/Service.h"
#include "services/Signal.h"

namespace engine::services {

struct MovieOptions {
    bool touchEnds = false;  // a touch (or click) ends it early
};

class MoviePlayback {
public:
    MoviePlayback() = default;
    explicit MoviePlayback(std::shared_ptr<bool> done) : done_(std::move(done)) {}
    // An empty handle counts as ended.
    bool done() const { return !done_ || *done_; }
    WaitSpec AsWait() const {
        auto d = done_;
        return WaitSpec{WaitKind::Until, 0, [d] { return !d || *d; }};
    }

private:
    std::shared_ptr<bool> done_;
};

// What is on screen, for the window to draw: a title card with the movie's name.
struct MovieCard {
    std::string name;
    double elapsed = 0;
    double length = 0;
    bool touchEnds = false;
};

class MoviePlayer : public Service {
public:
    // Ends whatever is playing first.
    virtual MoviePlayback Play(const std::string& name, MovieOptions options = {}) = 0;
    // A touch on the screen; ends a movie that allows it.
    virtual void Touch() = 0;
    virtual std::optional<MovieCard> showing() const = 0;

    // The movie's name, when it has ended.
    Signal<const std::string&> finished;
};

}  // namespace engine::services
