/*
 * Keeps the process-wide slot table that turns handles back into object pointers. An EngineObject
 * takes a slot when constructed and gives it up when destroyed, and the generation stored beside
 * the pointer exposes handles from an earlier use of the slot. For a tree copy, slots are reserved
 * beforehand and listed in a map that a HandleRemap makes active; the copy constructor then binds
 * each new object to its reserved slot. The active map is per thread, while the table is shared by
 * the whole process.
 */
#include "engine/core/Handle.h"

#include <vector>

namespace engine {

namespace {
struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 1;
    bool inUse = false;
};

// A function-local static is built on first use, so objects constructed during static
// initialisation in other source files already find the table ready.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never handed out
    return slots;
}

std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> freeList;
    return freeList;
}

std::size_t& LiveObjects() {
    static std::size_t count = 0;
    return count;
}

thread_local const HandleRemap::Map* activeRemap = nullptr;
}  // namespace

HandleId HandleTable::Reserve() {
    auto& slots = Slots();
    auto& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].inUse = true;
    // A reserved slot resolves to null until Bind fills it, and the copy constructor relies on
    // that to see that the slot is still free.
    slots[index].object = nullptr;
    return {index, slots[index].generation};
}

HandleId HandleTable::Allocate(EngineObject* object) {
    const HandleId id = Reserve();
    Bind(id, object);
    return id;
}

void HandleTable::Bind(HandleId id, EngineObject* object) {
    auto& slot = Slots()[id.index];
    if (slot.generation != id.generation) return;
    // Only the step from empty to filled counts, so binding again does not count an object twice
    // and a merely reserved slot is not counted as live.
    if (slot.object == nullptr && object != nullptr) ++LiveObjects();
    slot.object = object;
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return;
    auto& slot = slots[id.index];
    // A stale or repeated release must stop here; otherwise the index would enter the free list
    // twice and two objects would share one slot.
    if (slot.generation != id.generation || !slot.inUse) return;
    if (slot.object != nullptr) --LiveObjects();
    slot.object = nullptr;
    slot.inUse = false;
    // After slot 5 is released at generation 1 it moves to 2, so an old handle {5, 1} stays null
    // even when a new object receives {5, 2}.
    ++slot.generation;
    FreeList().push_back(id.index);
}

EngineObject* HandleTable::Resolve(HandleId id) {
    if (id.index == 0) return nullptr;
    const auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const auto& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t HandleTable::LiveCount() { return LiveObjects(); }

// Saving the previous map lets remaps nest, provided that they are destroyed in the reverse order
// of their creation.
HandleRemap::HandleRemap(const Map* map) : previous_(activeRemap) { activeRemap = map; }
HandleRemap::~HandleRemap() { activeRemap = previous_; }

HandleId HandleRemap::Apply(HandleId original) {
    if (activeRemap == nullptr || original.index == 0) return original;
    auto it = activeRemap->find(original.index);
    if (it == activeRemap->end()) return original;
    // Only a handle that still names the original object is remapped.
    if (HandleTable::Resolve(original) == nullptr) return original;
    return it->second;
}

const HandleRemap::Map* HandleRemap::Active() { return activeRemap; }

EngineObject::EngineObject() : handle_(HandleTable::Allocate(this)) {}

EngineObject::EngineObject(const EngineObject& other) {
    const HandleId mapped = HandleRemap::Apply(other.handle_);
    // The reserved slot goes to the first copy made of an original. A second copy under the same
    // map finds the slot taken and allocates its own, as does a copy of an object outside the map.
    if (mapped != other.handle_ && HandleTable::Resolve(mapped) == nullptr) {
        handle_ = mapped;
        HandleTable::Bind(handle_, this);
    } else {
        handle_ = HandleTable::Allocate(this);
    }
}

EngineObject::~EngineObject() { HandleTable::Release(handle_); }

}  // namespace engine

