/*
 * Turns recorded lists into the ride text and turns such text back into a checked Ride. Write
 * builds the string by hand from Number, AppendMark and AppendVector, and Wrap puts the upload
 * object around it. For reading, Parse goes through ParseJson, which measures the nesting before
 * it parses, and then Read, which hands element 1 to ReadSamples and element 0 to ReadMarks. Bad
 * content raises no error there: each step keeps what it can and counts the rest in the ride's
 * Problems, which Describe turns into a log line.
 */
#include "record/RideText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace RideText {

// The values -8 to -2, and anything from 24 up, are refused; ReadMarks skips such marks.
bool KnownMark(int recordFun) { return recordFun == -10 || recordFun == -9 || (recordFun >= -1 && recordFun <= 23); }

// --- writing ------------------------------------------------------------------------------------

std::string Number(float value) {
    // Infinity and NaN have no JSON form, and to_chars would write them as words.
    if (!std::isfinite(value)) return "0";
    char buf[32];
    // to_chars ignores the locale, so the decimal sign stays a point, and it writes no terminating
    // zero, hence the string built from the range.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

namespace {

void AppendVector(std::string& out, const engine::Vector3& v) {
    out += "{\"x\":";
    out += Number(v.x);
    out += ",\"y\":";
    out += Number(v.y);
    out += ",\"z\":";
    out += Number(v.z);
    out += '}';
}

void AppendMark(std::string& out, const recordInput& m) {
    out += "{\"time\":";
    out += Number(m.time);
    out += ",\"recordFun\":";
    out += std::to_string(m.recordFun);
    out += '}';
}

}  // namespace

std::string Write(const std::vector<recordInput>& marks, const std::vector<engine::Vector3>& positions,
                  const std::vector<engine::Vector3>& rotations) {
    // The shorter list decides, and an incomplete last sample is dropped: 12 positions and 10
    // rotations give 2 samples. This also keeps the indexing below within both lists.
    const size_t samples = std::min(positions.size(), rotations.size()) / kParts;
    const size_t written = marks.size();
    std::string out;
    // An estimate that spares regrowth; longer numbers merely make the string grow.
    out.reserve(64 + written * 32 + samples * kVectorsPerSample * 36);
    out += "[[";
    for (size_t i = 0; i < written; ++i) {
        if (i > 0) out += ',';
        AppendMark(out, marks[i]);
    }
    out += "],[";
    for (size_t k = 0; k < samples; ++k) {
        if (k > 0) out += ',';
        for (int p = 0; p < kParts; ++p) {
            if (p > 0) out += ',';
            // Sample 2, part 1 is entry 11 of either list. The five positions come before the five
            // rotations, the order ReadSamples expects.
            AppendVector(out, positions[k * kParts + static_cast<size_t>(p)]);
        }
        for (int p = 0; p < kParts; ++p) {
            out += ',';
            AppendVector(out, rotations[k * kParts + static_cast<size_t>(p)]);
        }
    }
    out += "]]";
    return out;
}

std::string Wrap(std::string_view rideText) {
    std::string out;
    out.reserve(rideText.size() + 32);
    out += "{\"jsondata\" :";
    // Inserted as raw JSON, neither quoted nor escaped, so the argument must already be valid
    // JSON: [[],[]] becomes {"jsondata" :[[],[]],"mode" :0}.
    out += rideText;
    out += ",\"mode\" :0}";
    return out;
}

// --- reading ------------------------------------------------------------------------------------

bool Problems::any() const {
    return notARide || marksMissing || partialVectors || badSampleAt || samplesOverLimit || badMarks || marksCut ||
           negativeGaps;
}

std::string Problems::Describe() const {
    std::string out;
    auto add = [&out](const std::string& s) {
        if (!out.empty()) out += "; ";
        out += s;
    };
    if (notARide) add("not a ride text (no array of samples)");
    if (marksMissing) add("no marks");
    if (partialVectors) add(fmt::format("{} vectors of a partial sample left out", partialVectors));
    // The field holds index + 1 so that 0 can mean none; a bad first sample is stored as 1 and
    // reported as sample 0.
    if (badSampleAt) add(fmt::format("sample {} is not numbers: it and all after it left out", badSampleAt - 1));
    if (samplesOverLimit) add(fmt::format("{} samples beyond the limit left out", samplesOverLimit));
    if (badMarks) add(fmt::format("{} unreadable or unknown marks skipped", badMarks));
    if (marksCut) add(fmt::format("{} marks after an overlong gap or beyond the limit left out", marksCut));
    if (negativeGaps) add(fmt::format("{} negative gaps played as 0", negativeGaps));
    return out;
}

namespace {

using nlohmann::json;

// A finite number of reasonable size, as a float.
bool ReadNumber(const json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    const double d = it->get<double>();
    // Checked while still a double, since a value beyond the float range must not reach the cast.
    if (!std::isfinite(d) || std::fabs(d) > kMaxMagnitude) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadVector(const json& j, engine::Vector3& out) {
    return j.is_object() && ReadNumber(j, "x", out.x) && ReadNumber(j, "y", out.y) && ReadNumber(j, "z", out.z);
}

void ReadSamples(const json& vectors, Ride& ride) {
    // 47 vectors make 4 whole samples and leave 7 as partial.
    const size_t whole = vectors.size() / kVectorsPerSample;
    ride.problems.partialVectors = vectors.size() % kVectorsPerSample;
    const size_t kept = std::min(whole, kMaxSamples);
    ride.problems.samplesOverLimit = whole - kept;
    ride.samples.reserve(kept);
    for (size_t k = 0; k < kept; ++k) {
        Sample s;
        bool ok = true;
        for (int p = 0; p < kParts && ok; ++p) {
            // Sample 2, part 1 has its position at vector 21 and its angles at 26, kParts further
            // on.
            ok = ReadVector(vectors[k * kVectorsPerSample + static_cast<size_t>(p)], s.position[static_cast<size_t>(p)]) &&
                 ReadVector(vectors[k * kVectorsPerSample + kParts + static_cast<size_t>(p)], s.euler[static_cast<size_t>(p)]);
        }
        if (!ok) {
            // Reading ends here instead of skipping, so the kept samples are an unbroken run from
            // the start and a sample's index still tells its place in time.
            ride.problems.badSampleAt = k + 1;
            return;
        }
        ride.samples.push_back(s);
    }
}

void ReadMarks(const json& marks, Ride& ride) {
    for (size_t i = 0; i < marks.size(); ++i) {
        // Compares the marks kept, not those seen, so skipped marks do not use up the limit.
        if (ride.marks.size() == kMaxMarks) {
            ride.problems.marksCut += marks.size() - i;
            return;
        }
        const json& m = marks[i];
        // ReadNumber bounds this to a million either way, so the cast to int further down stays in
        // range; 4.5 fails the floor test.
        float fun = 0;
        // The mark value is a whole number the replay knows (4 and 4.0 alike).
        const bool funOk = m.is_object() && ReadNumber(m, "recordFun", fun) && std::floor(fun) == fun &&
                           KnownMark(static_cast<int>(fun));
        auto time = m.is_object() ? m.find("time") : m.end();
        if (!funOk || time == m.end() || !time->is_number() || !std::isfinite(time->get<double>())) {
            ++ride.problems.badMarks;
            continue;
        }
        if (time->get<double>() > kMaxMarkGap) {
            // Counts this mark and all after it: a gap of 601 at index 4 of 10 adds 6.
            ride.problems.marksCut += marks.size() - i;
            return;
        }
        float gap = static_cast<float>(time->get<double>());
        if (gap < 0) {
            ++ride.problems.negativeGaps;
            gap = 0;
        }
        ride.marks.emplace_back(gap, static_cast<int>(fun));
    }
}

// The deepest nesting of arrays and objects in a JSON text (strings skipped).
int Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so that an escaped quote does not end the string
            // and brackets after it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // The answer is already too deep, so the rest of the text need not be scanned.
            if (deepest > kMaxDepth) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Ride Read(const json& rideText) {
    Ride ride;
    // A missing sample array does not stop the marks from being read below, so a ride may carry
    // marks and still be flagged notARide.
    if (!rideText.is_array() || rideText.size() < 2 || !rideText[1].is_array()) {
        ride.problems.notARide = true;
    } else {
        ReadSamples(rideText[1], ride);
    }
    if (rideText.is_array() && !rideText.empty() && rideText[0].is_array())
        ReadMarks(rideText[0], ride);
    else
        ride.problems.marksMissing = true;
    return ride;
}

std::optional<json> ParseJson(std::string_view text) {
    if (Depth(text) > kMaxDepth) return std::nullopt;
    // With exceptions off, a syntax error yields a discarded value, which must be caught here
    // before anyone reads it as JSON.
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

std::optional<Ride> Parse(std::string_view text) {
    auto j = ParseJson(text);
    if (!j) return std::nullopt;
    return Read(*j);
}

}  // namespace RideText
