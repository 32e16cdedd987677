#include "engine/platform/BackgroundWriter.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/platform/Log.h"

namespace engine {

using SteadyClock = std::chrono::steady_clock;

struct WriterState {
    std::mutex mutex;
    std::condition_variable wake;  // to the writer thread
    std::condition_variable done;  // to those waiting for it
    std::string what;
    BackgroundWriter::Job pending;
    unsigned long long submitted = 0;       // jobs handed over
    unsigned long long pendingNumber = 0;   // which of them is waiting
    unsigned long long triedUpTo = 0;       // the newest job tried so far
    unsigned long long attempts = 0;
    bool inFlight = false;
    bool running = false;
    bool stopping = false;
    // A flush asked for the job waiting for its retry to be tried now.
    bool retryNow = false;
    int failures = 0;
    std::string failure;
    SteadyClock::time_point retryAt{};
    double retryScale = 1.0;
};

namespace {

// A writer thread with nothing to do for this long ends. A minute, so that a
// thread started ahead of a store's first save (Start) is still there when
// that save comes, and one between saves a quarter of a minute apart never
// ends and starts again.
constexpr auto kIdleEnd = std::chrono::seconds(60);

std::atomic<int> failingWriters{0};

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<WriterState>> states;
};

Registry& Writers() {
    static Registry* registry = new Registry;  // never destroyed: writers may outlive static destruction order
    return *registry;
}

// A fork copies the memory of every writer but none of their threads: the
// child's writers must not wait for threads that do not exist there.
void BeforeFork() {
    Registry& r = Writers();
    r.mutex.lock();
    for (const auto& s : r.states) s->mutex.lock();
}
void AfterForkInParent() {
    Registry& r = Writers();
    for (const auto& s : r.states) s->mutex.unlock();
    r.mutex.unlock();
}
void AfterForkInChild() {
    Registry& r = Writers();
    for (const auto& s : r.states) {
        s->running = false;
        s->inFlight = false;
        s->retryNow = false;
        s->mutex.unlock();
    }
    r.mutex.unlock();
}

void Register(const std::shared_ptr<WriterState>& state) {
    static std::once_flag forkHandlers;
    std::call_once(forkHandlers, [] { pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); });
    Registry& r = Writers();
    std::lock_guard lock(r.mutex);
    r.states.push_back(state);
}

void Unregister(const std::shared_ptr<WriterState>& state) {
    Registry& r = Writers();
    std::lock_guard lock(r.mutex);
    r.states.erase(std::remove(r.states.begin(), r.states.end(), state), r.states.end());
}

void Serve(std::shared_ptr<WriterState> s) {
    // A batch thread never preempts the thread that wakes it: handing a save
    // over does not cost the frame a switch to the writer.
    sched_param batch{};
    batch.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    std::unique_lock lock(s->mutex);
    for (;;) {
        if (s->stopping && (!s->pending || s->failures > 0)) break;
        if (!s->pending) {
            if (!s->wake.wait_for(lock, kIdleEnd, [&] { return s->pending || s->stopping; })) break;
            continue;
        }
        if (s->failures > 0 && !s->retryNow && !s->stopping && SteadyClock::now() < s->retryAt) {
            s->wake.wait_until(lock, s->retryAt, [&] { return s->retryNow || s->stopping; });
            continue;
        }
        s->retryNow = false;
        BackgroundWriter::Job job = std::move(s->pending);
        s->pending = nullptr;
        const unsigned long long number = s->pendingNumber;
        s->inFlight = true;
        lock.unlock();
        std::string cause;
        try {
            cause = job();
        } catch (const std::exception& e) {
            cause = e.what();
        }
        // A written job lets go of what it holds (a save's buffers go back
        // to their pool) before anyone hears that it is done.
        if (cause.empty()) job = nullptr;
        lock.lock();
        s->inFlight = false;
        ++s->attempts;
        s->triedUpTo = std::max(s->triedUpTo, number);
        std::string line;
        if (cause.empty()) {
            if (s->failures > 0) {
                line = s->what + " saved again after " + std::to_string(s->failures) + " failed tries";
                failingWriters.fetch_sub(1);
            }
            s->failures = 0;
            s->failure.clear();
        } else {
            if (s->failures == 0) {
                line = s->what + " cannot be saved: " + cause +
                       " (trying again in 1 s, then less and less often, up to once a minute)";
                failingWriters.fetch_add(1);
            }
            ++s->failures;
            s->failure = cause;
            const double delay = BackgroundWriter::RetryDelay(s->failures) * s->retryScale;
            s->retryAt = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                  std::chrono::duration<double>(delay));
            // The failed data is written again unless newer data came meanwhile.
            if (!s->pending) {
                s->pending = std::move(job);
                s->pendingNumber = number;
            }
        }
        s->done.notify_all();
        if (!line.empty()) {
            lock.unlock();
            Log::Write(line);
            lock.lock();
        }
    }
    s->running = false;
    s->done.notify_all();
}

// Called with the state's mutex held.
void EnsureThread(const std::shared_ptr<WriterState>& s) {
    if (s->running) return;
    s->running = true;
    try {
        std::thread(Serve, s).detach();
    } catch (const std::system_error& e) {
        s->running = false;
        Log::Write(s->what + ": no writer thread (" + e.what() + ")");
    }
}

bool FlushState(const std::shared_ptr<WriterState>& state) {
    WriterState& s = *state;
    std::unique_lock lock(s.mutex);
    if (!s.pending && !s.inFlight) return s.failure.empty();
    const unsigned long long start = s.attempts;
    const unsigned long long target = s.submitted;
    s.retryNow = true;
    EnsureThread(state);
    s.wake.notify_all();
    s.done.wait(lock, [&] {
        if (!s.running) return true;
        if (s.inFlight) return false;
        return !s.pending || (s.attempts > start && s.triedUpTo >= target);
    });
    return s.failure.empty() && !s.pending;
}

}  // namespace

BackgroundWriter::BackgroundWriter(std::string what) : state_(std::make_shared<WriterState>()) {
    state_->what = std::move(what);
    Register(state_);
}

BackgroundWriter::~BackgroundWriter() {
    Flush();
    {
        std::unique_lock lock(state_->mutex);
        state_->stopping = true;
        state_->wake.notify_all();
        state_->done.wait(lock, [&] { return !state_->running; });
        if (state_->failures > 0) failingWriters.fetch_sub(1);
        state_->failures = 0;
    }
    Unregister(state_);
}

void BackgroundWriter::Submit(Job job) {
    WriterState& s = *state_;
    std::unique_lock lock(s.mutex);
    s.pending = std::move(job);
    s.pendingNumber = ++s.submitted;
    EnsureThread(state_);
    if (s.running) {
        // Woken after the lock is let go, so the writer does not wake only to wait for it.
        lock.unlock();
        s.wake.notify_all();
        return;
    }
    {
        // No thread could be started: write here rather than lose the data.
        Job now = std::move(s.pending);
        s.pending = nullptr;
        lock.unlock();
        const std::string cause = now();
        lock.lock();
        s.failure = cause;
    }
}

void BackgroundWriter::Start() {
    std::lock_guard lock(state_->mutex);
    EnsureThread(state_);
}

bool BackgroundWriter::Flush() { return FlushState(state_); }

bool BackgroundWriter::Busy() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<bool>(state_->pending) || state_->inFlight;
}

std::string BackgroundWriter::Failure() const {
    std::lock_guard lock(state_->mutex);
    return state_->failure;
}

int BackgroundWriter::FailuresInARow() const {
    std::lock_guard lock(state_->mutex);
    return state_->failures;
}

unsigned long long BackgroundWriter::Attempts() const {
    std::lock_guard lock(state_->mutex);
    return state_->attempts;
}

double BackgroundWriter::RetryDelay(int failuresInARow) {
    if (failuresInARow <= 0) return 0.0;
    double delay = 1.0;
    for (int i = 1; i < failuresInARow && delay < kLongestRetry; ++i) delay *= 2.0;
    return std::min(delay, kLongestRetry);
}

void BackgroundWriter::SetRetryScaleForTests(double scale) {
    std::lock_guard lock(state_->mutex);
    state_->retryScale = scale;
}

bool BackgroundWriter::FlushAll() {
    // Copied first: flushing waits, and writers stay free to come and go.
    std::vector<std::shared_ptr<WriterState>> alive;
    {
        Registry& r = Writers();
        std::lock_guard lock(r.mutex);
        alive = r.states;
    }
    bool ok = true;
    for (const auto& s : alive) ok = FlushState(s) && ok;
    return ok;
}

std::vector<std::string> BackgroundWriter::Failures() {
    std::vector<std::string> out;
    Registry& r = Writers();
    std::lock_guard lock(r.mutex);
    for (const auto& s : r.states) {
        std::lock_guard stateLock(s->mutex);
        if (!s->failure.empty()) out.push_back(s->what + ": " + s->failure);
    }
    return out;
}

bool BackgroundWriter::AnyFailing() { return failingWriters.load(std::memory_order_relaxed) > 0; }

int BackgroundWriter::FinishRun(int exitCode) {
    FlushAll();
    const std::vector<std::string> failures = Failures();
    for (const std::string& failure : failures) std::fprintf(stderr, "Not saved: %s\n", failure.c_str());
    std::fflush(stderr);
    return exitCode == 0 && !failures.empty() ? 1 : exitCode;
}

}  // namespace engine
