#pragma once
// Routines: C++20 coroutines that run across frames, owned by a component.
//
//   engine::Routine Blink() {
//       while (true) { Toggle(); co_await engine::WaitForSeconds{0.5f}; }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first co_await. It is resumed by the frame loop in the
// "routines" phase after Update (or at the end of the frame, or after a fixed step, as its wait
// says). It stops when its component is destroyed or its object deactivated, or by
// StopCoroutine/StopAllCoroutines. `co_await OtherRoutine()` runs a nested routine to its end.
// Any type with `engine::WaitSpec AsWait()` can be awaited (the HTTP requests use this).
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct RoutineState;

enum class WaitKind { None, NextFrame, EndOfFrame, FixedUpdate, GameSeconds, RealSeconds, Until };

// What a suspended routine waits for. Built by the awaitables below.
struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;                 // GameSeconds / RealSeconds
    std::function<bool()> condition;    // Until: resume once it returns true
};

struct NextFrame {};
struct EndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;       // shared by a routine and its nested children
        std::coroutine_handle<> parent;      // set when awaited by another routine

        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(handle_type h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            WaitSpec spec;
            promise_type* self;
            bool await_ready() const noexcept { return false; }
            void await_suspend(handle_type h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame) { return {WaitSpec{WaitKind::NextFrame, 0, {}}, this}; }
        WaitAwaiter await_transform(EndOfFrame) { return {WaitSpec{WaitKind::EndOfFrame, 0, {}}, this}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return {WaitSpec{WaitKind::FixedUpdate, 0, {}}, this}; }
        WaitAwaiter await_transform(WaitForSeconds w) { return {WaitSpec{WaitKind::GameSeconds, w.seconds, {}}, this}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {WaitSpec{WaitKind::RealSeconds, w.seconds, {}}, this};
        }
        WaitAwaiter await_transform(WaitUntil w) { return {WaitSpec{WaitKind::Until, 0, std::move(w.condition)}, this}; }
        WaitAwaiter await_transform(WaitWhile w) {
            auto c = std::move(w.condition);
            return {WaitSpec{WaitKind::Until, 0, [c] { return !c(); }}, this};
        }
        WaitAwaiter await_transform(WaitSpec w) { return {std::move(w), this}; }
        template <class T>
            requires requires(T& t) { { t.AsWait() } -> std::convertible_to<WaitSpec>; }
        WaitAwaiter await_transform(T& t) {
            return {t.AsWait(), this};
        }
        template <class T>
            requires requires(T& t) { { t.AsWait() } -> std::convertible_to<WaitSpec>; }
        WaitAwaiter await_transform(T&& t) {
            return {t.AsWait(), this};
        }

        struct ChildAwaiter {
            handle_type child;
            promise_type* self;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(handle_type h);
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& r) { return {r.handle_, this}; }
        ChildAwaiter await_transform(Routine& r) { return {r.handle_, this}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame to the scheduler.
    handle_type release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(handle_type h) : handle_(h) {}
    handle_type handle_;
};

// Thrown inside a routine to end it where it stands (a reply lacks a member the routine needs):
// the routine and the routines awaiting it stop, with a log line naming the reason.
struct RoutineStop {
    std::string reason;
};

// A started routine, for StopCoroutine. Empty when the routine could not start.
struct Coroutine {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
