/*
 * Creates, clones, finds, reparents and messages the objects of the scene tree. The tree links,
 * active flags and component lists are changed here, while the Engine singleton is told of each
 * change that affects callbacks, root lists or lifetime. Cloning runs inside an
 * Engine::BuildScope, so Awake waits until the copies are complete. SetActive and ReparentTo share
 * one pattern: change the state, refresh the cached activeInHierarchy_, and notify the engine only
 * if that value flipped.
 */
#include "core/GameObject.h"

#include <algorithm>
#include <functional>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/Log.h"

namespace engine {

// A linear search over the pairs CloneTree recorded. Null means the object lies outside the cloned
// tree, so a caller can tell inner references from outer ones.
GameObject* CloneMap::Map(const GameObject* original) const {
    for (auto& [from, to] : objects)
        if (from == original) return to;
    return nullptr;
}

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().NewObject(std::move(name), parent);
}

namespace {

// Copies the objects and their transforms depth first, without components. Each parent enters the
// map before its children, and Instantiate relies on that order.
GameObject* CloneTree(const GameObject* src, Transform* parent, CloneMap& map) {
    GameObject* copy = GameObject::Create(src->name(), parent);
    copy->SetTag(src->tag());
    copy->SetLayer(src->layer());
    copy->transform()->SetLocalPosition(src->transform()->localPosition());
    copy->transform()->SetLocalRotation(src->transform()->localRotation());
    copy->transform()->SetLocalScale(src->transform()->localScale());
    // Inactive while filling, so nothing wakes up before the copy is complete.
    copy->SetActive(false);
    map.objects.emplace_back(src, copy);
    for (Transform* child : src->transform()->children()) CloneTree(child->gameObject(), copy->transform(), map);
    return copy;
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        log::Error("Instantiate: the original is null");
        return nullptr;
    }
    // Opened first, so it closes last: by then components are attached, references remapped and
    // active flags restored.
    Engine::BuildScope scope;
    CloneMap map;
    GameObject* root = CloneTree(original, parent, map);
    // Only position and rotation are matched in world space; the scale stays the copied local one.
    if (worldPositionStays && parent) {
        root->transform()->SetPosition(original->transform()->position());
        root->transform()->SetRotation(original->transform()->rotation());
    }
    std::vector<Component*> cloned;
    for (auto& [src, dst] : map.objects) {
        for (auto& c : src->components()) {
            if (c->destroyPending_) continue;
            auto copy = c->Clone();
            if (!copy) continue;
            Component* raw = copy.get();
            dst->Attach(std::move(copy));
            cloned.push_back(raw);
        }
    }
    // A second pass, because a component may refer to an object later in the tree, whose copy has
    // its components only once the loop above is done.
    for (Component* c : cloned) c->OnCloned(map);
    // Restores each object's own flag, parents first, so a child that switches on reads a parent
    // value that is already up to date.
    for (auto& [src, dst] : map.objects) dst->SetActive(src->activeSelf());
    return root;
}

GameObject* GameObject::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent) {
    // Keeps the scope of the inner call from being the outermost one, so Awake already sees the
    // position and rotation set below.
    Engine::BuildScope scope;
    GameObject* go = Instantiate(original, parent, false);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

void GameObject::Destroy(GameObject* obj, float delaySeconds) {
    if (obj) Engine::Get().QueueDestroy(obj, delaySeconds);
}

void GameObject::Destroy(Component* c, float delaySeconds) {
    if (c) Engine::Get().QueueDestroy(c, delaySeconds);
}

void GameObject::DestroyImmediate(GameObject* obj) {
    if (obj) Engine::Get().DestroyNow(obj);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (obj) Engine::Get().MakePersistent(obj);
}

namespace {

// Depth-first search, parent before children, through the loaded scenes in order and then the
// persistent one. An inactive or destroy-pending object hides its whole subtree.
template <class F>
GameObject* FindFirst(F&& match) {
    auto& eng = Engine::Get();
    std::function<GameObject*(GameObject*)> walk = [&](GameObject* go) -> GameObject* {
        if (!go->activeInHierarchy() || go->destroyPending()) return nullptr;
        if (match(go)) return go;
        for (Transform* c : go->transform()->children())
            if (auto* hit = walk(c->gameObject())) return hit;
        return nullptr;
    };
    for (auto& scene : eng.scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (auto* hit = walk(root)) return hit;
    for (GameObject* root : eng.persistentScene()->GetRootGameObjects())
        if (auto* hit = walk(root)) return hit;
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindFirst([&](GameObject* go) { return go->name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst([&](GameObject* go) { return go->tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    FindFirst([&](GameObject* go) {
        if (go->tag() == tag) out.push_back(go);
        // Never reporting a match keeps the walk going through every active object.
        return false;
    });
    return out;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool before = activeInHierarchy_;
    RefreshActiveInHierarchy();
    // Switching on a child of an inactive parent changes activeSelf_ but leaves activeInHierarchy_
    // false, so the engine hears nothing.
    if (before != activeInHierarchy_) Engine::Get().OnActiveChanged(this, activeInHierarchy_);
}

// Updates this object only and trusts the parent's cached flag, which must be current.
void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_.parent();
    activeInHierarchy_ = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    // The owner is set before OnAttached, so the engine receives a component already tied to its
    // object.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ForgetLookups();
    Engine::Get().OnAttached(raw);
}

void GameObject::ReparentTo(Transform* newParent, bool worldPositionStays) {
    // World values must be read before the links change, since afterwards they would be computed
    // from the new parent.
    Vector3 pos = transform_.position();
    Quaternion rot = transform_.rotation();
    Vector3 scale = transform_.lossyScale();
    auto& eng = Engine::Get();
    if (Transform* old = transform_.parent_) {
        auto& v = old->children_;
        v.erase(std::find(v.begin(), v.end(), &transform_));
    } else {
        eng.DetachRoot(this);
    }
    transform_.parent_ = newParent;
    transform_.MarkWorldStale();  // its world values were its old parent's
    if (newParent) {
        newParent->children_.push_back(&transform_);
        scene_ = newParent->gameObject()->scene_;
    } else {
        // An object that becomes a root stays in its current scene; the target scene serves only
        // one that has none.
        eng.AttachRoot(this, scene_ ? scene_ : eng.targetScene());
    }
    // Children follow their root's scene.
    std::function<void(GameObject*)> setScene = [&](GameObject* go) {
        go->scene_ = scene_;
        for (Transform* c : go->transform_.children_) setScene(c->gameObject());
    };
    setScene(this);
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // Local scale is world scale divided by the parent's, per axis: 6 under a parent of 3
        // gives 2. A parent axis near zero leaves the value undivided.
        auto safe = [](float a, float b) { return std::abs(b) > 1e-9f ? a / b : a; };
        transform_.SetLocalScale({safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)});
    }
    transform_.Touch();
    bool before = activeInHierarchy_;
    // The new parent may be inactive, or the old one may have been, so a move alone can switch the
    // object on or off.
    RefreshActiveInHierarchy();
    if (before != activeInHierarchy_) eng.OnActiveChanged(this, activeInHierarchy_);
}

int GameObject::RootSiblingIndex() const {
    if (!scene_) return 0;
    auto& roots = scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void GameObject::SetRootSiblingIndex(int index) {
    if (!scene_) return;
    auto& roots = scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), this);
    if (it == roots.end()) return;
    roots.erase(it);
    // Clamped after the removal, so the index counts the other roots only: in A, B, C, moving A to
    // 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

bool GameObject::SendMessage(std::string_view method, const Arg& arg) {
    bool any = false;
    // Copy: a handler may add components.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    // Every component gets the call, even after one has handled it. The pending flag is read just
    // before each call, so one that an earlier handler marked for destruction is skipped.
    for (Component* c : comps)
        if (!c->destroyPending_ && c->CallMethod(method, arg)) any = true;
    return any;
}

}  // namespace engine
