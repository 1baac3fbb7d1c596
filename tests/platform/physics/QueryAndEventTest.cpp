// Rays, triggers, collision events and the collision rules between layers and pairs.
#include <algorithm>

#include "physics/LayerMask.h"
#include "platform/physics/PhysicsFixture.h"

using namespace engine;
using namespace engine::physics;

namespace {

// A wheel of a bike with a mudguard and a trigger below its centre, resting on the ground.
struct WheelRig {
    Rigidbody* wheel;
    Collider* tyre;
    Collider* guard;
    Collider* scrape;
};

// Seen from the wheel's centre at y = 0.36, a ray straight down meets the guard after 0.125 m, the
// scrape trigger after 0.225 m and the ground after 0.36 m. The ray tests depend on this order, so
// moving a part changes which hit they expect.
WheelRig MakeWheelRig() {
    auto* wheelGo = GameObject::Create("RearWheel");
    wheelGo->transform()->SetPosition({0, 0.36f, 0});
    auto* tyre = wheelGo->AddComponent<CylinderCollider>();
    tyre->SetRadius(0.35f);
    tyre->SetHeight(0.2f);
    auto* wheel = wheelGo->AddComponent<Rigidbody>();
    wheel->SetIsKinematic(true);  // held still while the rays look
    auto* guardGo = GameObject::Create("guard", wheelGo->transform());
    guardGo->transform()->SetLocalPosition({0, -0.15f, 0});
    auto* guard = guardGo->AddComponent<BoxCollider>();
    guard->SetSize({0.1f, 0.05f, 0.3f});
    auto* scrapeGo = GameObject::Create("bike_col", wheelGo->transform());
    scrapeGo->transform()->SetLocalPosition({0, -0.25f, 0});
    auto* scrape = scrapeGo->AddComponent<BoxCollider>();
    scrape->SetSize({0.1f, 0.05f, 0.3f});
    scrape->SetIsTrigger(true);
    return {wheel, tyre, guard, scrape};
}

TEST_F(PhysicsTest, GroundRayFromInsideTheWheelSkipsTheBikeAndSeesTheGround) {
    MakeGround();
    WheelRig rig = MakeWheelRig();
    Vector3 down{0, -1, 0};
    Vector3 from = rig.wheel->transform()->position();

    RaycastHit hit;
    // The ray starts inside the tyre, and the tyre is not reported although it is not ignored
    // here; the first hit is the top of the guard.
    ASSERT_TRUE(Physics::Raycast(from, down, hit, 0.4f));
    EXPECT_EQ(hit.collider, rig.guard) << "without a skip list the bike's own mudguard is first";

    Collider* own[] = {rig.tyre, rig.guard, rig.scrape};
    RayFilter skipBike;
    skipBike.ignore = own;
    ASSERT_TRUE(Physics::Raycast(from, down, hit, 0.4f, skipBike));
    EXPECT_EQ(hit.collider->tag(), "Ground");
    EXPECT_EQ(hit.collider->name(), "Ground");
    // The distance is the height of the wheel's centre above the flat ground.
    EXPECT_NEAR(hit.distance, 0.36f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    // The ground is a collider without a body, so code that reads a hit's rigidbody must expect
    // null.
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_FALSE(Physics::Raycast(from, down, 0.3f, skipBike)) << "too short to reach the ground";

    // Ignoring only the guard leaves the scrape trigger as the nearest hit. Turning hitTriggers
    // off then removes that as well, and the ray goes on to the ground.
    Collider* solidsOnly[] = {rig.guard};
    RayFilter noTriggers;
    noTriggers.ignore = solidsOnly;
    ASSERT_TRUE(Physics::Raycast(from, down, hit, 0.4f, noTriggers));
    EXPECT_EQ(hit.collider, rig.scrape) << "triggers are hit unless the filter says otherwise";
    noTriggers.hitTriggers = false;
    ASSERT_TRUE(Physics::Raycast(from, down, hit, 0.4f, noTriggers));
    EXPECT_EQ(hit.collider->tag(), "Ground");
}

TEST_F(PhysicsTest, RayLayerMaskSkipsOtherLayers) {
    MakeGround({{-50, 0}, {50, 0}}, 9);
    auto* box = MakeBox("crate", {0, 2, 0}, {1, 1, 1});
    box->SetIsKinematic(true);
    RaycastHit hit;
    // From y = 5 the crate's top is 2.5 m away and the ground 5 m, so the unfiltered ray stops at
    // the crate.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->name(), "crate");
    RayFilter groundOnly;
    // The mask holds one bit per layer; only bit 9 is set, the layer given to the ground above.
    groundOnly.layerMask = 1 << 9;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, kInfinity, groundOnly));
    EXPECT_EQ(hit.collider->name(), "Ground");
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 0}, hit)) << "a ray needs a direction";
}

// Something moving at 10 m/s through a 1 m thick volume at x = 5.
struct PassCase {
    const char* label;
    bool volumeIsStatic;  // a static trigger and a moving solid, or a carried trigger and a static solid
};

class TriggerPass : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPass, EnterAndExitFireOnceEachOnBothSides) {
    auto* gate = GameObject::Create("Checkpoint");
    gate->SetTag("Checkpoint");
    gate->transform()->SetPosition({5, 0, 0});
    auto* gateBox = gate->AddComponent<BoxCollider>();
    gateBox->SetSize({1, 4, 4});
    auto* gateProbe = gate->AddComponent<EventProbe>();

    auto* riderGo = GameObject::Create("Body");
    auto* rider = riderGo->AddComponent<Rigidbody>();
    rider->SetUseGravity(false);
    // With drag left on, the speed check at the end could fail without any push from the trigger.
    rider->SetDrag(0);
    auto* riderProbe = riderGo->AddComponent<EventProbe>();
    if (GetParam().volumeIsStatic) {
        riderGo->AddComponent<SphereCollider>()->SetRadius(0.3f);
        gateBox->SetIsTrigger(true);
    } else {
        // The trigger rides on a child of the body, as the rider's body trigger does.
        auto* sensor = GameObject::Create("BodyTrigger", rider->transform());
        // The body gets no solid collider in this case, so the gate, which stays solid here, has
        // nothing to stop.
        auto* sensorBox = sensor->AddComponent<BoxCollider>();
        sensorBox->SetSize({0.4f, 0.4f, 0.4f});
        sensorBox->SetIsTrigger(true);
        // From here on the probe on the sensor's object is the one read, since the collider taking
        // part sits on that child and not on the body's object.
        riderProbe = sensor->AddComponent<EventProbe>();
    }
    rider->SetVelocity({10, 0, 0});
    StepPhysics(100);
    ASSERT_GT(rider->transform()->position().x, 9);

    // Events name the object that holds the collider, which in the carried case is the child and
    // not the body.
    const std::string mover = GetParam().volumeIsStatic ? "Body" : "BodyTrigger";
    EXPECT_EQ(gateProbe->log, (std::vector<std::string>{"trigger+" + mover, "trigger-" + mover})) << GetParam().label;
    EXPECT_EQ(riderProbe->log, (std::vector<std::string>{"trigger+Checkpoint", "trigger-Checkpoint"})) << GetParam().label;
    EXPECT_NEAR(rider->velocity().x, 10, 1e-4f) << "a trigger does not push";
}

INSTANTIATE_TEST_SUITE_P(Table, TriggerPass,
                         ::testing::Values(PassCase{"moving body through a static trigger", true},
                                           PassCase{"carried trigger through a static solid", false}));

// Reads the other side's tag and layer during the callback itself and keeps the values. A layer
// still at -1 means that no event came.
class TriggerReader : public Component {
public:
    void OnTriggerEnter(Collider* other) override {
        tag = other->tag();
        layer = other->gameObject()->layer();
    }
    std::string tag;
    int layer = -1;
};

TEST_F(PhysicsTest, TriggerEventCarriesTheOtherCollidersTagAndLayer) {
    auto* ground = MakeGround({{-50, 0}, {50, 0}}, 9);
    (void)ground;
    // The solid ball comes to rest with its centre at 0.2, while the sensor around the same centre
    // reaches 0.3, so the sensor dips into the ground once the bar has landed.
    auto* bar = MakeBall("bar", {0, 1, 0}, 0.2f);
    auto* sensorGo = GameObject::Create("twelsBar", bar->transform());
    auto* sensor = sensorGo->AddComponent<SphereCollider>();
    sensor->SetRadius(0.3f);
    sensor->SetIsTrigger(true);
    auto* reader = sensorGo->AddComponent<TriggerReader>();
    StepPhysics(50);
    EXPECT_EQ(reader->tag, "Ground");
    EXPECT_EQ(reader->layer, 9);
}

TEST_F(PhysicsTest, CollisionEnterAndExitReportTheOtherSideAndContacts) {
    MakeGround();
    auto* ball = MakeBall("ball", {0, 2, 0});
    auto* probe = ball->gameObject()->AddComponent<EventProbe>();
    // The ball falls 1.5 m and lands after about 0.55 s, leaving a second to settle. A single log
    // entry also shows that settling does not break and renew the contact.
    StepPhysics(80);
    ASSERT_EQ(probe->log, (std::vector<std::string>{"collision+Ground"}));
    EXPECT_EQ(probe->last.collider->name(), "Ground");
    EXPECT_EQ(probe->last.rigidbody, nullptr);
    ASSERT_FALSE(probe->last.contacts.empty());
    EXPECT_NEAR(probe->last.contacts[0].normal.y, 1, 1e-3f) << "the normal points from the ground toward the ball";
    // The ball comes down at about 5 m/s, and the value is negative because it describes the
    // ball's motion relative to the ground at the moment of impact.
    EXPECT_LT(probe->last.relativeVelocity.y, -1);
    // Lifting the ball by its transform ends the contact without a bounce; the exit must still be
    // reported, within two steps.
    ball->transform()->SetPosition({0, 5, 0});
    StepPhysics(2);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"collision+Ground", "collision-Ground"}));
}

TEST_F(PhysicsTest, LayerPairIgnoredThenEnabledAtRunTime) {
    LayerMask::SetLayerName(8, "Motorcycle");
    LayerMask::SetLayerName(9, "Ragdoll");
    MakeGround({{-50, 0}, {50, 0}}, 9);
    auto* box = MakeBox("crate", {0, 3, 0}, {1, 1, 1});
    box->gameObject()->SetLayer(8);
    const int bike = LayerMask::NameToLayer("Motorcycle"), doll = LayerMask::NameToLayer("Ragdoll");
    Physics::IgnoreLayerCollision(bike, doll);
    // Asked with the layers in the opposite order to the call above: the rule belongs to the pair,
    // not to a direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(doll, bike));
    StepPhysics(100);
    EXPECT_LT(box->transform()->position().y, -3) << "ignored: it falls through";

    box->transform()->SetPosition({0, 3, 0});
    // A position write keeps the velocity, so the speed gained in two seconds of falling has to be
    // cleared for a fresh drop.
    box->SetVelocity({});
    Physics::IgnoreLayerCollision(bike, doll, false);
    StepPhysics(100);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f) << "enabled again: it lands";

    // Ignoring again while it rests on the ground drops the contact at once.
    Physics::IgnoreLayerCollision(bike, doll);
    // In 0.4 s a free fall covers about 0.8 m, which takes the centre from 0.5 to roughly -0.3. A
    // contact kept from before the call would hold the box at 0.5.
    StepPhysics(20);
    EXPECT_LT(box->transform()->position().y, 0.0f);
}

TEST_F(PhysicsTest, ColliderPairIgnoredThenEnabled) {
    auto* ground = MakeGround({{-50, 0}, {50, 0}});
    auto* ball = MakeBall("wheel", {0, 3, 0});
    // A second ball 3 m to the side, never ignored, shows that the rule stays with the one pair
    // and does not switch off the ground itself.
    auto* frame = MakeBall("frame", {3, 3, 0});
    auto* groundCollider = ground->GetComponent<Collider>();
    auto* wheelCollider = ball->GetComponent<Collider>();
    Physics::IgnoreCollision(wheelCollider, groundCollider);
    // The arguments are swapped on purpose; the pair is found in either order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(groundCollider, wheelCollider));
    StepPhysics(100);
    EXPECT_LT(ball->transform()->position().y, -3);
    EXPECT_NEAR(frame->transform()->position().y, 0.5f, 0.05f) << "only that pair is ignored";
    Physics::IgnoreCollision(wheelCollider, groundCollider, false);
    ball->transform()->SetPosition({0, 3, 0});
    ball->SetVelocity({});
    StepPhysics(100);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, RemovedColliderStopsColliding) {
    MakeGround({{-50, 0}, {50, 0}});
    auto* ball = MakeBall("ball", {0, 2, 0});
    StepPhysics(80);
    // The ball has to be at rest first, so that the removal must also undo a contact that already
    // exists.
    ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    // Destroys only the collider component; the object and its body live on, and gravity keeps
    // acting on them.
    GameObject::Destroy(ball->GetComponent<Collider>());
    StepPhysics(60);
    EXPECT_LT(ball->transform()->position().y, -2) << "a body without colliders falls through";
}

}  // namespace
