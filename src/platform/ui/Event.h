#pragma once
// A widget event (a click, a new value). Two kinds of receivers, fired in this order:
//   - calls wired by the scene builder: a method of a component by its registered name
//     (ENGINE_METHODS), with a fixed argument or the event's own value; they are part of the
//     scene, survive RemoveAllListeners and are copied (and re-pointed) with the widget;
//   - listeners added by code at run time; RemoveListener/RemoveAllListeners take them off,
//     and a copied widget starts without them.
// Each kind fires in the order added. A receiver removed while the event runs is not called
// later in that run; one added while it runs waits for the next.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Log.h"
#include "core/Methods.h"
#include "ui/Clone.h"

namespace engine::ui {

namespace detail {
inline Arg ToArg(bool v) { return v; }
inline Arg ToArg(int v) { return v; }
inline Arg ToArg(float v) { return v; }
inline Arg ToArg(const std::string& v) { return v; }
template <class T>
Arg ToArg(const T&) { return {}; }
}  // namespace detail

template <class... A>
class Event {
public:
    using Listener = std::function<void(A...)>;

    Event() = default;
    Event(const Event& o) : calls_(o.calls_) {}
    Event& operator=(const Event& o) {
        if (this != &o) {
            calls_ = o.calls_;
            listeners_.clear();
        }
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener f) {
        auto l = std::make_shared<Entry>(Entry{nextId_++, std::move(f), false});
        listeners_.push_back(l);
        return l->id;
    }
    bool RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    // Run-time listeners only; the scene's wired calls stay.
    void RemoveAllListeners() {
        for (auto& l : listeners_) l->removed = true;
        listeners_.clear();
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Scene wiring: target->CallMethod(method, fixed), or with the event's value when no fixed
    // argument is given and the event carries a bool, int, float or text.
    void AddCall(Component* target, std::string method, Arg fixed = {}) {
        calls_.push_back(Call{Handle<Component>(target), std::move(method), std::move(fixed)});
    }
    int callCount() const { return static_cast<int>(calls_.size()); }

    void Invoke(A... args) {
        auto calls = calls_;
        for (auto& c : calls) {
            Component* t = c.target.get();
            if (!t) continue;  // its object was destroyed
            Arg arg = c.fixed;
            if constexpr (sizeof...(A) == 1)
                if (std::holds_alternative<std::monostate>(arg)) arg = detail::ToArg(args...);
            if (!t->CallMethod(c.method, arg))
                log::Warn("UI event: the component on '{}' has no method '{}'", t->name(), c.method);
        }
        auto listeners = listeners_;
        for (auto& l : listeners)
            if (!l->removed) l->fn(args...);
    }

    // After Instantiate: wired calls to components inside the copied tree go to the copies.
    void Remap(const CloneMap& map) {
        for (auto& c : calls_) ::engine::ui::Remap(c.target, map);
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool removed;
    };
    struct Call {
        Handle<Component> target;
        std::string method;
        Arg fixed;
    };
    std::vector<Call> calls_;
    std::vector<std::shared_ptr<Entry>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine::ui
