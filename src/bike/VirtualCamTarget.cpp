/*
 * Looks for the object "Body" on each update until it is found, then points the camera at it.
 */
#include "bike/VirtualCamTarget.h"

void VirtualCamTarget::Start() { cam = GetComponent<engine::cameras::VirtualCamera>(); }

void VirtualCamTarget::Update() {
    if (target) return;
    target = engine::GameObject::Find("Body");
    if (!target || !cam) return;
    engine::Transform* t = target->transform();
    if (cam->follow() != t) {
        // Moved there first, so following starts at the target.
        transform()->SetPosition(t->position());
        cam->SetFollow(t);
        cam->SetLookAt(t);
    }
}
