#include "events/EngineAnalyticsManager.h"

#include <mutex>

#include "engine/platform/Log.h"

namespace {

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
    Send(AnalyticsEvent{"ItemUpgrade",
                        {{"Table_" + std::to_string(tableNo), itemName + "_UpgradeNo_" + std::to_string(upgradeNo)}}});
}

void EngineAnalyticsManager::GemShopOpenMain() { Send(AnalyticsEvent{"Gem_Shop_Open_Main", {}}); }

void EngineAnalyticsManager::Send(const AnalyticsEvent& event) {
    Sink sink;
    {
        std::lock_guard<std::mutex> guard(SinkLock());
        sink = CurrentSink();
    }
    if (sink) return sink(event);
    std::string line = "analytics: " + event.name;
    for (const auto& [key, value] : event.parameters) line += " " + key + "=" + value;
    engine::Log::Write(line);
}
