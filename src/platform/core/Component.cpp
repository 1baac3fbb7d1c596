/*
 * Forwards a component's requests to its owning GameObject or to the Engine, which holds the
 * routines and scheduled calls; no schedule is kept here. Methods named as text are looked up in
 * the class's MethodTable, and a routine that such a call yields is handed on to the engine.
 * Without an owner, the lookups fall back to null, an empty name or "Untagged".
 */
#include "core/Component.h"

#include "core/Engine.h"
#include "core/Log.h"

namespace engine {

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, because the returned reference must outlive the call.
    static const std::string empty;
    return owner_ ? owner_->name() : empty;
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return owner_ ? owner_->tag() : untagged;
}

bool Component::CompareTag(std::string_view t) const { return tag() == t; }

void Component::SetEnabled(bool on) {
    // Only real changes reach the engine, which reads enabled_ itself, so the flag is set before
    // the call.
    if (enabled_ == on) return;
    enabled_ = on;
    Engine::Get().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) {
    return Engine::Get().StartRoutine(this, std::move(routine), {});
}

Coroutine Component::StartCoroutine(std::string_view methodName, Arg arg) {
    const MethodTable* table = Methods();
    const MethodTable::Call* call = table ? table->Find(methodName) : nullptr;
    if (!call) {
        log::Error("StartCoroutine: {} has no routine named '{}'", name(), methodName);
        return {};
    }
    auto result = (*call)(this, arg);
    // The method has already run by now; one that yields no routine is reported here, while
    // CallMethod accepts it.
    if (!result) {
        log::Error("StartCoroutine: '{}' of {} is not a routine", methodName, name());
        return {};
    }
    return Engine::Get().StartRoutine(this, std::move(*result), std::string(methodName));
}

void Component::StopCoroutine(Coroutine c) {
    if (c) Engine::Get().StopRoutine(c.id);
}

// An empty name matches all of this component's routines, including those started from a Routine
// object, which carry no name.
void Component::StopCoroutine(std::string_view methodName) { Engine::Get().StopRoutines(this, methodName); }

void Component::StopAllCoroutines() { Engine::Get().StopRoutines(this); }

void Component::Invoke(std::string_view methodName, float delaySeconds) {
    Engine::Get().ScheduleInvoke(this, std::string(methodName), delaySeconds, -1);
}

void Component::InvokeRepeating(std::string_view methodName, float delaySeconds, float periodSeconds) {
    // The engine takes a negative period as a single call, so only zero or more repeats.
    Engine::Get().ScheduleInvoke(this, std::string(methodName), delaySeconds, periodSeconds);
}

void Component::CancelInvoke() { Engine::Get().CancelInvokes(this); }
void Component::CancelInvoke(std::string_view methodName) { Engine::Get().CancelInvokes(this, methodName); }
bool Component::IsInvoking(std::string_view methodName) const { return Engine::Get().HasInvoke(this, methodName); }
bool Component::IsInvoking() const { return Engine::Get().HasInvoke(this, {}); }

bool Component::CallMethod(std::string_view methodName, const Arg& arg) {
    const MethodTable* table = Methods();
    const MethodTable::Call* call = table ? table->Find(methodName) : nullptr;
    if (!call) return false;
    auto result = (*call)(this, arg);
    if (result) Engine::Get().StartRoutine(this, std::move(*result), std::string(methodName));
    return true;
}

}  // namespace engine
