/*
 * Turns trigger contacts of a bike part into the class-wide crash flag, points and end of the
 * challenge, and ignores them outside game modes 2 and 13.
 */
#include "bike/CrashColliders.h"

#include "bike/BikeLayers.h"
#include "bike/Motorcycle_Controller.h"
#include "menu/MainmenuManager.h"
#include "physics/Collider.h"

void CrashColliders::OnTriggerEnter(engine::physics::Collider* other) {
    const int mode = MainmenuManager::gameMode;
    if ((mode != 2 && mode != 13) || !other) return;
    // The first contact after a crash only clears the flag; it neither scores nor finishes, and
    // the part counts from its next contact on.
    if (nonCrashedParts) {
        if (Motorcycle_Controller::crash) nonCrashedParts = false;
        return;
    }
    engine::GameObject* go = other->gameObject();
    const int layer = go->layer();
    if (!go->CompareTag("Finish") && !go->CompareTag("Checkpoint") && layer != BikeLayers::Motorcycle && layer != BikeLayers::Ragdoll) {
        if (!Motorcycle_Controller::crash) Motorcycle_Controller::crash = true;
        // Points are added on each counted hit, not only on the one that sets the crash flag:
        // three hits give 15.
        if (!forCrashOnly) crashPoints += 5;
        return;
    }
    if (isCrahChallenge && go->CompareTag("Finish")) {
        if (engine::GameObject* root = engine::GameObject::Find("MCParent"); root && root->transform()->childCount() > 0)
            if (auto* mc = root->transform()->GetChild(0)->gameObject()->GetComponent<Motorcycle_Controller>(); mc && mc->rearWheel)
                mc->rearWheel->SetFreezeRotation(true);
        // Set even when the controller or its rear wheel is not found, so the challenge still
        // ends.
        chalengeOver = true;
    }
}
