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
// Index k is the model number, so this row selects models 1, 2, 5, 6, 10 and 11. A test must
// consult the row before it asks for the part, because Part records a failure for a model that
// lacks the named object.
constexpr Models kFrameTank{0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1};
constexpr Models kRadiator{0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1};
constexpr Models kFairing{1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
constexpr Models kCage{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
// This row is about which child of "Subcages" is shown, while kFrameTank covers the switching of
// the whole group. The two differ: model 0 has a sub-cage choice but no frame step, and model 5
// the reverse.
constexpr Models kSubCage{1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 1, 1};
constexpr Models kTail{1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 1};
constexpr Models kHandle{1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1};
constexpr Models kSprocket{1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
// Models 1, 2 and 10. The row also stands for the swing-arm step, so it guards the checks on the
// rear fork and on the place of the rear wheel.
constexpr Models kAeroSwingArm{0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0};

// A record of model t with every part at a variant other than the stock one.
std::string Scrambled(int t) {
    // fmt turns a doubled brace into a literal one, so the lone {} is the place for t. swingArmNo
    // stays 0, which sends the chain and brake choices to the normal groups, the same ones the
    // shop record has to set back afterwards.
    return fmt::format(R"({{"bikeTypeNo":{},"frameNo":5,"tankNo":1,"radiatorNo":1,"visorGlassNo":3,"cageNo":7,
        "subcageNo":2,"twelsBarNo":4,"handBrakeNo":3,"tailNo":2,"handleNo":1,"sprocketsDiameterNo":2,"exhaustNo":6,
        "airIntakeNo":5,"aeroNo":1,"swingArmNo":0}})",
                       t);
}

// Adds checks that name the model and the part when they fail. BikeTest loads the twelve models
// afresh for each test, so state carries over between the records of one test but not between
// tests.
class BikeAssemblyTest : public BikeTest {
protected:
    // The direct children of the group: exactly `shown` is active.
    void ExpectOnly(int k, const std::string& group, const std::string& shown) {
        // Part has already recorded the failure when it returns null, so leaving here loses
        // nothing and avoids the dereference below.
        GameObject* g = Part(k, group);
        if (!g) return;
        int found = 0;
        for (engine::Transform* c : g->transform()->children()) {
            bool isShown = c->name() == shown;
            // The bool counts as 0 or 1. Without the count, a misspelt `shown` would go unnoticed
            // in a group whose children are all off, since each of them would match its
            // expectation; two children of the same name give 2 and fail as well.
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
        // The scrambled record comes first so that the shop record has something to undo. A step
        // that did nothing would otherwise pass on a model which already stood at its stock
        // variants.
        Assemble(Scrambled(k));
        AssembleShop(k);
        const int fairing = LoderClass::bikeObj->visorGlassNo;
        // The fairing checks below are written for these two numbers alone: 1 on model 9 and 0 on
        // the others. A shop record with another number ends the test here instead of failing in
        // confusing places further down.
        ASSERT_EQ(fairing, k == 9 ? 1 : 0);

        for (int m = 0; m < 12; ++m) EXPECT_EQ(Model(m)->activeSelf(), m == k) << "model " << m;

        if (kFrameTank[k]) {
            ExpectOnly(k, "Frames", "Frame_0");
            ExpectOnly(k, "Tanks", "tank_0");
            ExpectOn(k, "Inner_body", true);
            ExpectOn(k, "Subcages", true);
            // Frame 0 of model 1 comes without the half frame; the other models with a frame step
            // show it.
            ExpectOn(k, "Frame_half", k != 1);
        }
        if (k == 1) ExpectOn(1, "Frame_rear", false);
        if (kRadiator[k]) ExpectOn(k, "radiator_1", false);
        if (kFairing[k]) {
            // Fairing 0 has the visor, fairing 1 does not. So model 9, at fairing 1, must have its
            // visor off, and the other models in the table must have it on.
            ExpectOn(k, "fairing_visor", fairing == 0);
            ExpectOn(k, "fairing_top", k != 9 || fairing == 1);
            ExpectOn(k, "fairing_mid", true);
            ExpectOn(k, "fairing_bottom", true);
        }
        if (kCage[k]) ExpectOnly(k, "Cages", "Cage_0");
        if (kSubCage[k]) ExpectOnly(k, "Subcages", "sub_cage_stock");
        ExpectOnly(k, "12sbar", "12s_bar_0");
        // Bar 0 is the one that takes the collider away, hence off here although a bar is shown.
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
        // The scrambled record fitted intake 5, and these four models keep a turbo once it is on,
        // so nothing can be expected of their turbos after the shop record.
        if (k != 0 && k != 3 && k != 7 && k != 9) {
            ExpectOn(k, "turbo1", false);
            ExpectOn(k, "turbo2", false);
        }
        // The intake step switches the renderer of the belly pan, not its object, so an active
        // object alone would not prove that the pan is visible. Model 4 is left out because its
        // intake step leaves the renderer alone.
        if (GameObject* bottom = Part(k, "fairing_bottom"); bottom && k != 4) {
            EXPECT_TRUE(bottom->GetComponent<engine::render::ShapeRenderer>()->enabled()) << "model " << k;
        }
        if (kAeroSwingArm[k]) {
            ExpectOn(k, "aero_fairing", false);
            ExpectOn(k, "rear_fork", true);
            ExpectOn(k, "rear_fork_extented", false);
            // No frame runs between the assembly and this check, so the wheel must sit at the
            // marker up to float rounding.
            EXPECT_LT(engine::Vector3::Distance(Part(k, "RearWheel")->transform()->position(),
                                                Part(k, "rear_wheel_normal_position")->transform()->position()),
                      1e-4f);
        }
        if (k == 4) ExpectOn(4, "exaust_pipe_double", true);
    }
}

// Every part field of a record, for records that set them all alike.
std::string AllParts(int t, int n, int swingArm = 0) {
    // The numbered places let one argument fill many fields: {1} is n throughout. The swing arm
    // has its own argument because it decides whether the chain and brake numbers act on the
    // normal or on the extented groups.
    return fmt::format(R"({{"bikeTypeNo":{0},"frameNo":{1},"tankNo":{1},"radiatorNo":{1},"visorGlassNo":{1},"cageNo":{1},
        "subcageNo":{1},"twelsBarNo":{1},"handBrakeNo":{1},"tailNo":{1},"handleNo":{1},"sprocketsDiameterNo":{1},
        "exhaustNo":{1},"airIntakeNo":{1},"aeroNo":{1},"swingArmNo":{2},"ecuNo":{1},"tireNo":{1},"diskRoterNo":{1},
        "sprocketNo":{1}}})",
                       t, n, swingArm);
}

// Which objects of a model are active, by position in the hierarchy.
std::vector<bool> States(GameObject* model) {
    // Walks the tree with a stack of its own. The last child comes off first, so a root A with
    // children B and C gives A, C, B. The order depends on the hierarchy alone, so two results for
    // one model can be compared entry by entry.
    std::vector<bool> out;
    std::vector<GameObject*> todo{model};
    while (!todo.empty()) {
        GameObject* go = todo.back();
        todo.pop_back();
        // The object's own flag is taken, not its visibility in the hierarchy, so a change below a
        // hidden parent is noticed too.
        out.push_back(go->activeSelf());
        for (engine::Transform* c : go->transform()->children()) todo.push_back(c->gameObject());
    }
    return out;
}

TEST_F(BikeAssemblyTest, PartNumbersOutsideTheTablesChangeNothingButAreStored) {
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(fmt::format("model {}", k));
        AssembleShop(k);
        // The two steps that act before looking at the number.
        std::vector<bool> before;
        // One number above the tables and one below them. The order matters for the end of the
        // test, where the stored numbers are expected to be the last ones, -3.
        for (int n : {99, -3}) {
            // The bar step turns the collider on for a number it does not know, and the shop's bar
            // 0 has turned it off. Setting it on beforehand makes the unknown number leave the
            // state unchanged.
            Part(k, "12sbarCol")->SetActive(true);
            if (kFrameTank[k]) {
                // The same preparation for the frame step, which shows the half frame whatever the
                // number is. It matters on model 1, whose frame 0 has hidden it.
                Part(k, "Frame_half")->SetActive(true);
                if (k == 1) Part(1, "Frame_rear")->SetActive(false);
            }
            before = States(Model(k));
            // n is passed twice so that the swing arm is out of range as well.
            Assemble(AllParts(k, n, n));
            EXPECT_EQ(States(Model(k)), before) << "number " << n;
            EXPECT_TRUE(Model(k)->activeSelf());
        }
        EXPECT_EQ(loder->exhoustNo, -3);
        EXPECT_EQ(loder->twelsBarNo, -3);
        EXPECT_EQ(loder->airIntakeNo, -3);
        EXPECT_EQ(loder->ecuNo, -3);
        // The swing-arm number is checked just on models 1, 2 and 10, which have that step.
        if (kAeroSwingArm[k]) {
            EXPECT_EQ(loder->swingArmNo, -3);
        }
    }
}

TEST_F(BikeAssemblyTest, ARecordOfNoModelIsRefusedAndTheShownBikeStays) {
    AssembleShop(3);
    // The first number past the last model, the one below the first, and one far away. Each record
    // also asks for exhaust 4, so a refusal that came too late would show on model 3, whose
    // exhaust_0 must stay.
    for (int t : {12, -1, 1000}) {
        Assemble(fmt::format(R"({{"bikeTypeNo":{},"exhaustNo":4}})", t));
        for (int m = 0; m < 12; ++m) EXPECT_EQ(Model(m)->activeSelf(), m == 3);
        EXPECT_TRUE(On(3, "exhaust_0"));
    }
}

TEST_F(BikeAssemblyTest, OnlyTheLastRecordsModelIsShown) {
    // Model 11 is shown first so that the second record has a model to hide.
    Assemble(AllParts(11, 0));
    Assemble(AllParts(3, 0));
    for (int m = 0; m < 12; ++m) EXPECT_EQ(Model(m)->activeSelf(), m == 3);
}

TEST_F(BikeAssemblyTest, TheDoublePipeOfModelFourGoesWithEveryExhaustButFour) {
    // Exhaust 4 comes twice with 0 in between, so the double pipe has to go off, on, off and on
    // again. A step that could switch it in one direction only would fail.
    for (int exhaust : {4, 0, 4, 8}) {
        Assemble(fmt::format(R"({{"bikeTypeNo":4,"exhaustNo":{}}})", exhaust));
        EXPECT_EQ(On(4, "exaust_pipe_double"), exhaust != 4) << "exhaust " << exhaust;
        ExpectOnly(4, "Exhaust", fmt::format("exhaust_{}", exhaust));
    }
}

TEST_F(BikeAssemblyTest, FrameNumbersBeyondTheGaragesStillShowAFrame) {
    Assemble(AllParts(2, 0));
    Assemble(R"({"bikeTypeNo":2,"frameNo":14})");
    ExpectOnly(2, "Frames", "Frame_11");
    // 15 is no frame: only the preliminary steps run.
    Part(2, "Inner_body")->SetActive(false);
    Part(2, "Frame_half")->SetActive(false);
    Part(2, "Subcages")->SetActive(false);
    Assemble(R"({"bikeTypeNo":2,"frameNo":15})");
    // Number 15 matches no frame, so the choice made by 14 stays, while the three parts just
    // switched off by hand come back.
    ExpectOnly(2, "Frames", "Frame_11");
    ExpectOn(2, "Inner_body", true);
    ExpectOn(2, "Frame_half", true);
    ExpectOn(2, "Subcages", true);
}

TEST_F(BikeAssemblyTest, FramesOfModelOneHaveTheirOwnVariantsAndRearFrame) {
    // The frame number need not match the name of the child: 3 shows Frame_3, but 13 shows
    // Frame_10. Half and rear frame are not on together in any row, and `inner` serves for the
    // sub-cages too.
    struct Row {
        int frame;
        const char* shown;
        bool half, rear, inner;
    } rows[] = {{0, "Frame_0", false, false, true},           {3, "Frame_3", true, false, true},
                {7, "Carbon_fiber_Frame", false, false, false}, {8, "Frame_halvek", true, false, true},
                {9, "Frame_full_badass", false, true, true},    {10, "Frame_full_stunterx", false, true, true},
                {13, "Frame_10", true, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(fmt::format("frame {}", r.frame));
        // The rows build on one another on the same model: frame 8 must bring back the inner body
        // that 7 took away, and 13 must clear the rear frame left by 10.
        Assemble(fmt::format(R"({{"bikeTypeNo":1,"frameNo":{}}})", r.frame));
        ExpectOnly(1, "Frames", r.shown);
        ExpectOn(1, "Frame_half", r.half);
        ExpectOn(1, "Frame_rear", r.rear);
        ExpectOn(1, "Inner_body", r.inner);
        ExpectOn(1, "Subcages", r.inner);
    }
    // Model 2's frame 9 is its own "Frame_6"; model 1's rear frame is left as it was.
    Assemble(R"({"bikeTypeNo":1,"frameNo":9})");
    Assemble(R"({"bikeTypeNo":2,"frameNo":9})");
    ExpectOnly(2, "Frames", "Frame_6");
    // Model 1 is hidden by now, but its parts keep their own flags, and activeSelf reads those
    // without regard to the hidden model.
    EXPECT_TRUE(Part(1, "Frame_rear")->activeSelf());
}

TEST_F(BikeAssemblyTest, FairingFourOnlyHidesTheBellyPan) {
    // Fairing 2 sets the state that 4 has to leave alone: visor and top off, middle on. After it,
    // the belly pan is what 4 changes.
    Assemble(R"({"bikeTypeNo":3,"visorGlassNo":2})");
    Assemble(R"({"bikeTypeNo":3,"visorGlassNo":4})");
    ExpectOn(3, "fairing_visor", false);
    ExpectOn(3, "fairing_top", false);
    ExpectOn(3, "fairing_mid", true);
    ExpectOn(3, "fairing_bottom", false);
}

TEST_F(BikeAssemblyTest, TheAeroFairingHasTheLastWordOverVisorAndTop) {
    for (int k : {1, 2, 10}) {
        SCOPED_TRACE(fmt::format("model {}", k));
        // Fairing 0 alone would show visor and top, so finding both off proves that the aero step
        // acts after the fairing step. In the other order they would be on again.
        Assemble(fmt::format(R"({{"bikeTypeNo":{},"visorGlassNo":0,"aeroNo":1}})", k));
        ExpectOn(k, "fairing_visor", false);
        ExpectOn(k, "fairing_top", false);
        ExpectOn(k, "aero_fairing", true);
        // The fairing step alone already yields to a fitted aero fairing on models 1 and 2.
        loder->changeFairing(0);
        // When the fairing step is called by itself, model 10 gets its top back, since there just
        // the later aero step hides it.
        ExpectOn(k, "fairing_top", k == 10);
        Assemble(fmt::format(R"({{"bikeTypeNo":{},"visorGlassNo":1,"aeroNo":0}})", k));
        ExpectOn(k, "fairing_visor", false);
        ExpectOn(k, "fairing_top", true);
        ExpectOn(k, "aero_fairing", false);
    }
}

TEST_F(BikeAssemblyTest, TwelvesBarZeroRemovesItsColliderAndUnknownBarsKeepIt) {
    Assemble(R"({"bikeTypeNo":5,"twelsBarNo":3})");
    ExpectOnly(5, "12sbar", "12s_bar_3");
    ExpectOn(5, "12sbarCol", true);
    Assemble(R"({"bikeTypeNo":5,"twelsBarNo":0})");
    ExpectOnly(5, "12sbar", "12s_bar_0");
    ExpectOn(5, "12sbarCol", false);
    // Bar 12 does not exist, so 12s_bar_0 stays on show. The collider returns all the same,
    // because it is turned on first and then taken away for bar 0.
    Assemble(R"({"bikeTypeNo":5,"twelsBarNo":12})");
    ExpectOnly(5, "12sbar", "12s_bar_0");
    ExpectOn(5, "12sbarCol", true);
}

TEST_F(BikeAssemblyTest, TheLongSwingArmMovesTheRearWheelAndTakesChainAndBrakes) {
    Assemble(R"({"bikeTypeNo":1,"swingArmNo":1,"sprocketsDiameterNo":2,"handBrakeNo":5})");
    ExpectOn(1, "rear_fork", false);
    ExpectOn(1, "rear_fork_extented", true);
    engine::Vector3 wheel = Part(1, "RearWheel")->transform()->position();
    EXPECT_LT(engine::Vector3::Distance(wheel, Part(1, "rear_wheel_extented_position")->transform()->position()), 1e-4f);
    ExpectOnly(1, "Chain_extented", "chain_2");
    ExpectOnly(1, "Chain", "chain_0");  // untouched: still the stock chain
    // Both brake groups have a child named caliper_5, so it is looked up below its group and not
    // by name in the whole model.
    EXPECT_EQ(Part(1, "caliper_extented")->transform()->Find("caliper_5")->gameObject()->activeSelf(), true);
    EXPECT_EQ(Part(1, "caliper")->transform()->Find("caliper_5")->gameObject()->activeSelf(), false);

    // The axle's hinge takes the new place as its rest: the wheel stays where it was put.
    engine::Engine::Get().StepFrames(20, 0.02);
    wheel = Part(1, "RearWheel")->transform()->position();
    // Twenty steps of 0.02 s make 0.4 s of physics, hence a wider tolerance than right after the
    // assembly. A hinge that kept its former rest would pull the wheel back towards the normal
    // position.
    EXPECT_LT(engine::Vector3::Distance(wheel, Part(1, "rear_wheel_extented_position")->transform()->position()), 0.02f);

    Assemble(R"({"bikeTypeNo":1,"swingArmNo":0})");
    ExpectOn(1, "rear_fork", true);
    ExpectOn(1, "rear_fork_extented", false);
    EXPECT_LT(engine::Vector3::Distance(Part(1, "RearWheel")->transform()->position(),
                                        Part(1, "rear_wheel_normal_position")->transform()->position()),
              1e-4f);
}

TEST_F(BikeAssemblyTest, ChainAndBrakesFollowTheRecordsSwingArmOnEveryModel) {
    // Model 0 has no swing-arm step, yet its chain and brakes look at the record's swing arm.
    Assemble(R"({"bikeTypeNo":0,"swingArmNo":1,"sprocketsDiameterNo":1,"handBrakeNo":3})");
    ExpectOnly(0, "Chain_extented", "chain_1");
    ExpectOnly(0, "Chain", "chain_0");
    for (const char* hose : {"hos_0", "hos_1", "hos_2"})  // row 3 shows all three hoses
        EXPECT_TRUE(Part(0, "hos_extented")->transform()->Find(hose)->gameObject()->activeSelf()) << hose;
    // The normal hoses keep their former row: hos_2 would be on here if brake row 3 had gone to
    // both sets.
    EXPECT_FALSE(Part(0, "hos")->transform()->Find("hos_2")->gameObject()->activeSelf());
    ExpectOn(0, "rear_fork", true);
}

TEST_F(BikeAssemblyTest, HandBrakeRowsSetHosesBracketsAndCalipers) {
    // One row per brake number, with one string each for hoses, brackets and calipers; character i
    // belongs to child i. Row 2 reads 110, 00100, 110000: hos_0 and hos_1, bracket_2, caliper_0
    // and caliper_1 are on, and the rest are off.
    const char* rows[6][3] = {{"100", "10000", "100000"}, {"110", "11000", "110000"}, {"110", "00100", "110000"},
                              {"111", "00110", "111000"}, {"110", "00100", "000110"}, {"111", "00001", "000111"}};
    const char* sets[3] = {"hos", "bracket", "caliper"};
    for (int n = 0; n < 6; ++n) {
        Assemble(fmt::format(R"({{"bikeTypeNo":6,"handBrakeNo":{}}})", n));
        // The inner loop ends at the terminating zero of the string, so the length of the string
        // decides how many children are checked: three hoses, five brackets and six calipers.
        for (int set = 0; set < 3; ++set)
            for (size_t i = 0; rows[n][set][i]; ++i) {
                std::string child = fmt::format("{}_{}", sets[set], i);
                EXPECT_EQ(Part(6, sets[set])->transform()->Find(child)->gameObject()->activeSelf(), rows[n][set][i] == '1')
                    << "brake " << n << " " << child;
            }
    }
}

TEST_F(BikeAssemblyTest, AirIntakesOnModelFourAndOnTheOthers) {
    auto renderer = [&](int k) { return Part(k, "fairing_bottom")->GetComponent<engine::render::ShapeRenderer>(); };
    // Model 4: the belly pan is never switched, intakes 6 and 7 fit the turbos.
    renderer(4)->SetEnabled(false);
    // The renderer has been switched off by hand, so a step that touched it would turn it on
    // again. Intake 4 fits a turbo on other models but must not do so here.
    Assemble(R"({"bikeTypeNo":4,"airIntakeNo":4})");
    EXPECT_FALSE(renderer(4)->enabled());
    ExpectOn(4, "turbo1", false);
    Assemble(R"({"bikeTypeNo":4,"airIntakeNo":6})");
    ExpectOn(4, "turbo1", true);
    ExpectOn(4, "turbo2", false);
    Assemble(R"({"bikeTypeNo":4,"airIntakeNo":7})");
    ExpectOn(4, "turbo1", true);
    ExpectOn(4, "turbo2", true);
    Assemble(R"({"bikeTypeNo":4,"airIntakeNo":2})");
    ExpectOn(4, "turbo1", false);
    ExpectOn(4, "turbo2", false);
    EXPECT_FALSE(renderer(4)->enabled());

    // Elsewhere 4 and 5 put a turbo in place of the belly pan.
    Assemble(R"({"bikeTypeNo":1,"airIntakeNo":5})");
    EXPECT_FALSE(renderer(1)->enabled());
    ExpectOn(1, "turbo2", true);
    Assemble(R"({"bikeTypeNo":1,"airIntakeNo":6})");
    // On model 1 number 6 is no turbo intake, so the pan comes back and the turbo goes, whereas
    // the same number fits turbo1 on model 4.
    EXPECT_TRUE(renderer(1)->enabled());
    ExpectOn(1, "turbo2", false);

    // Models 0, 3, 7 and 9 never take their turbos off again.
    Assemble(R"({"bikeTypeNo":0,"airIntakeNo":4})");
    ExpectOn(0, "turbo1", true);
    Assemble(R"({"bikeTypeNo":0,"airIntakeNo":0})");
    ExpectOn(0, "turbo1", true);
    EXPECT_TRUE(renderer(0)->enabled());
}

TEST_F(BikeAssemblyTest, TailHandleTankRadiatorAndSubCageVariants) {
    struct Row {
        int tail;
        bool full, tip;
    } tails[] = {{0, true, true}, {1, true, false}, {2, false, false}};
    // The tip belongs to the full tail: tail 1 loses the tip, tail 2 loses both. The other fields
    // stay the same in each round, so their checks also show that a repeated number keeps its
    // variant.
    for (const Row& r : tails) {
        Assemble(fmt::format(R"({{"bikeTypeNo":10,"tailNo":{},"handleNo":1,"tankNo":1,"radiatorNo":1,"subcageNo":3}})", r.tail));
        ExpectOn(10, "full_tail", r.full);
        ExpectOn(10, "tail_tip", r.tip);
        ExpectOnly(10, "Handles", "handel_1");
        ExpectOnly(10, "Tanks", "tank_1");
        ExpectOn(10, "radiator_1", true);
        ExpectOnly(10, "Subcages", "sub_cage_sic");
    }
    Assemble(R"({"bikeTypeNo":10,"cageNo":8})");
    ExpectOnly(10, "Cages", "Cage_Sickinnovation");
}

}  // namespace
