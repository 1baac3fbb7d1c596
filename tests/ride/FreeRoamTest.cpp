// The free-roam map: the track generator's jumps, its checkpoint, its life across scene loads,
// and a long ride on the real map.
#include <gtest/gtest.h>
#include <malloc.h>

#include "bike/RideFixture.h"
#include "menu/MainmenuManager.h"
#include "physics/PhysicsSystem.h"
#include "physics/PrimitiveColliders.h"
#include "ride/CheckBikePassThrough.h"
#include "ride/MapGenerationMap.h"
#include "ride/StoryModeScript.h"
#include "ride/scenes/FreeRoamScene.h"

namespace {

using engine::GameObject;

// Bytes the allocator has handed out and not had back; nothing under a sanitizer, whose own
// allocator keeps its books elsewhere.
std::optional<size_t> HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // An empty result makes the ride test skip its heap comparison, while its object, routine and
    // body counts still apply.
    return std::nullopt;
#else
    // mallinfo2 reports in size_t, so the figure does not wrap at 2 GB as the int fields of
    // mallinfo can.
    return mallinfo2().uordblks;
#endif
}

// Counts the live generator components, so a copy left behind by a reload shows up as 2.
size_t Generators() { return engine::Engine::Get().FindObjectsOfType<MapGenerationMap>().size(); }

// Counts the jumps of the track by listening to them as the generator does.
struct MoveTunnelCounter {
    // The subscription is keyed by this object and holds a reference to the caller's int. The int
    // must therefore outlive the counter, and the destructor has to unsubscribe, or a later jump
    // would write to a variable that is gone.
    explicit MoveTunnelCounter(int& n) {
        MapGenerationMap::MoveTunnel.Add(this, [&n](GameObject*) { ++n; });
    }
    ~MoveTunnelCounter() { MapGenerationMap::MoveTunnel.Remove(this); }
};

// A free-roam scene with only the generator and a stand-in for the rider's body.
class GeneratorTest : public GameTest {
protected:
    // The body stands at x 12 so that the checkpoint's first placement can be told from a default
    // of 0. The body pointer belongs to the scene loaded here: a reload builds another Body, so
    // tests use the pointer before they load again.
    void SetUp() override {
        GameTest::SetUp();
        engine::SceneManager::SetBuildList({{0, "FreeRoam", [](engine::Scene&) {
                                                 auto* body = GameObject::Create("Body");
                                                 body->transform()->SetPosition({12, 0.5f, 0});
                                                 body->AddComponent<engine::physics::BoxCollider>();
                                                 FreeRoamScene::BuildGenerator(0, 0);
                                             }},
                                            {1, "Mainmenu", [](engine::Scene&) { GameObject::Create("menu"); }}});
        Load("FreeRoam");
        gen = MapGenerationMap::Instance.get();
        ASSERT_NE(gen, nullptr);
        body = GameObject::Find("Body")->GetComponent<engine::physics::Collider>();
    }
    // A load applies at the end of the frame that asked for it; then the scene's first frame.
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        Step(2);
    }
    CheckBikePassThrough* Trigger(GameObject* tunnel) {
        return tunnel->transform()->Find("PassThrough")->gameObject()->GetComponent<CheckBikePassThrough>();
    }
    // The jumps move the common parent, so its position tells how far the whole track has gone.
    engine::Vector3 Stretch() const { return gen->parent->transform()->position(); }

    MapGenerationMap* gen = nullptr;
    engine::physics::Collider* body = nullptr;
};

// Each pass adds 69.6 to x, and three passes make 208.8. The trigger disarms when the body enters
// and arms again when the body leaves.
TEST_F(GeneratorTest, EachPassOfTheBodyMovesTheWholeStretchOnce) {
    auto* other = GameObject::Create("FrontWheel")->AddComponent<engine::physics::BoxCollider>();
    CheckBikePassThrough* t1 = Trigger(gen->tunnel1);
    const engine::Vector3 before = Stretch();

    t1->OnTriggerEnter(other);
    EXPECT_FLOAT_EQ(Stretch().x, before.x) << "only the rider's body moves the track";
    t1->OnTriggerEnter(body);
    t1->OnTriggerEnter(body);
    EXPECT_FLOAT_EQ(Stretch().x, before.x + 69.6f) << "a second entry without leaving moves nothing";
    EXPECT_EQ(gen->movingObject, gen->tunnel1);
    t1->OnTriggerExit(other);
    t1->OnTriggerEnter(body);
    EXPECT_FLOAT_EQ(Stretch().x, before.x + 69.6f) << "another collider leaving does not re-arm it";

    t1->OnTriggerExit(body);
    // Every tunnel has its own trigger state, so these two fire although neither has seen the body
    // leave.
    Trigger(gen->tunnel2)->OnTriggerEnter(body);
    Trigger(gen->tunnel3)->OnTriggerEnter(body);
    const engine::Vector3 after = Stretch();
    // Three float additions can round, so the sum is compared with a tolerance where the single
    // jump was not.
    EXPECT_NEAR(after.x, before.x + 208.8f, 1e-3f);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
    EXPECT_EQ(gen->tunnel3->transform()->position().x, gen->tunnel3Transform->position().x);
}

TEST_F(GeneratorTest, TheCheckpointStartsAtTheRiderThenKeepsItsOwnPlaceAndHeight) {
    engine::Transform* cp = gen->lastCheckPoint->transform();
    EXPECT_TRUE(gen->started);
    EXPECT_FLOAT_EQ(cp->position().x, 12) << "the first pass puts it at the rider's x";
    EXPECT_FLOAT_EQ(cp->position().y, 1.03f);
    EXPECT_FLOAT_EQ(cp->position().z, 3.36f);

    // The rider's x of 40 and the checkpoint's 20 differ on purpose: a pass that still followed
    // the rider would give 40. The height of 7 and the z of -1 are wrong on purpose too, and the
    // same pass must put them back.
    GameObject::Find("Body")->transform()->SetPosition({40, 0.5f, 0});
    cp->SetPosition({20, 7, -1});
    Step();
    EXPECT_FLOAT_EQ(cp->position().x, 20) << "later passes keep its own x";
    EXPECT_FLOAT_EQ(cp->position().y, 1.03f);
    EXPECT_FLOAT_EQ(cp->position().z, 3.36f);

    Motorcycle_Controller::crash = true;
    cp->SetPosition({25, 7, -1});
    Step(3);
    EXPECT_EQ(cp->position(), (engine::Vector3{25, 7, -1})) << "a requested crash leaves it alone";
}

TEST_F(GeneratorTest, OneGeneratorLivesThroughReloadsAndLeavesWithFreeRoam) {
    // The track is moved once first; at its starting place, a track carried over could not be told
    // from one newly built.
    Trigger(gen->tunnel1)->OnTriggerEnter(body);
    const float x = Stretch().x;
    for (int reload = 0; reload < 3; ++reload) {
        Load("FreeRoam");
        EXPECT_EQ(Generators(), 1u) << "reload " << reload;
        EXPECT_EQ(MapGenerationMap::Instance.get(), gen);
        EXPECT_EQ(MapGenerationMap::MoveTunnel.size(), 1u) << "the copy's subscription went with it";
        EXPECT_FLOAT_EQ(Stretch().x, x) << "the track carries over";
    }
    // The checkpoint rode along with the jump and stays there through the reloads.
    EXPECT_FLOAT_EQ(gen->lastCheckPoint->transform()->position().x, 12 + 69.6f);

    Load("Mainmenu");
    EXPECT_EQ(Generators(), 0u) << "gone in the first frame of the menu";
    EXPECT_FALSE(MapGenerationMap::Instance);
    EXPECT_TRUE(MapGenerationMap::MoveTunnel.empty());

    Load("FreeRoam");
    ASSERT_TRUE(MapGenerationMap::Instance);
    // A fresh track lacks the jump made at the start of the test, so its x must differ from the
    // one carried through the reloads.
    EXPECT_NE(MapGenerationMap::Instance.get()->parent->transform()->position().x, x) << "the next visit builds a fresh track";
}

// Ten minutes on the real map: the rider keeps riding on the jumping stretch, with one generator
// and nothing piling up.
class FreeRoamRideTest : public RideTest {};

// The rider steers by pitch twenty times a second while the test counts jumps. A baseline of
// objects, routines, bodies and heap is taken once the ride has settled, and the totals at the end
// are held against it.
TEST_F(FreeRoamRideTest, TenMinutesOfRidingPassFiftyTunnelsWithNothingPilingUp) {
    MainmenuManager::gameMode = 10;
    StoryModeScript::runNo = 30;
    auto starter = ShopRecord(0);
    ASSERT_NE(starter, nullptr);
    MainmenuManager::bikePurchaseList.push_back(starter);
    MainmenuManager::shopBikeSelected = 1;
    engine::SceneManager::LoadScene(SceneNames::FreeRoamIndex);
    Step(1, kFrame);
    Settle();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "FreeRoam");
    int jumps = 0;
    // Declared after the count it writes to, so it is destroyed, and unsubscribed, first.
    MoveTunnelCounter counter(jumps);

    size_t objects = 0, routines = 0, bodies = 0;
    std::optional<size_t> heap;
    float farthest = X();
    Throttle(true);
    for (int second = 0; second < 600; ++second) {
        for (int k = 0; k < 20; ++k) {
            // The bike can be missing for a while around a crash reload; those slices just let
            // time pass.
            if (mc && mc->body) {
                const float pitch = Pitch();
                // Above 15 degrees the rider leans one way, below -8 the other, and in between not
                // at all. At a pitch of 20 he leans and keeps the throttle; at 26 he leans and
                // lets it go.
                Lean(pitch > 15 ? 1.0f : pitch < -8 ? -1.0f : 0.0f);
                Throttle(pitch < 25);
            }
            Seconds(0.05);
        }
        if (mc && mc->body) farthest = std::max(farthest, X());
        ASSERT_EQ(Generators(), 1u) << "at " << second << " s";
        // The baseline waits for the first minute so that one-time growth at the start does not
        // count as a leak. Taken at the very beginning, it would make the strict comparisons below
        // fail on harmless set-up.
        if (second == 60) {
            objects = eng().objectCount();
            routines = eng().routineCount();
            bodies = engine::physics::PhysicsSystem::Get().world().bodyCount();
            heap = HeapInUse();
        }
    }
    Throttle(false);
    // Fifty jumps of 69.6 come to 3480 along x, which makes this a check of steady progress too: a
    // rider who got stuck would fail here.
    EXPECT_GE(jumps, 50) << "rode to x " << farthest;
    EXPECT_LE(eng().objectCount(), objects) << "objects grew over the ride";
    EXPECT_LE(eng().routineCount(), routines);
    EXPECT_LE(engine::physics::PhysicsSystem::Get().world().bodyCount(), bodies);
    // Both readings must exist, since the allocator gives none under the sanitizer. The margin of
    // 2u << 20 is 2 MiB, or 2097152 bytes.
    if (auto now = HeapInUse(); now && heap) {
        // Nine minutes of jumps and crash reloads: what the heap holds may wobble, not climb.
        EXPECT_LT(*now, *heap + (2u << 20)) << "heap " << *heap << " -> " << *now << " bytes";
        std::printf("free roam heap in use: %zu -> %zu bytes, %d jumps\n", *heap, *now, jumps);
    }
}

}  // namespace
