// The gear tab: the rider beside the bike tries on helmets, helmet attachments and outfits.
// Rider gear belongs to the player, not to a bike, so each selector compares with the player's
// installed number; the inventory's helmets are never sold here.
#include <fmt/format.h>

#include "bike/LoderClass.h"
#include "garage/GarageController.h"
#include "garage/GaragePriceList.h"
#include "menu/MainmenuManager.h"
#include "menu/MouseOrbitImproved.h"

using engine::GameObject;

// Opens one of the gear sub-menus. The click, the hidden bars and RefreshGears come before the
// range check, so an unknown number still drops the running preview and its price, but leaves the
// menu and camera as they are.
void GarageController::GearPartsSelect(int gearNO) {
    Click();
    ShowBars(false, false);
    RefreshGears();
    GameObject* helmets = playerObj ? getChildObject(playerObj.get(), "Helmets") : nullptr;
    struct Menu {
        const char* name;
        const char* helmet;
        int yaw;
    };
    // Indexed by gearNO, so the row order is the numbering callers use: 2 opens
    // HelmetMotoAttachment, shows HelmetMoto on the rider and turns the camera to 335. A null
    // helmet leaves the rider's helmet as RefreshGears left it.
    static const Menu kMenus[] = {{"HelmetFullFaceAttachment", "HelmetFF", 325},
                                  {"HelmetFullFaceDesign", "HelmetFF", 330},
                                  {"HelmetMotoAttachment", "HelmetMoto", 335},
                                  {"HelmetMotDesign", "HelmetMoto", 320},
                                  {"RidingGears", nullptr, 340}};
    if (gearNO < 0 || gearNO >= static_cast<int>(std::size(kMenus))) return;
    const Menu& m = kMenus[gearNO];
    if (gearParts) switchChildObjects(gearParts.get(), m.name);
    if (m.helmet && helmets) switchChildObjects(helmets, m.helmet);
    if (mouseController) mouseController->RotateToThisAngle(m.yaw);
}

// Shared start of the four gear selectors. It hands the rider to loder, so it has to run before
// the loder calls that dress him; the price and the bar are left to the caller.
void GarageController::GearCommon(int pending, int installed, const char* itemName) {
    Click();
    Caption(pending, installed);
    selectedItemName = itemName;
    if (loder && playerObj) loder->playerObj = playerObj.get();
}

void GarageController::ChangeHelmet(int helmetNO) {
    helmetNo = helmetNO;
    GearCommon(helmetNO, MainmenuManager::helmetNum, "helmetNo");
    // Numbers outside 0 to 38 stop here, before the model, the price or the bars are touched.
    if (helmetNO < 0 || helmetNO > 38) return;
    if (loder) loder->ChangeHelmet(helmetNO);
    // 29 to 38 are still previewed on the rider, but with the item name emptied and both bars
    // hidden.
    if (helmetNO >= 29) {
        // An inventory helmet is worn through the inventory, never bought here.
        selectedItemName.clear();
        ShowBars(false, false);
        return;
    }
    // The catalogue counts each helmet kind from 1, so moto helmets are shifted by 20: 23 is
    // priced as moto_helmet_3. Number 0 and 14 to 20 have no price key.
    if (helmetNO >= 1 && helmetNO <= 13) PriceBy(fmt::format("ff_helmet_{}", helmetNO));
    else if (helmetNO >= 21 && helmetNO <= 28) PriceBy(fmt::format("moto_helmet_{}", helmetNO - 20));
    else NoItem();
    CashBar();
}

void GarageController::ChangeOutFit(int outFitNO) {
    outfitNo = outFitNO;
    GearCommon(outFitNO, MainmenuManager::outfitNum, "outfit");
    if (loder) loder->ChangeOutFit(outFitNO);
    // Unlike helmets, outfit 0 has a price key of its own.
    if (outFitNO >= 0 && outFitNO <= 13) PriceBy(fmt::format("oufit_{}", outFitNO));
    else NoItem();
    CashBar();
}

namespace {
// Shows the attachment set and, for 0 to 3, that attachment alone in it.
void ShowAttachment(GameObject* rider, const char* set, const char* stem, int n) {
    GameObject* holder = rider ? GarageController::getChildObject(rider, set) : nullptr;
    if (!holder) return;
    holder->SetActive(true);
    // For any other n the set is shown with its children as they were. With stem "FF_", n = 2
    // leaves only FF_2 active.
    if (n >= 0 && n <= 3) GarageController::switchChildObjects(holder, fmt::format("{}{}", stem, n));
}
}  // namespace

void GarageController::ChangeHelmetFFAttachment(int ffAttachmentNO) {
    ffAttachmentNo = ffAttachmentNO;
    GearCommon(ffAttachmentNO, MainmenuManager::ffAttachNum, "helmetFFAttachment");
    // Switched directly on the rider's objects, not through loder as helmets and outfits are.
    ShowAttachment(playerObj.get(), "FFAttachmets", "FF_", ffAttachmentNO);
    if (ffAttachmentNO >= 0 && ffAttachmentNO <= 3) PriceBy(fmt::format("ffAttach{}", ffAttachmentNO));
    else NoItem();
    CashBar();
}

void GarageController::ChangeHelmetMotoAttachment(int motoAttachmentNO) {
    motoAttachmentNo = motoAttachmentNO;
    GearCommon(motoAttachmentNO, MainmenuManager::motoAttachNum, "helmetMotoAttachment");
    ShowAttachment(playerObj.get(), "MotoAttachmets", "Moto_", motoAttachmentNO);
    if (motoAttachmentNO >= 0 && motoAttachmentNO <= 3) PriceBy(fmt::format("motoAttach{}", motoAttachmentNO));
    else NoItem();
    CashBar();
}
