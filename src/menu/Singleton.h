#pragma once
// Bases that give a component class one process-wide instance reachable as T::Instance.
//   StaticInstance<T>      Instance is the last object of T created; cleared at quit
//   Singleton<T>           a second object of T created while one exists removes itself
//   PersistentSingleton<T> as Singleton, and the object survives scene loads
// Instance is a Handle: once its object is destroyed (with its scene) it reads as absent, and
// the next object of T created takes its place.
//
// A second object of a Singleton leaves before anything of it runs: its object is switched off
// and destroyed in the frame it arrives, it is never enabled or started, and its leaving hook
// does not run. Only the instance runs InstanceAwake and InstanceDestroy, which is why a
// Singleton's own Awake and OnDestroy are closed to derived classes: a copy that arrives with a
// reloaded scene must not fetch, write "PrevTime" or lower a flag the instance raised.
#include "core/Core.h"

template <class T>
class StaticInstance : public engine::Component {
public:
    static inline engine::Handle<T> Instance;

protected:
    // The creation hook.
    void Awake() override { Instance = static_cast<T*>(this); }
    // The quit hook.
    void OnApplicationQuit() override {
        Instance = nullptr;
        engine::GameObject::Destroy(gameObject());
    }
};

template <class T>
class Singleton : public StaticInstance<T> {
public:
    // True for a second object that removed itself on arrival.
    bool isDuplicate() const { return duplicate_; }

protected:
    // The instance's own creation steps (after it has become Instance).
    virtual void InstanceAwake() {}
    // The instance's own leaving steps, when its object is destroyed.
    virtual void InstanceDestroy() {}

    void Awake() final {
        if (StaticInstance<T>::Instance && StaticInstance<T>::Instance.get() != this) {
            duplicate_ = true;
            this->gameObject()->SetActive(false);
            engine::GameObject::Destroy(this->gameObject());
            return;
        }
        StaticInstance<T>::Awake();
        Claimed();
        InstanceAwake();
    }
    void OnDestroy() final {
        if (!duplicate_) InstanceDestroy();
    }
    // What the persistent base adds once this object is the instance.
    virtual void Claimed() {}

private:
    bool duplicate_ = false;
};

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Claimed() final { engine::GameObject::DontDestroyOnLoad(this->gameObject()); }
};
