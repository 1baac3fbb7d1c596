#pragma once
// Base of everything that lives in a scene. Destroyed objects are not freed at once; a
// Handle<T> reads as null once its object is gone, which is how references held in
// class-level fields survive scene loads safely.
#include <memory>
#include <string>

namespace engine {

struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<Liveness>()) {}
    Object(const Object&) : life_(std::make_shared<Liveness>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { life_->alive = false; }

    bool alive() const { return life_->alive; }
    const std::shared_ptr<Liveness>& liveness() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_;
};

// Weak reference to a scene object or component: null once it is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p), life_(p ? p->liveness() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& o) : Handle(static_cast<T*>(o.get())) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

}  // namespace engine
