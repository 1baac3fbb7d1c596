// The profile screen (account name, career page, display-name editor), the rating prompt with
// its stars, the other game's advert and the promo picture.
#include "menu/new_rateus.h"
#include "menu/scenes/MainmenuSceneParts.h"
#include "ui/Button.h"
#include "ui/PointerEvents.h"

using namespace engine;
namespace ui = engine::ui;
using namespace menuui;

namespace menuscene {

namespace {

// One career row: caption, bar and the percentage beside it.
void CareerRow(Transform* parent, float y, const std::string& name, const char* key,
               Handle<ui::Slider>& bar, Handle<ui::Text>& figure) {
    // The columns are fixed for the 760-unit card: caption from x 32, bar from 300 to 600, figure
    // from 612 to 728, which leaves 32 units at the right edge. The name is a prefix for the
    // objects: "career" gives careerLabel, careerProgressBar and careerProgress.
    KeyLabel(name + "Label", parent, TL(32, y, 260, 40), key, 22, Theme::text, ui::TextAnchor::MiddleLeft);
    // The range is 0 to 1, so the bar takes a share and not a percentage. It starts empty and
    // cannot be dragged.
    auto* slider = ui::CreateSlider(name + "ProgressBar", parent, TL(300, y + 10, 300, 22), 0, 1, 0);
    slider->SetInteractable(false);
    // The last two parameters are references to handles of the manager, so these assignments are
    // what lets it fill in the row later.
    bar = slider;
    figure = PlainLabel(name + "Progress", parent, TL(612, y, 116, 40), "0", 22, Theme::gold,
                        ui::TextAnchor::MiddleRight, true);
}

}  // namespace

void BuildProfileScreen(MenuBuild& b, GameObject* profile) {
    MainmenuManager* m = b.m;
    Transform* p = profile->transform();
    m->profileNameInPanel = PlainLabel("profileNameInPanel", p, TL(60, 74, 760, 50), "GUEST", 34, Theme::accent,
                                       ui::TextAnchor::MiddleLeft, true);

    GameObject* career = PanelCard("careerPanel", p, TL(60, 130, 760, 520), LocKey("career_title"), true);
    m->careerPanel = career;
    Transform* c = career->transform();
    // Rows are 74 units apart, at 96, 170, 244 and 318. The last one, the bikes, is laid out by
    // hand below because it shows a count and has no bar, but it keeps the same columns.
    CareerRow(c, 96, "career", LocKey("career_overall"), m->careerProgressBar, m->careerProgress);
    CareerRow(c, 170, "challenger", LocKey("career_challengers"), m->challengerProgressBar, m->challengerProgress);
    CareerRow(c, 244, "unlockParts", LocKey("career_parts"), m->unlockPartsProgressBar, m->unlockPartsProgress);
    KeyLabel("BikesLabel", c, TL(32, 318, 260, 40), LocKey("career_bikes"), 22, Theme::text, ui::TextAnchor::MiddleLeft);
    m->bikeOwnCount = PlainLabel("bikeOwnCount", c, TL(612, 318, 116, 40), "0", 26, Theme::gold,
                                 ui::TextAnchor::MiddleRight, true);

    KeyButton("EditNickNameButton", p, TR(60, 380, 320, 70), LocKey("profile_edit_name"), Theme::blue, m,
              "EditNickName");

    GameObject* nick = Popup("nickNamePanel", p, LocKey("nickname_title"), nullptr, {640, 320});
    m->nickNamePanel = nick;
    // The popup's contents belong in its "Box" child, which is looked up by name. The positions
    // below are measured from that box, not from the screen.
    Transform* box = nick->transform()->Find("Box");
    auto* field = ui::CreateInputField("nickNameText", box, {{520, 60}, {0, 20}}, "");
    field->SetCharacterLimit(24);
    m->nickNameText = field;
    // The save listener runs long after this function has returned, so it holds handles to the
    // field, the manager and the popup and tests each before use.
    Handle<ui::InputField> fieldHandle(field);
    Handle<MainmenuManager> menu(m);
    Handle<GameObject> nickHandle(nick);
    auto* save = KeyButton("NickNameSave", box, {{240, 64}, {-130, 48}, {0.5f, 0}, {0.5f, 0.5f}},
                           LocKey("nickname_ok"), Theme::accent, nullptr, {});
    save->onClick.AddListener([fieldHandle, menu, nickHandle] {
        // The text is read at the tap and passed on as it stands, even when empty; the field's
        // limit of 24 characters is the one rule set here. The popup closes afterwards, even if
        // the name could not be handed over.
        if (menu && fieldHandle) menu->EnterName(fieldHandle->text());
        if (nickHandle) nickHandle->SetActive(false);
    });
    // Closes the popup without calling EnterName, so the typed text is not applied.
    HideButton("NickNameClose", box, {{240, 64}, {130, 48}, {0.5f, 0}, {0.5f, 0.5f}}, nick, LocKey("popup_close"));
}

GameObject* BuildRatePrompt(MenuBuild& b, Transform* parent) {
    MainmenuManager* m = b.m;
    GameObject* prompt = Popup("rateUs", parent, LocKey("popup_rate"), LocKey("popup_rate_msg"), {700, 400});
    Transform* box = prompt->transform()->Find("Box");
    // Moves the message 70 units above the middle of the box to make room for the stars, which
    // cover 55 below to 35 above it.
    if (auto* message = box->Find("Message"))
        message->gameObject()->GetComponent<ui::WidgetRect>()->SetAnchoredPosition({0, 70});

    // Built in two passes, because each star's script needs the pictures of all five. The list is
    // complete only when the loop has ended, so it is handed out after it.
    std::vector<Handle<ui::Image>> stars;
    std::vector<new_rateus*> raters;
    // The offset (i - 2) * 100 centres the row: star "1" stands at -200, "3" at 0 and "5" at 200,
    // with 10 units between the 90-unit pictures.
    for (int i = 0; i < 5; ++i) {
        // Each star object is named by its rating; resting the pointer on it chooses that many.
        auto* star = ui::CreateImage(std::to_string(i + 1), box, {{90, 90}, {static_cast<float>(i - 2) * 100, -10}},
                                     Theme::gold);
        star->gameObject()->AddComponent<ui::PointerEvents>();
        star->sprite = new_rateus::StarPicture();
        stars.emplace_back(star);
        raters.push_back(star->gameObject()->AddComponent<new_rateus>());
    }
    // No canvaz: the prompt shares the popups' canvas, and a camera-space canvas would draw it
    // (and every other popup) under the menu.
    for (new_rateus* r : raters) r->rating_objects = stars;
    // Begins with one star shown. This comes after the lists are handed out, so the script already
    // has the five pictures.
    raters[0]->ShowStars(1);

    // Submit calls rate_now on the first star's script, whichever star was chosen. Hiding the
    // prompt is a separate listener on the same button.
    auto* submit = KeyButton("RateSubmit", box, {{200, 64}, {-215, 48}, {0.5f, 0}, {0.5f, 0.5f}},
                             LocKey("rate_submit"), Theme::accent, raters[0], "rate_now");
    Handle<GameObject> promptHandle(prompt);
    submit->onClick.AddListener([promptHandle] {
        if (promptHandle) promptHandle->SetActive(false);
    });
    KeyButton("RateNotNow", box, {{200, 64}, {0, 48}, {0.5f, 0}, {0.5f, 0.5f}}, LocKey("rate_not_now"),
              Theme::cardLight, m, "NotNow");
    // The component that handles the mail is added to the prompt itself, right in the argument,
    // and serves as the button's target.
    KeyButton("RateFeedback", box, {{200, 64}, {215, 48}, {0.5f, 0}, {0.5f, 0.5f}}, LocKey("rate_feedback"),
              Theme::blue, prompt->AddComponent<MailToTamsel>(), "EmailUs");
    return prompt;
}

void BuildPromoPicture(MenuBuild& b, Transform* parent) {
    // The picture a redeemed promo code brings; a tap puts it away.
    auto* picture = ui::CreateImage("promoImage", parent, {{512, 256}, {0, 0}}, Theme::text);
    picture->cornerRadius = 16;
    // The picture is made its own button, so a tap anywhere on it closes it and no extra control
    // is needed.
    auto* close = picture->gameObject()->AddComponent<ui::Button>();
    close->targetGraphic = picture;
    Handle<GameObject> pictureHandle(picture->gameObject());
    close->onClick.AddListener([pictureHandle] {
        if (pictureHandle) pictureHandle->SetActive(false);
    });
    // Hidden once it is fully wired. The manager gets the image component, through which it can
    // reach both the picture and its object.
    picture->gameObject()->SetActive(false);
    b.m->promoImage = picture;
}

void BuildMoreGamesAdvert(MenuBuild& b, Transform* parent) {
    MainmenuManager* m = b.m;
    GameObject* advert = Popup("showCorvelad", parent, LocKey("options_more_games"), LocKey("more_games_msg"));
    m->showCorvelad = advert;
    Transform* box = advert->transform()->Find("Box");
    // The two buttons stand 130 units to either side of the middle, 240 wide each, which leaves a
    // gap of 20. This one calls the manager, while the other just hides the advert.
    KeyButton("DownloadOtherGame", box, {{240, 64}, {-130, 48}, {0.5f, 0}, {0.5f, 0.5f}}, LocKey("more_games_get"),
              Theme::good, m, "DownloadCorvel");
    HideButton("AdvertClose", box, {{240, 64}, {130, 48}, {0.5f, 0}, {0.5f, 0.5f}}, advert, LocKey("popup_close"));
}

}  // namespace menuscene
