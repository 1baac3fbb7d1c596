#pragma once
// Where the game keeps its files.
//   data folder:   --data-dir, else $XDG_DATA_HOME/kestrine, else ~/.local/share/kestrine.
//                  Written by the game (preferences, install id, analytics, cached images).
//   assets folder: read-only game data: the override if set, else the first "assets" folder
//                  found next to the executable or up to two levels above it (build/<preset>/),
//                  else the source tree's assets/ (the path this build was made from).
#include <filesystem>

namespace engine::device {

class Folders {
public:
    // The data folder, created (mode 0700) if missing.
    static std::filesystem::path DataFolder();
    // An empty path drops the override.
    static void SetDataFolder(const std::filesystem::path& dir);

    static std::filesystem::path AssetsFolder();
    static void SetAssetsFolder(const std::filesystem::path& dir);
};

}  // namespace engine::device
