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
