#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "events/EngineAnalyticsManager.h"

// The local analytics service: every event of EngineAnalyticsManager is
// appended to a file in the data folder as one JSON object per line
// ({"name": ..., "parameters": {key: value, ...}, "time": local round-trip
// time}). The frame never waits for the disk: lines are queued and a
// background writer appends them. When the file would grow past kRotateBytes
// it is renamed to kOldFileName (replacing the previous old file) and a new
// one is begun.
//
// Install connects it (the persistent managers do, once per run); it stays
// until Uninstall.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static inline const char* const kFileName = "analytics.jsonl";
    static inline const char* const kOldFileName = "analytics.old.jsonl";
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    // Sends every event to `path` (default: kFileName in the data folder).
    static void Install(const std::string& path = {});
    static void Uninstall();
    static bool Installed();
    // Waits until every queued line has been written; true when it went
    // through.
    static bool Flush();
    // The file's name, and its old copy's, while installed.
    static std::string Path();
    static std::string OldPath();

    // One event as its line (without the line end).
    static std::string Line(const AnalyticsEvent& event, const std::string& localTime);
};
