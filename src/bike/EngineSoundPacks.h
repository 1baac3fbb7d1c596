#pragma once
// The engine-sound packs of the bike models (assets/bikes/engine_sounds.json): the presets of the
// engine synthesiser every model carries, in order, and the one each model sounds with. AddTo
// puts a model's engine sounds on it for a ride:
//   "Body/EngineSound": BikeSpeedReader and BikeSoundAdjusster with one child per pack
//     ("pack_<name>", disabled until chosen), the synthesised engine of "OldSound" 0;
//   "Body/OldEngineSound": BikeEngineSound with recordings of the model's pack, "OldSound" 1;
//   BikeSpeedChanger on the model.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/EngineSynth.h"
#include "core/Core.h"

class EngineSoundPacks {
public:
    static constexpr int kModelCount = 12;
    struct Pack {
        std::string name;
        engine::audio::EngineSynthSettings synth;
    };

    std::vector<Pack> packs;
    std::array<int, kModelCount> modelPack{};  // index into packs per bikeTypeNo
    std::map<std::string, int, std::less<>> families;  // "single", "twin", "four", "v_twin", "quad" -> bikeTypeNo

    // Read once from the assets; without the file (logged) every model sounds with the plain twin.
    static const EngineSoundPacks& Get();
    // Nothing, and *error says why, when the text is not a pack table.
    static std::optional<EngineSoundPacks> Parse(std::string_view json, std::string* error = nullptr);

    int PackIndex(int bikeTypeNo) const;
    const Pack& PackOf(int bikeTypeNo) const;
    void AddTo(engine::GameObject* model, int bikeTypeNo) const;

    // The recordings of a pack for the old engine sound, registered on first use.
    static constexpr float kIdleRpm = 900, kHighRpm = 7000;
    static std::string IdleClip(const Pack& p) { return "IdleRPM_" + p.name; }
    static std::string HighClip(const Pack& p) { return "highRPM_" + p.name; }
    static std::string StartClip(const Pack& p) { return "engineStartSound_" + p.name; }
};
