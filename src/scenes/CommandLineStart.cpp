/*
 * When created, makes the progress store read its files, applies the requested event level if the
 * store has loaded, then clears the request and destroys its own object.
 */
#include "scenes/CommandLineStart.h"

#include <string>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "persistence/GameProgressSavor.h"

std::optional<int> CommandLineStart::eventLevelNo;

void CommandLineStart::OnCreated() {
    // Has to come first: the level is set only when the store reports itself loaded.
    if (GameProgressSavor::instance) GameProgressSavor::instance->ReadSaveFilesNow();
    if (eventLevelNo && GameProgressSavor::instance && GameProgressSavor::instance->Loaded()) {
        if (GameBusinessModel::EventLevelNo() != *eventLevelNo)
            engine::Log::Write("The event's next level is set to " + std::to_string(*eventLevelNo) +
                               " for the level started from the command line (it was " +
                               std::to_string(GameBusinessModel::EventLevelNo()) + ")");
        GameBusinessModel::EventLevelNo(*eventLevelNo);
    }
    // Once per run: a later first-scene build finds the store made.
    eventLevelNo.reset();
    // Destroys the whole owner, so nothing that must last may share this object.
    if (engine::Engine::HasCurrent() && Owner()) engine::Engine::Current().Destroy(Owner());
}
