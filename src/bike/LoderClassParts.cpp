// The part selectors of the assembler: each stores its number, then switches the child objects
// that stand for the variant on the current record's model.
#include <fmt/format.h>

#include "bike/LoderClass.h"
#include "menu/ChildLookup.h"
#include "physics/HingeJoint.h"

using engine::GameObject;

namespace {

// Name of variant n of a numbered family ("exhaust_" 3 -> "exhaust_3").
std::string Numbered(const char* stem, int n) { return fmt::format("{}{}", stem, n); }

}  // namespace

// The number is stored before the range check, so tankNo holds whatever was asked for while the
// model keeps its present tank. The other selectors here follow the same order.
void LoderClass::changeTank(int n) {
    tankNo = n;
    if (n < 0 || n > 1) return;
    Switch(CurrentModel("changeTank"), "Tanks", Numbered("tank_", n));
}

void LoderClass::changeHandle(int n) {
    handleNo = n;
    if (n < 0 || n > 1) return;
    Switch(CurrentModel("changeHandle"), "Handles", Numbered("handel_", n));
}

void LoderClass::changeRadiator(int n) {
    radiatorNo = n;
    // There is only one object to switch: 1 shows it, 0 hides it, and other numbers leave it as it
    // is.
    if (n == 0 || n == 1) SetActive(CurrentModel("changeRadiator"), "radiator_1", n == 1);
}

void LoderClass::changeCage(int n) {
    cageNo = n;
    static const char* const kCages[] = {"Cage_0", "Cage_1", "Cage_2",     "Cage_3",   "Cage_4",
                                         "Cage_5", "Cage_Kevtek", "Cage_905", "Cage_Sickinnovation", "Cage_StunterX"};
    // The limit has to match the ten names above. Their order gives the stored numbers their
    // meaning, so a new cage goes at the end: 5 is Cage_5 and 6 is Cage_Kevtek.
    if (n < 0 || n > 9) return;
    Switch(CurrentModel("changeCage"), "Cages", kCages[n]);
}

void LoderClass::changeSubCage(int n) {
    subcageNo = n;
    static const char* const kSubcages[] = {"sub_cage_stock", "stunt_sub_cage", "stunt_sub_cage_1", "sub_cage_sic"};
    // Number 1 shows stunt_sub_cage, the object whose material PaintSlotPath names as the subcage
    // slot.
    if (n < 0 || n > 3) return;
    Switch(CurrentModel("changeSubCage"), "Subcages", kSubcages[n]);
}

void LoderClass::changeExhoust(int n) {
    exhoustNo = n;
    if (n < 0 || n > 8) return;
    Switch(CurrentModel("changeExhoust"), "Exhaust", Numbered("exhaust_", n));
}

void LoderClass::changeTwelsBar(int n) {
    twelsBarNo = n;
    GameObject* model = CurrentModel("changeTwelsBar");
    if (!model) return;
    // Switched on ahead of the choice, so it comes back when a bar follows number 0. A number
    // above 9 also turns it on but leaves the bar itself unchanged.
    SetActive(model, "12sbarCol", true);
    if (n == 0) {
        Switch(model, "12sbar", "12s_bar_0");
        SetActive(model, "12sbarCol", false);
    } else if (n >= 1 && n <= 9) {
        Switch(model, "12sbar", Numbered("12s_bar_", n));
    }
}

void LoderClass::changeTail(int n) {
    tailNo = n;
    if (n < 0 || n > 2) return;
    GameObject* model = CurrentModel("changeTail");
    // The pieces come off from the end: 0 shows the tail with its tip, 1 the tail alone, 2
    // neither.
    SetActive(model, "full_tail", n != 2);
    SetActive(model, "tail_tip", n == 0);
}

void LoderClass::changeFairing(int n) {
    fairNo = n;
    GameObject* model = CurrentModel("changeFairing");
    if (!model) return;
    const int t = bikeObj->bikeTypeNo;
    // Numbers 0 to 3 set all four pieces and strip them from the top down, until 3 leaves only the
    // bottom. Number 4 hides the bottom and touches nothing else, so the result depends on what
    // was shown before: after 0 the other pieces stay, after 3 none remain.
    switch (n) {
        case 0:
            SetActive(model, "fairing_visor", true);
            // On model 9 the complete fairing goes without fairing_top, which appears only with
            // number 1.
            SetActive(model, "fairing_top", t != 9);
            SetActive(model, "fairing_mid", true);
            SetActive(model, "fairing_bottom", true);
            break;
        case 1:
            SetActive(model, "fairing_visor", false);
            SetActive(model, "fairing_top", true);
            SetActive(model, "fairing_mid", true);
            SetActive(model, "fairing_bottom", true);
            break;
        case 2:
            SetActive(model, "fairing_visor", false);
            SetActive(model, "fairing_top", false);
            SetActive(model, "fairing_mid", true);
            SetActive(model, "fairing_bottom", true);
            break;
        case 3:
            SetActive(model, "fairing_visor", false);
            SetActive(model, "fairing_top", false);
            SetActive(model, "fairing_mid", false);
            SetActive(model, "fairing_bottom", true);
            break;
        case 4: SetActive(model, "fairing_bottom", false); break;
        default: break;
    }
    // The aero fairing takes the place of the top and the visor.
    if (t == 1 || t == 2)
        if (GameObject* aero = Find(model, "aero_fairing"); aero && aero->activeInHierarchy()) {
            // This has to follow the switch, which may just have turned both pieces on. The test
            // asks for activity in the hierarchy, so an aero fairing under a hidden parent does
            // not count.
            SetActive(model, "fairing_top", false);
            SetActive(model, "fairing_visor", false);
        }
}

void LoderClass::ChangeAero(int n) {
    aeroNo = n;
    GameObject* model = CurrentModel("ChangeAero");
    if (!model) return;
    if (n == 1) {
        SetActive(model, "fairing_visor", false);
        SetActive(model, "fairing_top", false);
        SetActive(model, "aero_fairing", true);
    } else if (n == 0) {
        // The record's fairing number, not the one last passed to changeFairing.
        const int fairing = bikeObj->visorGlassNo;
        // Restores what changeFairing would show for that number: 0 brings back visor and top, 1
        // the top only, and higher numbers leave both hidden.
        if (fairing == 0) SetActive(model, "fairing_visor", true);
        if (fairing == 0 || fairing == 1) SetActive(model, "fairing_top", true);
        SetActive(model, "aero_fairing", false);
    }
}

void LoderClass::ChangeSwingArm(int n) {
    swingArmNo = n;
    if (n != 0 && n != 1) return;
    GameObject* model = CurrentModel("ChangeSwingArm");
    if (!model) return;
    // Exactly one of the two forks is shown, and the wheel is then brought to the marker that
    // belongs to it.
    SetActive(model, "rear_fork", n == 0);
    SetActive(model, "rear_fork_extented", n == 1);
    GameObject* wheel = Find(model, "RearWheel");
    GameObject* marker = Find(model, n == 1 ? "rear_wheel_extented_position" : "rear_wheel_normal_position");
    if (!wheel || !marker) return;
    engine::Vector3 to = marker->transform()->position();
    // Choosing the arm already fitted finds the wheel at its marker, within 0.00001 units, and
    // leaves the hinges alone.
    if (engine::Vector3::Distance(wheel->transform()->position(), to) < 1e-5f) return;
    // The wheel must move before the hinges are touched. Writing the same anchor back looks idle,
    // but it is what makes each hinge take up the new place.
    wheel->transform()->SetPosition(to);
    // The axle now sits elsewhere on the swing arm: the hinge takes the new place as its rest.
    for (auto* hinge : wheel->GetComponents<engine::physics::HingeJoint>()) hinge->SetAnchor(hinge->anchor());
}

void LoderClass::changeSprocketDiameter(int n) {
    sprocketDiaNo = n;
    if (n < 0 || n > 2) return;
    GameObject* model = CurrentModel("changeSprocketDiameter");
    if (!model) return;
    Switch(model, "sprocket", Numbered("sprocket_", n));
    // The two arm lengths have separate chain sets, and the set is chosen by the record's
    // swingArmNo, not the number last given to ChangeSwingArm. After the record's arm changes,
    // this selector has to run again for the matching chain to be switched.
    Switch(model, bikeObj->swingArmNo == 1 ? "Chain_extented" : "Chain", Numbered("chain_", n));
}

void LoderClass::changeFrame(int n) {
    frameNo = n;
    GameObject* model = CurrentModel("changeFrame");
    if (!model) return;
    const bool vudi = bikeObj->bikeTypeNo == 1;
    // These three are shown first because frame 7 hides all of them and some frames of model 1
    // hide Frame_half. Without this, a later frame would inherit the gaps.
    SetActive(model, "Inner_body", true);
    SetActive(model, "Frame_half", true);
    SetActive(model, "Subcages", true);
    // The rear frame belongs to model 1 whichever model is being built.
    GameObject* frameRear = bikeList[1] ? Find(bikeList[1], "Frame_rear") : nullptr;
    // Hidden at the start of each change on model 1; only frames 9 and 10 show it again below.
    if (frameRear && vudi) frameRear->SetActive(false);

    std::string shown;
    switch (n) {
        case 0: shown = "Frame_0"; break;
        case 1: case 2: case 3: case 4: shown = Numbered("Frame_", n); break;
        case 5: shown = "Frame_badass"; break;
        case 6: shown = "Frame_stunterX"; break;
        case 7: shown = "Carbon_fiber_Frame"; break;
        // Numbers 8 to 10 mean different objects by model: 9 is Frame_full_badass on model 1 and
        // Frame_6 elsewhere.
        case 8: shown = vudi ? "Frame_halvek" : "Frame_5"; break;
        case 9: shown = vudi ? "Frame_full_badass" : "Frame_6"; break;
        case 10: shown = vudi ? "Frame_full_stunterx" : "Frame_7"; break;
        // The object names run three behind the numbers here, so 11 is Frame_8 and 14 is Frame_11.
        case 11: case 12: case 13: case 14: shown = Numbered("Frame_", n - 3); break;
        // An unknown number leaves the frame as it was, though the shared pieces above have
        // already been switched on.
        default: return;
    }
    Switch(model, "Frames", shown);
    if (n == 0 && vudi) SetActive(model, "Frame_half", false);
    if (n == 7) {
        SetActive(model, "Inner_body", false);
        SetActive(model, "Frame_half", false);
        SetActive(model, "Subcages", false);
    }
    // A full frame of model 1 replaces the half frame and brings its own rear part. This runs
    // after the general switching on above, which would otherwise undo it.
    if ((n == 9 || n == 10) && vudi) {
        SetActive(model, "Frame_half", false);
        if (frameRear) frameRear->SetActive(true);
    }
}

void LoderClass::changeHandBrake(int n) {
    brakeNo = n;
    if (n < 0 || n > 5) return;
    GameObject* model = CurrentModel("changeHandBrake");
    if (!model) return;
    // Rows: hose 0..2, bracket 0..4, caliper 0..5 (1 shown, 0 hidden).
    static const char* const kRows[6][3] = {
        {"100", "10000", "100000"}, {"110", "11000", "110000"}, {"110", "00100", "110000"},
        {"111", "00110", "111000"}, {"110", "00100", "000110"}, {"111", "00001", "000111"},
    };
    const bool extended = bikeObj->swingArmNo == 1;
    const char* const parents[3] = {"hos", "bracket", "caliper"};
    for (int set = 0; set < 3; ++set) {
        // The longer swing arm has its own parents, with the suffix on the parent only. For n = 2
        // the bracket row 00100 shows bracket_2 and hides the other four, under bracket or
        // bracket_extented.
        std::string parentName = std::string(parents[set]) + (extended ? "_extented" : "");
        GameObject* parent = Find(model, parentName);
        if (!parent) continue;
        std::string_view row = kRows[n][set];
        for (size_t k = 0; k < row.size(); ++k) {
            std::string child = Numbered((std::string(parents[set]) + "_").c_str(), static_cast<int>(k));
            // Looked up under this parent and not in the whole model, because both arm lengths use
            // the same child names.
            engine::Transform* t = parent->transform()->Find(child);
            if (!t) {
                MissingOnce(model, parentName + "/" + child);
                continue;
            }
            t->gameObject()->SetActive(row[k] == '1');
        }
    }
}

void LoderClass::AirIntakeSelect(int n) {
    airIntakeNo = n;
    GameObject* model = CurrentModel("AirIntakeSelect");
    if (!model) return;
    const int t = bikeObj->bikeTypeNo;
    GameObject* bottom = Find(model, "fairing_bottom");
    // The intakes switch the renderer, not the object, so whether fairing_bottom is active remains
    // up to changeFairing.
    auto* bottomRenderer = bottom ? bottom->GetComponent<engine::render::ShapeRenderer>() : nullptr;
    if (bottom && !bottomRenderer) MissingOnce(model, "fairing_bottom's renderer");
    GameObject* turbo1 = Find(model, "turbo1");
    GameObject* turbo2 = Find(model, "turbo2");
    // Models 0, 3, 7 and 9 keep their turbos as they are; they show only by intakes 4 and 5.
    if (t != 0 && t != 3 && t != 7 && t != 9) {
        if (turbo1) turbo1->SetActive(false);
        if (turbo2) turbo2->SetActive(false);
    }
    // Undoes the hiding by an earlier intake 4 or 5 before the new number is applied. Model 4
    // never hides this renderer, so it is left out.
    if (t != 4 && bottomRenderer) bottomRenderer->SetEnabled(true);
    switch (n) {
        case 4:
            if (t != 4) {
                if (bottomRenderer) bottomRenderer->SetEnabled(false);
                if (turbo1) turbo1->SetActive(true);
            }
            break;
        case 5:
            if (t != 4) {
                if (bottomRenderer) bottomRenderer->SetEnabled(false);
                if (turbo2) turbo2->SetActive(true);
            }
            break;
        case 6:
            // Numbers 6 and 7 act on model 4 only, as 4 and 5 act on the others: 6 shows the first
            // turbo and 7 shows both.
            if (t == 4 && turbo1) turbo1->SetActive(true);
            break;
        case 7:
            if (t == 4) {
                if (turbo1) turbo1->SetActive(true);
                if (turbo2) turbo2->SetActive(true);
            }
            break;
        default: break;
    }
}
