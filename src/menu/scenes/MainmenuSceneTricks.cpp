// The menu's trick catalogue: a list of trick chains on the left, each of which plays on a small
// demo bike on the right, up on the preview stage in front of the menu camera, with the combo
// badge counting and a button stepping through three views of the rider. Entries show white
// once the story run or the challenger that opens their last trick is behind the player.
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "bike/BikeModelLoader.h"
#include "cameras/CameraBrain.h"
#include "cameras/VirtualCamera.h"
#include "physics/Rigidbody.h"
#include "menu/scenes/MainmenuSceneParts.h"
#include "render/ShapeRenderer.h"
#include "render/Texture.h"
#include "ride/TricksDemo.h"
#include "ride/tricks_New.h"
#include "ui/Button.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace menuscene {
namespace {

// One catalogue entry: the trick trees it plays, the highlight button id it passes on and the
// progress that opens it (the story run, else the challengers beaten, its hardest trick needs).
struct Entry {
    const char* titleKey;
    int firstTree, lastTree;
    int buttonId;
    int storyRun;    // -1: opened by challengers
    int challenger;
};

constexpr Entry kEntries[] = {
    {"trick_chain_stander", 6, 6, 10, 0, 0},      {"trick_chain_flamingo", 0, 0, 11, 3, 0},
    {"trick_chain_leg_over", 14, 14, 9, 4, 0},    {"trick_chain_christ", 11, 11, 17, -1, 2},
    {"trick_chain_surfer", 10, 10, 7, -1, 4},     {"trick_chain_superman", 0, 1, 8, -1, 4},
    {"trick_chain_no_hander", 7, 7, 3, -1, 8},    {"trick_chain_high_tower", 9, 9, 4, -1, 13},
    {"trick_chain_side_kick", 8, 8, 5, -1, 16},   {"trick_chain_high_chair", 4, 5, 6, -1, 19},
    {"trick_chain_combos", 12, 17, 0, -1, 19},
};

// Which highlight each button id shows (the catalogue's own table).
int IndicatorOf(int buttonId) {
    static constexpr std::pair<int, int> kShown[] = {{3, 6}, {4, 7}, {5, 8}, {6, 9}, {7, 4}, {8, 5}, {9, 2}, {10, 0}, {11, 1}, {17, 3}};
    for (auto [id, entry] : kShown)
        if (id == buttonId) return entry;
    return -1;
}

// The stage's own layer: drawn while the catalogue hides the showroom (layer 0).
constexpr int kStageLayer = 5;

constexpr Color kLocked{0.36f, 0.39f, 0.47f, 1};
// The demo bike's size on the stage: small enough to stand whole in front of the camera.
constexpr float kDemoScale = 0.1f;
// Where the rear wheel sits from the stage's pivot, in the bike's own frame: chosen so the bike
// stands right of the list and clear of the buttons both level and up in a wheelie.
constexpr Vector3 kRearWheelAt{-0.169f, 0.043f, 0};

// A small square picture drawn by a rule over its pixels (inside: 0..1 coordinates, y down).
render::Sprite Icon(const std::string& name, Color c, bool (*inside)(float, float)) {
    constexpr int n = 24;
    return std::make_shared<render::Texture>(n, n, [c, inside] {
        std::vector<uint8_t> px(n * n * 4, 0);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (inside((x + 0.5f) / n, (y + 0.5f) / n)) {
                    uint8_t* p = &px[static_cast<size_t>((y * n + x) * 4)];
                    p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
                    p[2] = static_cast<uint8_t>(c.b * 255), p[3] = 255;
                }
        return px;
    }, name);
}

bool PlayShape(float u, float v) { return u > 0.28f && u < 0.8f && std::fabs(v - 0.5f) < (0.8f - u) * 0.62f; }
bool PauseShape(float u, float v) { return v > 0.22f && v < 0.78f && ((u > 0.26f && u < 0.43f) || (u > 0.57f && u < 0.74f)); }

// The badge pictures: one per combo count, warming from orange to gold, and the empty badge last.
std::vector<render::Sprite> BadgePictures() {
    std::vector<render::Sprite> pictures;
    for (int k = 1; k <= 12; ++k) {
        const float w = static_cast<float>(k) / 12;
        const uint8_t rgba[] = {255, static_cast<uint8_t>(120 + 100 * w), static_cast<uint8_t>(20 + 40 * w), 255};
        pictures.push_back(std::make_shared<render::Texture>(1, 1, std::vector<uint8_t>(rgba, rgba + 4), fmt::format("trick_combo_{}", k)));
    }
    const uint8_t empty[] = {60, 66, 82, 200};
    pictures.push_back(std::make_shared<render::Texture>(1, 1, std::vector<uint8_t>(empty, empty + 4), "trick_combo_none"));
    return pictures;
}

// The demo bike: the first model, its bodies held still, shrunk onto the stage, turning about
// its rear wheel so the wheelie chains tip it up the way a rider does.
anim::Animator* BuildDemoBike(GameObject* demoBike) {
    GameObject* model = BikeModelLoader::LoadFile(BikeModelLoader::ModelFile(0), demoBike->transform());
    if (!model) return nullptr;
    for (auto* body : model->GetComponentsInChildren<physics::Rigidbody>(true)) body->SetIsKinematic(true);
    Transform* t = model->transform();
    t->SetLocalScale({kDemoScale, kDemoScale, kDemoScale});
    Vector3 contact{};
    if (Transform* wheel = t->Find("RearWheel")) contact = t->InverseTransformPoint(wheel->position()) * kDemoScale;
    t->SetLocalPosition(kRearWheelAt - contact);
    Transform* player = t->Find("Body/Player");
    return player ? player->gameObject()->GetComponent<anim::Animator>() : nullptr;
}

// A light wall behind the demo bike, so the rider's figure reads against it. It is laid in
// tiles: the preview cameras stand close, and a face reaching behind a camera is not drawn.
void BuildStageWall() {
    auto* wall = GameObject::Create("TrickStageWall");
    wall->SetLayer(kStageLayer);
    wall->transform()->SetPosition(tricks_New::kBikeAt + Vector3{-0.1f, 0.05f, 0.6f});
    constexpr int kColumns = 12, kRows = 6;
    constexpr float kTile = 0.4f;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            auto* tile = GameObject::Create(fmt::format("Tile{}_{}", i, j), wall->transform());
            tile->SetLayer(kStageLayer);
            tile->transform()->SetLocalPosition({(i - (kColumns - 1) / 2.0f) * kTile, (j - (kRows - 1) / 2.0f) * kTile, 0});
            auto* r = tile->AddComponent<render::ShapeRenderer>();
            r->size = {kTile, kTile, 0.02f};
            r->SetColor({0.74f, 0.78f, 0.85f, 1});
        }
}

// The three views: beside the rider, from ahead of the front wheel and from behind and above.
// Each looks a little left of the bike, which puts it right of the list.
void BuildPreviewCameras(GameObject* camParent, Transform* bike) {
    const Vector3 middle{-0.078f, -0.031f, 0};  // of the bike up in a wheelie, from the stage's pivot
    struct View {
        Vector3 from, look;
    };
    const View views[] = {{{-0.22f, 0.05f, -0.8f}, {-0.22f, 0, 0}},
                          {{0.55f, 0.08f, -0.55f}, {-0.13f, 0, -0.15f}},
                          {{-0.62f, 0.36f, -0.48f}, {-0.12f, 0, 0.16f}}};
    for (int i = 0; i < 3; ++i) {
        auto* go = GameObject::Create(fmt::format("PreviewCam{}", i + 1), camParent->transform());
        go->transform()->SetPosition(tricks_New::kBikeAt + middle + views[i].from);
        auto* cam = go->AddComponent<cameras::VirtualCamera>();
        cam->SetLookAt(bike);
        cam->SetLookAtOffset(middle + views[i].look);
        cam->SetFieldOfView(40);
        go->SetActive(false);
    }
}

}  // namespace

void BuildTrickCatalogue(MenuBuild& b) {
    MainmenuManager* m = b.m;
    GameObject* screen = ScreenCanvas("trickCanvas", 10, LocKey("tricks_title"));
    m->trickCanvas = screen;
    Transform* s = screen->transform();
    // The stage shows through: only the list has a backdrop.
    if (Transform* backdrop = s->Find("Backdrop")) backdrop->gameObject()->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
    KeyButton("BackButton", s, TR(40, 38, 170, 54), LocKey("menu_back"), Theme::cardLight, m, "CommonBackButton");

    GameObject* demoBike = m->bikeFroTrickDemo.get();
    auto* demo = demoBike->AddComponent<TricksDemo>();
    demo->playerAnimator = BuildDemoBike(demoBike);
    demo->trickCanvas = screen;
    demo->comboImgs = BadgePictures();
    demo->playingImg = {Icon("trick_play", Theme::text, PlayShape), Icon("trick_playing", Theme::accent, PauseShape)};

    auto* list = ui::CreateImage("TrickList", s, TL(40, 112, 600, 590), Theme::panel);
    list->cornerRadius = 18;
    KeyLabel("Hint", list->transform(), TL(24, 8, 560, 34), LocKey("tricks_hint"), 19, Theme::textDim,
             ui::TextAnchor::MiddleLeft, false);
    Handle<TricksDemo> player(demo);
    for (size_t k = 0; k < std::size(kEntries); ++k) {
        const Entry& e = kEntries[k];
        const float y = 46 + static_cast<float>(k) * 49;
        auto* row = ui::CreateImage(fmt::format("TrickEntry{}", k), list->transform(), TL(14, y, 572, 44), Theme::card);
        row->cornerRadius = 10;
        row->raycastTarget = false;
        auto* stripe = ui::CreateImage("0", row->transform(), TL(0, 6, 6, 32), kLocked);
        stripe->raycastTarget = false;
        KeyLabel("Title", row->transform(), TL(66, 0, 360, 44), e.titleKey, 19, Theme::text, ui::TextAnchor::MiddleLeft);

        // What opens it; named so the catalogue finds it by progress.
        auto* marker = ui::CreateRect(e.storyRun >= 0 ? fmt::format("watch_run{}", e.storyRun) : fmt::format("watch_challenge{}", e.challenger),
                                      row->transform(), TR(12, 0, 150, 44));
        KeyLabel("Needs", marker->transform(), TL(0, 0, 114, 44), e.storyRun >= 0 ? LocKey("tricks_story_run") : LocKey("tricks_challengers"),
                 15, Theme::textDim, ui::TextAnchor::MiddleRight, false);
        PlainLabel("Count", marker->transform(), TL(118, 0, 32, 44), std::to_string(e.storyRun >= 0 ? e.storyRun : e.challenger), 19,
                   Theme::gold, ui::TextAnchor::MiddleCenter, true);

        auto* highlight = ui::CreateImage(fmt::format("Highlight{}", k), row->transform(), TL(0, 0, 572, 44), {1.0f, 0.58f, 0.10f, 0.22f});
        highlight->cornerRadius = 10;
        highlight->raycastTarget = false;
        highlight->gameObject()->SetActive(false);
        if (int shown = IndicatorOf(e.buttonId); shown >= 0) {
            if (demo->trickIndicators.size() <= static_cast<size_t>(shown)) demo->trickIndicators.resize(static_cast<size_t>(shown) + 1);
            demo->trickIndicators[static_cast<size_t>(shown)] = highlight->gameObject();
        }

        // The chain's name big under the stage while it plays.
        auto* playing = ui::CreateImage(fmt::format("Playing{}", k), s, {{600, 54}, {-320, 150}, {1, 0}, {0.5f, 0.5f}}, Theme::bar);
        playing->cornerRadius = 27;
        playing->raycastTarget = false;
        KeyLabel("Text", playing->transform(), {{580, 54}}, e.titleKey, 24, Theme::gold);
        playing->gameObject()->SetActive(false);

        auto* play = ui::CreateButton(fmt::format("TrickPlay{}", k), row->transform(), TL(16, 4, 40, 36), "", Color::white());
        play->gameObject()->GetComponent<ui::Image>()->sprite = demo->playingImg[0];
        Handle<GameObject> group(playing->gameObject());
        play->onClick.AddListener([player, group, e] {
            if (!player) return;
            player->AnimStartId(e.firstTree);
            player->AnimEndId(e.lastTree);
            player->switchBg(e.buttonId);
            player->AnimPlayFromStratToEnd(group ? group->transform() : nullptr);
        });
    }

    auto* badge = ui::CreateImage("ComboBadge", s, TL(668, 428, 96, 96));
    badge->cornerRadius = 48;
    badge->raycastTarget = false;
    badge->sprite = demo->comboImgs.back();
    ui::CreateText("ComboText", badge->transform(), {{96, 96}}, "", 34, {0.1f, 0.08f, 0.05f, 1})->bold = true;
    demo->comboShowUI = badge;

    // The stage: active while the catalogue is, so opening the catalogue brings the camera to it.
    auto* stage = GameObject::Create("tricks_New", s);
    auto* preview = stage->AddComponent<tricks_New>();
    preview->canvaz = screen;
    preview->demoBike = demoBike;
    preview->gameplayCamera = m->mainCam ? m->mainCam->transform() : nullptr;
    preview->camParent = GameObject::Create("PreviewCams", stage->transform());
    BuildPreviewCameras(preview->camParent, demoBike->transform());
    BuildStageWall();
    KeyButton("CamButton", s, TR(40, 112, 170, 54), LocKey("tricks_camera"), Theme::cardLight, preview,
              "CamChanged");
    if (m->mainCam && !m->mainCam->GetComponent<cameras::CameraBrain>()) {
        auto* brain = m->mainCam->AddComponent<cameras::CameraBrain>();
        brain->defaultBlend = {cameras::BlendStyle::EaseInOut, 0.6f};
    }
}

}  // namespace menuscene
