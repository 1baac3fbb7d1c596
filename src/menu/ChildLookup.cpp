/*
 * One recursive walk serves all three functions, each passing a visitor that collects, stops or
 * switches objects.
 */
#include "menu/ChildLookup.h"

namespace {

// A visitor returning false skips only that object's children; its siblings are still visited.
template <class F>
void Walk(engine::GameObject* go, F&& visit) {
    if (!go) return;
    if (!visit(go)) return;
    // Copy: a visitor may re-parent.
    auto children = go->transform()->children();
    for (engine::Transform* c : children) Walk(c->gameObject(), visit);
}

}  // namespace

engine::GameObject* getChildObject(engine::GameObject* root, std::string_view withName) {
    engine::GameObject* found = nullptr;
    Walk(root, [&](engine::GameObject* go) {
        // Needed because the walk goes on to siblings after a match, and a later object of the
        // same name would otherwise replace the first.
        if (found) return false;
        if (go->name() == withName) found = go;
        return !found;
    });
    return found;
}

std::vector<engine::GameObject*> getAllChildObject(engine::GameObject* root, std::string_view withName) {
    std::vector<engine::GameObject*> out;
    Walk(root, [&](engine::GameObject* go) {
        if (go->name() == withName) out.push_back(go);
        return true;
    });
    return out;
}

// The null test must come first, as the parent's transform is read before Walk makes its own
// check.
void switchChildObjects(engine::GameObject* parantObject, std::string_view activeChildName) {
    if (!parantObject) return;
    engine::Transform* parentT = parantObject->transform();
    Walk(parantObject, [&](engine::GameObject* go) {
        if (go->name() == activeChildName) {
            go->SetActive(true);
        } else if (go->transform()->parent() == parentT && go->name() != parantObject->name()) {
            go->SetActive(false);
        }
        return true;
    });
}
