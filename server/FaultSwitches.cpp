/*
 * Keeps one table of fault switches and two of arrivals, all keyed by the path that Key normalises
 * and all guarded by one mutex. Set, Clear and ClearAll change the switches and Get reads them,
 * while Arrived feeds what arrivals and lastArrival report. Clearing switches leaves the arrival
 * records as they are.
 */
#include "server/FaultSwitches.h"

#include "server/Endpoint.h"

namespace gameserver {

// Full, rooted and bare paths meet in one key: "/v2/bike_kestrine/signin/" and "/signin/" both
// become "signin/". A trailing slash is kept, so "signin" is a different key.
std::string FaultSwitches::Key(std::string_view path) {
    std::string_view base = kBasePath;  // "/v2/bike_kestrine/"
    if (path.substr(0, base.size()) == base) path.remove_prefix(base.size());
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(path);
}

void FaultSwitches::Set(std::string_view path, Fault kind, std::string member, std::string members) {
    std::lock_guard lock(mutex_);
    switches_[Key(path)] = FaultSwitch{kind, std::move(member), std::move(members)};
}

void FaultSwitches::Clear(std::string_view path) {
    std::lock_guard lock(mutex_);
    switches_.erase(Key(path));
}

void FaultSwitches::ClearAll() {
    std::lock_guard lock(mutex_);
    switches_.clear();
}

// Returns a copy, so the caller can act on the switch after the lock is released, even if another
// thread clears it meanwhile.
std::optional<FaultSwitch> FaultSwitches::Get(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = switches_.find(Key(path));
    if (it == switches_.end()) return std::nullopt;
    return it->second;
}

void FaultSwitches::Arrived(std::string_view path, Arrival request) {
    std::lock_guard lock(mutex_);
    ++arrivals_[Key(path)];
    lastArrivals_[Key(path)] = std::move(request);
}

FaultSwitches::Arrival FaultSwitches::lastArrival(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = lastArrivals_.find(Key(path));
    return it == lastArrivals_.end() ? Arrival{} : it->second;
}

int FaultSwitches::arrivals(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = arrivals_.find(Key(path));
    return it == arrivals_.end() ? 0 : it->second;
}

std::optional<Fault> FaultSwitches::Parse(std::string_view name) {
    if (name == "http500") return Fault::Http500;
    if (name == "stall") return Fault::Stall;
    if (name == "truncated") return Fault::Truncated;
    if (name == "notjson") return Fault::NotJson;
    if (name == "drop") return Fault::DropMember;
    if (name == "set") return Fault::SetMembers;
    return std::nullopt;
}

}  // namespace gameserver
