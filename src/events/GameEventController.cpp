/*
 * Gives each of the game's events a method that raises it, so that the sender needs to know
 * neither the handlers nor their owners. Every method passes straight to one static event field,
 * with no check or state of its own. The events carry no data, so a handler has to fetch what it
 * needs elsewhere.
 */
#include "events/GameEventController.h"

void GameEventController::InvokeOutOfCustomer() { outOfCustomer.Raise(); }
void GameEventController::InvokeAngryCustomer() { angryCustomer.Raise(); }
void GameEventController::Invoketrashitem() { trashItem.Raise(); }
void GameEventController::InvokeItemBurn() { itemBurn.Raise(); }
void GameEventController::InvokeGiveExtraOneCustomer() { giveExtraOneCustomer.Raise(); }
void GameEventController::InvokeGiveExtraFifteenSeconds() { giveExtraFifteenSeconds.Raise(); }
// The field's type is UpdateGemUIState, so a search for the method's name does not lead to the
// type.
void GameEventController::InvokeUpdateGameEconomyUIState() { updateGameEconomyUIState.Raise(); }
// The field is spelled giveRewrd, unlike this method and the type GiveReward; subscribers have to
// use that spelling.
void GameEventController::InvokeGiveReward() { giveRewrd.Raise(); }
void GameEventController::InvokeRemoveAdPurchase() { removeAdPurchase.Raise(); }
void GameEventController::InvokeCloseSpecialGemOfferInApp() { closeSpecialGemOfferInApp.Raise(); }
void GameEventController::InvokeNotLoginEvent() { notLoginEvent.Raise(); }
void GameEventController::InvokeCloudDataLoaded() { cloudDataLoaded.Raise(); }
void GameEventController::InvokeRewardAnimationCompleted() { rewardAnimationCompleted.Raise(); }
void GameEventController::InvokeTutCustomerEvent() { tutCustomerEvent.Raise(); }
void GameEventController::InvokeInterstitialAdCloseEvent() { interstitialAdCloseEvent.Raise(); }
void GameEventController::InvokeDoubleRewardRewardAdClosed() { doubleRewardRewardAdClosed.Raise(); }
void GameEventController::InvokeDailyHappinessClaimGiftReward() { dailyHappinessClaimGiftReward.Raise(); }
void GameEventController::InvokeCheckForEventCompleted() { checkForEventCompleted.Raise(); }
void GameEventController::InvokeRemoteValuesAreSet() { remoteValuesAreSet.Raise(); }
void GameEventController::InvokeCancelNotifications() { cancelNotifications.Raise(); }
void GameEventController::InvokeShopCloseEvent() { shopCloseEvent.Raise(); }
void GameEventController::InvokeShowLoadingAdEvent() { showLoadingAdEvent.Raise(); }
void GameEventController::InvokeEventMapDownloadEvent() { eventMapDownloadEvent.Raise(); }

// The handler lists are static and outlast scenes, so without this call one test's subscriptions
// could reach into the next. The list is written out by hand: a new event needs its own line here
// as well as its field and its method. Objects that are still alive lose their subscriptions too
// and have to subscribe again to hear further events.
void GameEventController::ClearAllSubscriptions() {
    outOfCustomer.Clear();
    angryCustomer.Clear();
    trashItem.Clear();
    itemBurn.Clear();
    giveExtraOneCustomer.Clear();
    giveExtraFifteenSeconds.Clear();
    updateGameEconomyUIState.Clear();
    giveRewrd.Clear();
    removeAdPurchase.Clear();
    closeSpecialGemOfferInApp.Clear();
    notLoginEvent.Clear();
    cloudDataLoaded.Clear();
    rewardAnimationCompleted.Clear();
    tutCustomerEvent.Clear();
    interstitialAdCloseEvent.Clear();
    doubleRewardRewardAdClosed.Clear();
    dailyHappinessClaimGiftReward.Clear();
    checkForEventCompleted.Clear();
    remoteValuesAreSet.Clear();
    cancelNotifications.Clear();
    shopCloseEvent.Clear();
    showLoadingAdEvent.Clear();
    eventMapDownloadEvent.Clear();
}
