/*
 * Builds named events with text parameters and passes them through Send to the current sink, or to
 * the log when no sink is set. Level events are dropped until the service is marked as connected,
 * and simple events are dropped in a debug build; the other events defined here go out regardless
 * of both flags. The sink is shared state behind a mutex.
 */
#include "events/EngineAnalyticsManager.h"

#include <mutex>

#include "engine/platform/Log.h"

namespace {

// A function-local static is built on first use, so the lock exists even for calls made while
// other globals are being initialised.
std::mutex& SinkLock() {
    static std::mutex lock;
    return lock;
}

EngineAnalyticsManager::Sink& CurrentSink() {
    static EngineAnalyticsManager::Sink sink;
    return sink;
}

}  // namespace

void EngineAnalyticsManager::SetSink(Sink sink) {
    std::lock_guard<std::mutex> guard(SinkLock());
    CurrentSink() = std::move(sink);
}

void EngineAnalyticsManager::ItemUpgrade(int tableNo, const std::string& itemName, int upgradeNo) {
    // Table 2, item "Pan" and upgrade 3 give the parameter "Table_2" with the value
    // "Pan_UpgradeNo_3".
    Send(AnalyticsEvent{"ItemUpgrade",
                        {{"Table_" + std::to_string(tableNo), itemName + "_UpgradeNo_" + std::to_string(upgradeNo)}}});
}

void EngineAnalyticsManager::GemShopOpenMain() { Send(AnalyticsEvent{"Gem_Shop_Open_Main", {}}); }
void EngineAnalyticsManager::SimpleEvent(const std::string& eventName) {
    if (debugBuild) return;
    Send(AnalyticsEvent{eventName, {}});
}

void EngineAnalyticsManager::LevelStateEvent(const std::string& mapName, const std::string& tableName, int levelNo,
                                             int subLevel, int stateNo) {
    if (!firebaseInitialized) return;
    // Indexed by stateNo, so the order must stay start, completed, failed and match the range
    // check below.
    static const char* const kStates[] = {"_Start", "_Completed", "_Failed"};
    if (stateNo < 0 || stateNo > 2) return;
    Send(AnalyticsEvent{mapName + "_" + tableName + kStates[stateNo],
                        {{"LevelNo_", std::to_string(levelNo) + "-" + std::to_string(subLevel)}}});
}

void EngineAnalyticsManager::ItemPurchasedEvents(const std::string& purchasedName) {
    Send(AnalyticsEvent{"InApp Purchases", {{"Purchased Name", purchasedName}}});
}

void EngineAnalyticsManager::RewardClaimedEvent(const std::string& rewardVideoName) {
    // Shares its event name and key with real purchases; just the value tells the two apart.
    Send(AnalyticsEvent{"InApp Purchases", {{"Purchased Name", rewardVideoName}}});
}

void EngineAnalyticsManager::ResetForTests() {
    SetSink({});
    firebaseInitialized = false;
    debugBuild = false;
}

void EngineAnalyticsManager::Send(const AnalyticsEvent& event) {
    Sink sink;
    {
        std::lock_guard<std::mutex> guard(SinkLock());
        // Copied under the lock and called after it is released: a sink that itself sends an event
        // or sets a sink would otherwise lock the same non-recursive mutex twice.
        sink = CurrentSink();
    }
    if (sink) return sink(event);
    std::string line = "analytics: " + event.name;
    for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
    engine::Log::Write(line);
}
