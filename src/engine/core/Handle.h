#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>

namespace engine {

// A slot index plus the generation the slot had when the handle was taken.
// Index 0 is never used, so a default handle is empty.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const HandleId&) const = default;
};

class EngineObject;

// Process-wide table of live engine objects (scene objects and components).
// A slot's generation grows every time its object dies, so old handles read
// as empty instead of pointing at whatever reuses the slot.
class HandleTable {
public:
    static HandleId Allocate(EngineObject* object);
    // Takes a slot whose object will be bound later (used while copying trees).
    static HandleId Reserve();
    static void Bind(HandleId id, EngineObject* object);
    static void Release(HandleId id);
    static EngineObject* Resolve(HandleId id);
    static std::size_t LiveCount();
};

// While a tree is copied, handles to objects inside the original tree are
// rewritten to the matching copies. Copy constructors of Ref consult the
// active map; the map is set up by Instantiate only.
class HandleRemap {
public:
    using Map = std::unordered_map<uint32_t, HandleId>;  // original index -> copy
    explicit HandleRemap(const Map* map);
    ~HandleRemap();
    HandleRemap(const HandleRemap&) = delete;
    HandleRemap& operator=(const HandleRemap&) = delete;
    // The copy's handle for an original handle, or the original when it is outside the copied tree.
    static HandleId Apply(HandleId original);
    static const Map* Active();

private:
    const Map* previous_;
};

// Base of everything the engine owns and others refer to by handle.
class EngineObject {
public:
    EngineObject();
    // A copy gets its own handle; during Instantiate it takes the slot reserved for it.
    EngineObject(const EngineObject& other);
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    HandleId Handle() const { return handle_; }

private:
    HandleId handle_;
};

// A weak reference that never dangles: it reads as null once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : id_(object ? static_cast<const EngineObject*>(object)->Handle() : HandleId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : id_(HandleRemap::Apply(other.Id())) {}
    Ref(const Ref& other) : id_(HandleRemap::Apply(other.id_)) {}
    Ref& operator=(const Ref& other) {
        id_ = HandleRemap::Apply(other.id_);
        return *this;
    }
    Ref& operator=(const T* object) {
        id_ = object ? static_cast<const EngineObject*>(object)->Handle() : HandleId{};
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        id_ = {};
        return *this;
    }

    T* Get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* object) const { return Get() == object; }
    HandleId Id() const { return id_; }

    // A handle to a subclass, or empty when the object is not of that class.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        if (auto* typed = dynamic_cast<U*>(Get())) result = typed;
        return result;
    }

private:
    HandleId id_;
};

}  // namespace engine
