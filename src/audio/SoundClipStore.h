#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Synthesised sound samples, kept once made, and a background thread that
// makes the clips asked for ahead of their first use.
//
// Samples() never hands out a half-made clip: one the background thread is
// making is waited for, one it has not started yet is taken off its list and
// made on the caller's thread. The thread ends when its list is empty and
// starts again with the next Prefetch(); the destructor lets it finish the
// clip in hand and drops the rest.
//
// A process forked while the thread works carries on without it: the child
// makes any unfinished clip itself when it asks for it.
class SoundClipStore {
public:
    using Samples16 = std::vector<int16_t>;
    // Makes one clip; called on the caller's or the background thread, so it
    // must not touch anything but its arguments and constant data.
    using Maker = std::function<Samples16(const std::string& name, float pitch)>;

    explicit SoundClipStore(Maker maker);
    ~SoundClipStore();
    SoundClipStore(const SoundClipStore&) = delete;
    SoundClipStore& operator=(const SoundClipStore&) = delete;

    // The clip's samples, made now unless they are made already.
    Samples16 Samples(const std::string& name, float pitch = 1.0f);
    // Queues the clips (at pitch 1) that are neither made nor queued for the
    // background thread. Returns at once.
    void Prefetch(const std::vector<std::string>& names);
    bool IsMade(const std::string& name, float pitch = 1.0f) const;
    // Bytes of samples kept.
    size_t Bytes() const;

private:
    using Key = std::pair<std::string, float>;
    void Work();
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();

    Maker maker_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<Key, Samples16> made_;
    std::deque<Key> queue_;
    std::set<Key> making_;
    // Owned, except in a forked child, where the thread it stood for does not
    // exist and the handle is left alone.
    std::thread* worker_ = nullptr;
    bool running_ = false;
    bool stop_ = false;
};
