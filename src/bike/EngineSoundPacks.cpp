/*
 * Reads the engine-sound presets from JSON and builds a model's sound objects from them. Get runs
 * Parse once and keeps its table, or a fallback with one pack, for the rest of the run; AddTo then
 * takes the model's pack by index. Both ways leave at least one pack and a modelPack holding only
 * valid indexes, which PackOf relies on when it indexes without a check.
 */
#include "bike/EngineSoundPacks.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/EngineSound.h"
#include "audio/GeneratedSounds.h"
#include "bike/BikeEngineSound.h"
#include "bike/BikeSoundAdjusster.h"
#include "bike/BikeSpeedChanger.h"
#include "bike/BikeSpeedReader.h"
#include "device/Folders.h"

using engine::GameObject;

// A nameless pack or a bad model entry refuses the whole table, while a missing or non-numeric
// setting just leaves the synthesiser's default in place.
std::optional<EngineSoundPacks> EngineSoundPacks::Parse(std::string_view json, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<EngineSoundPacks> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is refused by the next check.
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("packs") || !j["packs"].is_array() || j["packs"].empty())
        return fail("no \"packs\" list");
    EngineSoundPacks out;
    std::map<std::string, int, std::less<>> byName;
    for (const auto& p : j["packs"]) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) return fail("a pack without a name");
        Pack pack;
        pack.name = p["name"].get<std::string>();
        auto& s = pack.synth;
        auto number = [&](const char* key, float& into) {
            if (p.contains(key) && p[key].is_number()) into = p[key].get<float>();
        };
        if (p.contains("firing") && p["firing"].is_array())
            for (const auto& a : p["firing"])
                if (a.is_number()) s.firingAngles.push_back(a.get<float>());
        // The count follows the angles gathered, with non-numbers left out: four angles give 4
        // cylinders, none gives 2.
        s.cylinders = s.firingAngles.empty() ? 2 : static_cast<int>(s.firingAngles.size());
        number("exhaustHz", s.exhaustHz);
        number("brightness", s.brightness);
        number("roughness", s.roughness);
        number("thump", s.thump);
        number("rpmScale", s.rpmScale);
        number("limitRpm", s.limitRpm);
        number("gain", s.gain);
        // The size before the push is the slot this pack is about to take, and the name has to be
        // read before the pack is moved away. If two packs share a name, both stay in the list and
        // model entries get the later one.
        byName[pack.name] = static_cast<int>(out.packs.size());
        out.packs.push_back(std::move(pack));
    }
    // A model that the "models" list leaves out keeps index 0, the first pack.
    out.modelPack.fill(0);
    if (j.contains("models") && j["models"].is_array())
        for (const auto& m : j["models"]) {
            if (!m.is_object() || !m.contains("bikeTypeNo") || !m["bikeTypeNo"].is_number_integer() || !m.contains("pack") ||
                !m["pack"].is_string())
                return fail("a model entry without bikeTypeNo or pack");
            const int t = m["bikeTypeNo"].get<int>();
            auto it = byName.find(m["pack"].get<std::string>());
            // Checked before the write, since t indexes a fixed array: 0 to 11 pass and 12 is
            // refused. A bikeTypeNo listed twice takes the later entry.
            if (t < 0 || t >= kModelCount || it == byName.end()) return fail("model entry " + m.dump() + " names no model or pack");
            out.modelPack[static_cast<size_t>(t)] = it->second;
        }
    if (j.contains("families") && j["families"].is_object())
        for (auto& [k, v] : j["families"].items())
            if (v.is_number_integer()) out.families[k] = v.get<int>();
    return out;
}

const EngineSoundPacks& EngineSoundPacks::Get() {
    // A local static is initialised on the first call only, so a change to the file while the
    // program runs is not picked up.
    static const EngineSoundPacks table = [] {
        const auto file = engine::device::Folders::AssetsFolder() / "bikes" / "engine_sounds.json";
        std::ifstream in(file);
        std::stringstream text;
        // A file that cannot be opened leaves the text empty, which Parse refuses, so a missing
        // file and a malformed one end in the same fallback.
        text << in.rdbuf();
        std::string error;
        if (auto t = Parse(text.str(), &error)) return *t;
        engine::log::Error("engine sounds: {} cannot be used ({}); every bike sounds like a plain twin", file.string(), error);
        EngineSoundPacks fallback;
        fallback.packs.push_back({"twin", {}});
        fallback.modelPack.fill(0);
        return fallback;
    }();
    return table;
}

// A number outside the table falls back to pack 0 instead of reading past the array.
int EngineSoundPacks::PackIndex(int t) const { return t >= 0 && t < kModelCount ? modelPack[static_cast<size_t>(t)] : 0; }

const EngineSoundPacks::Pack& EngineSoundPacks::PackOf(int t) const { return packs[static_cast<size_t>(PackIndex(t))]; }

void EngineSoundPacks::AddTo(GameObject* model, int bikeTypeNo) const {
    if (!model) return;
    engine::Transform* frame = model->transform()->Find("Body");
    // Without "Body" nothing is added, not even the BikeSpeedChanger at the end.
    if (!frame) return;
    namespace audio = engine::audio;

    auto* synthesised = GameObject::Create("EngineSound", frame);
    synthesised->AddComponent<BikeSpeedReader>();
    auto* adjuster = synthesised->AddComponent<BikeSoundAdjusster>();
    // Both ids start at the model's own pack, counted in the order in which the loop below creates
    // the children.
    adjuster->currentSoundpackID = adjuster->currentSoundpakcIDandCam = PackIndex(bikeTypeNo);
    for (const Pack& p : packs) {
        auto* sound = GameObject::Create("pack_" + p.name, synthesised->transform())->AddComponent<audio::EngineSound>();
        sound->SetSettings(p.synth);
        sound->SetCurrentRpm(0);
        sound->SetVolume(0.55f);
        sound->SetEnabled(false);
    }

    // Unlike the synthesised engine, which gets a child for each pack, the recordings are made for
    // the model's own pack alone. The clip names depend only on the pack name, so models that
    // share a pack ask for the same clips.
    const Pack& own = PackOf(bikeTypeNo);
    auto* old = GameObject::Create("OldEngineSound", frame);
    auto* idle = old->AddComponent<audio::AudioSource>();
    idle->SetPlayOnAwake(false);
    idle->SetVolume(0.7f);
    auto* engineSound = old->AddComponent<BikeEngineSound>();
    engineSound->engineStartSound = audio::EngineStartClip(StartClip(own), own.synth, kIdleRpm);
    engineSound->IdleRPM = audio::EngineLoopClip(IdleClip(own), own.synth, kIdleRpm, 2.0f);
    engineSound->highRPM = audio::EngineLoopClip(HighClip(own), own.synth, kHighRpm, 2.0f);
    engineSound->rivalAudio1 = audio::AudioClip::Find("rivalAudio1");
    engineSound->rivalAudio2 = audio::AudioClip::Find("rivalAudio2");

    model->AddComponent<BikeSpeedChanger>();
}
