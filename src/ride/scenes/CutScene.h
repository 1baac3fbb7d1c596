#pragma once
// The story's cut scenes ("Story", "verrin_conv", "tobran") are built from
// assets/cutscenes/<scene>.json: a set (sky, ground, skyline, props), a cast, and a chain of
// shots. Each shot is one object hierarchy at the scene's root with its own camera, figures,
// bikes and captions, played by a timeline on the shot's root whose last marker calls the shot's
// end (a ShotsAnimationEvents handler: the next shot, a movie, or the way out).
//
//   {"sky": "1B2440", "ground": "2B2F3A", "surface": "4A5060", "far": "283352", "near": "1E2740",
//    "backdrop": "city",                                    // city, hills or peaks
//    "props": [{"name": "Lamp", "shape": "cylinder", "at": [x, y, z], "size": [w, h, d],
//               "rot": deg, "color": "C8C8C8"}],
//    "cast": {"verrin": {"jacket": "FF9419", "pants": "374151", "skin": "C68B59", "hair": "1F1A17"},
//             "player": {"jacket": "2E3440", "helmet": "E8E8E8", ...}},
//    "intro": {"keys": [[t, x, y, z]], "fov": 45, "frames": 150},   // a held opening view
//    "voice": {"clip": "intro_voice", "lines": [[from, to, "speaker key", "text key"]]},
//    "shots": [{"name": "Shot1", "length": 5, "end": "AnimationEnd",
//               "camera": {"keys": [[t, x, y, z]], "fov": 40},
//               "people": [{"who": "verrin", "keys": [[t, x, z, facing]], "acts": [[from, to, "talk"]]}],
//               "bikes": [{"name": "PlayerBike", "record": "player" | shop index, "rider": "player" | a name
//                          with "gear": [outfit, helmet, ff, moto] | none, "facing": 1, "spin": 0.4,
//                          "spinUntil": 3, "keys": [[t, x, y, pitch]]}],
//               "lines": [[from, to, "speaker key", "text key"]],
//               "extra": "object", "prvextra": "object"}]}
//
// Times are seconds of the shot; x runs along the ground, y up, z away from the camera (which
// looks along +z). A figure's facing is +1 (toward +x) or -1. A bike's pitch (degrees, nose up)
// turns it about its rear wheel; "spin" is the seconds one turn of its wheels takes (0: still),
// until "spinUntil". A file that does not read still leads where the scene would have.
#include <optional>
#include <string>

#include "core/Core.h"

namespace CutScene {

// The scene's builder for the build list.
engine::SceneBuilder Builder(std::string sceneName);
// Whether the file of a cut scene reads; the reason in *error when not.
bool Check(const std::string& sceneName, std::string* error);

}  // namespace CutScene
