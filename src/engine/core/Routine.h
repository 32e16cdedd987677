#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Component;
struct RoutineState;

// Identifies a running routine so that its owner can stop it.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A timed routine: a C++20 coroutine owned by a component.
//
//   engine::Routine Countdown() {
//       while (left > 0) { co_await engine::Wait(1.0f); --left; }
//   }
//   StartRoutine(Countdown());
//
// A routine may await another routine (`co_await Child();`): the parent goes
// on when the child ends. Waits wake at their deadline: a routine that waits
// 1 s ten times wakes at exactly 1, 2, ... 10 s of game time even when frames
// do not land on those moments; a long frame runs every deadline it passed.
// Take coroutine parameters by value; a reference parameter may dangle.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child of the awaiting routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    friend class RoutineScheduler;
    Handle handle_;
};

enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame, FixedStep };

// Waits `seconds` of game (scaled) time; frozen while the time scale is 0.
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real (unscaled) time; runs on while play is stopped.
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the components' updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame (after updates, routines and tweens).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes at the next fixed step (every 0.02 s of game time).
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// The book-keeping of one top-level routine.
struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    Routine root;
    std::coroutine_handle<> leaf;  // the innermost coroutine, resumed on wake
    std::coroutine_handle<> next;  // handed from child to parent without growing the stack
    WaitKind kind = WaitKind::None;
    double deadline = 0.0;
    double logicalScaled = 0.0;  // game time the routine believes it is at
    double logicalReal = 0.0;
    uint64_t waitSerial = 0;  // phase serial when the current wait began
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// Owns every running routine and wakes them in the engine's frame phases.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine, double scaledNow, double realNow);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Frame phases, called by the engine.
    void RunFixedStep(double scaledNow, double realNow);
    void RunTimed(double scaledNow, double realNow);
    void RunEndOfFrame(double scaledNow, double realNow);
    // Frees finished and stopped routines that are not executing.
    void Sweep();

    uint64_t NextSerial() { return ++serial_; }

private:
    void Resume(RoutineState& state, double scaledNow, double realNow);
    static void Drive(RoutineState& state, std::coroutine_handle<> first);
    void RunKinds(WaitKind kind, double scaledNow, double realNow);
    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 1;
    uint64_t serial_ = 1;
};

}  // namespace engine
