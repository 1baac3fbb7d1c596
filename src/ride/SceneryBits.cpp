/*
 * Two handlers that switch scene objects on and off: one counts animation events and reveals a
 * random side, the other shows the list entries of a given name and hides the direct children with
 * other names.
 */
#include "ride/SceneryBits.h"

#include "menu/ChildLookup.h"

void GoEvent::AnimCount() {
    // Calls 1 and 2 return here, the third goes on to the reveal, and later ones stop at the next
    // test, so the side is drawn once.
    if (++count < kLoopsBeforeReveal) return;
    if (count > kLoopsBeforeReveal) return;  // the animation is stopped; a late event changes nothing
    if (auto* animator = GetComponent<engine::anim::Animator>()) animator->SetEnabled(false);
    const bool leftShown = engine::Random::Range(0, 2) == 0;
    if (engine::Transform* left = transform()->Find("left")) left->gameObject()->SetActive(leftShown);
    if (engine::Transform* right = transform()->Find("right")) right->gameObject()->SetActive(!leftShown);
}

void ChallengeListController::ActiveThis(std::string ChildId) {
    gameObject()->SetActive(true);
    engine::GameObject* bg = engine::GameObject::Find("ChallengeBg");
    if (!bg) return;
    // Every entry of that name, however deep, and only those of the direct children.
    std::vector<engine::Transform*> stack{bg->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        for (engine::Transform* c : t->children()) {
            if (c->gameObject()->name() == ChildId) c->gameObject()->SetActive(true);
            stack.push_back(c);
        }
    }
    for (engine::Transform* c : bg->transform()->children())
        if (c->gameObject()->name() != ChildId) c->gameObject()->SetActive(false);
}
