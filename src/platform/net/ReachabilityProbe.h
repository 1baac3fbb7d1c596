#pragma once
// Whether the network reaches the game server: every few seconds of the frame clock the probe
// opens a connection to the host and port of the server's address (no request is sent). Two
// connections in a row that are refused or not made in time make Device::InternetReachable()
// false, the next one that stands makes it true again. Started by the game once the settings are known;
// without it the reachability is whatever Device::SetInternetReachable last said (tests).
#include <string>

#include "core/Engine.h"
#include "net/Request.h"

namespace engine::net {

class ReachabilityProbe : public System {
public:
    static constexpr double kPeriod = 3.0;
    static constexpr double kRetry = 1.0;  // after a first failure
    static constexpr int kFailuresForOffline = 2;

    explicit ReachabilityProbe(std::string url) : url_(std::move(url)) {}

    // Adds the probe of this address to the running engine (replacing the address of one already
    // there); the first probe goes out at the next frame.
    static ReachabilityProbe& Start(std::string url);

    void BeginFrame() override;

private:
    std::string url_;
    double nextAt_ = 0;
    Request probe_;
    bool probing_ = false;
    int failures_ = 0;
};

}  // namespace engine::net
