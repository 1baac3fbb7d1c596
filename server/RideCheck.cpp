/*
 * Checks a parsed ride from the outside in and stops at the first failure, whose reason goes back
 * as text.
 */
#include "server/RideCheck.h"

#include <cmath>

namespace gameserver {
namespace {

// Besides being finite, a number may be at most 1e6 in size, either way from zero.
bool FiniteMember(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() && std::isfinite(it->get<double>()) && std::fabs(it->get<double>()) <= 1e6;
}

RideCheckResult Fail(std::string why) { return {false, 0, std::move(why)}; }

}  // namespace

RideCheckResult CheckRideText(const nlohmann::json& ride) {
    if (!ride.is_array() || ride.size() != 2 || !ride[0].is_array() || !ride[1].is_array())
        return Fail("not an array of marks and vectors");
    const auto& marks = ride[0];
    const auto& vectors = ride[1];
    if (marks.size() > kMaxRideMarks) return Fail("too many marks");
    // An empty list of marks passes. A recordFun of 3.0 counts as whole, 3.5 does not.
    for (const auto& m : marks) {
        if (!m.is_object() || !FiniteMember(m, "time") || !FiniteMember(m, "recordFun") ||
            std::floor(m["recordFun"].get<double>()) != m["recordFun"].get<double>())
            return Fail("a mark is not a time and a number");
    }
    // Zero also divides by ten, hence the separate test for empty. 20 vectors make two samples; 25
    // are refused.
    if (vectors.empty() || vectors.size() % 10 != 0) return Fail("not whole samples");
    if (vectors.size() / 10 > kMaxRideSamples) return Fail("too many samples");
    for (const auto& v : vectors)
        if (!v.is_object() || !FiniteMember(v, "x") || !FiniteMember(v, "y") || !FiniteMember(v, "z"))
            return Fail("a vector is not three numbers");
    return {true, vectors.size() / 10, {}};
}

}  // namespace gameserver
