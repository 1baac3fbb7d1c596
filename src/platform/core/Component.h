#pragma once
// Behaviour attached to a GameObject. The frame loop calls, for each component whose object is
// active in the hierarchy and which is enabled:
//   Awake      once, when the object is first active (after a scene builder or a clone finishes)
//   OnEnable   each time it becomes enabled and active
//   Start      once, before its first FixedUpdate/Update, only while enabled
//   FixedUpdate, Update, LateUpdate
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when destroyed (only if Awake ran)
// and the trigger/collision, focus, pause and quit notifications.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Methods.h"
#include "core/Object.h"
#include "core/Routine.h"

namespace engine {

namespace physics {
class Collider;
struct Collision;
}  // namespace physics

class GameObject;
class Transform;
struct CloneMap;

class Component : public Object {
public:
    Component() = default;
    // A copy is a fresh, unattached component with the same settings (used by Instantiate).
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // --- routines -----------------------------------------------------------------------
    Coroutine StartCoroutine(Routine routine);
    // Starts the method registered under this name (see Methods.h).
    Coroutine StartCoroutine(std::string_view methodName, Arg arg = {});
    void StopCoroutine(Coroutine c);
    void StopCoroutine(std::string_view methodName);
    void StopAllCoroutines();

    // --- calls by name, in game time -----------------------------------------------------
    void Invoke(std::string_view methodName, float delaySeconds);
    void InvokeRepeating(std::string_view methodName, float delaySeconds, float periodSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking(std::string_view methodName) const;
    bool IsInvoking() const;
    // Calls a registered method now; false when this class has none of that name.
    bool CallMethod(std::string_view methodName, const Arg& arg = {});

    // By-name methods of this class; ENGINE_METHODS overrides it.
    virtual const MethodTable* Methods() const { return nullptr; }

    // Copy for Instantiate; components that can be cloned override it (ENGINE_CLONEABLE).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a clone, lets the copy point its references at the copied objects.
    virtual void OnCloned(const CloneMap&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions tell the frame loop that the class has no such phase, and the loop stops
    // calling them; so an override must not call these base versions.
    virtual void FixedUpdate() { phasesUnused_ |= 1u << 0; }
    virtual void Update() { phasesUnused_ |= 1u << 1; }
    virtual void LateUpdate() { phasesUnused_ |= 1u << 2; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(physics::Collider* other) {}
    virtual void OnTriggerExit(physics::Collider* other) {}
    virtual void OnCollisionEnter(const physics::Collision& collision) {}
    virtual void OnCollisionExit(const physics::Collision& collision) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered and not yet undone by OnDisable
    bool destroyPending_ = false;
    uint8_t phasesUnused_ = 0;  // bit n: phase n (fixed update, update, late update) is the base's
};

// Adds Clone() to a component class whose copy constructor copies its settings.
#define ENGINE_CLONEABLE(Class) \
public:                         \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Class>(*this); }

}  // namespace engine

// GameObject needs Component complete; it also defines Component::GetComponent.
#include "core/GameObject.h"
