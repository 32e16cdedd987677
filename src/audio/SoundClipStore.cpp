#include "audio/SoundClipStore.h"

#include <algorithm>

#include <pthread.h>

namespace {

// Every live store, so that a fork can take all their locks first.
std::mutex& RegistryMutex() {
    static std::mutex* mutex = new std::mutex;  // never destroyed: a fork may come at any time
    return *mutex;
}
std::set<SoundClipStore*>& Registry() {
    static auto* stores = new std::set<SoundClipStore*>;
    return *stores;
}

}  // namespace

SoundClipStore::SoundClipStore(Maker maker) : maker_(std::move(maker)) {
    static const bool forkHooks = [] {
        pthread_atfork(&SoundClipStore::BeforeFork, &SoundClipStore::AfterForkInParent,
                       &SoundClipStore::AfterForkInChild);
        return true;
    }();
    (void)forkHooks;
    std::lock_guard lock(RegistryMutex());
    Registry().insert(this);
}

SoundClipStore::~SoundClipStore() {
    {
        std::lock_guard lock(RegistryMutex());
        Registry().erase(this);
    }
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    if (worker_) {
        worker_->join();
        delete worker_;
    }
}

SoundClipStore::Samples16 SoundClipStore::Samples(const std::string& name, float pitch) {
    const Key key{name, pitch};
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return making_.count(key) == 0; });
    if (auto it = made_.find(key); it != made_.end()) return it->second;
    queue_.erase(std::remove(queue_.begin(), queue_.end(), key), queue_.end());
    making_.insert(key);
    lock.unlock();
    Samples16 samples = maker_(name, pitch);
    lock.lock();
    making_.erase(key);
    Samples16& kept = made_[key];
    kept = std::move(samples);
    changed_.notify_all();
    return kept;
}

void SoundClipStore::Prefetch(const std::vector<std::string>& names) {
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        if (stop_) return;
        for (const std::string& name : names) {
            const Key key{name, 1.0f};
            if (made_.count(key) || making_.count(key) || std::find(queue_.begin(), queue_.end(), key) != queue_.end())
                continue;
            queue_.push_back(key);
        }
        if (!queue_.empty() && !running_) start = running_ = true;
    }
    if (!start) return;
    // A thread that ran out of work earlier has ended; only its handle is left.
    if (worker_) {
        worker_->join();
        delete worker_;
    }
    worker_ = new std::thread([this] { Work(); });
}

bool SoundClipStore::IsMade(const std::string& name, float pitch) const {
    std::lock_guard lock(mutex_);
    return made_.count(Key{name, pitch}) != 0;
}

size_t SoundClipStore::Bytes() const {
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    for (const auto& [key, samples] : made_) bytes += samples.size() * sizeof(int16_t);
    return bytes;
}

void SoundClipStore::Work() {
    std::unique_lock lock(mutex_);
    while (!stop_ && !queue_.empty()) {
        const Key key = queue_.front();
        queue_.pop_front();
        making_.insert(key);
        lock.unlock();
        Samples16 samples = maker_(key.first, key.second);
        lock.lock();
        making_.erase(key);
        made_[key] = std::move(samples);
        changed_.notify_all();
    }
    running_ = false;
}

// The fork happens with every store locked, so no store is caught halfway
// through a change.
void SoundClipStore::BeforeFork() {
    RegistryMutex().lock();
    for (SoundClipStore* store : Registry()) store->mutex_.lock();
}

void SoundClipStore::AfterForkInParent() {
    for (SoundClipStore* store : Registry()) store->mutex_.unlock();
    RegistryMutex().unlock();
}

void SoundClipStore::AfterForkInChild() {
    // Only the thread that forked lives on. Whatever the background thread
    // was making is not made: the child makes it when it asks for it, and
    // the rest of the list waits for the next Prefetch.
    for (SoundClipStore* store : Registry()) {
        store->worker_ = nullptr;
        store->running_ = false;
        store->making_.clear();
        store->mutex_.unlock();
    }
    RegistryMutex().unlock();
}
