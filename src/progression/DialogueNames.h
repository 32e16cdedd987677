#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

// The kinds of popup the map's start-up queue opens.
enum class DialogueNames : int32_t {
    DailyIncentive = 0,
    ChefOffer = 1,
    LevelPopUp = 2,
    NoAdsPopUp = 3,
    PannySavor = 4,
};

const char* DialogueName(DialogueNames name);

// One entry of the queue: the popup's object (empty while that popup does
// not exist yet: the entry is then skipped with one log line) and its kind.
struct PopUpData {
    engine::Ref<engine::SceneObject> popUp;
    DialogueNames popUpName = DialogueNames::LevelPopUp;
};
