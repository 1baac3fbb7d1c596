// Assembling bike records onto the twelve models: which part variants show, for every model.
#include <array>
#include <fmt/format.h>

#include "bike/BikeFixture.h"
#include "physics/HingeJoint.h"
#include "render/ShapeRenderer.h"

using engine::GameObject;

namespace {

// The step table of the assembler: which selectors run for which model (index = bikeTypeNo).
using Models = std::array<bool, 12>;
constexpr Models kFrameTank{0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1};
constexpr Models kRadiator{0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1};
constexpr Models kFairing{1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
constexpr Models kCage{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
constexpr Models kSubCage{1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1};
constexpr Models kTail{1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1};
constexpr Models kHandle{1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1};
constexpr Models kSprocket{1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
constexpr Models kAeroSwingArm{0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};

// A record of model t with every part at a variant other than the stock one.
std::string Scrambled(int t) {
    return fmt::format(R"({{"bikeTypeNo":{},"frameNo":5,"tankNo":1,"radiatorNo":1,"visorGlassNo":3,"cageNo":7,
        "subcageNo":2,"twelsBarNo":4,"handBrakeNo":3,"tailNo":2,"handleNo":1,"sprocketsDiameterNo":2,"exhaustNo":6,
        "airIntakeNo":5,"aeroNo":1,"swingArmNo":0}})",
                       t);
}

class BikeAssemblyTest : public BikeTest {
protected:
    // The direct children of the group: exactly `shown` is active.
    void ExpectOnly(int k, const std::string& group, const std::string& shown) {
        GameObject* g = Part(k, group);
        if (!g) return;
        int found = 0;
        for (engine::Transform* c : g->transform()->children()) {
            bool isShown = c->name() == shown;
            found += isShown;
            EXPECT_EQ(c->gameObject()->activeSelf(), isShown) << "model " << k << " " << group << "/" << c->name();
        }
        EXPECT_EQ(found, 1) << "model " << k << ": '" << group << "' has no '" << shown << "'";
    }
    void ExpectOn(int k, const std::string& name, bool on) { EXPECT_EQ(On(k, name), on) << "model " << k << " " << name; }
};

TEST_F(BikeAssemblyTest, EveryShopRecordShowsExactlyItsStockVariantsOnItsOwnModel) {
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(fmt::format("shop bike {}", k));
        Assemble(Scrambled(k));
        AssembleShop(k);
        const int fairing = LoderClass::bikeObj->visorGlassNo;
        ASSERT_EQ(fairing, k == 9 ? 1 : 0);

        for (int m = 0; m < 12; ++m) EXPECT_EQ(Model(m)->activeSelf(), m == k) << "model " << m;

        if (kFrameTank[k]) {
            ExpectOnly(k, "Frames", "Frame_0");
            ExpectOnly(k, "Tanks", "tank_0");
            ExpectOn(k, "Inner_body", true);
            ExpectOn(k, "Subcages", true);
            ExpectOn(k, "Frame_half", k != 1);
        }
        if (k == 1) ExpectOn(1, "Frame_rear", false);
        if (kRadiator[k]) ExpectOn(k, "radiator_1", false);
        if (kFairing[k]) {
            ExpectOn(k, "fairing_visor", fairing == 0);
            ExpectOn(k, "fairing_top", k != 9 || fairing == 1);
            ExpectOn(k, "fairing_mid", true);
            ExpectOn(k, "fairing_bottom", true);
        }
        if (kCage[k]) ExpectOnly(k, "Cages", "Cage_0");
        if (kSubCage[k]) ExpectOnly(k, "Subcages", "sub_cage_stock");
        ExpectOnly(k, "12sbar", "12s_bar_0");
        ExpectOn(k, "12sbarCol", false);
        ExpectOnly(k, "hos", "hos_0");
        ExpectOnly(k, "bracket", "bracket_0");
        ExpectOnly(k, "caliper", "caliper_0");
        if (kTail[k]) {
            ExpectOn(k, "full_tail", true);
            ExpectOn(k, "tail_tip", true);
        }
        if (kHandle[k]) ExpectOnly(k, "Handles", "handel_0");
        if (kSprocket[k]) {
            ExpectOnly(k, "sprocket", "sprocket_0");
            ExpectOnly(k, "Chain", "chain_0");
        }
        ExpectOnly(k, "Exhaust", "exhaust_0");
        if (k != 0 && k != 3 && k != 7 && k != 9) {
            ExpectOn(k, "turbo1", false);
            ExpectOn(k, "turbo2", false);
        }
        if (GameObject* bottom = Part(k, "fairing_bottom"); bottom && k != 4) {
            EXPECT_TRUE(bottom->GetComponent<engine::render::ShapeRenderer>()->enabled()) << "model " << k;
        }
        if (kAeroSwingArm[k]) {
            ExpectOn(k, "aero_fairing", false);
            ExpectOn(k, "rear_fork", true);
            ExpectOn(k, "rear_fork_extented", false);
            EXPECT_LT(engine::Vector3::Distance(Part(k, "RearWheel")->transform()->position(),
                                                Part(k, "rear_wheel_normal_position")->transform()->position()),
                      1e-4f);
        }
        if (k == 4) ExpectOn(4, "exaust_pipe_double", true);
    }
}

}  // namespace
