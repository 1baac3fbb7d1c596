// Dressing the rider: outfit, helmet and the two helmet attachment sets, applied to playerObj.
#include <fmt/format.h>

#include "bike/LoderClass.h"
#include "menu/ChildLookup.h"
#include "menu/MainmenuManager.h"

using engine::GameObject;

namespace {

// Colours the renderer's shared material, as a texture on it would show on every wearer.
void Paint(GameObject* go, const engine::Color& c) {
    // A null object is accepted, so callers can pass the result of a failed lookup straight in.
    auto* r = go ? go->GetComponent<engine::render::ShapeRenderer>() : nullptr;
    if (r) r->sharedMaterial()->color = c;
}

}  // namespace

// Find returns null silently when given no model, so the missing rider is reported here. That
// warning comes with each call, while a child missing from a rider is logged once.
GameObject* LoderClass::FindInRider(std::string_view name) {
    if (!playerObj) {
        engine::log::Warn("no rider to dress ('{}')", name);
        return nullptr;
    }
    return Find(playerObj, name);
}

void LoderClass::ChangeOutFit(int outFitNO) {
    outfitNo = outFitNO;
    if (outFitNO < 0 || outFitNO >= static_cast<int>(outFitTextures.size())) {
        engine::log::Warn("outfit {} is not in the list of {}; the rider keeps his outfit", outFitNO, outFitTextures.size());
        return;
    }
    Paint(FindInRider("PlayerTexture"), outFitTextures[static_cast<size_t>(outFitNO)]);
}

// One number covers three families. 0 to 19 are full-face helmets and index FFTextures directly;
// 20 to 28 are motocross helmets and index MotoTextures from 0, so 23 uses entry 3; 29 to 38 name
// the objects helmet_level_1 to helmet_level_10, so 31 shows helmet_level_3.
void LoderClass::ChangeHelmet(int helmetNO) {
    helmetNo = helmetNO;
    if (helmetNO < 0 || helmetNO > 38) return;
    GameObject* helmets = FindInRider("Helmets");
    if (!helmets) return;
    if (helmetNO <= 19) {
        switchChildObjects(helmets, "HelmetFF");
        // The glass is an object of its own under the helmets, and the full-face range alone asks
        // for it, after the switch to HelmetFF.
        if (GameObject* glass = Find(helmets, "glass")) glass->SetActive(true);
        if (helmetNO < static_cast<int>(FFTextures.size())) Paint(Find(helmets, "HelmetFF"), FFTextures[static_cast<size_t>(helmetNO)]);
        else engine::log::Warn("full-face helmet {} has no look; it keeps its colour", helmetNO);
    } else if (helmetNO <= 28) {
        switchChildObjects(helmets, "HelmetMoto");
        size_t k = static_cast<size_t>(helmetNO - 20);
        if (k < MotoTextures.size()) Paint(Find(helmets, "HelmetMoto"), MotoTextures[k]);
        else engine::log::Warn("motocross helmet {} has no look; it keeps its colour", helmetNO);
    } else {
        switchChildObjects(helmets, fmt::format("helmet_level_{}", helmetNO - 28));
    }
}

void LoderClass::ChangeHelmetFFAttachment(int ffAttachmentNO) {
    ffAttachmentNo = ffAttachmentNO;
    GameObject* set = FindInRider("FFAttachmets");
    if (!set) return;
    set->SetActive(true);
    // Number 2 shows FF_2. A number outside 1 to 3 still switches the set on but leaves the choice
    // among its children as it was.
    if (ffAttachmentNO >= 1 && ffAttachmentNO <= 3) switchChildObjects(set, fmt::format("FF_{}", ffAttachmentNO));
}

void LoderClass::ChangeHelmetMotoAttachment(int motoAttachmentNO) {
    motoAttachmentNo = motoAttachmentNO;
    GameObject* set = FindInRider("MotoAttachmets");
    if (!set) return;
    set->SetActive(true);
    // Follows the same rule as the full-face set. Neither method looks at the helmet number, so a
    // change of helmet does not require calling them again.
    if (motoAttachmentNO >= 1 && motoAttachmentNO <= 3) switchChildObjects(set, fmt::format("Moto_{}", motoAttachmentNO));
}

// playerObj has to be set first. Without it the numbers are still stored, but nothing on a rider
// changes.
void LoderClass::DressRider(int outfit, int helmet, int ffAttach, int motoAttach) {
    ChangeOutFit(outfit);
    ChangeHelmet(helmet);
    ChangeHelmetFFAttachment(ffAttach);
    ChangeHelmetMotoAttachment(motoAttach);
}

void LoderClass::DressPlayerGear() {
    DressRider(MainmenuManager::outfitNum, MainmenuManager::helmetNum, MainmenuManager::ffAttachNum,
               MainmenuManager::motoAttachNum);
}

void LoderClass::DressOpponentGear() {
    DressRider(MainmenuManager::oppOutfitNum, MainmenuManager::oppHelmetNum, MainmenuManager::oppFfAttachNum,
               MainmenuManager::oppMotoAttachNum);
}

void LoderClass::DressChallenger(int k) {
    if (k < 0 || k >= static_cast<int>(challngerOutFits.size())) {
        engine::log::Error("no challenger outfit {} (the table has {})", k, challngerOutFits.size());
        return;
    }
    // The last argument turns exceptions off, so malformed text gives a discarded value. The
    // is_object test catches that as well as valid JSON of another kind.
    nlohmann::json j = nlohmann::json::parse(challngerOutFits[static_cast<size_t>(k)], nullptr, false);
    if (!j.is_object()) {
        engine::log::Error("challenger outfit {} does not parse", k);
        return;
    }
    // Reached only with a good object, so after a bad index or text playerGears and the rider keep
    // the previous set.
    playerGears = PlayerGears::FromJson(j);
    DressRider(playerGears);
}
