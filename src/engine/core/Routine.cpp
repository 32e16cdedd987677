/*
 * Runs coroutines as timed routines that the engine's frame phases wake. Awaiting a wait type
 * records its kind, deadline and suspended coroutine in the shared RoutineState; a later phase
 * finds the states that are due and resumes them through Drive. Parents and children share one
 * state and pass control through its `next` field, which Drive loops over. Stopping a routine only
 * sets a flag, and Sweep destroys its coroutine frames afterwards.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }

void BeginWait(Routine::Handle h, WaitKind kind, double deadline) {
    RoutineState* state = StateOf(h);
    if (state == nullptr) return;
    state->kind = kind;
    state->deadline = deadline;
    state->leaf = h;
    // The serial lets RunKinds tell a wait begun before a phase from one begun during it.
    state->waitSerial = Engine::Current().Routines().NextSerial();
}
}  // namespace

// A finished child hands control back to its parent through the scheduler's
// loop (Drive) rather than by resuming it here, so a long chain of children
// that finish at once never deepens the stack.
void Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    if (promise.state == nullptr) return;
    if (promise.continuation) {
        // The parent becomes `leaf`, the target of later wakes, and also `next`, so that Drive
        // resumes it as soon as this suspension returns.
        promise.state->leaf = promise.continuation;
        promise.state->next = promise.continuation;
        return;
    }
    promise.state->finished = true;
    promise.state->kind = WaitKind::None;
}

// The exception ends here: the coroutine goes on to its final suspension as if it had returned, so
// a parent awaiting a failed child still continues.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Write(std::string("A routine stopped on an error: ") + e.what());
    } catch (...) {
        Log::Write("A routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Emptying the source leaves a single owner, so the coroutine frame is destroyed only
        // once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The child is not resumed here. It joins the parent's state and is queued as `next`, and Drive
// starts it once the parent has suspended.
void Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.state = parent.promise().state;
    if (child.state) {
        child.state->leaf = handle_;
        child.state->next = handle_;
    }
}

// Each resume returns at a suspension: starting or finishing a child fills `next` and the loop
// goes on, while a timed or phase wait leaves it empty and the loop ends. A routine that stops
// itself still runs to its next suspension. The `running` flag keeps the phases from resuming it
// again and Sweep from destroying it meanwhile.
void RoutineScheduler::Drive(RoutineState& state, std::coroutine_handle<> first) {
    state.running = true;
    state.next = first;
    while (state.next && !state.stopped) {
        std::coroutine_handle<> h = state.next;
        state.next = {};
        h.resume();
    }
    state.next = {};
    state.running = false;
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* state = StateOf(h);
    if (state == nullptr) return;
    // Zero or negative time becomes a one-frame wait. As a deadline it would already be due, and a
    // loop of such waits would be resumed over and over within one RunTimed call.
    if (seconds <= 0.0f) {
        BeginWait(h, WaitKind::NextFrame, 0.0);
        return;
    }
    // The deadline counts from the routine's logical time, not the frame's clock. A routine due at
    // 1.0 but woken by a frame at 1.03 resumes with logical time 1.0, so another 1 s wait ends at
    // 2.0 instead of 2.03.
    BeginWait(h, WaitKind::Scaled, state->logicalScaled + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* state = StateOf(h);
    if (state == nullptr) return;
    if (seconds <= 0.0f) {
        BeginWait(h, WaitKind::NextFrame, 0.0);
        return;
    }
    BeginWait(h, WaitKind::Realtime, state->logicalReal + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, WaitKind::NextFrame, 0.0); }
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, WaitKind::EndOfFrame, 0.0); }
void FixedStep::await_suspend(Routine::Handle h) const noexcept { BeginWait(h, WaitKind::FixedStep, 0.0); }

RoutineScheduler::~RoutineScheduler() { StopAll(); states_.clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, double scaledNow, double realNow) {
    // An empty routine yields id 0, which tests as false; real ids start at 1.
    if (!routine.IsValid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->root = std::move(routine);
    // This must precede Drive, because waits and child routines reach the state through the
    // promise.
    state->root.handle_.promise().state = state.get();
    state->leaf = state->root.handle_;
    state->logicalScaled = scaledNow;
    state->logicalReal = realNow;
    // The state lives on the heap, so this reference survives if the routine starts others and the
    // list reallocates.
    RoutineState& ref = *state;
    states_.push_back(std::move(state));
    // Like any routine start, it runs at once up to its first wait.
    Drive(ref, ref.leaf);
    // The routine may already have finished by now if it never waited; IsRunning then reports
    // false for this handle.
    return {ref.id};
}

// Only the flag is set, since the routine may be the one executing right now.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& s : states_)
        if (s->id == handle.id) s->stopped = true;
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& s : states_)
        if (s->owner.Id() == owner->Handle()) s->stopped = true;
}

void RoutineScheduler::StopAll() {
    for (auto& s : states_) s->stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& s : states_)
        if (s->id == handle.id) return !s->stopped && !s->finished;
    return false;
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(states_.begin(), states_.end(),
                                             [](const auto& s) { return !s->stopped && !s->finished; }));
}

void RoutineScheduler::Resume(RoutineState& state, double scaledNow, double realNow) {
    switch (state.kind) {
        case WaitKind::Scaled:
            // Only the clock that was waited on is set back to the deadline; the other takes the
            // frame's current time.
            state.logicalScaled = state.deadline;
            state.logicalReal = realNow;
            break;
        case WaitKind::Realtime:
            state.logicalReal = state.deadline;
            state.logicalScaled = scaledNow;
            break;
        default:
            state.logicalScaled = scaledNow;
            state.logicalReal = realNow;
            break;
    }
    // Cleared before driving, because the routine's next wait sets it again during Drive and
    // clearing it afterwards would lose that wait.
    state.kind = WaitKind::None;
    Drive(state, state.leaf);
}

void RoutineScheduler::RunKinds(WaitKind kind, double scaledNow, double realNow) {
    // Only routines that were waiting when the phase began are woken; a routine
    // that starts the same kind of wait during the phase waits for the next one.
    const uint64_t phaseSerial = NextSerial();
    // The count is fixed up front, so routines started during the phase, which are appended, are
    // not visited in this pass.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = states_[i].get();
        if (s->stopped || s->finished || s->running || s->kind != kind || s->waitSerial > phaseSerial) continue;
        // A routine whose owner has been destroyed is stopped instead of resumed, so its body does
        // not run on without its component.
        if (s->owner.IsEmpty()) {
            s->stopped = true;
            continue;
        }
        Resume(*s, scaledNow, realNow);
    }
}

void RoutineScheduler::RunFixedStep(double scaledNow, double realNow) {
    RunKinds(WaitKind::FixedStep, scaledNow, realNow);
}

void RoutineScheduler::RunTimed(double scaledNow, double realNow) {
    RunKinds(WaitKind::NextFrame, scaledNow, realNow);
    // A long frame runs every deadline it passed, in deadline order per routine.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = states_[i].get();
        int guard = 0;
        // With repeated 1 s waits and a frame that jumps to 3.5, the loop resumes at 1, 2 and 3
        // and breaks at deadline 4. The guard caps the resumes of one routine per call; deadlines
        // left over wait for the next call.
        while (!s->stopped && !s->finished && !s->running && guard++ < 100000) {
            if (s->owner.IsEmpty()) {
                s->stopped = true;
                break;
            }
            // The small tolerance keeps rounding in the summed deadlines from delaying a due wait
            // by a frame.
            if (s->kind == WaitKind::Scaled && s->deadline <= scaledNow + 1e-9) {
                Resume(*s, scaledNow, realNow);
            } else if (s->kind == WaitKind::Realtime && s->deadline <= realNow + 1e-9) {
                Resume(*s, scaledNow, realNow);
            } else {
                break;
            }
        }
    }
}

void RoutineScheduler::RunEndOfFrame(double scaledNow, double realNow) {
    RunKinds(WaitKind::EndOfFrame, scaledNow, realNow);
}

void RoutineScheduler::Sweep() {
    // Destroying a frame can run destructors that start or stop routines, so
    // take the dead states out of the list before letting them go.
    auto isDead = [](const auto& s) { return (s->stopped || s->finished) && !s->running; };
    if (std::none_of(states_.begin(), states_.end(), isDead)) return;  // most frames
    std::vector<std::unique_ptr<RoutineState>> dead;
    // The stable partition keeps the survivors in start order, which is the order in which the
    // phases wake them.
    auto it = std::stable_partition(states_.begin(), states_.end(), [&isDead](const auto& s) { return !isDead(s); });
    for (auto d = it; d != states_.end(); ++d) dead.push_back(std::move(*d));
    states_.erase(it, states_.end());
    dead.clear();
}

}  // namespace engine
