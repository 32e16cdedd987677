#pragma once
#include <optional>

#include "engine/core/Component.h"

// The start of a run whose first scene is not the loading screen (a level or
// a map started from the command line). Made by BuildPersistentManagers after
// the persistent managers, so its creation hook runs after theirs and before
// any component of the scene: it has the progress store read its files at
// once (legacy keys and trial upgrades included, as the normal load does),
// then applies what the command line asked for, and removes itself.
//
// What the command line asks for:
//  eventLevelNo  a level of the event table started with --level: the
//                event's next level number is set to it, as it is when a
//                player reaches that level, because the event kitchen grows
//                with that number.
class CommandLineStart : public engine::Component {
    ENGINE_COMPONENT(CommandLineStart)
public:
    static std::optional<int> eventLevelNo;

    void OnCreated() override;

    static void ResetForTests() { eventLevelNo.reset(); }
};
