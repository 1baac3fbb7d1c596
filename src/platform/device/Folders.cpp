/*
 * Works out the two root folders afresh on each call and caches neither. Both lookups check a
 * process-wide override first, so a newly set or dropped override takes effect at the next call,
 * while paths already handed out stay as they were.
 */
#include "device/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "core/Log.h"

namespace engine::device {

namespace fs = std::filesystem;

namespace {

fs::path& DataOverride() {
    static fs::path p;
    return p;
}
fs::path& AssetsOverride() {
    static fs::path p;
    return p;
}

fs::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore relative paths.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "kestrine";
    // Without HOME the path starts at ".", so it then depends on the working directory.
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "kestrine";
}

fs::path ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

}  // namespace

fs::path Folders::DataFolder() {
    fs::path dir = DataOverride().empty() ? DefaultDataFolder() : DataOverride();
    std::error_code ec;
    // The mode is set only when this call made the folder; one that already exists keeps its own.
    // A failed creation is logged and the path is still returned.
    if (!fs::is_directory(dir, ec)) {
        fs::create_directories(dir, ec);
        if (ec) log::Error("cannot create the data folder {}: {}", dir.string(), ec.message());
        else ::chmod(dir.c_str(), 0700);
    }
    return dir;
}

void Folders::SetDataFolder(const fs::path& dir) { DataOverride() = dir; }

fs::path Folders::AssetsFolder() {
    if (!AssetsOverride().empty()) return AssetsOverride();
    std::error_code ec;
    if (fs::path exe = ExecutableFolder(); !exe.empty()) {
        fs::path up = exe;
        // An executable in /p/build/debug tries /p/build/debug, then /p/build, then /p.
        for (int level = 0; level < 3; ++level, up = up.parent_path())
            if (fs::is_directory(up / "assets", ec)) return up / "assets";
    }
    return fs::path(KESTRINE_SOURCE_DIR) / "assets";
}

void Folders::SetAssetsFolder(const fs::path& dir) { AssetsOverride() = dir; }

}  // namespace engine::device
