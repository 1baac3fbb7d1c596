/*
 * Holds the preferences in a sorted map and converts that map to and from JSON. The constructor
 * loads the file once; after that getters and setters touch only the map, and a real change raises
 * dirty_, which Save, the destructor and the PreferenceSaver go by. Load and Serialize are mirror
 * images and must change together, or values written by one are skipped by the other. Main,
 * MainIfOpen and CloseMain work on one shared slot, which is empty while the game's store is
 * closed.
 */
#include "store/Preferences.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "core/Log.h"
#include "crypto/Hex.h"
#include "device/Folders.h"
#include "store/AtomicFile.h"
#include "store/PreferenceSaver.h"

namespace engine::store {

namespace fs = std::filesystem;
using nlohmann::json;

// File layout: {"format": 1, "values": {key: int or text}, "bytes": [...]}. JSON texts must be
// UTF-8; the rare key or text that is not (bytes from elsewhere) goes to "bytes" as hex, as
// {"key": hex, "int": n} or {"key": hex, "text": hex}, so that any key survives a round trip.

namespace {

// Decodes each character fully instead of checking only the byte pattern, since overlong forms,
// surrogates and values above 0x10FFFF are not valid UTF-8 either. For the bytes C3 A9 the length
// is 2, the lead gives 3, and (3 << 6) | 0x29 = 0xE9, which is at least 0x80 and so accepted.
bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length; 0 marks a byte that cannot start a character, such as a
        // continuation byte. The next line also turns away a character cut off by the end of the
        // text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Smallest code point that needs each length, indexed by the length. C0 80 decodes to 0,
        // below the 0x80 for two bytes, so it is refused as overlong.
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::unique_ptr<Preferences>& MainSlot() {
    static std::unique_ptr<Preferences> p;
    return p;
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) { Load(); }

// The last chance to write pending changes; if this save fails too, they go with the object.
Preferences::~Preferences() {
    if (dirty_) Save();
}

// Fills the map without raising dirty_, so opening a store and only reading it writes nothing.
void Preferences::Load() {
    auto text = AtomicFile::Read(file_);
    std::error_code ec;
    if (!text && fs::exists(file_, ec)) {
        // There but unreadable: move it out of the way so that the next save cannot destroy it.
        fs::path aside = AtomicFile::SetAside(file_);
        log::Error("preference file {} cannot be read; set aside as {}, starting from defaults", file_.string(),
                   aside.empty() ? std::string("(could not move it)") : aside.string());
        return;
    }
    // No file at all is the normal first run: an empty store and no log line.
    if (!text) return;
    // With exceptions turned off, a syntax error comes back as a discarded value, which the shape
    // check below handles together with JSON of the wrong form.
    json j = json::parse(*text, nullptr, false);
    bool shaped = !j.is_discarded() && j.is_object() && j.contains("values") && j["values"].is_object();
    if (!shaped) {
        fs::path aside = AtomicFile::SetAside(file_);
        log::Error("preference file {} is unreadable; set aside as {}, starting from defaults", file_.string(),
                   aside.empty() ? std::string("(could not move it)") : aside.string());
        return;
    }
    int skipped = 0;
    auto take = [&](std::string key, const json& v) {
        // The range is checked in 64 bits before narrowing, so 3000000000 is counted as skipped
        // instead of wrapping to a negative int. A number with a fraction is skipped as well.
        if (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
            v.get<int64_t>() <= std::numeric_limits<int>::max())
            values_[std::move(key)] = v.get<int>();
        else if (v.is_string()) values_[std::move(key)] = v.get<std::string>();
        else ++skipped;
    };
    for (auto& [key, v] : j["values"].items()) take(key, v);
    // Serialize leaves "bytes" out when it has nothing to put there, so its absence is no error.
    // These entries come after "values" and win if both name the same key.
    if (auto it = j.find("bytes"); it != j.end() && it->is_array()) {
        for (const json& e : *it) {
            std::optional<std::string> key;
            if (e.is_object() && e.contains("key") && e["key"].is_string()) key = crypto::FromHex(e["key"].get<std::string>());
            if (!key) {
                ++skipped;
            } else if (e.contains("int")) {
                take(*key, e["int"]);
            } else if (e.contains("text") && e["text"].is_string()) {
                if (auto t = crypto::FromHex(e["text"].get<std::string>())) values_[*key] = *t;
                else ++skipped;
            } else {
                ++skipped;
            }
        }
    }
    // Skipped entries never reach the map, so the next save writes the file without them.
    if (skipped) log::Warn("preference file {}: {} entries of an unknown kind skipped", file_.string(), skipped);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

// Writing the value a key already holds changes nothing, so it leaves nothing to save.
void Preferences::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Variants are equal only if they hold the same type, so the int 5 over the text "5" still
    // counts as a change.
    if (it != values_.end() && it->second == Value(value)) return;
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // A stored int gives null here and falls through to be replaced by the text.
        const std::string* text = std::get_if<std::string>(&it->second);
        if (text && *text == value) return;
    }
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool Preferences::HasInt(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second);
}

bool Preferences::HasString(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void Preferences::DeleteAll() {
    values_.clear();
    // Raised even if the store was already empty, so the next Save writes the file in any case.
    dirty_ = true;
}

std::string Preferences::Serialize() const {
    json values = json::object();
    json bytes = json::array();
    for (const auto& [key, v] : values_) {
        const std::string* text = std::get_if<std::string>(&v);
        // The JSON library throws when it dumps a string that is not UTF-8, so one bad key or text
        // would stop the whole save. The key and the text are both checked, and if either fails
        // the entry goes to "bytes" with both in hex.
        if (ValidUtf8(key) && (!text || ValidUtf8(*text))) {
            if (text) values[key] = *text;
            else values[key] = std::get<int>(v);
            continue;
        }
        json e = {{"key", crypto::ToHex(key)}};
        if (text) e["text"] = crypto::ToHex(*text);
        else e["int"] = std::get<int>(v);
        bytes.push_back(std::move(e));
    }
    json j = {{"format", 1}, {"values", std::move(values)}};
    if (!bytes.empty()) j["bytes"] = std::move(bytes);
    // The map is sorted and so are the library's objects, so equal contents give equal text. The 1
    // is the indent.
    return j.dump(1);
}

bool Preferences::Save() {
    if (!dirty_) return true;
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, the write that follows
    // fails and reports it.
    if (!file_.parent_path().empty()) fs::create_directories(file_.parent_path(), ec);
    if (!AtomicFile::Write(file_, Serialize(), 0600)) return false;
    // Cleared only after a successful write, so a failed one is tried again by the next Save.
    dirty_ = false;
    return true;
}

Preferences& Preferences::Main() {
    // The logger must outlive the main store, which may log while saving at exit; statics
    // are destroyed in reverse order of construction, so make sure the logger comes first.
    static const bool loggerFirst = (log::Debug("opening the preference store"), true);
    (void)loggerFirst;
    auto& slot = MainSlot();
    if (!slot) slot = std::make_unique<Preferences>(device::Folders::DataFolder() / "preferences.json");
    // Done on every call, not just the one that opens the store; Install adds nothing if the
    // running engine already has a saver.
    PreferenceSaver::Install();
    return *slot;
}

Preferences* Preferences::MainIfOpen() { return MainSlot().get(); }

void Preferences::CloseMain() {
    auto& slot = MainSlot();
    // Saved here explicitly; should that fail, dirty_ is still set and the destructor run by the
    // reset tries again.
    if (slot) slot->Save();
    slot.reset();
}

}  // namespace engine::store
