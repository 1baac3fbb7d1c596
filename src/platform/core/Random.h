#pragma once
// The game's random numbers: one seeded generator, so scripted runs can repeat exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
};

}  // namespace engine
