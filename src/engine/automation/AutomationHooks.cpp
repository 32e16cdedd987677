/*
 * Drops the six process-wide callables, along with whatever their captures held, until they are
 * assigned again.
 */
#include "engine/automation/AutomationHooks.h"

namespace engine {

void AutomationHooks::Reset() {
    setProgressInt = nullptr;
    setProgressFloat = nullptr;
    setProgressString = nullptr;
    describeStart = nullptr;
    applyStart = nullptr;
    currentLevel = nullptr;
}

}  // namespace engine
