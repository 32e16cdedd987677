/*
 * Runs the out-of-lives popup, where the player waits for a life, watches an ad for one or pays
 * gems for a full stock. The ad button only requests the video; the life arrives later through the
 * reward event. Both ways of gaining lives change the stored stock first, then refresh the lives
 * manager, start the heart's flight and close the popups. Each frame the countdown is copied from
 * the manager and the price is coloured by what the player can afford.
 */
#include "energy/LivesUserInterface.h"

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/BoosterToast.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "motion/CurveMover.h"
#include "motion/PopUpMotion.h"

using GBM = GameBusinessModel;
using GCC = GameConstentController;

namespace {

// A price the player cannot pay.
const engine::Color kNotEnoughColour = engine::Color::FromHex("#E84855");

// The popup must not be null; both callers check that first.
engine::SceneObject* MovingPart(engine::SceneObject* popUp) {
    engine::SceneObject* panel = popUp->Find("Panel");
    return panel ? panel : popUp;
}

}  // namespace

void LivesUserInterface::OnFirstRun() {
    GameEventController::giveRewrd.Subscribe(this, &LivesUserInterface::GiveFreeLives);
    // Ad readiness is read only here, so an ad that becomes ready later does not bring the button
    // back.
    if (AdsManager::Instance().IsAdmobRewardedReady(AdsType::admobAds)) {
        if (freeOfCostLivesButtonn) freeOfCostLivesButtonn->SetActive(true);
    } else {
        if (freeOfCostLivesButtonn) freeOfCostLivesButtonn->SetActive(false);
        // Alone on its row, the refill button takes the full width.
        if (purchaseLiveButton) purchaseLiveButton->localScale.x = 1.0f;
    }
}

void LivesUserInterface::OnUpdate() {
    if (timeToRecoverNextEnergy && GameLivesController::instance)
        timeToRecoverNextEnergy->text = DisplayText(GameLivesController::instance->timerOfEnergyFill);
    if (engine::Text* price = refillPriceText.Get()) {
        // The normal colour is saved before the first repaint. Saving it on a later frame could
        // record the warning colour as the normal one.
        if (!priceColourKnown_) {
            priceColour_ = price->color;
            priceColourKnown_ = true;
        }
        const bool short_ = GBM::HardCurrencyGems() < GameLivesController::refillGemPrice;
        price->color = short_ ? kNotEnoughColour : priceColour_;
    }
}

void LivesUserInterface::OnDestroyed() {
    GameEventController::giveRewrd.Unsubscribe(this, &LivesUserInterface::GiveFreeLives);
}

void LivesUserInterface::RewardPlusFreeLuves() {
    AdsManager::Instance().ShowRewardedVideos(RewardType::GiveFreeEnergy, AdsType::admobAds);
}

void LivesUserInterface::GiveFreeLives() {
    // Other reward kinds are ignored. Because rewardSet is raised before the life is added, a
    // repeated event or a second subscribed panel adds nothing while it stays set.
    if (GCC::currentActiveReward != RewardType::GiveFreeEnergy || GCC::rewardSet) return;
    GCC::rewardSet = true;
    // No cap here: an ad life on top of a full stock is the player's to keep.
    GBM::Lives(GBM::Lives() + 1);
    if (GameLivesController::instance) GameLivesController::instance->RefreshClocks();
    FlyLife();
    DismissLivesPopUp();
}

void LivesUserInterface::RecoveryAllLives() {
    if (GBM::HardCurrencyGems() < GameLivesController::refillGemPrice) {
        // Over the panel, just above its buttons.
        OpenShopOrSayComingSoon(Object(), false, engine::Vec2{0.0f, -20.0f});
        return;
    }
    // This call adds its argument to the gems, so 120 becomes 70, while the Lives call below sets
    // the stock outright.
    GBM::HardCurrencyGems(-GameLivesController::refillGemPrice);
    GBM::Lives(GameLivesController::maxLives);
    if (GameLivesController::instance) GameLivesController::instance->RefreshClocks();
    // Every gem total on screen shows the 50 gems gone.
    GameEventController::InvokeUpdateGameEconomyUIState();
    FlyLife();
    DismissLivesPopUp();
}

void LivesUserInterface::FlyLife() {
    CurveMover* mover = lifeFlight.Get();
    if (!mover) return;
    engine::SceneObject& heart = mover->Object();
    heart.SetAsLastSibling();  // over the popup as it closes
    // Switching the object off first makes the next line a real activation even when the heart is
    // already active.
    heart.SetActive(false);
    heart.SetActive(true);     // flies from its start
}

void LivesUserInterface::DismissLivesPopUp() {
    GameLivesController::CloseEnergyDialogue();
    if (ownPopUp) HidePopUp(ownPopUp.Get());
}

std::string LivesUserInterface::DisplayText(const std::string& managerText) {
    // "Full" is the manager's fixed marker word and gets translated; a countdown such as "09:59"
    // passes through unchanged.
    return managerText == "Full" ? engine::Localisation::Translate("Full") : managerText;
}

void LivesUserInterface::ShowPopUp(engine::SceneObject* popUp) {
    if (popUp == nullptr) return;
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->Play(GCC::ButtonClickSound);
    PopUpMotion::Open(popUp, PopUpMotion::Options{}.Panel(MovingPart(popUp)).Restart());
}

void LivesUserInterface::HidePopUp(engine::SceneObject* popUp) {
    // A popup that is already inactive is left alone, so its closing motion does not play again.
    if (popUp == nullptr || !popUp->ActiveSelf()) return;
    PopUpMotion::Close(popUp, PopUpMotion::Options{}.Panel(MovingPart(popUp)).Restart());
}
