/*
 * Keeps an ordered list of the boosters that are on, in step with the shared booster state, and
 * redraws the icon slots from it. The first run fills the list from boosters already flagged
 * active; later presses append to it or erase from it. Both paths redraw the slots before
 * refreshing the buttons. Buying stock leaves the list alone.
 */
#include "level/TableGameBoosterUserInterFaceController.h"

#include <algorithm>

#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GamingInterfaceController.h"

using GBC = GameBoosterController;
using GCC = GameConstentController;

void TableGameBoosterUserInterFaceController::OnFirstRun() { ActivateBoosters(); }

void TableGameBoosterUserInterFaceController::ActivateBoosters() {
    for (int index : {GBC::kComboExtender, GBC::kNoBurn, GBC::kAutoServe, GBC::kDoubleCoins, GBC::kInstantCook}) {
        // An active flag here means the booster was chosen before the level, and the second
        // activation is what settles its payment. Inactive ones must be skipped, or they would be
        // switched on.
        if (!GBC::IsActive(index)) continue;
        GBC::Activate(index);
        shown_.push_back(index);
    }
    ShowIcons();
    UpdateBoosterCondition();
}

void TableGameBoosterUserInterFaceController::InitiatetheBooster(int boostNo) {
    if (boostNo < 0 || boostNo >= GBC::kBoosterCount) {
        GameBoosterUserInterFaceController::InitiatetheBooster(boostNo);  // logs the unknown index
        return;
    }
    boosterAmount = boostNo;
    // An active booster may have used up its last unit, so zero stock alone must not block
    // switching it off.
    if (GBC::Stock(boostNo) >= 1 || GBC::IsActive(boostNo)) {
        if (GBC::IsLocked(boostNo)) {
            ShowBoostIsLock();
            return;
        }
        if (GBC::IsActive(boostNo)) {
            // Switching off is for a stopped game only; pressing a booster
            // that is already on while play runs would charge again for nothing.
            if (!GCC::gamePaused) return;
            GBC::Deactivate(boostNo);
            // Erasing closes the gap: with 0, 2, 4 shown, removing 2 leaves 0, 4 and the last icon
            // moves one slot left.
            shown_.erase(std::remove(shown_.begin(), shown_.end(), boostNo), shown_.end());
        } else {
            GBC::Activate(boostNo);
            shown_.push_back(boostNo);
        }
        ShowIcons();
        UpdateBoosterCondition();
        return;
    }
    if (GBC::IsLocked(boostNo))
        ShowBoostIsLock();
    else
        DisplayNoBoosterAvailablPpUp();
}

void TableGameBoosterUserInterFaceController::BoosterPurchaseKa() {
    if (!BuyThreeForGems()) {
        if (GamingInterfaceController::instance) GamingInterfaceController::instance->ShowGemsOffer();
        return;
    }
    ChangeValaueOfBooster();
    DismissPurchaseBoostDialogue();
}

void TableGameBoosterUserInterFaceController::UpdateBoostStatusAndBoostInteractability() {
    UpdateBoosterCondition();
    for (int index : {GBC::kComboExtender, GBC::kNoBurn, GBC::kAutoServe, GBC::kDoubleCoins, GBC::kInstantCook})
        if (engine::Button* button = ButtonOf(index); button && GBC::IsActive(index)) button->interactable = false;
}

void TableGameBoosterUserInterFaceController::ShowIcons() {
    for (size_t slot = 0; slot < boostActivateObjects.size(); ++slot) {
        // With two boosters on, slots 0 and 1 show and later ones hide.
        const bool used = slot < shown_.size();
        if (used && slot < boostActivateIcons.size() && boostActivateIcons[slot]) {
            const size_t picture = static_cast<size_t>(shown_[slot]);
            if (picture < purchaseBoosterPng.size()) boostActivateIcons[slot]->SetSprite(purchaseBoosterPng[picture]);
        }
        if (boostActivateObjects[slot]) boostActivateObjects[slot]->SetActive(used);
    }
}
