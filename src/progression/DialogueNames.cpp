/*
 * Turns a popup kind into fixed text; a value outside the listed kinds, such as one cast from an
 * integer, gives "unknown".
 */
#include "progression/DialogueNames.h"

const char* DialogueName(DialogueNames name) {
    switch (name) {
        case DialogueNames::DailyIncentive: return "DailyIncentive";
        case DialogueNames::ChefOffer: return "ChefOffer";
        case DialogueNames::LevelPopUp: return "LevelPopUp";
        case DialogueNames::NoAdsPopUp: return "NoAdsPopUp";
        case DialogueNames::PannySavor: return "PannySavor";
    }
    return "unknown";
}
