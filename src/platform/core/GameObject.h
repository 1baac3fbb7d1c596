#pragma once
// A named scene object: tag, layer, own active flag, a Transform and its components.
// Objects are owned by the engine; destruction takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Component.h"
#include "core/Methods.h"
#include "core/Object.h"
#include "core/Transform.h"

namespace engine {

class Component;
class Scene;

// Original-to-copy map of an Instantiate, for components that hold references.
struct CloneMap {
    std::vector<std::pair<const GameObject*, GameObject*>> objects;
    GameObject* Map(const GameObject* original) const;
};

class GameObject : public Object {
public:
    // Creates an active object in the scene being built, or else the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Deep copy of an object and its children, components included (those that can clone).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    // Marks the object (and its children) for destruction at the end of this frame, or after
    // a delay in game time.
    static void Destroy(GameObject* obj, float delaySeconds = 0);
    static void Destroy(Component* c, float delaySeconds = 0);
    // Now, not at the end of the frame; for builders and tests, never during iteration.
    static void DestroyImmediate(GameObject* obj);
    // Keeps a root object alive across single-mode scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    // First active object of that name in any loaded scene (inactive ones are not found).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Scene* scene() const { return scene_; }
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The first live component that is a T. The answer is kept per type until a component is
    // attached or marked for destruction: widgets and the frame's passes ask the same objects
    // the same questions every frame, and a dynamic_cast per component is dear.
    template <class T>
    T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == type) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) {
                found = t;
                break;
            }
        lookups_.push_back({type, found});
        return found;
    }
    // Calls f with each live component that is a T, in order, without building a list.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        if (!GetComponent<T>()) return;  // the usual answer, and a kept one
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) f(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    // Depth-first over this object and its children; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method of that name on every component that registers it.
    bool SendMessage(std::string_view method, const Arg& arg = {});

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class SceneManager;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void ReparentTo(Transform* newParent, bool worldPositionStays);
    void RefreshActiveInHierarchy();
    int RootSiblingIndex() const;
    void SetRootSiblingIndex(int index);
    void ForgetLookups() const { lookups_.clear(); }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_.children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;  // Destroy requested; still usable until the end of the frame
    bool notified_ = false;        // OnDisable/OnDestroy delivered; freed next
    Transform transform_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    struct Lookup {
        const std::type_info* type;
        void* found;  // a T*, or null: none
    };
    mutable std::vector<Lookup> lookups_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
