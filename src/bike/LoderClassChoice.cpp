// Which bike record a scene builds for the game mode, and the menu's bike browsing: the shop
// catalogue, the owned bikes of the story and tournament panels, and the quick-ride bikes.
//
// An owned bike is the very entry of MainmenuManager::bikePurchaseList (so wear in a ride
// changes the owned bike); every other record (rented, shop, extra, challenger, opponent) is
// parsed from its text for this scene.
#include <algorithm>

#include "bike/BodyTrigger.h"
#include "bike/LoderClass.h"
#include "core/Random.h"
#include "ServerCommunication/WebServices.h"
#include "menu/MainmenuManager.h"
#include "record/ReadRecorder.h"
#include "record/RecordJson.h"
#include "store/Preferences.h"

using engine::GameObject;
using MM = MainmenuManager;

namespace {

constexpr int kShopEntries = 22;
constexpr int kRandomShopEntries = 15;  // the idle display draws among the first fifteen
constexpr float kReplayDelay = 5;

// Shop entry -> code passed to ShopBike.
constexpr int kShopCodes[kShopEntries] = {0, 22, 26, 30, 27, 1, 2, 23, 24, 25, 28,
                                          3, 5, 8, 10, 14, 17, 18, 19, 20, 21, 31};

void Hide(const char* name) {
    if (auto* go = GameObject::Find(name)) go->SetActive(false);
}

// A scene without a "Body", or a body without the component, is passed over silently.
template <class T>
void EnableOnBody() {
    if (auto* body = GameObject::Find("Body"))
        if (auto* c = body->GetComponent<T>()) c->SetEnabled(true);
}

void StoreStoryModeBike() { engine::store::Preferences::Main().SetInt("storyModeBike", MM::storyModeBike); }

}  // namespace

// Entries count from 1, so entry 2 reads the second place of kShopCodes and gives 22; the -1 for
// an entry outside the table tells ShopBikeCase to build nothing.
int LoderClass::ShopBikeCode(int entry) {
    if (entry < 1 || entry > kShopEntries) return -1;
    return kShopCodes[entry - 1];
}

// Codes 0 to 2 name shop records 0 to 2, codes 22 to 28 name records 3 to 9, and 30 names record
// 10. Whatever is left goes to the challenger table at code - 3, so 3 gives record 0 and 31 gives
// record 28. The index is not checked here; LoadTableEntry does that.
LoderClass::BuiltInRecord LoderClass::ShopBikeRecord(int code) {
    if (code >= 22 && code <= 28) return {false, code - 19};
    if (code == 30) return {false, 10};
    if (code >= 0 && code <= 2) return {false, code};
    return {true, code - 3};
}

// True means that the index was inside the table, not that the text parsed: LoadBikeFromString
// logs a parse failure itself and reports nothing back.
bool LoderClass::LoadTableEntry(const std::vector<std::string>& table, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::log::Warn("{}: no built-in record {} (the table has {}); the bike stays as it was", what, index,
                          table.size());
        return false;
    }
    LoadBikeFromString(table[static_cast<size_t>(index)]);
    return true;
}

void LoderClass::SetModelActive(int bikeTypeNo, bool active) {
    if (bikeTypeNo < 0 || bikeTypeNo >= kModelCount) return;
    if (GameObject* model = bikeList[static_cast<size_t>(bikeTypeNo)]) model->SetActive(active);
}

// --- Scene start -----------------------------------------------------------------------------

void LoderClass::Start() {
    if (!chooseAtSceneStart) return;
    const bool inMenu = engine::SceneManager::GetActiveScene().name().find("Mainmenu") != std::string::npos;
    const int m = MM::gameMode;
    // Must come before PrepareRide, which places and dresses the model that the chosen record
    // names.
    ChooseRecord(inMenu);
    if (!inMenu) {
        PrepareRide();
        // ChooseRecord takes the bike with this same index, so bike and outfit belong to one
        // challenger. The outfit replaces the player's gear that PrepareRide has just put on.
        if (m == 14) DressAsChallenger(MM::chalengeComplete);
        if (m == 24 || m == 34 || (m >= 47 && m <= 49)) {
            // Modes 47 to 49 use challenger 7, modes 24 and 34 challenger 18, for both the bike
            // and the outfit.
            int k = m >= 47 ? 7 : 18;
            LoadTableEntry(challengersList, k, "watched series run");
            DressAsChallenger(k);
        }
        // An opponent's replay starts at once, unlike a challenger's, which DressAsChallenger
        // delays behind the intro camera.
        if (m == 17 || m == 18) {
            DressOpponentGear();
            Hide("SparkController");
            Hide("BodyTrigger");
            if (Challengercam) Challengercam->SetActive(true);
            EnableOnBody<ReadRecorder>();
        }
    }
    if (m == 15) EnableOnBody<RecordJson>();

    // When no model is shown by now, a random shop bike is built. The same happens while
    // shopBikeSelected is still 0, a value RandomShopBikeShow replaces with a real entry.
    bool anyShown = std::any_of(bikeList.begin(), bikeList.end(), [](GameObject* b) { return b && b->activeSelf(); });
    if (MM::shopBikeSelected == 0 || !anyShown) RandomShopBikeShow();
}

// The first matching branch wins, so the order of the tests matters: challenger and opponent modes
// come before a rented bike, and a rented bike before an owned or quick-ride one. Mode 12 with
// rentedBike 3 loads rent record 2, since rentals count from 1; mode 11 skips the rental and,
// outside the menu, takes the owned bike.
void LoderClass::ChooseRecord(bool inMenu) {
    const int m = MM::gameMode;
    if (m == 13 || m == 14) {
        LoadTableEntry(challengersList, MM::chalengeComplete, "challenger ride");
    } else if (m == 17 || m == 18) {
        if (MM::lastMultiBikeString)
            LoadBikeFromString(*MM::lastMultiBikeString);
        else
            engine::log::Warn("opponent ride: no opponent bike record; the bike stays as it was");
    } else if (m != 11 && m != 15 && m < 20 && MM::rentedBike >= 1) {
        LoadTableEntry(RentBikeList, MM::rentedBike - 1, "rented bike");
    } else if (!inMenu && m >= 10) {
        auto& owned = MM::bikePurchaseList;
        // A selection beyond the list (bikes gone since) falls back to the last bike, and stays so.
        if (MM::storyModeBike > static_cast<int>(owned.size()) - 1) {
            // With an empty list the last index would be -1; the max turns that into 0, and the
            // check below returns before the list is indexed.
            MM::storyModeBike = std::max(0, static_cast<int>(owned.size()) - 1);
            StoreStoryModeBike();
        }
        if (owned.empty()) {
            engine::log::Warn("ride in mode {}: no owned bike; the bike stays as it was", m);
            return;
        }
        bikeObj = owned[static_cast<size_t>(MM::storyModeBike)];
        LoadBikeObject();
    } else if (!inMenu && m <= 5) {
        if (MM::bikeSelected != 0) {
            LoadTableEntry(shopbike, MM::bikeSelected, "quick ride");
        } else {
            // The extra bike rides; the test bike is built first so its model is prepared too.
            LoadTableEntry(shopbike, testBikeId, "quick ride test bike");
            LoadTableEntry(extraBike, 0, "quick ride extra bike");
            LoadBikeObject();
        }
    } else if (inMenu) {
        if (!MM::willBackToStory && !MM::willBackToStoppiePage && MM::willBackToOnline >= 1) MultiPanelBikes();
    }
    // Modes 6 to 9 outside the menu keep the record of the previous scene.
}

void LoderClass::PrepareRide() {
    GameObject* model = CurrentModel("ride start");
    // Without a record or model the ride's position and playerObj stay as they were, and nobody is
    // dressed.
    if (!model) return;
    position = model->transform()->position();
    position.x = BodyTrigger::checkPointFineshed;
    if (startAt) position = startAt(position.x);
    model->transform()->SetPosition(position);
    // The rider is looked up under the chosen model, so this must precede DressPlayerGear. A model
    // without one leaves playerObj null, and the gear steps then leave the rider's looks alone.
    engine::Transform* player = model->transform()->Find("Body/Player");
    playerObj = player ? player->gameObject() : nullptr;
    DressPlayerGear();
}

void LoderClass::DressAsChallenger(int k) {
    DressChallenger(k);
    if (introCam) introCam->SetActive(true);
    // Invoke takes the method by its name, so renaming ReadRecordEnable means changing this string
    // as well as its ENGINE_METHODS entry.
    Invoke("ReadRecordEnable", kReplayDelay);
    Hide("BodyTrigger");
    Hide("SparkController");
}

// The delayed half of DressAsChallenger: the view passes from the intro camera to the following
// one as the replay component is enabled. Either camera may be absent.
void LoderClass::ReadRecordEnable() {
    if (introCam) introCam->SetActive(false);
    if (Challengercam) Challengercam->SetActive(true);
    EnableOnBody<ReadRecorder>();
}

// --- The shop catalogue on the stand -------------------------------------------------------

void LoderClass::RandomShopBikeShow() {
    MM::shopBikeSelected = engine::Random::Range(1, kRandomShopEntries + 1);
    ShopBikeCase();
}

void LoderClass::ShopBikeCase() {
    int code = ShopBikeCode(MM::shopBikeSelected);
    // Entry 4, for example, gives code 30 and so shop record 10, while entry 0 gives -1 and the
    // bike on the stand stays.
    if (code >= 0) ShopBike(code);
}

void LoderClass::ShopBike(int num) {
    BuiltInRecord record = ShopBikeRecord(num);
    LoadTableEntry(record.challenger ? challengersList : shopbike, record.index, "shop bike");
}

void LoderClass::UpShopBike() {
    if (MM::shopBikeSelected > 20) return;  // the steps end at entry 21
    ++MM::shopBikeSelected;
    ShopBikeCase();
}

void LoderClass::DownShopBike() {
    if (MM::shopBikeSelected <= 1) return;
    --MM::shopBikeSelected;
    ShopBikeCase();
}

// --- Owned bikes -------------------------------------------------------------------------------

void LoderClass::MultiPanelBikes() {
    auto selected = MM::SelectedOwnedBike();
    // Only a logged-in player with a selected owned bike gets a new bike here; otherwise the
    // current record and model are left alone.
    if (!WebServices::login_status || !selected) return;
    bikeObj = selected;
    LoadBikeObject();
}

void LoderClass::StepStoryModeBike(int step) {
    auto& owned = MM::bikePurchaseList;
    int next = MM::storyModeBike + step;
    // Steps past either end are refused, and so is any step from a selection beyond the list. With
    // three bikes and a selection of 3, a step of -1 would lead to a valid 2, but reading the old
    // bike's model below would run off the list.
    if (next < 0 || next >= static_cast<int>(owned.size()) || MM::storyModeBike >= static_cast<int>(owned.size()))
        return;
    // A selection of -1 gives model -1, which SetModelActive ignores.
    int oldModel = MM::storyModeBike >= 0 ? owned[static_cast<size_t>(MM::storyModeBike)]->bikeTypeNo : -1;
    MM::storyModeBike = next;
    // Two owned bikes may share a model. Switching it off before the load means that it is shown
    // anew, and its controller binding started, even then.
    SetModelActive(oldModel, false);
    bikeObj = owned[static_cast<size_t>(next)];
    LoadBikeObject();
    SetModelActive(bikeObj->bikeTypeNo, true);
    StoreStoryModeBike();
}

void LoderClass::UpMyBike() { StepStoryModeBike(1); }
void LoderClass::DownMyBike() { StepStoryModeBike(-1); }

// --- Quick-ride bikes: the extra bike (model 0), then shop record k of model k -------------------

void LoderClass::QuickPanelBikes() {
    MM::bikeSelected = 0;
    LoadTableEntry(extraBike, 0, "quick ride extra bike");
}

void LoderClass::StepQuickBike(int step) {
    int next = MM::bikeSelected + step;
    // bikeSelected doubles as the model number, so its range ends at kModelCount - 1, which is 11,
    // and SetModelActive can take it directly.
    if (next < 0 || next > kModelCount - 1) return;
    SetModelActive(MM::bikeSelected, false);
    MM::bikeSelected = next;
    if (next == 0)
        LoadTableEntry(extraBike, 0, "quick ride extra bike");
    else
        LoadTableEntry(shopbike, next, "quick ride bike");
    SetModelActive(MM::bikeSelected, true);
}

void LoderClass::UpQuickBike() { StepQuickBike(1); }
void LoderClass::DownQuickBike() { StepQuickBike(-1); }
