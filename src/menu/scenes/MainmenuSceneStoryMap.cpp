// The story map panel: a road of level stops scrolling sideways, the story's challengers standing
// below it after the level at which each becomes current, and the info area with the start
// control. The levels' texts and the challengers come from the story map file.
#include <cmath>

#include <fmt/format.h>

#include "anim/Animation.h"
#include "menu/scenes/MainmenuSceneParts.h"
#include "ride/StoryMapData.h"
#include "ride/StroryProgressScript.h"
#include "ui/ScrollView.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace menuscene {

namespace {

constexpr float kMapTop = 76, kMapHeight = 340;
constexpr float kFirstLevelX = 320;
constexpr float kLevelSpacing = 180;
constexpr float kLevelSize = 92;
constexpr float kRoadY = 62;          // the road runs above the map's middle
constexpr float kChallengerY = -66;   // the challengers stand below it
constexpr Color kRoad{0.25f, 0.29f, 0.39f, 1};
constexpr Color kLockedLevel{0.20f, 0.23f, 0.32f, 1};

Vector2 LevelAt(int n) {
    // The road winds a little, so the stops read as a path rather than a row.
    return {kFirstLevelX + static_cast<float>(n - 1) * kLevelSpacing, kRoadY + 16 * std::sin(static_cast<float>(n) * 0.9f)};
}

// A widget placed by its centre, measured from the content's left middle.
Place OnMap(Vector2 at, Vector2 size) { return {size, at, {0, 0.5f}, {0.5f, 0.5f}}; }

// A bar from a to b (a road piece or a connector), in its parent's own space.
void Bar(const std::string& name, Transform* parent, Vector2 a, Vector2 b, float width, Color color, Vector2 anchor) {
    Vector2 d = b - a;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    auto* bar = ui::CreateImage(name, parent, {{length + width, width}, (a + b) * 0.5f, anchor, {0.5f, 0.5f}}, color);
    bar->cornerRadius = width / 2;
    bar->raycastTarget = false;
    bar->transform()->SetLocalRotation(Quaternion::Euler(0, 0, std::atan2(d.y, d.x) * kRad2Deg));
}

std::shared_ptr<anim::AnimationClip> Pulse(const std::string& name, const std::string& path, float from, float to,
                                           float period) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = name;
    clip->loop = true;
    clip->curves.push_back({path, anim::ClipProperty::LocalScale, {0, period / 2, period},
                            {{from, from, 1}, {to, to, 1}, {from, from, 1}}, {}});
    return clip;
}

std::shared_ptr<anim::AnimationClip> Bob(const std::string& name, const std::string& path, Vector3 at, float height) {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = name;
    clip->loop = true;
    clip->curves.push_back({path, anim::ClipProperty::LocalPosition, {0, 0.45f, 0.9f},
                            {at, at + Vector3{0, height, 0}, at}, {}});
    return clip;
}

ui::Image* Picture(const std::string& name, Transform* parent, const Place& place, const std::string& sprite) {
    auto* image = ui::CreateImage(name, parent, place, Color::white(), sprite);
    image->raycastTarget = false;
    return image;
}

void LevelButton(int n, Transform* content, StroryProgressScript* map) {
    auto* button = ui::CreateButton(std::to_string(n), content, OnMap(LevelAt(n), {kLevelSize, kLevelSize}),
                                    std::to_string(n), kLockedLevel);
    button->gameObject()->SetTag("levels_button_tag");
    button->GetComponent<ui::Image>()->cornerRadius = kLevelSize / 2;
    auto* number = button->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>();
    number->fontSize = 34;
    number->bold = true;
    Picture("lock", button->transform(), {{34, 34}, {-6, -6}, {1, 1}, {0.5f, 0.5f}}, "map_lock");
    button->onClick.AddCall(map, "LevelButtonPress");
}

void ChallengerSlot(const StoryChallenger& c, Transform* content, StroryProgressScript* map) {
    // The slot stands half-way to the next level, named after the level it follows.
    Vector2 after = LevelAt(c.afterLevel);
    Vector2 at{after.x + kLevelSpacing / 2, kChallengerY};
    auto* slot = ui::CreateRect(std::to_string(c.afterLevel), content, OnMap(at, {170, 170}));
    Transform* s = slot->transform();
    Bar("Connector", s, {0, 60}, Vector2{after.x, after.y} - Vector2{at.x, at.y}, 6, kRoad, {0.5f, 0.5f});
    auto* plate = ui::CreateImage("Plate", s, {{200, 34}, {0, -72}}, {0.06f, 0.07f, 0.11f, 0.92f});
    plate->cornerRadius = 17;
    plate->raycastTarget = false;
    PlainLabel("Name", plate->transform(), {{150, 34}, {14, 0}}, c.title, 15, Theme::text, ui::TextAnchor::MiddleCenter,
               true);
    Picture("Picture", s, {{30, 30}, {-82, -72}}, c.picture);

    auto* button = ui::CreateImage(std::to_string(c.number), s, {{110, 110}, {0, 6}}, Color::white(), c.picture);
    button->gameObject()->SetTag("challengers_button_tag");
    auto* b = button->gameObject()->AddComponent<ui::Button>();
    b->targetGraphic = Handle<ui::Graphic>(button);
    b->onClick.AddCall(map, "LevelButtonPress");
    auto* locked = ui::CreateImage("locked", button->transform(), {}, {0.02f, 0.03f, 0.06f, 0.72f});
    locked->rect()->StretchToParent();
    locked->cornerRadius = 26;
    locked->raycastTarget = false;
    Picture("LockMark", locked->transform(), {{40, 40}, {0, 0}}, "map_lock");
    auto* defeated = ui::CreateImage("defeted", button->transform(), {{128, 40}, {0, 0}}, {0.82f, 0.16f, 0.16f, 0.92f});
    defeated->cornerRadius = 8;
    defeated->raycastTarget = false;
    defeated->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 14));
    KeyLabel("DefeatedText", defeated->transform(), {{128, 40}, {0, 0}}, LocKey("story_map_defeated"), 18, Theme::text);
    defeated->gameObject()->SetActive(false);
}

}  // namespace

void BuildStoryMap(MenuBuild& b, Transform* canvas) {
    MainmenuManager* m = b.m;
    const StoryMapData& data = StoryMapData::Get();
    const int levels = data.levels;

    auto* panel = ui::CreateImage("storyProgressPanel", canvas, TL(0, 64, 1280, 656), {0.04f, 0.05f, 0.09f, 0.97f});
    m->storyProgressPanel = panel->gameObject();
    Transform* p = panel->transform();
    KeyLabel("Title", p, TL(220, 14, 520, 52), LocKey("story_map"), 36, Theme::text, ui::TextAnchor::MiddleLeft);

    const float contentWidth = kFirstLevelX * 2 + static_cast<float>(levels) * kLevelSpacing;
    auto* scroll = ui::CreateScrollView("StoryMapScroll", p, TL(0, kMapTop, 1280, kMapHeight), {contentWidth, kMapHeight},
                                        true, false);
    scroll->GetComponent<ui::Image>()->color = {0.07f, 0.09f, 0.14f, 1};
    ui::WidgetRect* content = scroll->content.get();
    // The content hangs from the view's top middle, so a stop brought "to the content's origin"
    // stands in the middle of the view.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetAnchoredPosition({-640, 0});
    Transform* c = content->transform();

    auto* map = scroll->gameObject()->AddComponent<StroryProgressScript>();
    map->mmObject = m;
    map->contentPanel = content;

    // The road under the stops, then the challengers, then the stops on top.
    for (int n = 1; n < levels; ++n) Bar(fmt::format("Road_{}", n), c, LevelAt(n), LevelAt(n + 1), 14, kRoad, {0, 0.5f});
    for (const StoryChallenger& ch : data.challengers) ChallengerSlot(ch, c, map);
    for (int n = 1; n <= levels; ++n) LevelButton(n, c, map);

    // Markers the map puts on the next level, and the templates it copies onto open challengers.
    auto* frame = Picture("frame", c, OnMap({0, 0}, {140, 140}), "map_frame");
    frame->gameObject()->SetActive(false);
    map->frame = frame->gameObject();
    auto* indicator = ui::CreateRect("current_level_indicator", c, OnMap({0, 0}, {80, 80}));
    Picture("Pin", indicator->transform(), {{52, 52}, {0, 66}}, "map_next");
    auto* bob = indicator->gameObject()->AddComponent<anim::Animation>();
    bob->AddClip(Bob("Bob", "Pin", {0, 66, 0}, 8));
    bob->SetClip("Bob");
    indicator->gameObject()->SetActive(false);
    map->current_level_indicator = indicator->gameObject();
    auto* rival = ui::CreateImage("challengeRival", c, {{76, 28}, {0, 0}}, Theme::accent);
    rival->cornerRadius = 14;
    rival->raycastTarget = false;
    KeyLabel("RivalText", rival->transform(), {{76, 28}, {0, 0}}, LocKey("story_map_rival"), 15, {0.2f, 0.08f, 0, 1});
    rival->gameObject()->SetActive(false);
    map->challengeRival = rival->gameObject();
    map->rivalBadgeAt = {-52, 66, 0};
    auto* glow = ui::CreateImage("challenegeGlow", c, {{210, 210}, {0, 0}}, {1.0f, 0.58f, 0.10f, 0.22f});
    glow->cornerRadius = 105;
    glow->raycastTarget = false;
    glow->gameObject()->SetActive(false);
    map->challenegeGlow = glow->gameObject();
    map->glowAt = {0, 6, 0};
    map->openChallengerSize = {150, 150};
    map->prevChallengeScroll = 0;

    // The info area: the title, what the level opens (or who the challenger is), the start control.
    auto* info = ui::CreateImage("InfoArea", p, TL(24, kMapTop + kMapHeight + 8, 1232, 224), Theme::panel);
    info->cornerRadius = 18;
    Transform* i = info->transform();
    map->title = PlainLabel("title", i, TL(28, 8, 300, 50), "", 40, Theme::accent, ui::TextAnchor::MiddleLeft, true);
    KeyLabel("UnlocksHeading", i, TL(30, 58, 300, 22), LocKey("story_map_unlocks"), 15, Theme::textDim,
             ui::TextAnchor::MiddleLeft);
    map->showUnlocksText = PlainLabel("showUnlocksText", i, TL(30, 82, 490, 136), "", 13, Theme::text,
                                      ui::TextAnchor::UpperLeft, false);
    map->showUnlocksText->lineSpacing = 0.95f;
    // The challenger view: his picture and who he is.
    auto* type = ui::CreateImage("challengeType", i, TL(540, 30, 160, 160), Color::white());
    type->raycastTarget = false;
    type->gameObject()->SetActive(false);
    map->challengeType = type;
    map->challengerDetails = PlainLabel("challengerDetails", i, TL(716, 24, 240, 190), "", 18, Theme::textDim,
                                        ui::TextAnchor::UpperLeft, false);
    map->challengerDetails->gameObject()->SetActive(false);

    auto* stunt = PlainButton("stuntButton", i, TR(24, 62, 240, 100), "", Theme::accent, map, "StuntPressed");
    map->stuntText = stunt->transform()->Find("Text")->gameObject()->GetComponent<ui::Text>();
    map->stuntText->fontSize = 34;
    map->stuntText->bold = true;
    auto* pulse = stunt->gameObject()->AddComponent<anim::Animation>();
    pulse->AddClip(Pulse("GoPulse", "", 1, 1.06f, 0.8f));
    pulse->SetClip("GoPulse");
    pulse->SetEnabled(false);
    stunt->gameObject()->SetActive(false);
    map->stuntButton = stunt->gameObject();

    map->home_button =
        KeyButton("HomeButton", p, TL(780, 14, 230, 52), LocKey("story_map_home"), Theme::cardLight, map, "GoHome")
            ->gameObject();

    // The challenger who stands right before the next level.
    GameObject* popup = Popup("ChallengerPopUp", p, LocKey("story_map_new_challenger"), nullptr, {460, 360});
    Transform* box = popup->transform()->Find("Box");
    auto* face = ui::CreateImage("challengerImage", box, {{150, 150}, {0, 20}}, Color::white());
    face->raycastTarget = false;
    map->challengerImage = face;
    KeyButton("ChallengerGoButton", box, {{200, 64}, {-110, -130}}, LocKey("story_map_face"), Theme::accent, map,
              "ChallengerGo");
    HideButton("ChallengerLaterButton", box, {{180, 64}, {110, -130}}, popup, LocKey("story_map_later"));
    map->ChallengerPopUp = popup;

    // A challenger after the next one: the map offers the one to beat first.
    GameObject* prev = Popup("GoPrevChallenge", p, LocKey("story_prev_title"), LocKey("story_prev_msg"), {560, 300});
    Transform* prevBox = prev->transform()->Find("Box");
    KeyButton("GoPrevChallengeButton", prevBox, {{240, 64}, {-130, -100}}, LocKey("story_prev_go"), Theme::accent, map,
              "GoPrevChallengeClicked");
    HideButton("GoPrevCloseButton", prevBox, {{200, 64}, {130, -100}}, prev, LocKey("menu_back"));
    map->GoPrevChallenge = prev;

    panel->gameObject()->SetActive(false);
}

}  // namespace menuscene
