#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "persistence/GameProgressSavor.h"

// Small steps the daily screens share.
namespace daily {

// For the kill tests: run between a grant and its mark (both only in memory
// yet), and right after the save that takes both to the disk was handed over.
inline void (*betweenGrantAndMarkForTests)() = nullptr;
inline void (*afterGrantSavedForTests)() = nullptr;

inline void GrantMadeMarkNext() {
    if (betweenGrantAndMarkForTests) betweenGrantAndMarkForTests();
}

// A grant and its claim mark go to the disk in one save, in the frame they were made.
inline void SaveGrantNow() {
    if (GameProgressSavor::instance) GameProgressSavor::instance->SaveDataLocalAndCloud();
    if (afterGrantSavedForTests) afterGrantSavedForTests();
}

inline void SaveProgressNow() {
    if (GameProgressSavor::instance) GameProgressSavor::instance->SaveDataLocalAndCloud();
}

inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace daily
