/*
 * Moves bike, gear, ride-mark and opponent records between their structs and JSON. For the larger
 * records a field-list template names every key once and hands it, with its field, to a visitor:
 * Reader fills the field from JSON, Writer puts it into an ordered object. The small records call
 * the same visitors directly, except PlayerGears, which writes its object from a literal. Reading
 * starts from a record holding its defaults, so a key that is absent or unusable leaves the
 * default standing; only BikeObject::ApplyJson reads over a record that already has values.
 */
#include "menu/Records.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/DateTime.h"
#include "core/Log.h"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Reading a field by name: the server sends numbers as JSON numbers or as text, and either
// must land in the field alike. A value of the wrong shape leaves the field as it was.
struct Reader {
    // Borrowed, not copied: the JSON value must outlive the reader, which is why readers are built
    // and used up within one function.
    const json& j;

    // Folds three cases into nullptr: j is not an object, the key is absent, or its value is JSON
    // null. Callers then return early, so an explicit null from the server counts as a missing key
    // and does not reset the field.
    const json* member(const char* key) const {
        if (!j.is_object()) return nullptr;
        auto it = j.find(key);
        return it == j.end() || it->is_null() ? nullptr : &*it;
    }
    // Takes an integer, a float with no fraction, or text. Other kinds, such as booleans or
    // arrays, fall through without a warning and leave f alone.
    void operator()(const char* key, int& f) const {
        const json* m = member(key);
        if (!m) return;
        if (m->is_number_integer()) {
            long long v = m->get<long long>();
            // The value is read wide and compared before narrowing, because a plain cast would
            // turn 3000000000 into an unrelated int.
            if (v >= INT32_MIN && v <= INT32_MAX) f = static_cast<int>(v);
            else engine::log::Warn("record field '{}': {} is out of range", key, v);
        } else if (m->is_number_float()) {
            double v = m->get<double>();
            // 3.0 lands as 3, while 3.5 fails the floor test, is logged and leaves f as it was;
            // nothing is rounded.
            if (v == std::floor(v) && v >= INT32_MIN && v <= INT32_MAX) f = static_cast<int>(v);
            else engine::log::Warn("record field '{}': {} is not a whole number", key, v);
        } else if (m->is_string()) {
            const std::string& s = m->get_ref<const std::string&>();
            if (auto v = engine::ParseInt(s)) f = *v;
            else engine::log::Warn("record field '{}': '{}' is not a whole number", key, s);
        }
    }
    // Shared by the float and double overloads. The value is gathered as a double first and then
    // checked against the limit of F, so 1e39 is accepted for a double field but refused for a
    // float one, whose largest value is about 3.4e38.
    template <class F>
    void readFloating(const char* key, F& f) const {
        const json* m = member(key);
        if (!m) return;
        std::optional<double> v;
        if (m->is_number()) {
            v = m->get<double>();
        } else if (m->is_string()) {
            v = engine::ParseDouble(m->get_ref<const std::string&>());
            if (!v) engine::log::Warn("record field '{}': '{}' is not a number", key, m->get_ref<const std::string&>());
        }
        // Still empty after unreadable text, or after a kind that is neither number nor text.
        if (!v) return;
        // A number the field cannot hold would turn into an infinite wear rate or health.
        if (!std::isfinite(*v) || std::fabs(*v) > static_cast<double>(std::numeric_limits<F>::max())) {
            engine::log::Warn("record field '{}': {} is out of range", key, *v);
            return;
        }
        f = static_cast<F>(*v);
    }
    void operator()(const char* key, float& f) const { readFloating(key, f); }
    void operator()(const char* key, double& f) const { readFloating(key, f); }
    // The reverse leniency of the number overloads: a number or boolean sent for a text field is
    // stored as its JSON spelling, so a "bikeno" of 3 becomes "3" and true becomes "true". Arrays
    // and objects are ignored.
    void operator()(const char* key, std::string& f) const {
        const json* m = member(key);
        if (!m) return;
        if (m->is_string()) f = m->get<std::string>();
        else if (m->is_number() || m->is_boolean()) f = m->dump();
    }
};

// A float is written with the fewest digits that read back to the same float, so 0.05f goes
// out as 0.05 and not as its double expansion.
double ShortestDouble(float v) {
    // Going through text is the point: widening 0.05f directly gives about 0.0500000007, and that
    // is what the JSON would show.
    return *engine::ParseDouble(engine::FormatNumber(v));
}

// The visitor for output. Its fields are const references so that it can run over a const record,
// and because the target is an ordered object, new keys appear in the order of the calls.
struct Writer {
    ordered_json& j;
    void operator()(const char* key, const int& f) const { j[key] = f; }
    void operator()(const char* key, const float& f) const { j[key] = ShortestDouble(f); }
    void operator()(const char* key, const double& f) const { j[key] = f; }
    void operator()(const char* key, const std::string& f) const { j[key] = f; }
};

// The one list of BikeObject's keys, for both directions: B is deduced as const when writing and
// as non-const when reading. A field added to the struct must be added here too, or it is neither
// read nor written. The order of the lines is the order of the keys in the output.
template <class B, class V>
void BikeFields(B& b, V&& v) {
    v("swingArmNo", b.swingArmNo);
    v("aeroNo", b.aeroNo);
    v("bikeNo", b.bikeNo);
    v("bikeTypeNo", b.bikeTypeNo);
    v("swingArmColor", b.swingArmColor);
    v("frameNo", b.frameNo);
    v("frameClr", b.frameClr);
    v("tankNo", b.tankNo);
    v("visorGlassNo", b.visorGlassNo);
    v("visorGlassClr", b.visorGlassClr);
    v("tailNo", b.tailNo);
    v("handleNo", b.handleNo);
    v("handleClr", b.handleClr);
    v("cageNo", b.cageNo);
    v("cageClr", b.cageClr);
    v("diskRoterNo", b.diskRoterNo);
    v("subcageNo", b.subcageNo);
    v("subcageClr", b.subcageClr);
    v("twelsBarNo", b.twelsBarNo);
    v("twelsBarClr", b.twelsBarClr);
    v("handBrakeNo", b.handBrakeNo);
    v("sprocketNo", b.sprocketNo);
    v("bodyWrapsTexNo", b.bodyWrapsTexNo);
    v("bodyWrapClr", b.bodyWrapClr);
    v("rimWrapsTexNo", b.rimWrapsTexNo);
    v("sprocketsDiameterNo", b.sprocketsDiameterNo);
    v("radiatorNo", b.radiatorNo);
    v("exhaustNo", b.exhaustNo);
    v("ecuNo", b.ecuNo);
    v("tireNo", b.tireNo);
    v("airIntakeNo", b.airIntakeNo);
    v("springClr", b.springClr);
    v("midFairingClr", b.midFairingClr);
    v("radiatorClr", b.radiatorClr);
    v("rimPaintColor", b.rimPaintColor);
    v("bikeHealth", b.bikeHealth);
    v("healthDecRate", b.healthDecRate);
    v("bikeAstetic", b.bikeAstetic);
    v("bikeSpeed", b.bikeSpeed);
    v("speedCap", b.speedCap);
    v("bikeServiceTime", b.bikeServiceTime);
    v("expectedTimeToEndService", b.expectedTimeToEndService);
    v("onService", b.onService);
}

// Kept apart from BikeFields because the keys differ in order and in one name, "gspringClr"
// instead of "springClr". Here bikeServiceTime is an int, so a reply of 12.5 is logged and the
// default stays.
template <class B, class V>
void BikedetailsFields(B& b, V&& v) {
    v("bikeNo", b.bikeNo);
    v("bikeTypeNo", b.bikeTypeNo);
    v("swingArmColor", b.swingArmColor);
    v("frameNo", b.frameNo);
    v("frameClr", b.frameClr);
    v("tankNo", b.tankNo);
    v("visorGlassNo", b.visorGlassNo);
    v("visorGlassClr", b.visorGlassClr);
    v("tailNo", b.tailNo);
    v("handleNo", b.handleNo);
    v("handleClr", b.handleClr);
    v("cageNo", b.cageNo);
    v("cageClr", b.cageClr);
    v("diskRoterNo", b.diskRoterNo);
    v("subcageNo", b.subcageNo);
    v("subcageClr", b.subcageClr);
    v("twelsBarNo", b.twelsBarNo);
    v("twelsBarClr", b.twelsBarClr);
    v("handBrakeNo", b.handBrakeNo);
    v("sprocketNo", b.sprocketNo);
    v("bodyWrapsTexNo", b.bodyWrapsTexNo);
    v("bodyWrapClr", b.bodyWrapClr);
    v("rimWrapsTexNo", b.rimWrapsTexNo);
    v("sprocketsDiameterNo", b.sprocketsDiameterNo);
    v("radiatorNo", b.radiatorNo);
    v("exhaustNo", b.exhaustNo);
    v("ecuNo", b.ecuNo);
    v("tireNo", b.tireNo);
    v("airIntakeNo", b.airIntakeNo);
    v("gspringClr", b.gspringClr);
    v("midFairingClr", b.midFairingClr);
    v("radiatorClr", b.radiatorClr);
    v("bikeHealth", b.bikeHealth);
    v("healthDecRate", b.healthDecRate);
    v("bikeAstetic", b.bikeAstetic);
    v("bikeSpeed", b.bikeSpeed);
    v("speedCap", b.speedCap);
    v("bikeServiceTime", b.bikeServiceTime);
    v("expectedTimeToEndService", b.expectedTimeToEndService);
    v("onService", b.onService);
    v("aeroNo", b.aeroNo);
    v("swingArmNo", b.swingArmNo);
    v("rimPaintColor", b.rimPaintColor);
}

// The opponent's own line, separate from the bike. dispname and bikeno are text fields, the other
// three whole numbers.
template <class M, class V>
void MultiplayerFields(M& m, V&& v) {
    v("point", m.point);
    v("dispname", m.dispname);
    v("bikeno", m.bikeno);
    v("score", m.score);
    v("rank", m.rank);
}

}  // namespace

BikeObject BikeObject::FromJson(const json& j) {
    BikeObject b;
    b.ApplyJson(j);
    return b;
}

// Merges into the present values: keys found in j overwrite, the rest of the record stays. With a
// j that is not an object nothing changes.
void BikeObject::ApplyJson(const json& j) { BikeFields(*this, Reader{j}); }

bool BikeObject::TryParse(const std::string& text, BikeObject& out) {
    // The last argument turns exceptions off. Malformed text then yields a discarded value, which
    // fails the object test below just as a valid array or number does.
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::log::Warn("bike record is not a JSON object");
        return false;
    }
    // Replaces the whole record, unlike ApplyJson: a key missing from the text ends up at its
    // default, not at what out held before.
    out = FromJson(j);
    return true;
}

ordered_json BikeObject::ToJson() const {
    ordered_json j = ordered_json::object();
    BikeFields(*this, Writer{j});
    return j;
}

std::string BikeObject::ToJsonText() const { return ToJson().dump(); }

PlayerGears PlayerGears::FromJson(const json& j) {
    PlayerGears g;
    Reader r{j};
    r("OutFit", g.OutFit);
    r("Helmet", g.Helmet);
    r("ffAttachNum", g.ffAttachNum);
    r("motoAttachNum", g.motoAttachNum);
    return g;
}

// The list of pairs becomes an object because each entry starts with a string. These keys are
// spelled a second time in FromJson, so the two must be changed together.
ordered_json PlayerGears::ToJson() const {
    return ordered_json{{"OutFit", OutFit}, {"Helmet", Helmet}, {"ffAttachNum", ffAttachNum}, {"motoAttachNum", motoAttachNum}};
}

recordInput recordInput::FromJson(const json& j) {
    recordInput r;
    Reader rd{j};
    rd("time", r.time);
    rd("recordFun", r.recordFun);
    return r;
}

ordered_json recordInput::ToJson() const {
    ordered_json j = ordered_json::object();
    Writer w{j};
    w("time", time);
    w("recordFun", recordFun);
    return j;
}

// Builds on the struct's defaults, so a reply with gaps still gives a complete opponent: without a
// "score", for example, it stays 850.
MultiplayerData MultiplayerData::FromJson(const json& j) {
    MultiplayerData d;
    if (!j.is_object()) return d;
    // A nested part is read only if it is an object; otherwise that part keeps its defaults and
    // the remaining keys are still read.
    if (auto it = j.find("multiplayer"); it != j.end() && it->is_object()) MultiplayerFields(d.multiplayer, Reader{*it});
    if (auto it = j.find("bikedetails"); it != j.end() && it->is_object()) BikedetailsFields(d.bikedetails, Reader{*it});
    Reader r{j};
    r("OutFitNum", d.OutFitNum);
    r("HelmetNo", d.HelmetNo);
    r("FFAttachNo", d.FFAttachNo);
    r("MotorAttachNo", d.MotorAttachNo);
    r("expectedScore", d.expectedScore);
    r("result", d.result);
    return d;
}

// The static overloads write one part on its own; the full ToJson nests their results.
ordered_json MultiplayerData::ToJson(const Bikedetails& b) {
    ordered_json j = ordered_json::object();
    BikedetailsFields(b, Writer{j});
    return j;
}

ordered_json MultiplayerData::ToJson(const Multiplayer& m) {
    ordered_json j = ordered_json::object();
    MultiplayerFields(m, Writer{j});
    return j;
}

// The two nested objects go in first and the flat keys follow, which fixes the key order of the
// output.
ordered_json MultiplayerData::ToJson() const {
    ordered_json j = ordered_json::object();
    j["multiplayer"] = ToJson(multiplayer);
    j["bikedetails"] = ToJson(bikedetails);
    Writer w{j};
    w("OutFitNum", OutFitNum);
    w("HelmetNo", HelmetNo);
    w("FFAttachNo", FFAttachNo);
    w("MotorAttachNo", MotorAttachNo);
    w("expectedScore", expectedScore);
    w("result", result);
    return j;
}
