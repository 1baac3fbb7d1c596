#include "net/ReachabilityProbe.h"

#include "core/Log.h"
#include "core/Time.h"
#include "device/Device.h"
#include "net/HttpClient.h"

namespace engine::net {

ReachabilityProbe& ReachabilityProbe::Start(std::string url) {
    auto& eng = Engine::Get();
    HttpClient::Instance();  // the transport, there before the first frame polls it
    if (auto* probe = eng.GetSystem<ReachabilityProbe>()) {
        probe->url_ = std::move(url);
        probe->nextAt_ = 0;
        return *probe;
    }
    return *eng.AddSystem<ReachabilityProbe>(std::move(url));
}

void ReachabilityProbe::BeginFrame() {
    const double now = Time::unscaledTimeAsDouble();
    if (probing_) {
        if (!probe_.done()) return;
        probing_ = false;
        // One failed probe may be the game's own doing (a long frame let the connection's time
        // run out before it was polled): the network counts as gone after two in a row.
        failures_ = probe_.failed() ? failures_ + 1 : 0;
        const bool decided = failures_ == 0 || failures_ >= kFailuresForOffline;
        if (decided) {
            const bool reachable = failures_ == 0;
            if (reachable != device::Device::InternetReachable()) {
                if (reachable) log::Info("network: the game server's host can be reached again");
                else log::Warn("network: the game server's host cannot be reached ({})", probe_.error());
            }
            device::Device::SetInternetReachable(reachable);
        }
        nextAt_ = now + (decided ? kPeriod : kRetry);
    }
    if (now < nextAt_ || url_.empty()) return;
    probe_ = HttpClient::Instance().Connect(url_);
    probing_ = true;
}

}  // namespace engine::net
