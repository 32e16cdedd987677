#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The out-of-lives popup panel: the time to the next life, a button that
// watches a rewarded ad for one life and a button that refills every life
// for 50 gems. The popup itself (opening, closing, backdrop) belongs to the
// screen that shows it; this panel only asks it to close.
//
// Hooks:
//  OnFirstRun   subscribes GiveFreeLives to giveRewrd; shows the free-life
//               button only when a rewarded ad is ready, else hides it and
//               widens the refill button to full width.
//  OnUpdate     copies the lives manager's countdown into its text.
//  OnDestroyed  unsubscribes GiveFreeLives.
class LivesUserInterface : public engine::Component {
    ENGINE_COMPONENT(LivesUserInterface)
public:
    engine::Ref<engine::Text> timeToRecoverNextEnergy;
    // Watch an ad for one life.
    engine::Ref<engine::SceneObject> freeOfCostLivesButtonn;
    // Refill every life for gems.
    engine::Ref<engine::SceneObject> purchaseLiveButton;

    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // Button: asks for a rewarded ad that pays one life.
    void RewardPlusFreeLuves();
    // giveRewrd handler: one life, only for a GiveFreeEnergy payout that no
    // other handler has granted yet; then the popup closes.
    void GiveFreeLives();
    // Button: with 50 gems or more, takes 50 and sets 5 lives, then closes
    // the popup; with fewer, opens the shop on its gem page.
    void RecoveryAllLives();
    // Closes the popup wherever it is open.
    void DismissLivesPopUp();
};
