#pragma once
// Bases that give a component class one process-wide instance reachable as T::Instance.
//   StaticInstance<T>      Instance is the last object of T created; cleared at quit
//   Singleton<T>           a second object of T created while one exists removes itself
//   PersistentSingleton<T> as Singleton, and the object survives scene loads
// An instance whose object has been destroyed reads as absent (a Handle).
#include "core/Core.h"

template <class T>
class StaticInstance : public engine::Component {
public:
    static inline engine::Handle<T> Instance;

protected:
    void Awake() override { Instance = static_cast<T*>(this); }
    void OnApplicationQuit() override {
        Instance = nullptr;
        engine::GameObject::Destroy(gameObject());
    }
};

template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void Awake() override {
        if (StaticInstance<T>::Instance && StaticInstance<T>::Instance.get() != this) {
            engine::GameObject::Destroy(this->gameObject());
            return;
        }
        StaticInstance<T>::Awake();
    }
};

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        engine::GameObject::DontDestroyOnLoad(this->gameObject());
    }
};
