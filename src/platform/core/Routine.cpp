/*
 * Passes control between nested coroutines and the engine. Awaiting a child makes it the leaf of
 * the shared state and jumps into it; its end makes the parent the leaf again and resumes it.
 * Awaiting a wait records the leaf and hands the wait to the engine.
 */
#include "core/Routine.h"

#include <exception>

#include "core/Engine.h"
#include "core/Log.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(handle_type h) noexcept {
    auto& p = h.promise();
    // An exception has set stopped by now, so the awaiting parent is not resumed.
    if (p.parent && p.state && !p.state->stopped) {
        p.state->leaf = p.parent;
        return p.parent;
    }
    if (p.state && !p.parent) p.state->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const RoutineStop& stop) {
        log::Warn("routine stopped: {}", stop.reason);
    } catch (const std::exception& e) {
        log::Error("routine ended by an exception: {}", e.what());
    } catch (...) {
        log::Error("routine ended by an unknown exception");
    }
    // The whole chain stops; the scheduler frees it once control is back.
    if (state) state->stopped = true;
}

void Routine::promise_type::WaitAwaiter::await_suspend(handle_type h) {
    RoutineState* s = self->state;
    if (!s) return;
    s->leaf = h;
    Engine::Get().OnRoutineSuspended(s, spec);
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(handle_type h) {
    auto& cp = child.promise();
    // Sharing the state lets a wait at any depth reach the engine as part of the same routine.
    cp.state = self->state;
    cp.parent = h;
    if (self->state) self->state->leaf = child;
    return child;
}

WaitSpec AsyncOperation::AsWait() const {
    // The operation outlives the wait: the caller holds its shared pointer.
    const AsyncOperation* op = this;
    return WaitSpec{WaitKind::Until, 0, [op] { return op->isDone(); }};
}

}  // namespace engine
