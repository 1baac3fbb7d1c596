#pragma once
// The server's check of a ride text before it keeps it for other players to replay: a JSON array
// of two arrays, the marks ({"time": number, "recordFun": whole number}) and the vectors
// ({"x", "y", "z": finite numbers}, ten per sample, at least one sample), within limits.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace gameserver {

inline constexpr std::size_t kMaxRideSamples = 20000;
inline constexpr std::size_t kMaxRideMarks = 10000;

struct RideCheckResult {
    bool ok = false;
    std::size_t samples = 0;
    std::string error;  // what is wrong, for the refusal
};

RideCheckResult CheckRideText(const nlohmann::json& ride);

}  // namespace gameserver
