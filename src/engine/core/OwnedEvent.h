#pragma once
#include <array>
#include <mutex>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A plain owner token for subscribers that are not engine components: while
// the object lives its subscriptions run; once it is gone they never run
// again. A copy is a new owner with its own token.
class EventOwner {
public:
    EventOwner() : alive_(std::make_shared<char>(0)) {}
    EventOwner(const EventOwner&) : alive_(std::make_shared<char>(0)) {}
    EventOwner& operator=(const EventOwner&) { return *this; }
    std::weak_ptr<const void> OwnerToken() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

// An event: an ordered list of handlers, each an operation bound to its
// owning object. The list is never changed in place: subscribing and
// unsubscribing copy it, edit the copy and swap it in under a short lock, so
// they are safe from any thread; a raise takes the current list once (under
// the same lock) and runs it on the calling thread without holding the lock,
// so handlers may subscribe and unsubscribe while it runs. A handler whose owner is gone
// (a destroyed component, or a EventOwner that was freed) is skipped and
// pruned, so nothing ever runs against a dead object.
//
// The Tag only makes each event a type of its own.
template <class Tag>
class OwnedEvent {
public:
    OwnedEvent() = default;
    OwnedEvent(const OwnedEvent&) = delete;
    OwnedEvent& operator=(const OwnedEvent&) = delete;

    // Adds `operation` of `object` at the end of the list. The object is an
    // engine component (tracked by handle) or derives from EventOwner.
    // The same handler added twice runs twice.
    template <class T>
    void Subscribe(T* object, void (T::*operation)()) {
        if (!object || !operation) return;
        Entry entry = MakeEntry(object, operation);
        Update([&](List& list) {
            list.push_back(entry);
            return true;
        });
    }

    // Removes the most recent subscription of the same operation on the same
    // object; does nothing when there is none.
    template <class T>
    void Unsubscribe(T* object, void (T::*operation)()) {
        if (!object || !operation) return;
        Entry probe = MakeEntry(object, operation);
        Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->SameHandler(probe)) {
                    list.erase(std::next(it).base());
                    return true;
                }
            }
            return false;
        });
    }

    // Runs every handler in subscription order; all have run when it returns.
    // Handlers added during the raise run from the next raise on.
    void Raise() {
        std::shared_ptr<const List> snapshot = Snapshot();
        if (!snapshot) return;
        bool sawDead = false;
        for (const Entry& entry : *snapshot) {
            if (!entry.OwnerAlive()) {
                sawDead = true;
                continue;
            }
            entry.invoke(entry.object, entry.method);
        }
        if (sawDead) PruneDead();
    }

    // Number of subscriptions whose owner still lives.
    size_t SubscriberCount() const {
        std::shared_ptr<const List> snapshot = Snapshot();
        size_t count = 0;
        if (snapshot)
            for (const Entry& entry : *snapshot) count += entry.OwnerAlive() ? 1 : 0;
        return count;
    }

    // Drops every subscription (fresh process state for tests).
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        list_.reset();
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Entry {
        // A plain handle, not a Ref: copying the list must never be remapped
        // by a tree copy that happens to be running.
        HandleId component;                // set for component owners
        std::weak_ptr<const void> token;           // set for EventOwner owners
        bool ownedByComponent = false;
        void* object = nullptr;
        const std::type_info* methodType = nullptr;
        MethodBytes method{};
        void (*invoke)(void*, const MethodBytes&) = nullptr;

        bool OwnerAlive() const {
            if (ownedByComponent) {
                auto* c = static_cast<Component*>(HandleTable::Resolve(component));
                return c != nullptr && !c->IsDestroyed();
            }
            return !token.expired();
        }
        bool SameHandler(const Entry& other) const {
            return object == other.object && *methodType == *other.methodType && method == other.method;
        }
    };
    using List = std::vector<Entry>;

    template <class T>
    static void InvokeMethod(void* object, const MethodBytes& bytes) {
        void (T::*operation)() = nullptr;
        std::memcpy(&operation, bytes.data(), sizeof(operation));
        (static_cast<T*>(object)->*operation)();
    }

    template <class T>
    static Entry MakeEntry(T* object, void (T::*operation)()) {
        static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<EventOwner, T>,
                      "an event handler's object must be a component or an EventOwner");
        static_assert(sizeof(operation) <= sizeof(MethodBytes), "member pointer too large");
        Entry entry;
        if constexpr (std::is_base_of_v<Component, T>) {
            entry.ownedByComponent = true;
            entry.component = static_cast<const Component*>(object)->Handle();
        } else {
            entry.token = static_cast<const EventOwner*>(object)->OwnerToken();
        }
        entry.object = object;
        entry.methodType = &typeid(operation);
        std::memcpy(entry.method.data(), &operation, sizeof(operation));
        entry.invoke = &InvokeMethod<T>;
        return entry;
    }

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return list_;
    }

    // Copy, edit, swap in. Only the list pointer is guarded; the lists
    // themselves are never written once published.
    template <class Edit>
    void Update(Edit edit) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        if (!edit(*next)) return;
        list_ = std::move(next);
    }

    void PruneDead() {
        Update([](List& list) {
            size_t before = list.size();
            std::erase_if(list, [](const Entry& e) { return !e.OwnerAlive(); });
            return list.size() != before;
        });
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
};

}  // namespace engine
