#pragma once

#include "events/GameEvent.h"

// The handler type of each event; the event fields below have these types.
using OutOfCustomer = GameEvent<struct OutOfCustomerTag>;
using CustomerAngry = GameEvent<struct CustomerAngryTag>;
using TrahItem = GameEvent<struct TrahItemTag>;
using ItemBurn = GameEvent<struct ItemBurnTag>;
using GiveExtraOneCustomer = GameEvent<struct GiveExtraOneCustomerTag>;
using GiveExtraFifteenSeconds = GameEvent<struct GiveExtraFifteenSecondsTag>;
using UpdateGemUIState = GameEvent<struct UpdateGemUIStateTag>;
using GiveReward = GameEvent<struct GiveRewardTag>;
using RemoveAdPurchase = GameEvent<struct RemoveAdPurchaseTag>;
using CloseSpecialGemOfferInApp = GameEvent<struct CloseSpecialGemOfferInAppTag>;
using NotLoginEvent = GameEvent<struct NotLoginEventTag>;
using CloudDataLoaded = GameEvent<struct CloudDataLoadedTag>;
using RewardAnimationCompleted = GameEvent<struct RewardAnimationCompletedTag>;
using TutCustomerEvent = GameEvent<struct TutCustomerEventTag>;
using InterstitialAdCloseEvent = GameEvent<struct InterstitialAdCloseEventTag>;
using DoubleRewardRewardAdClosed = GameEvent<struct DoubleRewardRewardAdClosedTag>;
using DailyHappinessClaimGiftReward = GameEvent<struct DailyHappinessClaimGiftRewardTag>;
using CheckForEventCompleted = GameEvent<struct CheckForEventCompletedTag>;
using RemoteValuesAreSet = GameEvent<struct RemoteValuesAreSetTag>;
using CancelNotifications = GameEvent<struct CancelNotificationsTag>;
using ShopCloseEvent = GameEvent<struct ShopCloseEventTag>;
using ShowLoadingAdEvent = GameEvent<struct ShowLoadingAdEventTag>;
using EventMapDownloadEvent = GameEvent<struct EventMapDownloadEventTag>;

// Static hub of the game's events: components that hold no references to
// each other tell one another that something happened. No instance, no
// state besides one handler list per event; the lists live for the whole
// process and survive scene changes. Subscribe with the owning object:
//   GameEventController::outOfCustomer.Subscribe(this, &GamingInterfaceController::LevelLosseOrWinStateConition);
// A subscription whose owner was destroyed never runs. Events carry no
// arguments; each raise runs every live handler in subscription order.
class GameEventController {
public:
    GameEventController() = delete;

    // a customer-count level's list is used up and its last customer has left
    static inline OutOfCustomer outOfCustomer;
    // a customer ran out of patience while "no angry customer" is armed
    static inline CustomerAngry angryCustomer;
    // an item was thrown away while "no trashed item" is armed
    static inline TrahItem trashItem;
    // an item burned on a stove while "no burned item" is armed
    static inline ItemBurn itemBurn;
    // not raised by the game
    static inline GiveExtraOneCustomer giveExtraOneCustomer;
    // not raised by the game
    static inline GiveExtraFifteenSeconds giveExtraFifteenSeconds;
    // a currency total changed
    static inline UpdateGemUIState updateGameEconomyUIState;
    // a rewarded ad paid (only the handler of currentActiveReward grants)
    static inline GiveReward giveRewrd;
    // a purchase removed the ads
    static inline RemoveAdPurchase removeAdPurchase;
    // not raised by the game
    static inline CloseSpecialGemOfferInApp closeSpecialGemOfferInApp;
    // not used
    static inline NotLoginEvent notLoginEvent;
    // not used
    static inline CloudDataLoaded cloudDataLoaded;
    // a reward animation ended (raised first of three)
    static inline RewardAnimationCompleted rewardAnimationCompleted;
    // the restaurant guidance shows its guidance
    static inline TutCustomerEvent tutCustomerEvent;
    // an interstitial ad closed
    static inline InterstitialAdCloseEvent interstitialAdCloseEvent;
    // not used
    static inline DoubleRewardRewardAdClosed doubleRewardRewardAdClosed;
    // not used
    static inline DailyHappinessClaimGiftReward dailyHappinessClaimGiftReward;
    // a reward animation ended (raised third of three)
    static inline CheckForEventCompleted checkForEventCompleted;
    // not raised by the game
    static inline RemoteValuesAreSet remoteValuesAreSet;
    // reminders were switched in the settings
    static inline CancelNotifications cancelNotifications;
    // a shop screen closed
    static inline ShopCloseEvent shopCloseEvent;
    // not used
    static inline ShowLoadingAdEvent showLoadingAdEvent;
    // the event map download completed
    static inline EventMapDownloadEvent eventMapDownloadEvent;

    static void InvokeOutOfCustomer();
    static void InvokeAngryCustomer();
    static void Invoketrashitem();
    static void InvokeItemBurn();
    static void InvokeGiveExtraOneCustomer();
    static void InvokeGiveExtraFifteenSeconds();
    static void InvokeUpdateGameEconomyUIState();
    static void InvokeGiveReward();
    static void InvokeRemoveAdPurchase();
    static void InvokeCloseSpecialGemOfferInApp();
    static void InvokeNotLoginEvent();
    static void InvokeCloudDataLoaded();
    static void InvokeRewardAnimationCompleted();
    static void InvokeTutCustomerEvent();
    static void InvokeInterstitialAdCloseEvent();
    static void InvokeDoubleRewardRewardAdClosed();
    static void InvokeDailyHappinessClaimGiftReward();
    static void InvokeCheckForEventCompleted();
    static void InvokeRemoteValuesAreSet();
    static void InvokeCancelNotifications();
    static void InvokeShopCloseEvent();
    static void InvokeShowLoadingAdEvent();
    static void InvokeEventMapDownloadEvent();

    // Drops every subscription of every event (tests start from a clean hub).
    static void ClearAllSubscriptions();
};
