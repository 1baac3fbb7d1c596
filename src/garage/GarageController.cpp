/*
 * Drives the garage screen. Start runs StartUp, which finds the item entries, lifts the story's
 * locks, loads the bike, opens a tab that another scene asked for and then reads the advertisement
 * cooldowns. Most tab methods begin with OpenTab, which closes a tab pressed twice or swaps the
 * shared bars and slides; on true they set their own panels, camera height and rider, and refresh
 * the option groups. ClearAll returns to no open tab. ExitGarage stores the selected bike before
 * it loads the next scene.
 */
#include "garage/GarageController.h"

#include <functional>

#include "InApp/Purchaser.h"
#include "Localisation/LocalisationSystem.h"
#include "bike/LoderClass.h"
#include "events/event_manager.h"
#include "garage/GarageAdCooldown.h"
#include "garage/GaragePriceList.h"
#include "input/Input.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"
#include "menu/MouseOrbitImproved.h"
#include "menu/Notices.h"
#include "menu/TimeChecker.h"
#include "ride/GamePlayManager.h"
#include "ride/StoryModeScript.h"
#include "store/Preferences.h"
#include "ui/EventSystem.h"

using engine::GameObject;
using engine::Handle;

namespace {

// The item entries that the shown bike's type shows or hides, by slot, and where each is found.
struct HideSlot {
    // Index into listToHide, so it must stay below kListToHideSlots.
    int slot;
    const char* name;
    enum Under { kUpDown, kEngineParts, kExtraParts } under;
};

// The slot numbers are explicit because they have a gap: no entry uses 14, so StartUp leaves that
// element as the constructor made it.
constexpr HideSlot kListToHide[] = {
    {0, "AIT4", HideSlot::kEngineParts},          {1, "MID FAIRING_PAINT", HideSlot::kUpDown},
    {2, "FRAME", HideSlot::kUpDown},              {3, "HALFTAIL", HideSlot::kExtraParts},
    {4, "TANK", HideSlot::kUpDown},               {5, "RADIATOR", HideSlot::kUpDown},
    {6, "Fairing Mid", HideSlot::kExtraParts},    {7, "Fairing Bottom", HideSlot::kExtraParts},
    {8, "No Fairing", HideSlot::kExtraParts},     {9, "TIRE1", HideSlot::kEngineParts},
    {10, "RADIATOR_PAINT", HideSlot::kUpDown},    {11, "FRAME11", HideSlot::kUpDown},
    {12, "FRAME12", HideSlot::kUpDown},           {13, "FRAME13", HideSlot::kUpDown},
    {15, "12sBar9", HideSlot::kUpDown},           {16, "SUBCAGESIC", HideSlot::kUpDown},
    {17, "TIRE", HideSlot::kUpDown},              {18, "AIT5", HideSlot::kEngineParts},
    {19, "CAGE8", HideSlot::kExtraParts},         {20, "CAGE9", HideSlot::kExtraParts},
    {21, "SPROCKET DIAMETER", HideSlot::kUpDown}, {22, "HANDLE", HideSlot::kUpDown},
    {23, "TAIL CROP", HideSlot::kUpDown},         {24, "SPROCKETS", HideSlot::kUpDown},
    {25, "CageWindow", HideSlot::kExtraParts},    {26, "STUNTSUBCAGE2", HideSlot::kUpDown},
    {27, "AIT6", HideSlot::kEngineParts},         {28, "AIT7", HideSlot::kEngineParts},
    {29, "AERO", HideSlot::kUpDown},              {30, "SWINGARM", HideSlot::kUpDown},
    {31, "SUB CAGE_PAINT", HideSlot::kUpDown},    {32, "SUB CAGE", HideSlot::kUpDown},
    {33, "VISOR_PAINT", HideSlot::kUpDown},       {34, "TANK_PAINT", HideSlot::kUpDown},
    {35, "FAIRING CROP", HideSlot::kUpDown},      {36, "RIM_PAINT", HideSlot::kUpDown},
    {37, "RIM", HideSlot::kUpDown},               {38, "CAGE6", HideSlot::kExtraParts},
    {39, "CAGE7", HideSlot::kExtraParts},         {40, "SPRING_PAINT", HideSlot::kUpDown},
    {41, "CAGE", HideSlot::kUpDown},              {42, "CAGE_PAINT", HideSlot::kUpDown},
    {43, "FRAME6", HideSlot::kUpDown},            {44, "FRAME7", HideSlot::kUpDown},
    {45, "FRAME8", HideSlot::kUpDown},            {46, "FRAME9", HideSlot::kUpDown},
    {47, "FRAME10", HideSlot::kUpDown},           {48, "CAGE3", HideSlot::kExtraParts},
    {49, "CAGE4", HideSlot::kExtraParts},         {50, "CAGE5", HideSlot::kExtraParts},
    {51, "STUNTSUBCAGE1", HideSlot::kUpDown},     {52, "FRAME5", HideSlot::kUpDown},
};

// A widget that the scene does not have is passed over, so callers need no null checks of their
// own.
void Show(const Handle<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
bool Shown(const Handle<GameObject>& go) { return go && go->activeSelf(); }

void SetText(const Handle<engine::ui::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void SetInteractable(GameObject* go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::ui::Button>()) b->SetInteractable(on);
}

}  // namespace

// listToHide gets its full size here because StartUp assigns its elements by slot number instead
// of appending them.
GarageController::GarageController() : listToHide(kListToHideSlots), priceList(&GaragePriceList::Get()) {}

// A coroutine, because start-up may wait a second before a service request and has to wait for the
// time before it can judge the cooldowns.
void GarageController::Start() { StartCoroutine(StartUp()); }

void GarageController::Click() {
    if (button_cick) button_cick->Play();
}

// Null when there is no bike, when its type is outside 0 to 11 or when that place in the list is
// empty, so callers have to check the result.
engine::GameObject* GarageController::Model() const {
    if (!bikeObj) return nullptr;
    int t = bikeObj->bikeTypeNo;
    return t >= 0 && t < 12 ? bikeList[static_cast<size_t>(t)] : nullptr;
}

int GarageController::Type() const { return bikeObj ? bikeObj->bikeTypeNo : -1; }

// --- start-up --------------------------------------------------------------------------------

engine::Routine GarageController::StartUp() {
    auto& prefs = engine::store::Preferences::Main();
    if (button_cick) button_cick->SetMute(prefs.GetInt("SoundStatus", 0) == 1);

    // Each name is looked up only under the parent its entry gives. If that parent is missing, the
    // slot becomes null.
    for (const HideSlot& h : kListToHide) {
        GameObject* under = h.under == HideSlot::kUpDown ? upDown.get()
                            : h.under == HideSlot::kEngineParts ? engineParts.get() : extraParts.get();
        listToHide[static_cast<size_t>(h.slot)] = under ? getChildObject(under, h.name) : nullptr;
    }

    ShowBars(false, false);
    // The scene's own camera position is the base for the tabs: they replace only camPos_y, and
    // MoveCamera writes x and z back unchanged.
    if (mainCamera) {
        engine::Vector3 p = mainCamera->transform()->localPosition();
        camPos_x = p.x, camPos_y = p.y, camPos_z = p.z;
    }
    SetText(cashText, std::to_string(MainmenuManager::cash));
    SetText(couponText, std::to_string(MainmenuManager::coupen));

    // The story's unlocks: every listed item can be tried on, the ones the story has reached
    // lose their lock.
    const auto& items = StoryModeScript::unlockItemes;
    // The story's count can exceed the list, so it is cut to the list's length, in the shared
    // field itself.
    if (StoryModeScript::unlockListCount > static_cast<int>(items.size()))
        StoryModeScript::unlockListCount = static_cast<int>(items.size());
    if (upDown) {
        GameObject* nukeTank = getChildObject(upDown.get(), "NukeTank");
        GameObject* nukeRim = getChildObject(upDown.get(), "NukeRim");
        // Wraps and rim wraps have a second entry of the same name under NukeTank or NukeRim. It
        // has to be unlocked along with the first, or the same item would be open in one place and
        // locked in the other. Other entries have no twin and give null.
        auto twinOf = [&](GameObject* entry, const std::string& name) -> GameObject* {
            if (entry->name().find("Rc_Wraps") != std::string::npos) return nukeTank ? getChildObject(nukeTank, name) : nullptr;
            if (entry->name().find("Rc_RimWraps") != std::string::npos) return nukeRim ? getChildObject(nukeRim, name) : nullptr;
            return nullptr;
        };
        for (size_t i = 0; i < items.size(); ++i) {
            GameObject* entry = getChildObject(upDown.get(), items[i]);
            if (!entry) continue;
            SetInteractable(entry, true);
            GameObject* twin = twinOf(entry, items[i]);
            SetInteractable(twin, true);
            // With 10 items and a count of 4, items 0 to 3 lose their lock, while 4 to 9 keep it
            // but have already been made pressable above.
            if (static_cast<int>(i) >= StoryModeScript::unlockListCount) continue;
            if (twin)
                if (GameObject* lock = getChildObject(twin, "Locked")) lock->SetActive(false);
            if (GameObject* lock = getChildObject(entry, "Locked")) lock->SetActive(false);
        }
    }

    if (colorPicker) hsvpicker = colorPicker->GetComponentInChildren<engine::ui::ColorPicker>(true);
    if (hsvpicker) {
        // The listener keeps a handle, not a bare this, and tests it on each call, so a colour
        // change that arrives after the controller is gone does nothing.
        engine::Handle<GarageController> self(this);
        hsvpicker->onValueChanged.AddListener([self](engine::Color c) {
            if (self) self->ColorPicker(c);
        });
    }

    bikeNo = MainmenuManager::storyModeBike;
    // An event that restricts the bike opens on one it accepts.
    if (event_manager::is_call_from_event >= 1) Show(go_to_game_gameobject, true);
    // With a restricted event the bike comes from the event's list of accepted bikes; otherwise
    // bikeNo, set above to the selected owned bike, decides.
    if (EventBikes()) ShowEventBike();
    else LoadBikeObject();

    // A value of 1 asks for the extras tab once. Writing 2 uses the request up, so the next visit
    // does not open the tab again.
    if (prefs.GetInt("toGarage", 0) == 1) {
        ExtraSelect();
        prefs.SetInt("toGarage", 2);
    }
    switch (MainmenuManager::willBackToOnline) {
        case 1: BikeSelect(); break;
        case 2: GearSelect(); break;
        case 3: InventoryOpen(); break;
        default: break;
    }
    if (event_manager::is_call_from_event >= 1) {
        Show(go_to_game_gameobject, true);
        // Hands on the 1 or 2 that tells an event from a challenge-series step.
        GamePlayManager::back_to_event_page = event_manager::is_call_from_event;
    }

    if (MainmenuManager::isSubscription == 1 && bikeObj && bikeObj->bikeHealth != 0) {
        // The subscriber's free instant service stands in for the menu's service request.
        Show(instantSubPopup, true);
        MainmenuManager::is_call_to_service = false;
    } else if (MainmenuManager::is_call_to_service) {
        // Cleared before the wait, so leaving the garage within that second does not carry the
        // request into the next visit.
        MainmenuManager::is_call_to_service = false;
        co_await engine::WaitForSeconds{1};
        // One press of the service tab and of service-now: one request, however the frames fall.
        if (serviceMenu) FireClick(serviceMenu->gameObject());
        if (serviceNowButton && serviceNowButton->transform()->childCount() > 0)
            FireClick(serviceNowButton->transform()->GetChild(0)->gameObject());
    }
    if (MainmenuManager::isGoToInventory) InventoryOpen();

    while (TimeChecker::timeNow == engine::DateTime{}) co_await engine::NextFrame{};

    // The loop above holds the cooldowns back while timeNow still has its default value. Both are
    // then measured against this one copy, so they cannot disagree about the present.
    const engine::DateTime now = TimeChecker::timeNow;
    const int quickLeft = GarageAdCooldown::Remaining(prefs, GarageAdCooldown::kQuickService, now);
    const int cashLeft = GarageAdCooldown::Remaining(prefs, GarageAdCooldown::kFreeCash, now);
    auto adOn = [&](bool on) {
        if (!freeCashgameObj) return;
        if (GameObject* a = getChildObject(freeCashgameObj.get(), on ? "AdOn" : "AdOff")) a->SetActive(true);
    };
    // In the buttons, values and texts alike, index 0 is the quick service and 1 the free cash.
    auto button = [&](int k, bool on) {
        if (PlayAdBtn[static_cast<size_t>(k)]) PlayAdBtn[static_cast<size_t>(k)]->SetInteractable(on);
    };
    // Remaining also gives 0 for a key it cannot read, so deleting the keys clears out unreadable
    // values as well as expired ones. With nothing to count down, the routine ends here and no
    // repeating call is started.
    if (quickLeft <= 0 && cashLeft <= 0) {
        button(0, true);
        button(1, true);
        prefs.DeleteKey(GarageAdCooldown::kFreeCash);
        prefs.DeleteKey(GarageAdCooldown::kQuickService);
        SetText(freeCashTimerText, "");
        SetText(time_indicatorText[1], "");
        SetText(quickServiceTimerText, "");
        SetText(time_indicatorText[0], "");
        adOn(true);
        co_return;
    }
    // From here on at least one cooldown is running, and each is settled by itself. With 90
    // seconds left on the free cash and none on the quick service, time_value[1] becomes 90 and
    // button 1 is disabled, while button 0 is enabled and the quick service's key is deleted.
    if (cashLeft > 0) {
        time_value[1] = cashLeft;
        time_text[1] = freeCashTimerText;
        adOn(false);
        button(1, false);
    } else {
        prefs.DeleteKey(GarageAdCooldown::kFreeCash);
        SetText(freeCashTimerText, "");
        SetText(time_indicatorText[1], "");
        adOn(true);
        button(1, true);
    }
    if (quickLeft > 0) {
        time_value[0] = quickLeft;
        time_text[0] = quickServiceTimerText;
        button(0, false);
    } else {
        prefs.DeleteKey(GarageAdCooldown::kQuickService);
        SetText(quickServiceTimerText, "");
        SetText(time_indicatorText[0], "");
        button(0, true);
    }
    InvokeRepeating("Showtime", 0, 1);
}

// A null holder or one without a Button is ignored, so a missing widget does not stop start-up.
void GarageController::FireClick(GameObject* holder) {
    if (!holder) return;
    if (auto* b = holder->GetComponent<engine::ui::Button>()) b->Click();
}

// --- tabs ------------------------------------------------------------------------------------

void GarageController::ShowBars(bool cash, bool inApp) {
    Show(purchaseBar, cash);
    Show(purchaseBar_Inapp, inApp);
}

// The open tab's icon is found by pointer. With null none matches, as null icons are skipped, and
// all of them get the closed colour; ClearAll uses this.
void GarageController::SetIcons(engine::ui::Image* open) {
    for (auto* icon : {paintMenu.get(), engineMenu.get(), extraMenu.get(), gearMenu.get(), bikeMenu.get(),
                       inventoryMenu.get(), serviceMenu.get()})
        if (icon) icon->color = icon == open ? kOpenIcon : kClosedIcon;
    if (inventorytext) inventorytext->color.a = 0.5f;
}

void GarageController::MoveCamera() {
    if (mainCamera) mainCamera->transform()->SetLocalPosition({camPos_x, camPos_y, camPos_z});
}

// Returns false when the tab was already open and has now been closed; the caller must then stop,
// or it would fill in panels that ClearAll has just hidden. On true the shared parts are ready and
// the caller adds its own. Pass hideRightSide as false only if the caller clears the right-hand
// lists itself, as the paint tab does.
bool GarageController::OpenTab(const TabLook& look, bool hideRightSide) {
    if (bikeName) bikeName->gameObject()->SetActive(look.bikeName);
    if (look.sound) Click();
    // The slide's own active flag is the record of which tab is open, so no separate field has to
    // be kept in step. This test must come before the loop below, which switches that slide on.
    if (look.slide && look.slide->activeSelf()) {
        ClearAll();
        return false;
    }
    Show(serviceNowButton, false);
    Show(inventory, false);  // the helmet inventory would cover the tab
    if (hideRightSide) HideRightSideMenu();
    if (mouseController) mouseController->rotateToAngle = false;
    ShowBars(false, false);
    Show(leftRight, look.leftRight);
    Show(upDown, look.upDown);
    for (auto* slide : {paintSlide.get(), engineSlide.get(), extraSlide.get(), gearSlide.get(), bikeSlide.get(),
                        serviceSlide.get()})
        if (slide) slide->SetActive(slide == look.slide);
    SetIcons(look.icon);
    return true;
}

namespace {
// A null panel takes the content away, and the arrow buttons then do nothing. A new panel starts
// at position 1, the top, instead of where the last one was left.
void PointScroll(engine::ui::ScrollView* view, GameObject* panel) {
    if (!view) return;
    view->content = panel ? panel->GetComponent<engine::ui::WidgetRect>() : nullptr;
    if (panel) view->SetVerticalNormalizedPosition(1);
}
}  // namespace

// The bike, engine, extra and gear tabs: one option panel and one part list shown (none for the
// bike tab), the camera at the tab's height, the rider only for the gear.
void GarageController::ShowPartsTab(GameObject* panel, GameObject* list, float cameraHeight, bool rider) {
    // A null panel or list matches no entry, so the bike tab hides them all through the same
    // loops.
    for (auto* p : {paintPanel.get(), graphicsPanel.get(), enginePanel.get(), extraPanel.get(), gearPanel.get()})
        if (p) p->SetActive(p == panel);
    if (panel) PointScroll(optionPanel.get(), panel);
    for (auto* l : {engineParts.get(), extraParts.get(), gearParts.get(), colorPicker.get(), graphicSelecter.get()})
        if (l) l->SetActive(l == list);
    camPos_y = cameraHeight;
    MoveCamera();
    Show(playerObj, rider);
    if (rider) PlaceRider(true);
    // The groups of the other tabs are refreshed too, not just those of the tab being opened.
    RefreshColor();
    RefreshGraphics();
    RefreshEngine();
    RefreshExtra();
    RefreshGears();
}

void GarageController::BikeSelect() {
    TabLook look{true, true, false, bikeSlide.get(), bikeMenu.get()};
    if (!OpenTab(look)) return;
    ShowPartsTab(nullptr, nullptr, kCameraHeight, false);
}

void GarageController::PaintSelect() {
    TabLook look{false, false, true, paintSlide.get(), paintMenu.get()};
    look.sound = false;  // the sub-tab plays it
    // PaintSubSelect clears the right-hand lists itself, so OpenTab is told not to.
    if (!OpenTab(look, false)) return;
    PaintSubSelect();
    // PaintSubSelect switches only the paint and graphics panels, so those of the other tabs have
    // to be hidden here.
    for (auto* p : {enginePanel.get(), extraPanel.get(), gearPanel.get()})
        if (p) p->SetActive(false);
    for (auto* l : {engineParts.get(), extraParts.get(), gearParts.get()})
        if (l) l->SetActive(false);
    camPos_y = kCameraHeight;
    MoveCamera();
    Show(playerObj, false);
    // Colour and graphics were already refreshed in PaintSubSelect; these are the remaining three
    // groups.
    RefreshEngine();
    RefreshExtra();
    RefreshGears();
    // Child 0 of the slide is the wraps label and child 1 the paint label. The count is checked
    // first because a slide with fewer children has no label to colour.
    if (paintSlide && paintSlide->transform()->childCount() >= 2) {
        if (auto* wraps = paintSlide->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>())
            wraps->color = kPlainLabel;
        if (auto* paint = paintSlide->transform()->GetChild(1)->gameObject()->GetComponent<engine::ui::Text>())
            paint->color = kHighlightLabel;
    }
}

void GarageController::EngineSelect() {
    TabLook look{false, false, true, engineSlide.get(), engineMenu.get()};
    if (!OpenTab(look)) return;
    ShowPartsTab(enginePanel.get(), engineParts.get(), kCameraHeight, false);
}

void GarageController::ExtraSelect() {
    TabLook look{false, false, true, extraSlide.get(), extraMenu.get()};
    if (!OpenTab(look)) return;
    ShowPartsTab(extraPanel.get(), extraParts.get(), kCameraHeight, false);
}

// The one tab that shows the rider, with a camera height of its own.
void GarageController::GearSelect() {
    TabLook look{false, false, true, gearSlide.get(), gearMenu.get()};
    if (!OpenTab(look)) return;
    ShowPartsTab(gearPanel.get(), gearParts.get(), kGearCameraHeight, true);
}

// Runs both for a press on the paint label and as the second half of PaintSelect.
void GarageController::PaintSubSelect() {
    Click();
    HideRightSideMenu();
    ShowBars(false, false);
    Show(paintPanel, true);
    Show(graphicsPanel, false);
    PointScroll(optionPanel.get(), paintPanel.get());
    Show(graphicSelecter, false);
    RefreshColor();
    RefreshGraphics();
    GameObject* pressed = engine::ui::EventSystem::currentSelectedGameObject();
    // The name tells the two callers apart: only a press on the label itself moves the highlight
    // here, while PaintSelect colours both labels after this returns.
    if (pressed && pressed->name() == "PaintLabel" && paintSlide && paintSlide->transform()->childCount() >= 1) {
        if (auto* wraps = paintSlide->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>())
            wraps->color = kPlainLabel;
        if (auto* label = pressed->GetComponentInChildren<engine::ui::Text>(true)) label->color = kHighlightLabel;
    }
}

void GarageController::GraphicsSelect() {
    Click();
    HideRightSideMenu();
    ShowBars(false, false);
    Show(graphicsPanel, true);
    Show(paintPanel, false);
    PointScroll(optionPanel.get(), graphicsPanel.get());
    Show(colorPicker, false);
    Show(graphicSelecter, false);
    RefreshColor();
    RefreshGraphics();
    // The reverse of PaintSubSelect: the paint label goes plain and the label of the pressed
    // widget is highlighted. If nothing is selected, no label is highlighted.
    if (paintSlide && paintSlide->transform()->childCount() >= 2)
        if (auto* paint = paintSlide->transform()->GetChild(1)->gameObject()->GetComponent<engine::ui::Text>())
            paint->color = kPlainLabel;
    if (GameObject* pressed = engine::ui::EventSystem::currentSelectedGameObject())
        if (auto* label = pressed->GetComponentInChildren<engine::ui::Text>(true)) label->color = kHighlightLabel;
}

// The state with no tab open. OpenTab and InventoryOpen come here on a second press, so whatever a
// tab switches on has to be switched off here as well, or it would stay on the screen after the
// tab closes.
void GarageController::ClearAll() {
    if (lockMsg) lockMsg->gameObject()->SetActive(false);
    Show(serviceNowButton, false);
    HideRightSideMenu();
    ShowBars(false, false);
    Show(upDown, false);
    Show(leftRight, false);
    for (auto* slide : {paintSlide.get(), engineSlide.get(), extraSlide.get(), gearSlide.get(), bikeSlide.get(),
                        serviceSlide.get()})
        if (slide) slide->SetActive(false);
    if (mouseController) mouseController->rotateToAngle = false;
    SetIcons(nullptr);
    for (auto* p : {paintPanel.get(), graphicsPanel.get(), enginePanel.get(), extraPanel.get(), gearPanel.get()})
        if (p) p->SetActive(false);
    PointScroll(optionPanel.get(), nullptr);
    for (auto* l : {engineParts.get(), colorPicker.get(), graphicSelecter.get(), extraParts.get(), gearParts.get()})
        if (l) l->SetActive(false);
    // Undoes the gear tab's camera height.
    camPos_y = kCameraHeight;
    MoveCamera();
    Show(playerObj, false);
    Show(inventory, false);
}

void GarageController::HideRightSideMenu() {
    for (auto* list : {extraParts.get(), gearParts.get(), engineParts.get(), graphicSelecter.get()})
        if (list) switchChildObjects(list, "");
}

// --- the way out and the small panels --------------------------------------------------------

void GarageController::ToMainMenu() {
    Click();
    ExitGarage("Mainmenu");
}

// Returns false and stays in the garage while an installation is in progress, leaving a notice for
// the player. Otherwise it stores the selection and starts the scene change, directly or by way of
// the Loading scene.
bool GarageController::ExitGarage(const std::string& nextScene, bool throughLoading) {
    if (updatingProgressed) {
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("install_progress");
        return false;
    }
    auto& owned = MainmenuManager::bikePurchaseList;
    const int selected = MainmenuManager::storyModeBike;
    // The next scene gets the selected owned bike, whatever bike is on show now. An index outside
    // the owned list leaves bikeObj as it was.
    if (selected >= 0 && selected < static_cast<int>(owned.size())) LoderClass::bikeObj = owned[static_cast<size_t>(selected)];
    engine::store::Preferences::Main().SetInt("storyModeBike", selected);
    if (throughLoading) {
        // Must be set before the load, as the Loading scene's own name says nothing of the target.
        MainmenuManager::scnName = nextScene;
        engine::SceneManager::LoadScene("Loading");
    } else {
        engine::SceneManager::LoadScene(nextScene);
    }
    return true;
}

void GarageController::BuyCoinButton() {
    Click();
    Show(buyCoinPanel, true);
}

void GarageController::BackFromBuyCoin() {
    Click();
    // The panel stays open while a purchase is still being sent to the server; the player gets a
    // notice instead.
    if (Purchaser::sendToServer) {
        CheckNotification::notiMsg = LocalisationSystem::GetLocalisedString("purchase_process");
        return;
    }
    Show(buyCoinPanel, false);
    // The amounts may have changed while the panel was open, so both texts are written anew.
    SetText(cashText, std::to_string(MainmenuManager::cash));
    SetText(couponText, std::to_string(MainmenuManager::coupen));
}

void GarageController::TakeScreenShot() {
    Show(shareCamCanvas, true);
    Show(defaultCanvas, false);
}

void GarageController::closeScreenShot() {
    Show(shareCamCanvas, false);
    Show(defaultCanvas, true);
}

namespace {
// The option strip's arrows step it by about two entries.
void ScrollBy(engine::ui::ScrollView* view, float share) {
    // The sum is clamped to 0 to 1: from 0.9 a step up of 0.25 would give 1.15 and stops at 1.
    // Without content, as after ClearAll, there is nothing to move.
    if (!view || !view->content) return;
    view->SetVerticalNormalizedPosition(engine::Mathf::Clamp01(view->verticalNormalizedPosition() + share));
}
}  // namespace

void GarageController::UpButton() {
    Click();
    ScrollBy(optionPanel.get(), 0.25f);
}

void GarageController::DownButton() {
    Click();
    ScrollBy(optionPanel.get(), -0.25f);
}

void GarageController::Update() {
    // The back key closes the topmost thing first: the screenshot view, then the coin panel, and
    // only then the garage. The refusals in BackFromBuyCoin and ExitGarage hold for the key as
    // well, since it goes through the same methods.
    if (!engine::input::Input::backKeyDown()) return;
    if (Shown(shareCamCanvas)) closeScreenShot();
    else if (Shown(buyCoinPanel)) BackFromBuyCoin();
    else ToMainMenu();
}

// --- hierarchy routines ----------------------------------------------------------------------

GameObject* GarageController::getChildObject(GameObject* fromObject, const std::string& withName) {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::getChildObject(fromObject, withName);
}

void GarageController::switchChildObjects(GameObject* parantObject, const std::string& activeChildName) {
    ::switchChildObjects(parantObject, activeChildName);
}

// Switches on the object itself as well as everything below it, each parent before its children.
void GarageController::EnableAllChild(GameObject* parantObject) {
    if (!parantObject) return;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        go->SetActive(true);
        for (int i = 0; i < go->transform()->childCount(); ++i) walk(go->transform()->GetChild(i)->gameObject());
    };
    walk(parantObject);
}

// --- handed over -----------------------------------------------------------------------------


void GarageController::ServiceSelect() {
    TabLook look{false, false, false, serviceSlide.get(), serviceMenu.get()};
    if (!OpenTab(look)) return;
    for (auto* p : {paintPanel.get(), graphicsPanel.get(), enginePanel.get(), extraPanel.get(), gearPanel.get()})
        if (p) p->SetActive(false);
    PointScroll(optionPanel.get(), enginePanel.get());
    for (auto* l : {engineParts.get(), extraParts.get(), gearParts.get(), colorPicker.get(), graphicSelecter.get()})
        if (l) l->SetActive(false);
    camPos_y = kCameraHeight;
    MoveCamera();
    Show(playerObj, false);
    // Has to come after OpenTab, which hides this button for every tab.
    Show(serviceNowButton, true);
    RefreshColor();
    RefreshGraphics();
    RefreshEngine();
    RefreshExtra();
    RefreshGears();
}

void GarageController::InventoryOpen() {
    if (bikeName) bikeName->gameObject()->SetActive(false);
    Click();
    // The inventory has no slide, so it does not go through OpenTab; the panel's own active flag
    // makes the second press close it.
    if (Shown(inventory)) {
        ClearAll();
        return;
    }
    HideRightSideMenu();
    ShowBars(false, false);
    Show(leftRight, false);
    Show(upDown, false);
    for (auto* slide : {paintSlide.get(), engineSlide.get(), extraSlide.get(), gearSlide.get(), bikeSlide.get()})
        if (slide) slide->SetActive(false);
    if (mouseController) mouseController->rotateToAngle = false;
    SetIcons(inventoryMenu.get());
    // Has to follow SetIcons, which dims this text to half each time.
    if (inventorytext) inventorytext->color.a = 1;
    Show(inventory, true);
}

void GarageController::Showtime() {}

engine::Routine GarageController::SetIapGarage(int) { co_return; }
