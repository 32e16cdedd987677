#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One named game event for the analytics service, every value as text.
struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// Named game events for the analytics service. No service is connected:
// until one is, each event is one log line; a sink set here (tests, a later
// service) receives the events instead.
class EngineAnalyticsManager {
public:
    EngineAnalyticsManager() = delete;

    using Sink = std::function<void(const AnalyticsEvent&)>;
    // An empty sink goes back to the log line.
    static void SetSink(Sink sink);

    // The analytics service is connected (the local file sets it); level
    // events are sent only then.
    static inline bool firebaseInitialized = false;
    // A debug build sends no simple events.
    static inline bool debugBuild = false;

    // A named event without parameters (the shop opened).
    static void SimpleEvent(const std::string& eventName);
    // A level started (stateNo 0), was completed (1) or failed (2): event
    // mapName + "_" + tableName + "_Start" / "_Completed" / "_Failed",
    // parameter "LevelNo_" = levelNo + "-" + subLevel. Any other stateNo
    // sends nothing.
    static void LevelStateEvent(const std::string& mapName, const std::string& tableName, int levelNo, int subLevel,
                                int stateNo);
    // A purchase, or a rewarded video claimed: event "InApp Purchases",
    // parameter "Purchased Name".
    static void ItemPurchasedEvents(const std::string& purchasedName);
    static void RewardClaimedEvent(const std::string& rewardVideoName);

    // Every flag back to its start value and no sink (tests).
    static void ResetForTests();

    // A kitchen item was upgraded: event "ItemUpgrade", parameter
    // "Table_" + tableNo (from 1) = itemName + "_UpgradeNo_" + upgradeNo.
    static void ItemUpgrade(int tableNo, const std::string& itemName, int upgradeNo);
    // The map's gem shop button was pressed: event "Gem_Shop_Open_Main".
    static void GemShopOpenMain();
    // An event without parameters ("Gem_Shop_Open").
    static void Event(const std::string& name) { Send({name, {}}); }

private:
    static void Send(const AnalyticsEvent& event);
};
