/*
 * Points the scene's bike controller at the parts of the model this component sits on, found by
 * their paths under the model. Connect first reaches the controller through "MCParent", then fills
 * its references, and last of all moves the live camera to the rider. A part that is not found
 * leaves a null in the controller and does not stop the others from being joined.
 */
#include "bike/ConnectToMotorCycle.h"

#include "anim/Animator.h"
#include "bike/CamSwitch.h"
#include "bike/Motorcycle_Controller.h"
#include "physics/ConfigurableJoint.h"
#include "physics/Rigidbody.h"

namespace {

engine::GameObject* Child(engine::GameObject* model, const std::string& path) {
    engine::Transform* t = model->transform()->Find(path);
    if (!t) engine::log::Warn("bike model '{}' has no '{}'", model->name(), path);
    return t ? t->gameObject() : nullptr;
}

template <class T>
T* ComponentOf(engine::GameObject* model, const std::string& path) {
    engine::GameObject* go = Child(model, path);
    T* c = go ? go->GetComponent<T>() : nullptr;
    // Reported only when the child exists, since Child has already logged a missing one; one
    // lookup therefore gives at most one warning.
    if (go && !c) engine::log::Warn("bike model '{}': '{}' lacks the expected component", model->name(), path);
    return c;
}

}  // namespace

void ConnectToMotorCycle::Start() { Connect(); }

void ConnectToMotorCycle::Connect() {
    engine::GameObject* parent = engine::GameObject::Find("MCParent");
    if (!parent) return;
    if (parent->transform()->childCount() == 0) {
        engine::log::Warn("'MCParent' has no child to hold the bike controller");
        return;
    }
    mcObj = parent->transform()->GetChild(0)->gameObject();
    // Switched on before the controller is looked for, so the object stays on even when the
    // missing controller ends the method below.
    mcObj->SetActive(true);
    mc = mcObj->GetComponent<Motorcycle_Controller>();
    if (!mc) {
        engine::log::Warn("'{}' under 'MCParent' has no bike controller", mcObj->name());
        return;
    }
    engine::GameObject* model = gameObject();
    using engine::physics::Rigidbody;
    // These assignments replace whatever the controller held, nulls included, so joining a second
    // model leaves none of the first one's parts in the fields set here.
    mc->body = ComponentOf<Rigidbody>(model, "Body");
    mc->frontFork = ComponentOf<Rigidbody>(model, "FrontFork");
    // The joint sits on the same child as the fork's body, so a model without "FrontFork" is
    // warned about twice.
    mc->frontJoint = ComponentOf<engine::physics::ConfigurableJoint>(model, "FrontFork");
    mc->rearFork = ComponentOf<Rigidbody>(model, "RearFork");
    mc->frontWheel = ComponentOf<Rigidbody>(model, "FrontWheel");
    mc->rearWheel = ComponentOf<Rigidbody>(model, "RearWheel");
    mc->groundedWeightFactor = groundedWeightFactor;
    mc->Player = Child(model, "Body/Player");
    mc->playerAnimator = mc->Player ? mc->Player->GetComponentInChildren<engine::anim::Animator>(true) : nullptr;
    mc->engine_smoke = Child(model, "Body/Body_mesh/engine_damage_smoke");
    mc->damaged_smoke = Child(model, "Body/Body_mesh/damaged_damage_smoke");
    mc->burnout_smoke = Child(model, "RearWheel/tyre_burnout_smoke");
    // This smoke hangs under the rear fork, while the burnout smoke above hangs under the wheel; a
    // model must keep both paths.
    mc->brake_smoke = Child(model, "RearFork/Tyre_skid_smoke");
    // The live gameplay camera starts on the rider, so it does not sweep in from elsewhere.
    if (CamSwitch::ActiveCam && mc->Player)
        CamSwitch::ActiveCam->transform()->SetPositionAndRotation(mc->Player->transform()->position(), engine::Quaternion::identity());
}
