#pragma once
// Faults a test can switch on per endpoint path ("signin/", "time_now/"), so the client's
// failure branches can be driven over real HTTP. Thread-safe; a switch stays on until cleared.
//
//   Http500    answer HTTP 500 before the endpoint does anything
//   Stall      hold the connection without answering until the server stops or the stall limit
//              passes (then HTTP 503); the endpoint does nothing
//   Truncated  the endpoint runs, its reply body is cut in half
//   NotJson    the endpoint runs, the body is an HTML error page with status 200
//   DropMember the endpoint runs, the named top-level member is removed from its JSON reply
//   SetMembers the endpoint runs, then each member of the given JSON object replaces (or is added
//              to) the top-level member of that name in its JSON reply: replies the server would
//              not send itself (a refusal code, an odd bike list)
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace gameserver {

enum class Fault { Http500, Stall, Truncated, NotJson, DropMember, SetMembers };

struct FaultSwitch {
    Fault kind = Fault::Http500;
    std::string member;   // DropMember only
    std::string members;  // SetMembers only: a JSON object text
};

class FaultSwitches {
public:
    // `path` is the endpoint path after the base ("signin/"); a leading "/v2/bike_kestrine/"
    // or "/" is ignored.
    void Set(std::string_view path, Fault kind, std::string member = {}, std::string members = {});
    void Clear(std::string_view path);
    void ClearAll();
    std::optional<FaultSwitch> Get(std::string_view path) const;

    // How many requests a stall is holding right now, so a test can wait until one is held.
    int stallsHeld() const { return stallsHeld_; }
    void StallBegins() { ++stallsHeld_; }
    void StallEnds() { --stallsHeld_; }

    // Requests that reached an endpoint, faulted or not, so a test can tell how often the client
    // sent one and what the last one carried.
    struct Arrival {
        std::string body, contentType, authorization;
    };
    void Arrived(std::string_view path, Arrival request = {});
    int arrivals(std::string_view path) const;
    Arrival lastArrival(std::string_view path) const;

    // Names used by the test-control endpoint: "http500", "stall", "truncated", "notjson", "drop",
    // "set".
    static std::optional<Fault> Parse(std::string_view name);

private:
    static std::string Key(std::string_view path);

    mutable std::mutex mutex_;
    std::map<std::string, FaultSwitch, std::less<>> switches_;
    std::map<std::string, int, std::less<>> arrivals_;
    std::map<std::string, Arrival, std::less<>> lastArrivals_;
    std::atomic<int> stallsHeld_{0};
};

}  // namespace gameserver
