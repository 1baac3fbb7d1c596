/*
 * Turns a method name and a loosely typed argument into a call on a component. Each Entry wraps a
 * member pointer in a callable of one common signature, and MethodTable stores these by name with
 * an optional link to a base class's table. The macros build one static table per class on the
 * first Methods() call, and all instances share it. A caller looks up the name with Find, invokes
 * the result with the component and an Arg, and receives a Routine if the method produced one.
 */
#pragma once
// Methods that scenes, animation events and timers call by name ("Login", "DelayFunc"...).
// Each component class lists them once:
//
//   class LoadManager : public engine::Component {
//       ENGINE_METHODS(LoadManager, ENGINE_METHOD(LoadSceneFunc), ENGINE_METHOD(Tomainmenu))
//   };
//
// A method may return void or engine::Routine and take nothing, an int, a float, a bool or a
// text; a Routine result is started as a routine of the component.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

#include "core/Routine.h"

namespace engine {

// A forward declaration is enough here, as the table handles components only by pointer; the casts
// need the full class where an Entry is built.
class Component;

using Arg = std::variant<std::monostate, int, float, bool, std::string>;

class MethodTable {
public:
    using Call = std::function<std::optional<Routine>(Component*, const Arg&)>;

    // The constructor overloads pick the wrapper from the method's return type and parameter. The
    // cast back to T is unchecked, so a Call must be given a component of the class that listed
    // it.
    struct Entry {
        std::string name;
        Call call;

        template <class T>
        Entry(std::string n, void (T::*m)()) : name(std::move(n)) {
            call = [m](Component* c, const Arg&) -> std::optional<Routine> {
                (static_cast<T*>(c)->*m)();
                // An empty result tells the caller that there is no routine to start.
                return std::nullopt;
            };
        }
        template <class T>
        Entry(std::string n, Routine (T::*m)()) : name(std::move(n)) {
            // Calling this only creates the Routine and hands it back; starting it is left to the
            // caller.
            call = [m](Component* c, const Arg&) -> std::optional<Routine> { return (static_cast<T*>(c)->*m)(); };
        }
        template <class T, class A>
        Entry(std::string n, void (T::*m)(A)) : name(std::move(n)) {
            // The parameter type is decayed, so a method taking const std::string& receives a
            // converted temporary that lives until the call returns.
            call = [m](Component* c, const Arg& a) -> std::optional<Routine> {
                (static_cast<T*>(c)->*m)(Convert<std::decay_t<A>>(a));
                return std::nullopt;
            };
        }
        template <class T, class A>
        Entry(std::string n, Routine (T::*m)(A)) : name(std::move(n)) {
            call = [m](Component* c, const Arg& a) -> std::optional<Routine> {
                return (static_cast<T*>(c)->*m)(Convert<std::decay_t<A>>(a));
            };
        }
    };

    MethodTable(std::initializer_list<Entry> entries, const MethodTable* parent = nullptr) : parent_(parent) {
        // emplace keeps the first entry when a name is listed twice.
        for (const auto& e : entries) calls_.emplace(e.name, e.call);
    }
    // Own names win over the parent's, so a derived class can replace a base entry. Returns null
    // for an unknown name; otherwise the pointer stays valid as long as the table that holds the
    // entry.
    const Call* Find(std::string_view name) const {
        auto it = calls_.find(std::string(name));
        if (it != calls_.end()) return &it->second;
        return parent_ ? parent_->Find(name) : nullptr;
    }

    // An argument that is absent or of an unsuitable type gives an empty or zero value rather than
    // an error, so a method can be called without the argument it declares.
    template <class A>
    static A Convert(const Arg& a) {
        if constexpr (std::is_same_v<A, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            return {};
        } else if constexpr (std::is_same_v<A, bool>) {
            // Takes a bool or an int; a float such as 1.0 gives false.
            if (auto* b = std::get_if<bool>(&a)) return *b;
            if (auto* i = std::get_if<int>(&a)) return *i != 0;
            return false;
        } else if constexpr (std::is_integral_v<A>) {
            // bool is an integral type too, so its branch has to come first. Floats lose their
            // fraction here: 2.9 becomes 2.
            if (auto* i = std::get_if<int>(&a)) return static_cast<A>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<A>(*f);
            return A{};
        } else if constexpr (std::is_floating_point_v<A>) {
            if (auto* f = std::get_if<float>(&a)) return static_cast<A>(*f);
            if (auto* i = std::get_if<int>(&a)) return static_cast<A>(*i);
            return A{};
        } else {
            // The condition depends on A, so it stops the build only when a method with an
            // unsupported parameter type is listed.
            static_assert(sizeof(A) == 0, "unsupported argument type for a method called by name");
        }
    }

private:
    std::unordered_map<std::string, Call> calls_;
    // Not owned and may be null; the parent table must outlive this one, which static tables do.
    const MethodTable* parent_;
};

}  // namespace engine

// The identifier itself becomes the lookup text, so renaming a method also changes the name that
// callers must use. SelfType is the alias that the macros below define.
#define ENGINE_METHOD(name) ::engine::MethodTable::Entry { #name, &SelfType::name }

// Declares the by-name methods of a component class (leaves the access level public).
#define ENGINE_METHODS(Class, ...)                                       \
public:                                                                  \
    const ::engine::MethodTable* Methods() const override {              \
        using SelfType = Class;                                          \
        static const ::engine::MethodTable table{{__VA_ARGS__}, nullptr}; \
        return &table;                                                   \
    }

// As ENGINE_METHODS, also finding the methods that Base lists.
#define ENGINE_METHODS_WITH_BASE(Class, Base, ...)                               \
public:                                                                          \
    const ::engine::MethodTable* Methods() const override {                      \
        using SelfType = Class;                                                  \
        static const ::engine::MethodTable table{{__VA_ARGS__}, this->Base::Methods()}; \
        return &table;                                                           \
    }
