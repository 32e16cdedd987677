#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The out-of-lives popup panel: the time to the next life, a button that
// watches a rewarded ad for one life and a button that refills every life
// for 50 gems. The popup itself (opening, closing, backdrop) belongs to the
// screen that shows it (the map, a level); this panel asks it to close. A
// popup that no screen manages (on a menu) is set in `ownPopUp` and closes
// itself as well.
//
// Hooks:
//  OnFirstRun   subscribes GiveFreeLives to giveRewrd; shows the free-life
//               button only when a rewarded ad is ready, else hides it and
//               widens the refill button to full width.
//  OnUpdate     copies the lives manager's countdown into its text and
//               shows the refill price in the "not enough" red while the
//               gems fall short.
//  OnDestroyed  unsubscribes GiveFreeLives.
class CurveMover;
class LivesUserInterface : public engine::Component {
    ENGINE_COMPONENT(LivesUserInterface)
public:
    engine::Ref<engine::Text> timeToRecoverNextEnergy;
    // Watch an ad for one life.
    engine::Ref<engine::SceneObject> freeOfCostLivesButtonn;
    // Refill every life for gems.
    engine::Ref<engine::SceneObject> purchaseLiveButton;
    // The refill's price: red while the gems fall short of it.
    engine::Ref<engine::Text> refillPriceText;
    // A popup of its own, closed with the panel; empty when a screen owns it.
    engine::Ref<engine::SceneObject> ownPopUp;
    // A heart that flies from the panel to the lives counter when lives are
    // given (an ad's life, a refill); empty where no counter shows.
    engine::Ref<CurveMover> lifeFlight;

    void OnFirstRun() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // Button: asks for a rewarded ad that pays one life.
    void RewardPlusFreeLuves();
    // giveRewrd handler: one life, only for a GiveFreeEnergy payout that no
    // other handler has granted yet; then the popup closes.
    void GiveFreeLives();
    // Button: with 50 gems or more, takes 50 and sets 5 lives, then closes
    // the popup; with fewer, opens the shop on its gem page (a "coming soon"
    // toast on the panel while there is no shop).
    void RecoveryAllLives();
    // Closes the popup wherever it is open.
    void DismissLivesPopUp();
    // Sends the heart on its way to the counter (nothing without one).
    void FlyLife();

    // What a display shows for the manager's text: "Full" in the current
    // language, countdowns as they are.
    static std::string DisplayText(const std::string& managerText);
    // The popup motion of the game, in real time: it grows from nothing in
    // 0.5 s (OutBack) with a click; closing shrinks it away in 0.5 s (InBack)
    // and then hides it. `popUp` is the backdrop; its child "Panel" moves.
    static void ShowPopUp(engine::SceneObject* popUp);
    static void HidePopUp(engine::SceneObject* popUp);

private:
    bool priceColourKnown_ = false;
    engine::Color priceColour_;
};
