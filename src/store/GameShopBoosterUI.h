#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// The booster page's locks: seven cards (auto serve, combo extender, instant
// cook, no burn, double coins, candies, cake), each unlocked by the player's
// first-map progress; a locked card's button tells where it unlocks.
//
// Hooks:
//  OnFirstRun   locks every card, unlocks those whose level is reached and
//               fills the lock messages.
class GameShopBoosterUI : public engine::Component {
    ENGINE_COMPONENT(GameShopBoosterUI)
public:
    static constexpr int kCards = 7;
    std::array<engine::Ref<engine::SceneObject>, kCards> unlockDataOfBooster, lockDataOfBooster;
    std::array<engine::Ref<engine::Button>, kCards> boosterButton;
    std::string boosterUnlockButton, boosterLockButton;
    std::array<std::string, kCards> BoosterLockDetails;
    engine::Ref<engine::SceneObject> BoosterUnlockDetails;
    engine::Ref<engine::SceneObject> shop;

    // Card order's unlock levels on the first map.
    static const std::array<int, kCards>& UnlockLevels();
    // The lock message of each card, in card order. Each names the level its
    // own card unlocks at (candies at 14, cake at 13).
    static const std::array<std::string, kCards>& LockMessages();

    void Refresh();
    // The card's lock message as a toast over the card itself.
    void ShowLockToastMessage(int bootNo);
    void DismissLockToastMessage();
    bool IsUnlocked(int card) const { return card >= 0 && card < kCards && unlocked_[card]; }

    void OnFirstRun() override { Refresh(); }

private:
    void PlaceByCard(engine::SceneObject& toast, int card) const;
    std::array<bool, kCards> unlocked_{};
};
