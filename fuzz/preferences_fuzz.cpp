// Fuzz target of the preference files: any bytes as "preferences.json" and as the encrypted
// store's file. A file either opens, and what it holds is saved and read back the same, or is
// set aside and the store starts empty; a sealed value that does not open reads as absent.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "store/EncryptedPreferences.h"
#include "store/PreferenceSaver.h"
#include "store/Preferences.h"

namespace fs = std::filesystem;

// The stores here are opened by path, never as the game's Main(), so the saver that keeps the
// running game's stores on disk is not wanted.
void engine::store::PreferenceSaver::Install() {}

namespace {

// This process's folder, left in place (a leaked path) for the exit handler that removes it.
const fs::path& Folder() {
    static const fs::path* dir = [] {
        auto* d = new fs::path(fs::temp_directory_path() / ("kestrine-fuzz-prefs-" + std::to_string(getpid())));
        fs::create_directories(*d);
        // A fixed install key, so sealed values in the corpus stay the same from run to run.
        std::ofstream(*d / "secure.key", std::ios::binary) << std::string(64, 'a');
        fs::permissions(*d / "secure.key", fs::perms::owner_read | fs::perms::owner_write);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(Folder(), ignored);
        });
        return d;
    }();
    return *dir;
}

void Write(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The keys the file names, when it is a JSON object at all.
std::vector<std::string> KeysOf(std::string_view bytes) {
    std::vector<std::string> keys{"myName", "storyModeBike", ""};
    auto j = nlohmann::json::parse(bytes, nullptr, false);
    if (j.is_object())
        for (const auto& [key, value] : j.items()) {
            if (keys.size() > 24) break;
            keys.push_back(key);
        }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view bytes = AsText(data, size);
    const fs::path file = Folder() / "preferences.json", copy = Folder() / "copy.json";
    const auto keys = KeysOf(bytes);
    {
        fs::remove_all(copy);
        Write(file, bytes);
        engine::store::Preferences prefs(file);
        for (const auto& key : keys) {
            (void)prefs.GetInt(key);
            (void)prefs.GetString(key);
            Check(prefs.HasKey(key) == (prefs.HasInt(key) || prefs.HasString(key)));
        }
        const std::string saved = prefs.Serialize();
        Write(copy, saved);
        engine::store::Preferences again(copy);
        Check(again.Serialize() == saved);
    }
    {
        Write(file, bytes);
        engine::store::EncryptedPreferences sealed(file, Folder() / "secure.key");
        for (const auto& key : keys) {
            (void)sealed.GetInt(key);
            (void)sealed.GetString(key);
        }
    }
    // Files a store set aside as unreadable would pile up over the runs.
    for (const auto& entry : fs::directory_iterator(Folder()))
        if (entry.path().filename() != "secure.key") fs::remove_all(entry.path());
    return 0;
}
