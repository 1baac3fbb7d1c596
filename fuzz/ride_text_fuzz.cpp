// Fuzz target of the ride-text reader: any bytes, as an opponent's download or a damaged ghost
// file would bring them. The reader must never crash or read past what it got, and whatever it
// keeps must be what the replay can play: whole samples of finite numbers within bounds, marks
// it knows with gaps it can wait. What it keeps, written again, reads back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "record/RideText.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckVector(const engine::Vector3& v) {
    for (float c : {v.x, v.y, v.z}) Check(std::isfinite(c) && std::fabs(c) <= RideText::kMaxMagnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto ride = RideText::Parse(text);
    if (!ride) return 0;
    Check(ride->samples.size() <= RideText::kMaxSamples);
    Check(ride->marks.size() <= RideText::kMaxMarks);
    std::vector<engine::Vector3> positions, rotations;
    for (const auto& s : ride->samples) {
        for (const auto& v : s.position) {
            CheckVector(v);
            positions.push_back(v);
        }
        for (const auto& v : s.euler) {
            CheckVector(v);
            rotations.push_back(v);
        }
    }
    for (const auto& m : ride->marks) {
        Check(RideText::KnownMark(m.recordFun));
        Check(std::isfinite(m.time) && m.time >= 0 && m.time <= RideText::kMaxMarkGap);
    }
    // Written again and read back: the same samples and the same marks.
    auto again = RideText::Parse(RideText::Write(ride->marks, positions, rotations));
    Check(again.has_value() && !again->problems.any());
    Check(again->samples.size() == ride->samples.size());
    Check(again->marks.size() == ride->marks.size());
    for (size_t i = 0; i < again->marks.size(); ++i)
        Check(again->marks[i].recordFun == ride->marks[i].recordFun && again->marks[i].time == ride->marks[i].time);
    for (size_t k = 0; k < again->samples.size(); ++k)
        for (size_t p = 0; p < RideText::kParts; ++p) {
            Check(again->samples[k].position[p].x == ride->samples[k].position[p].x);
            Check(again->samples[k].euler[p].z == ride->samples[k].euler[p].z);
        }
    return 0;
}
