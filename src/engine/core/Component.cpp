#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

// A copy keeps the field values but none of the engine's book-keeping: it
// belongs to no object yet and has not been created, enabled or started.
Component::Component(const Component& other) : EngineObject(other), enabled(other.enabled) {}

Component::~Component() {
    // Normally taken off when destroyed; this covers components freed with a scene root.
    if (listedIn_) listedIn_->ForgetUpdater(*this);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner_ && created_ && Engine::HasCurrent()) Engine::Current().RefreshEnabledState(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyRequested_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) return {};
    return Engine::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) Engine::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() { Engine::Current().Routines().StopAllOf(this); }

}  // namespace engine
