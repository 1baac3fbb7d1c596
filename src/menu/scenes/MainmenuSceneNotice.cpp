// The item-unlocked notice of the menu: a card over the whole screen with the kind's picture and
// caption, popping in each time a kind shows. A tap anywhere goes on; the dimmer behind the card
// takes the tap, so nothing under it is pressed.
#include "anim/Animation.h"
#include "menu/ItemUnloackShow.h"
#include "menu/scenes/MainmenuSceneParts.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace menuscene {

namespace {

std::shared_ptr<anim::AnimationClip> EntranceClip() {
    auto clip = std::make_shared<anim::AnimationClip>();
    clip->name = "item_unlock";
    anim::Curve card{"Card", anim::ClipProperty::LocalScale, {0, 0.18f, 0.3f},
                     {{0.55f, 0.55f, 1}, {1.08f, 1.08f, 1}, {1, 1, 1}}, {}};
    anim::Curve spin{"Card/unlock_notification_item", anim::ClipProperty::LocalRotation, {0, 0.2f, 0.42f}, {}, {}};
    for (float z : {-14.0f, 6.0f, 0.0f}) spin.rotations.push_back(Quaternion::Euler(0, 0, z));
    clip->curves = {card, spin};
    return clip;
}

}  // namespace

void BuildUnlockNotice(MenuBuild& b) {
    auto* canvas = ui::CreateCanvas("UnlockNoticeCanvas", 250);
    auto* notice = ui::CreateStretched("unlock_notification", canvas->transform())->gameObject();
    notice->SetTag("notification");
    notice->AddComponent<ui::Image>()->color = {0, 0, 0, 0.66f};

    auto* card = ui::CreateImage("Card", notice->transform(), {{520, 470}, {0, 10}}, {0.07f, 0.09f, 0.14f, 1});
    card->cornerRadius = 26;
    auto* edge = card->gameObject()->AddComponent<ui::Outline>();
    edge->effectColor = {1.0f, 0.58f, 0.10f, 0.7f};
    edge->effectDistance = {3, -3};
    auto* glow = ui::CreateImage("Glow", card->transform(), {{300, 300}, {0, 56}}, {1.0f, 0.58f, 0.10f, 0.16f});
    glow->cornerRadius = 150;
    glow->raycastTarget = false;
    auto* picture = ui::CreateImage("unlock_notification_item", card->transform(), {{240, 240}, {0, 56}});
    picture->raycastTarget = false;
    auto* caption = PlainLabel("Caption", card->transform(), {{480, 60}, {0, -116}}, "", 34, Theme::text,
                               ui::TextAnchor::MiddleCenter, true);
    KeyLabel("TapHint", card->transform(), {{480, 40}, {0, -178}}, LocKey("unlock_tap"), 20, Theme::textDim,
             ui::TextAnchor::MiddleCenter, false);

    auto* show = notice->AddComponent<ItemUnloackShow>();
    for (const char* name : {"unlock_spot", "unlock_trick", "unlock_upgrade", "unlock_bike"})
        show->unlock_notification_item_list.push_back(render::Texture::Load(name));
    show->unlock_notification_item = picture;
    show->unlock_notification_caption = caption;
    show->captionKeys = {LocKey("unlock_new_spot"), LocKey("unlock_new_trick"), LocKey("unlock_new_upgrade"),
                         LocKey("unlock_new_bike")};
    auto* animation = notice->AddComponent<anim::Animation>();
    animation->AddClip(EntranceClip());
    animation->SetClip("item_unlock");

    // The menu's start-up shows it; until then it waits hidden.
    notice->SetActive(false);
    b.m->unlock_notification_item = notice;
}

}  // namespace menuscene
