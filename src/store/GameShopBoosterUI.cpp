/*
 * Switches each booster card between its locked and unlocked look by comparing the player's
 * progress with the card's unlock level, and answers a tap on a locked card with a toast. The card
 * index ties everything together: levels, messages, buttons and lock objects share one order.
 * Refresh fills the messages that ShowLockToastMessage reads, so it has to run first.
 */
#include "store/GameShopBoosterUI.h"

#include <algorithm>

#include "feedback/ToastManager.h"
#include "economy/GameBusinessModel.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "model/GameKeys.h"
#include "motion/PopUpMotion.h"

const std::array<int, GameShopBoosterUI::kCards>& GameShopBoosterUI::UnlockLevels() {
    static const std::array<int, kCards> levels{
        GameKeys::autoServeBoostUnlockLevel,  GameKeys::comboExtenderBoostUnlockLevel,
        GameKeys::instantBoostCookUnlockLevel, GameKeys::noBurnBoostUnlockLevel,
        GameKeys::doubleCoinBoostUnlockLevel, GameKeys::levelToUnlockCandiSweet,
        GameKeys::levelToUnlockCake};
    return levels;
}

const std::array<std::string, GameShopBoosterUI::kCards>& GameShopBoosterUI::LockMessages() {
    // The candy card unlocks at level 14 and the cake card at 13, so each
    // message names its own card's level.
    static const std::array<std::string, kCards> messages{
        "You must complete level 26 of burger shop.",   "You must complete level 18 of burger shop.",
        "You must complete level 12 of burger shop.",   "You must complete level 10 of Breakfast Restaurent",
        "You must complete level 23 of burger shop.",   "You must complete level 14 of Breakfast shop.",
        "You must complete level 13 of Breakfast shop."};
    return messages;
}

void GameShopBoosterUI::Refresh() {
    const int progress = GameBusinessModel::IntroLevelMap1();
    for (int i = 0; i < kCards; ++i) {
        // Reaching the level itself is enough: a card with unlock level 14 opens at progress 14
        // and is still locked at 13.
        unlocked_[i] = progress >= UnlockLevels()[i];
        if (lockDataOfBooster[i]) lockDataOfBooster[i]->SetActive(!unlocked_[i]);
        if (unlockDataOfBooster[i]) unlockDataOfBooster[i]->SetActive(unlocked_[i]);
        if (engine::Button* button = boosterButton[i].Get()) {
            // The buy button lies beneath the "Locked" one: while locked it
            // is switched off, not only greyed, so no tap reaches it.
            button->interactable = unlocked_[i];
            button->Owner()->SetActive(unlocked_[i]);
            const std::string& sprite = unlocked_[i] ? boosterUnlockButton : boosterLockButton;
            // An empty sprite name keeps the picture the button already has.
            if (auto* image = button->Owner()->GetComponent<engine::Image>(); image && !sprite.empty())
                image->SetSprite(sprite);
        }
        BoosterLockDetails[i] = LockMessages()[i];
    }
}

void GameShopBoosterUI::ShowLockToastMessage(int bootNo) {
    // An index outside the cards or an unset shop shows nothing, which also keeps the array reads
    // here and in PlaceByCard in range.
    if (bootNo < 0 || bootNo >= kCards || !shop) return;
    engine::SceneObject* toast = ToastManager::Show(*shop, engine::Localisation::Translate(BoosterLockDetails[bootNo]));
    if (toast) PlaceByCard(*toast, bootNo);
}

void GameShopBoosterUI::PlaceByCard(engine::SceneObject& toast, int card) const {
    const engine::SceneObject* locked = lockDataOfBooster[card].Get();
    const engine::SceneObject* parent = toast.Parent();
    if (!locked || !parent) return;
    // Over the tapped card, held inside its parent's width.
    toast.SetWorldPosition(locked->WorldPosition());
    // Half the spare width is the furthest the toast may move to either side. A parent 1920 wide
    // and a toast 600 wide give 660, so a local x of 800 becomes 660. With no spare width the
    // position is left alone, since std::clamp needs a lower bound no greater than the upper.
    const float room = (parent->size.x - toast.size.x) / 2.0f;
    if (room > 0.0f) toast.localPosition.x = std::clamp(toast.localPosition.x, -room, room);
}

void GameShopBoosterUI::DismissLockToastMessage() {
    if (BoosterUnlockDetails) PopUpMotion::Close(BoosterUnlockDetails.Get(), PopUpMotion::Options{}.WithParent());
}
