#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "persistence/GameProgressSavor.h"

// Small steps the daily screens share.
namespace daily {

// A grant and its claim mark go to the disk in one save, in the frame they were made.
inline void SaveProgressNow() {
    if (GameProgressSavor::instance) GameProgressSavor::instance->SaveDataLocalAndCloud();
}

inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace daily
