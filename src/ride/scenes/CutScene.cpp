/*
 * Turns a cut scene's JSON file into live objects: ReadFile loads and checks it, and the build
 * functions then index the checked parts without testing them again. Builder makes the set, then
 * the optional opening view and voice, then one object tree per shot, whose timeline tracks find
 * their targets by object name. Once all shots exist they are linked, and all but the first are
 * switched off; the marker at the end of a shot's timeline names the handler that leads on. Bikes
 * are assembled through the shared static LoderClass::bikeObj, which is put back after each one.
 */
#include "ride/scenes/CutScene.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "Localisation/LocalisationSystem.h"
#include "anim/Animation.h"
#include "anim/Timeline.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "bike/BikeModelLoader.h"
#include "bike/ColorText.h"
#include "bike/LoderClass.h"
#include "cameras/CameraBrain.h"
#include "cameras/VirtualCamera.h"
#include "core/Random.h"
#include "device/Folders.h"
#include "menu/MainmenuManager.h"
#include "physics/Rigidbody.h"
#include "render/Camera.h"
#include "render/ShapeRenderer.h"
#include "ride/CutSceneManager.h"
#include "ride/ShotsAnimationEvents.h"
#include "ride/TimelineWait.h"
#include "ride/scenes/CutSceneCast.h"
#include "ride/scenes/VoiceOver.h"
#include "store/AtomicFile.h"
#include "store/Preferences.h"
#include "ui/WidgetFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using nlohmann::json;
namespace anim = engine::anim;

namespace {

// --- small components of the cut scenes -------------------------------------------------------

// The render camera takes the lens of the live shot camera (the brain moves it, not its lens).
class BrainLens : public engine::Component {
public:
    void LateUpdate() override {
        auto* brain = GetComponent<engine::cameras::CameraBrain>();
        auto* cam = GetComponent<engine::render::Camera>();
        // With no live shot camera the lens stays as it was, which at the start is the 40 degrees
        // BuildSet gives it.
        if (brain && cam && brain->liveCamera()) cam->fieldOfView = brain->fieldOfView();
    }
};

// A caption: the speaker's name and the line, in the selected language when it shows.
class CaptionLine : public engine::Component {
public:
    ENGINE_CLONEABLE(CaptionLine)
    std::string speakerKey, textKey;
    engine::Handle<engine::ui::Text> speaker, text;
    // AddCaptions leaves every line inactive and the timeline switches it on for its interval, so
    // the keys are looked up again whenever the line comes on.
    void OnEnable() override {
        if (speaker) speaker->text = speakerKey.empty() ? "" : LocalisationSystem::GetLocalisedString(speakerKey);
        if (text) text->text = LocalisationSystem::GetLocalisedString(textKey);
    }
};

// A cut scene whose file cannot be read still leads where the scene would have.
class CutSceneFallback : public engine::Component {
public:
    std::string scene;
    // Works without any shot: a fresh ShotsAnimationEvents is added just to call the handler that
    // the scene's last shot would have reached. Builder sets the scene name right after adding the
    // component, before Start needs it.
    void Start() override {
        auto* events = gameObject()->AddComponent<ShotsAnimationEvents>();
        if (scene == "verrin_conv") events->ToGarage();
        else if (scene == "Story") events->endVoice();
        else events->toMainMenu();
    }
};

// --- reading ------------------------------------------------------------------------------------

float Num(const json& a, size_t i, float fallback = 0) {
    // An element that is missing or not a number gives the fallback, and so does a value that is
    // no array at all, so callers can pass optional JSON straight in.
    return a.is_array() && i < a.size() && a[i].is_number() ? a[i].get<float>() : fallback;
}

Color ColorOf(const json& j, const char* key, Color fallback) {
    auto it = j.find(key);
    // A missing key, a value that is not text and text that does not read as a color all end in
    // the same fallback, so a bad color does not stop a scene.
    if (it == j.end() || !it->is_string()) return fallback;
    return ReadColorText(it->get<std::string>()).value_or(fallback);
}

// With `from` at 1 it skips the time of a key: [2, 5, 1.5, -8] gives (5, 1.5, -8). Missing numbers
// become 0.
Vector3 Vec(const json& a, size_t from = 0) { return {Num(a, from), Num(a, from + 1), Num(a, from + 2)}; }

PersonLook LookOf(const json& j) {
    PersonLook look;
    look.jacket = ColorOf(j, "jacket", look.jacket);
    look.pants = ColorOf(j, "pants", look.pants);
    look.skin = ColorOf(j, "skin", look.skin);
    look.boots = ColorOf(j, "boots", look.boots);
    look.trim = ColorOf(j, "trim", look.trim);
    look.visor = ColorOf(j, "visor", look.visor);
    // Hair and helmet are optional, and their being set is itself a choice: BuildPerson draws a
    // helmet when one is set. They are therefore filled in just when the key is there, and an
    // unreadable color still counts as present, as black hair or a white helmet.
    if (j.contains("hair")) look.hair = ColorOf(j, "hair", Color::black());
    if (j.contains("helmet")) look.helmet = ColorOf(j, "helmet", Color::white());
    return look;
}

// Keys are arrays that begin with their time; the times must not go back.
bool CheckKeys(const json& keys, size_t width, const std::string& what, std::string* error) {
    if (!keys.is_array() || keys.empty()) {
        *error = what + " has no keys";
        return false;
    }
    // Starting below zero lets a first key at 0 pass. Equal times pass as well, since a smaller
    // time is what gets refused: 0, 2, 2 is accepted and 0, 2, 1 is not.
    float last = -1;
    for (const auto& k : keys) {
        // `width` is a minimum. A longer key is accepted, but its extra entries must be numbers
        // too.
        if (!k.is_array() || k.size() < width) {
            *error = what + ": a key needs " + std::to_string(width) + " numbers";
            return false;
        }
        for (const auto& v : k)
            if (!v.is_number()) {
                *error = what + ": a key holds something that is not a number";
                return false;
            }
        if (k[0].get<float>() < last) {
            *error = what + ": the keys go back in time";
            return false;
        }
        last = k[0].get<float>();
    }
    return true;
}

// Covers what BuildShot later reads with plain indexing, which on a const json must not meet a
// missing key. Each failing return assigns the reason first and then yields false through the
// comma operator. The intro, voice, props and acts are not looked at here.
bool CheckFile(const json& j, std::string* error) {
    if (!j.is_object()) return *error = "not a JSON object", false;
    const auto shots = j.find("shots");
    if (shots == j.end() || !shots->is_array() || shots->empty()) return *error = "no shots", false;
    static const std::vector<std::string> ends = {"AnimationEnd", "AnimationEndWithVideo", "AnimationEndWithIntro",
                                                  "AnimationEnd2", "ToGarage", "toMainMenu", "endVoice"};
    for (const auto& shot : *shots) {
        if (!shot.is_object() || !shot.contains("name") || !shot["name"].is_string())
            return *error = "a shot has no name", false;
        const std::string name = shot["name"].get<std::string>();
        if (!shot.contains("length") || !shot["length"].is_number() || shot["length"].get<float>() <= 0)
            return *error = "shot " + name + " has no length", false;
        // A shot without an end reads as empty text and fails the lookup just like a misspelt one.
        // The name goes unchanged into the timeline's end marker, so this list has to keep in step
        // with the handlers of ShotsAnimationEvents.
        const std::string end = shot.value("end", "");
        if (std::find(ends.begin(), ends.end(), end) == ends.end())
            return *error = "shot " + name + " ends with '" + end + "', which is no shot end", false;
        if (!shot.contains("camera") || !CheckKeys(shot["camera"].value("keys", json()), 4, "the camera of " + name, error))
            return false;
        // BuildShot looks up each figure's colors in the cast by this name without asking whether
        // it is there, so an unknown figure has to be refused here.
        for (const auto& p : shot.value("people", json::array())) {
            if (!p.is_object() || !p.contains("who") || !j.value("cast", json::object()).contains(p["who"]))
                return *error = "shot " + name + " has a figure that is not in the cast", false;
            if (!CheckKeys(p.value("keys", json()), 4, p["who"].get<std::string>() + " in " + name, error)) return false;
        }
        for (const auto& b : shot.value("bikes", json::array()))
            if (!b.is_object() || !CheckKeys(b.value("keys", json()), 4, "a bike in " + name, error)) return false;
        // The text key in the fourth place must be a string because AddCaptions takes it as one.
        // The speaker in the third place may be something else, such as null, and the line then
        // shows no name.
        for (const auto& l : shot.value("lines", json::array()))
            if (!l.is_array() || l.size() < 4 || !l[3].is_string())
                return *error = "shot " + name + " has a caption without its text key", false;
    }
    return true;
}

std::optional<json> ReadFile(const std::string& sceneName, std::string* error) {
    auto path = engine::device::Folders::AssetsFolder() / "cutscenes" / (sceneName + ".json");
    auto text = engine::store::AtomicFile::Read(path);
    if (!text) {
        *error = "no file " + path.string();
        return std::nullopt;
    }
    // The last argument turns parse exceptions off. Broken text then gives a discarded value,
    // which is not an object, so CheckFile reports it like any other bad file.
    json j = json::parse(*text, nullptr, false);
    if (!CheckFile(j, error)) return std::nullopt;
    return j;
}

// --- the set ------------------------------------------------------------------------------------

engine::render::ShapeRenderer* Solid(GameObject* go, const std::string& shape, Vector3 size, Color color) {
    using engine::render::Shape;
    auto* r = go->AddComponent<engine::render::ShapeRenderer>();
    // A shape name other than cylinder or sphere gives a box.
    r->shape = shape == "cylinder" ? Shape::Cylinder : shape == "sphere" ? Shape::Sphere : Shape::Box;
    r->size = size;
    r->segments = 24;
    r->SetColor(color);
    return r;
}

void BuildSet(const json& j, const std::string& sceneName) {
    const Color sky = ColorOf(j, "sky", {0.42f, 0.60f, 0.80f, 1});
    auto* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 1.5f, -10});
    auto* cam = camGo->AddComponent<engine::render::Camera>();
    cam->fieldOfView = 40;
    cam->backgroundColor = sky;
    auto* brain = camGo->AddComponent<engine::cameras::CameraBrain>();
    // Shots change with a hard cut. The one eased blend, 2.5 seconds long, is tied to the name
    // IntroCam, so it depends on BuildIntroCamera giving its object exactly that name.
    brain->defaultBlend = {engine::cameras::BlendStyle::Cut, 0};
    brain->customBlends.push_back({"IntroCam", "", {engine::cameras::BlendStyle::EaseInOut, 2.5f}});
    camGo->AddComponent<BrainLens>();

    // The ground: flat where the figures stand, with its lighter surface strip.
    auto* ground = GameObject::Create("Ground");
    auto* g = ground->AddComponent<engine::render::ShapeRenderer>();
    g->shape = engine::render::Shape::Ground;
    // The surface lies at height 0, which is where FigureClip keeps the figures; their keys carry
    // no height of their own.
    g->points = {{-120, 0}, {120, 0}};
    g->SetColor(ColorOf(j, "ground", {0.36f, 0.27f, 0.18f, 1}));
    g->edgeColor = ColorOf(j, "surface", {0.30f, 0.62f, 0.25f, 1});
    g->edgeWidth = 0.3f;
    g->groundDepth = 14;

    // Two skylines far behind, as the ride maps have them.
    const std::string style = j.value("backdrop", "hills");
    // Seeding with the scene's name gives the same skyline each time the scene is built during a
    // run. Both bands draw from this one sequence, so an added or removed draw changes everything
    // after it. It also resets the generator for later users of Random.
    engine::Random::InitState(static_cast<uint32_t>(std::hash<std::string>{}(sceneName)));
    for (int band = 0; band < 2; ++band) {
        // The first band is the far one. Seen from the camera's starting place at z -10 the bands
        // are 150 and 55 away, so a height of 10 becomes 18 at 150 (0.12) and 4.5 at 55 (about
        // 0.08): on average the far skyline stands above the near one.
        const float z = band == 0 ? 140.0f : 45.0f, scale = band == 0 ? 1.8f : 0.45f;
        std::vector<engine::Vector2> line;
        // The loop has no step of its own, so each style must move x forward or it would not end.
        for (float x = -500; x < 500;) {
            if (style == "city") {
                // A building is two points at one height, then a low point just 0.01 before the
                // next building, which makes the next wall almost upright. The smallest gap, 0.5 *
                // 0.45 = 0.225 in the near band, is wider than that 0.01, so x keeps rising along
                // the line.
                float w = engine::Random::Range(8.0f, 22.0f) * scale, h = engine::Random::Range(6.0f, 26.0f) * scale;
                line.push_back({x, h});
                line.push_back({x + w, h});
                x += w + engine::Random::Range(0.5f, 3.0f) * scale;
                line.push_back({x - 0.01f, engine::Random::Range(1.0f, 4.0f) * scale});
            } else if (style == "peaks") {
                // Each step adds a foot and a summit halfway along; the foot of the next mountain
                // serves as this one's other side.
                float w = engine::Random::Range(30.0f, 70.0f) * scale;
                line.push_back({x, engine::Random::Range(4.0f, 10.0f) * scale});
                line.push_back({x + w * 0.5f, engine::Random::Range(18.0f, 40.0f) * scale});
                x += w;
            } else {
                float w = engine::Random::Range(40.0f, 90.0f) * scale, h = engine::Random::Range(6.0f, 16.0f) * scale;
                for (int k = 0; k < 8; ++k) {
                    // t runs from 0 to 7/8 and leaves out 1, because the next hill starts at that
                    // very point and height. With h = 10 the line goes from 1 through 6 at a
                    // quarter to 11 in the middle and back down.
                    float t = k / 8.0f;
                    line.push_back({x + w * t, h * (0.5f - 0.5f * std::cos(t * 2 * engine::kPi)) + 1});
                }
                x += w;
            }
        }
        auto* layer = GameObject::Create(band == 0 ? "FarSkyline" : "NearSkyline");
        // Lowered by one, which puts the valleys between hills, drawn at height 1, level with the
        // ground.
        layer->transform()->SetPosition({0, -1, z});
        auto* r = layer->AddComponent<engine::render::ShapeRenderer>();
        r->shape = engine::render::Shape::Ground;
        r->points = std::move(line);
        r->groundDepth = 1;
        r->edgeWidth = 0;
        r->SetColor(ColorOf(j, band == 0 ? "far" : "near", {0.4f, 0.5f, 0.6f, 1}));
    }

    auto* props = GameObject::Create("Props");
    for (const auto& p : j.value("props", json::array())) {
        // CheckFile does not look at props, so an entry that is no object is passed over instead
        // of failing the scene.
        if (!p.is_object()) continue;
        auto* go = GameObject::Create(p.value("name", "Prop"), props->transform());
        go->transform()->SetPosition(Vec(p.value("at", json())));
        go->transform()->SetLocalRotation(Quaternion::Euler(0, 0, p.value("rot", 0.0f)));
        // The size of 1, 1, 1 applies just when the key is absent. A list that is too short is
        // filled with zeros, so [2] gives 2, 0, 0.
        Solid(go, p.value("shape", "box"), Vec(p.value("size", json::array({1, 1, 1}))),
              ColorOf(p, "color", {0.5f, 0.5f, 0.5f, 1}));
    }

    // Black bars above and below, for the wide look of a film.
    auto* bars = engine::ui::CreateCanvas("Letterbox", 5);
    for (float y : {-1.0f, 1.0f}) {
        auto* bar = engine::ui::CreateImage(y < 0 ? "BottomBar" : "TopBar", bars->transform(),
                                            {{1280, y < 0 ? 132.0f : 64.0f}, {0, 0}, {0.5f, y < 0 ? 0.0f : 1.0f},
                                             {0.5f, y < 0 ? 0.0f : 1.0f}},
                                            {0.01f, 0.01f, 0.02f, 1});
        // Anchored from the left edge to the right with no extra width, a bar spans the canvas
        // whatever its width; this replaces the 1280 it was created with.
        bar->rect()->SetAnchors({0, y < 0 ? 0.0f : 1.0f}, {1, y < 0 ? 0.0f : 1.0f});
        bar->rect()->SetSizeDelta({0, y < 0 ? 132.0f : 64.0f});
        bar->raycastTarget = false;
    }
}

// --- clips from keys ----------------------------------------------------------------------------

std::shared_ptr<anim::AnimationClip> PositionClip(const std::string& name, const json& keys, float length) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = name;
    // No property is set, so this clip relies on Curve's default one, while the clips that move
    // and turn name theirs.
    anim::Curve c;
    c.path = "";
    for (const auto& k : keys) {
        c.times.push_back(Num(k, 0));
        c.values.push_back(Vec(k, 1));
    }
    clip->curves.push_back(std::move(c));
    // The length comes from the caller and not from the last key: in a shot of 5 seconds the clip
    // lasts 5 even if its keys stop at 3.
    clip->SetLength(length);
    return clip;
}

// A figure walks on the ground: [t, x, z, facing].
std::shared_ptr<anim::AnimationClip> FigureClip(const std::string& name, const json& keys, float length) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = name;
    anim::Curve at{"", anim::ClipProperty::LocalPosition, {}, {}, {}};
    anim::Curve turn{"", anim::ClipProperty::LocalRotation, {}, {}, {}};
    for (const auto& k : keys) {
        float t = Num(k, 0);
        at.times.push_back(t);
        // The second number of a figure's key is depth, not height, so it goes to z and y stays 0.
        at.values.push_back({Num(k, 1), 0, Num(k, 2)});
        turn.times.push_back(t);
        // The sign alone counts: a facing below 0 turns the figure round, and 0 or more looks
        // toward +x.
        turn.rotations.push_back(Quaternion::Euler(0, Num(k, 3, 1) < 0 ? 180.0f : 0.0f, 0));
    }
    clip->curves = {at, turn};
    clip->SetLength(length);
    return clip;
}

// A bike rides: [t, x, y, pitch], pitched about its rear wheel.
std::shared_ptr<anim::AnimationClip> BikeClip(const std::string& name, const json& keys, float length, float facing) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = name;
    anim::Curve at{"", anim::ClipProperty::LocalPosition, {}, {}, {}};
    anim::Curve pitch{"", anim::ClipProperty::LocalRotation, {}, {}, {}};
    for (const auto& k : keys) {
        float t = Num(k, 0);
        at.times.push_back(t);
        at.values.push_back({Num(k, 1), Num(k, 2), 0});
        pitch.times.push_back(t);
        // Facing is one value for the whole clip, unlike a figure's, which stands in each key. A
        // bike therefore cannot turn round within a shot.
        pitch.rotations.push_back(Quaternion::Euler(0, facing < 0 ? 180.0f : 0.0f, Num(k, 3)));
    }
    clip->curves = {at, pitch};
    clip->SetLength(length);
    return clip;
}

// The wheels of a model turning forward, one turn per `period` seconds.
std::shared_ptr<anim::AnimationClip> SpinClip(const std::string& model, float period) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = "Spin";
    clip->loop = true;
    for (const char* wheel : {"FrontWheel", "RearWheel"}) {
        // The path starts with the model's name because the track targets the rig, and the model
        // is the rig's child.
        anim::Curve c{model + "/" + wheel, anim::ClipProperty::LocalRotation, {}, {}, {}};
        // Nine keys 45 degrees apart keep each step well under half a turn, so blending between
        // them goes forward. Two keys at 0 and -360 would be the same rotation and show no
        // turning. The last key equals the first, so the loop closes; with a period of 0.4 a key
        // falls every 0.05 seconds.
        for (int k = 0; k <= 8; ++k) {
            c.times.push_back(period * static_cast<float>(k) / 8);
            c.rotations.push_back(Quaternion::Euler(0, 0, -45.0f * static_cast<float>(k)));
        }
        clip->curves.push_back(std::move(c));
    }
    clip->SetLength(period);
    return clip;
}

anim::ClipTrack Track(const std::string& target, std::shared_ptr<const anim::AnimationClip> clip, float start,
                      float duration) {
    return {target, {anim::ClipSegment{start, duration, 0, std::move(clip)}}};
}

// --- the shots ----------------------------------------------------------------------------------

// Captions of a shot (or of the voice-over) on their own canvas under `root`; each line shows
// during its interval.
void AddCaptions(GameObject* root, const json& lines, anim::TimelineAsset& asset) {
    // Without lines no canvas is made, so a silent shot carries nothing extra.
    if (!lines.is_array() || lines.empty()) return;
    auto* canvas = engine::ui::CreateCanvas("Captions", 20, root->transform());
    int n = 0;
    for (const auto& l : lines) {
        const std::string name = "Line_" + std::to_string(n++);
        // The line is 110 high and centered 66 above the bottom, so it reaches from 11 to 121 and
        // fits inside the 132 high lower bar that BuildSet makes.
        auto* line = engine::ui::CreateRect(name, canvas->transform(), {{1100, 110}, {0, 66}, {0.5f, 0}, {0.5f, 0.5f}});
        auto* speaker = engine::ui::CreateText("Speaker", line->transform(), {{1100, 30}, {0, 34}}, "", 24,
                                               {1.0f, 0.66f, 0.22f, 1}, engine::ui::TextAnchor::MiddleCenter);
        speaker->bold = true;
        auto* text = engine::ui::CreateText("Text", line->transform(), {{1100, 64}, {0, -12}}, "", 28,
                                            {0.97f, 0.97f, 0.98f, 1}, engine::ui::TextAnchor::UpperCenter);
        auto* caption = line->gameObject()->AddComponent<CaptionLine>();
        caption->speakerKey = l[2].is_string() ? l[2].get<std::string>() : "";
        caption->textKey = l[3].get<std::string>();
        caption->speaker = speaker;
        caption->text = text;
        // Hidden until its activation begins. The path in that activation repeats the names of the
        // canvas and the line, so renaming either one here means changing it there too.
        line->gameObject()->SetActive(false);
        asset.activations.push_back({"Captions/" + name, {{Num(l, 0), Num(l, 1)}}, anim::PostPlayback::Inactive});
    }
}

// Borrowed pointers to things Builder holds while it makes the shots; nothing here is owned or
// kept after that.
struct Cast {
    const json* looks = nullptr;
    LoderClass* loder = nullptr;
};

// Returns null when no bike record can be found, and a bare rig when the model does not load or
// has no rider object to dress. BuildShot has to cope with a rig that has no child.
GameObject* Bike(const json& b, Transform* parent, const Cast& cast, const std::string& name) {
    // The player's own bike when it has one, else a bike of the shop.
    std::shared_ptr<BikeObject> record;
    const json r = b.value("record", json());
    // A player without a bike falls through to the shop list, and since "player" is no whole
    // number the index is then 0. A missing record key ends there as well.
    if (r.is_string() && r.get<std::string>() == "player") record = LoderClass::bikeObj;
    if (!record) record = LoderClass::ParseRecord(cast.loder->shopbike, r.is_number_integer() ? r.get<int>() : 0);
    if (!record) return nullptr;
    const int type = record->bikeTypeNo;
    auto* rig = GameObject::Create(name, parent);
    GameObject* model = BikeModelLoader::LoadFile(BikeModelLoader::ModelFile(type), rig->transform());
    if (!model) return rig;
    // The rig's origin is the rear wheel on the ground, so a pitch lifts the front.
    model->transform()->SetLocalPosition({0.72f, 0, 0});
    // The timeline places these bikes, so their bodies are made kinematic; otherwise gravity and
    // contacts would move the parts against it.
    for (auto* body : model->GetComponentsInChildren<engine::physics::Rigidbody>(true)) body->SetIsKinematic(true);

    // LoadBikeObject takes no arguments: the model reaches it through the bikeList slot of its
    // type and the record through the static bikeObj. The player's own choice is kept aside and
    // put back straight after, so showing a shop bike does not change what the player rides.
    const std::shared_ptr<BikeObject> current = LoderClass::bikeObj;
    cast.loder->bikeList[static_cast<size_t>(type)] = model;
    LoderClass::bikeObj = record;
    cast.loder->LoadBikeObject();
    LoderClass::bikeObj = current;
    Transform* player = model->transform()->Find("Body/Player");
    // Set before dressing, since the dress calls are not told which rider they are for. It becomes
    // null when the model has none, so it does not go on pointing at the previous bike's rider.
    cast.loder->playerObj = player ? player->gameObject() : nullptr;
    const std::string rider = b.value("rider", "");
    if (!player) return rig;
    if (rider.empty()) {
        player->gameObject()->SetActive(false);
    } else if (rider == "player") {
        cast.loder->DressPlayerGear();
    } else {
        // Any rider text other than "player" comes here, and the name itself is not looked up; the
        // look is these four numbers. A short list is filled with zeros: [3, 1] dresses the rider
        // with 3, 1, 0, 0.
        const json gear = b.value("gear", json::array({0, 0, 0, 0}));
        cast.loder->DressRider(static_cast<int>(Num(gear, 0)), static_cast<int>(Num(gear, 1)),
                               static_cast<int>(Num(gear, 2)), static_cast<int>(Num(gear, 3)));
    }
    return rig;
}

GameObject* BuildShot(const json& shot, const Cast& cast, int index) {
    const std::string name = shot["name"].get<std::string>();
    const float length = shot["length"].get<float>();
    auto* root = GameObject::Create(name);
    auto asset = std::make_shared<anim::TimelineAsset>();
    asset->name = name;
    asset->duration = length;

    auto* camGo = GameObject::Create("ShotCam", root->transform());
    auto* vcam = camGo->AddComponent<engine::cameras::VirtualCamera>();
    // Later shots outrank earlier ones: the third shot, index 2, gets 12. IntroCam has 100 and
    // stays above them for up to 90 shots.
    vcam->SetPriority(10 + index);
    vcam->SetFieldOfView(shot["camera"].value("fov", 40.0f));
    const json& camKeys = shot["camera"]["keys"];
    // The camera, figures and bikes are each put at their first key here, so they already stand in
    // place before the timeline has moved anything.
    camGo->transform()->SetLocalPosition(Vec(camKeys[0], 1));
    asset->clips.push_back(Track("ShotCam", PositionClip(name + "Cam", camKeys, length), 0, length));

    for (const auto& p : shot.value("people", json::array())) {
        const std::string who = p["who"].get<std::string>();
        GameObject* person = CutSceneCast::BuildPerson(who, LookOf((*cast.looks)[who]), root->transform());
        const json& keys = p["keys"];
        person->transform()->SetLocalPosition({Num(keys[0], 1), 0, Num(keys[0], 2)});
        asset->clips.push_back(Track(who, FigureClip(who + "Moves", keys, length), 0, length));
        // Acts get a track of their own on the same figure. FigureClip moves the figure as a whole
        // while the act clips turn the joints from the hips down the tree, so a walk pose and the
        // path walked play together.
        anim::ClipTrack acts{who, {}};
        for (const auto& a : p.value("acts", json::array())) {
            if (!a.is_array() || a.size() < 3 || !a[2].is_string()) continue;
            // An act is cut off at the end of the shot: [3, 9] in a shot of 5 seconds lasts 2.
            // Entries that are malformed were skipped above without failing the shot.
            float from = Num(a, 0), to = std::min(Num(a, 1), length);
            if (!CutSceneCast::KnownAct(a[2].get<std::string>()))
                engine::log::Warn("cut scene shot {}: {} cannot '{}'; standing instead", name, who, a[2].get<std::string>());
            acts.segments.push_back({from, to - from, 0, CutSceneCast::ActClip(a[2].get<std::string>())});
        }
        // A figure with no usable act stands for the whole shot, so that its joints are still
        // driven by a clip.
        if (acts.segments.empty()) acts.segments.push_back({0, length, 0, CutSceneCast::ActClip("stand")});
        asset->clips.push_back(std::move(acts));
    }

    int bikes = 0;
    for (const auto& b : shot.value("bikes", json::array())) {
        // The default name is put together even when the file gives one, so the counter moves with
        // each bike: an unnamed bike after a named one is called Bike1.
        const std::string bikeName = b.value("name", "Bike" + std::to_string(bikes++));
        GameObject* rig = Bike(b, root->transform(), cast, bikeName);
        if (!rig) continue;
        const float facing = b.value("facing", 1.0f);
        const json& keys = b["keys"];
        rig->transform()->SetLocalPosition({Num(keys[0], 1), Num(keys[0], 2), 0});
        asset->clips.push_back(Track(bikeName, BikeClip(bikeName + "Moves", keys, length, facing), 0, length));
        const float spin = b.value("spin", 0.0f);
        // The child is missing when the model did not load. The spin is a second track on the rig
        // that touches the wheels alone, and its clip loops: with a spin of 0.4 up to second 3 the
        // wheels turn 7.5 times.
        if (spin > 0 && rig->transform()->childCount() > 0)
            asset->clips.push_back(Track(bikeName, SpinClip(rig->transform()->GetChild(0)->gameObject()->name(), spin), 0,
                                         std::min(b.value("spinUntil", length), length)));
    }

    AddCaptions(root, shot.value("lines", json()), *asset);
    // The marker sits at the very end of the shot and carries the name of the handler to call; the
    // ShotsAnimationEvents added to the same root below provides it.
    asset->events.push_back({"", {{length, shot["end"].get<std::string>(), {}}}});

    auto* timeline = root->AddComponent<anim::Timeline>();
    timeline->SetAsset(asset);
    root->AddComponent<ShotsAnimationEvents>();
    return root;
}

GameObject* BuildVoice(const json& voice) {
    auto* root = GameObject::Create("Voice");
    auto asset = std::make_shared<anim::TimelineAsset>();
    asset->name = "Voice";
    auto* source = root->AddComponent<engine::audio::AudioSource>();
    source->SetClip(engine::audio::AudioClip::Find(voice.value("clip", "intro_voice")));
    source->SetPlayOnAwake(true);
    AddCaptions(root, voice.value("lines", json()), *asset);
    root->AddComponent<anim::Timeline>()->SetAsset(asset);
    // Built switched off. Builder hands this object to the events of every shot, and the source is
    // set to play on awake, so switching the object on is what starts it.
    root->SetActive(false);
    return root;
}

void BuildIntroCamera(const json& intro) {
    auto* go = GameObject::Create("IntroCam");
    const json keys = intro.value("keys", json::array());
    if (!keys.empty()) go->transform()->SetPosition(Vec(keys[0], 1));
    auto* vcam = go->AddComponent<engine::cameras::VirtualCamera>();
    vcam->SetPriority(100);
    vcam->SetFieldOfView(intro.value("fov", 45.0f));
    // One key is a held view; two or more make a drift that lasts until the time of the last key,
    // so keys at 0 and 4 drift for 4 seconds.
    if (keys.size() > 1) {
        auto* drift = go->AddComponent<anim::Animation>();
        float length = Num(keys.back(), 0);
        drift->AddClip(PositionClip("Drift", keys, length), "Drift");
        drift->SetClip("Drift");
    }
    go->AddComponent<TimelineWait>()->animationLength = intro.value("frames", 120.0f);
}

}  // namespace

namespace CutScene {

// Runs the same reading and checking as the builder without creating any object. The caller's text
// is overwritten on success too, with an empty one, and a null pointer is accepted.
bool Check(const std::string& sceneName, std::string* error) {
    std::string why;
    bool ok = ReadFile(sceneName, &why).has_value();
    if (error) *error = why;
    return ok;
}

// The file is read each time the scene is built, not when the builder is made, so a missing file
// shows up as the fallback on entering the scene.
engine::SceneBuilder Builder(std::string sceneName) {
    return [sceneName](engine::Scene&) {
        std::string error;
        auto file = ReadFile(sceneName, &error);
        GameObject::Create("CutSceneManager")->AddComponent<CutSceneManager>();
        if (!file) {
            engine::log::Error("cut scene {}: {}; going on without it", sceneName, error);
            GameObject::Create("CutSceneFallback")->AddComponent<CutSceneFallback>()->scene = sceneName;
            return;
        }
        const json& j = *file;
        // Comes before BuildVoice, which looks up its audio clip by name.
        RegisterVoiceOver();
        BuildSet(j, sceneName);

        auto* loder = GameObject::Create("LoderClass")->AddComponent<LoderClass>();
        loder->chooseAtSceneStart = false;
        // The cast points to this copy, so it has to live until the last shot is built.
        const json looks = j.value("cast", json::object());
        Cast cast{&looks, loder};

        if (j.contains("intro")) BuildIntroCamera(j["intro"]);
        GameObject* voice = j.contains("voice") ? BuildVoice(j["voice"]) : nullptr;

        std::vector<GameObject*> shots;
        // The size is read before the new shot is added, so the first shot gets index 0.
        for (const auto& shot : j["shots"]) shots.push_back(BuildShot(shot, cast, static_cast<int>(shots.size())));
        // The chain: each shot leads to the next one, the extras are named scene objects.
        auto find = [&](const json& shot, const char* key) -> GameObject* {
            if (!shot.contains(key) || !shot[key].is_string()) return nullptr;
            for (GameObject* s : shots)
                if (s->name() == shot[key].get<std::string>()) return s;
            return GameObject::Find(shot[key].get<std::string>());
        };
        for (size_t i = 0; i < shots.size(); ++i) {
            auto* events = shots[i]->GetComponent<ShotsAnimationEvents>();
            const json& shot = j["shots"][i];
            // Without "next" the following shot in the file comes next, and the last one has none.
            // A "next" that names nothing gives null and does not fall back to the following shot.
            events->nextShot = shot.contains("next") ? find(shot, "next") : (i + 1 < shots.size() ? shots[i + 1] : nullptr);
            events->extra = find(shot, "extra");
            events->prvextra = find(shot, "prvextra");
            events->voice = voice;
            shots[i]->SetActive(i == 0);
        }
        // The bikes leave the assembler as they were built; its list holds no model of a later scene.
        loder->bikeList.fill(nullptr);
    };
}

}  // namespace CutScene
