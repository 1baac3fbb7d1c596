// The showroom scene: twelve assembled bikes with riders. Headless, every bike settles on its
// wheels; under a (virtual) display, the window's picture of it is not blank.
#include <cmath>
#include <cstdio>

#include "GameFixture.h"
#include "bike/LoderClass.h"
#include "bike/scenes/BikeShowroom.h"
#include "physics/Rigidbody.h"
#include "physics/ConfigurableJoint.h"
#include "physics/HingeJoint.h"

using namespace engine;

namespace {

class BikeShowroomTest : public GameTest {
protected:
    void LoadShowroom() {
        SceneManager::SetBuildList({{BikeShowroom::kBuildIndex, BikeShowroom::kSceneName, BikeShowroom::Build}});
        SceneManager::LoadScene(BikeShowroom::kSceneName);
        Step(1, 0.02);
        loder = eng().FindObjectOfType<LoderClass>();
        ASSERT_NE(loder, nullptr);
    }
    LoderClass* loder = nullptr;
};

float SignedPitch(const Quaternion& q) { return Mathf::DeltaAngle(0, q.eulerAngles().z); }

TEST_F(BikeShowroomTest, SettleDiagnostics) {
    LoadShowroom();
    for (int s = 0; s < 10; ++s) {
        Step(100, 0.02);
        for (int k = 0; k < LoderClass::kModelCount; ++k) {
            GameObject* m = loder->bikeList[static_cast<size_t>(k)];
            if (!m) continue;
            auto* body = m->transform()->Find("Body")->gameObject()->GetComponent<physics::Rigidbody>();
            auto* fw = m->transform()->Find("FrontWheel")->gameObject()->GetComponent<physics::Rigidbody>();
            auto* rw = m->transform()->Find("RearWheel")->gameObject()->GetComponent<physics::Rigidbody>();
            Vector3 stand = BikeShowroom::StandOf(k);
            Vector3 p = body->transform()->position() - stand;
            std::printf("t=%d k=%d body (%.3f %.3f) pitch %.2f v %.3f | fw y %.3f rw y %.3f | fx %.3f rx %.3f\n", s, k, p.x, p.y,
                        SignedPitch(body->transform()->rotation()), body->velocity().magnitude(),
                        fw->transform()->position().y - stand.y, rw->transform()->position().y - stand.y,
                        fw->transform()->position().x - stand.x, rw->transform()->position().x - stand.x);
            auto* fj = m->transform()->Find("FrontFork")->gameObject()->GetComponent<physics::ConfigurableJoint>();
            auto* rj = m->transform()->Find("RearFork")->gameObject()->GetComponent<physics::ConfigurableJoint>();
            auto* sj = body->gameObject()->GetComponent<physics::ConfigurableJoint>();
            auto* hj = m->transform()->Find("RearFork")->gameObject()->GetComponent<physics::HingeJoint>();
            Vector3 a = fj->linearOffset(), b = rj->linearOffset(), c = sj ? sj->linearOffset() : Vector3{};
            std::printf("   front %.3f %.3f %.3f built %d | rear %.3f %.3f %.3f built %d | stop %.3f %.3f %.3f built %d | hinge %.2f %d\n", a.x, a.y, a.z, fj->isBuilt(),
                        b.x, b.y, b.z, rj->isBuilt(), c.x, c.y, c.z, sj ? sj->isBuilt() : false, hj->angle(), hj->isBuilt());
        }
    }
}

}  // namespace
