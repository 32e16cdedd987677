// The analytics file: one JSON object per line with the event's name,
// parameters and local time, written off the frame, rotated at 1 MB.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "events/AnalyticsManager.h"
#include "events/EngineAnalyticsManager.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

// Parses with exceptions off, so a broken line comes back as a discarded value, fails the check
// and is still added: the count stays the number of lines in the file. A file that does not exist
// yields an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << "not one JSON object: " << line;
        lines.push_back(parsed);
    }
    return lines;
}

class AnalyticsManagerTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        engine::Clock::UseFixed(engine::DateTime(2026, 12, 24, 17, 5, 11));
        path = (std::filesystem::path(folder.Path()) / AnalyticsManager::kFileName).string();
        AnalyticsManager::Install(path);
    }
    // Runs while the folder member still exists. One test has already uninstalled by then, so a
    // second call must be harmless.
    void TearDown() override { AnalyticsManager::Uninstall(); }
    TempFolder folder;
    std::string path;
};

// Seven calls give six lines: states 0, 1 and 2 become Start, Completed and Failed, and state 3 is
// dropped.
TEST_F(AnalyticsManagerTest, EveryEventIsOneJsonLineWithItsNameParametersAndLocalTime) {
    EngineAnalyticsManager::LevelStateEvent("Hometown_Map", "BreakFastRes", 3, 1, 0);
    EngineAnalyticsManager::LevelStateEvent("Hometown_Map", "BreakFastRes", 3, 1, 1);
    EngineAnalyticsManager::LevelStateEvent("Hometown_Map", "BreakFastRes", 3, 1, 2);
    EngineAnalyticsManager::LevelStateEvent("Hometown_Map", "BreakFastRes", 3, 1, 3);  // no such state
    EngineAnalyticsManager::ItemUpgrade(1, "Toaster", 2);
    EngineAnalyticsManager::ItemPurchasedEvents("gems_pack_1");
    EngineAnalyticsManager::SimpleEvent("Gem_Shop_Open");
    // Lines are written in the background; without this the file could still be short when it is
    // read.
    ASSERT_TRUE(AnalyticsManager::Flush());
    const std::vector<nlohmann::json> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 6u);
    const char* names[] = {"Hometown_Map_BreakFastRes_Start", "Hometown_Map_BreakFastRes_Completed",
                           "Hometown_Map_BreakFastRes_Failed", "ItemUpgrade", "InApp Purchases", "Gem_Shop_Open"};
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["name"], names[i]);
    // The inner braces are a key and value pair, which makes an object; the outer parentheses keep
    // the commas from splitting the macro's arguments.
    EXPECT_EQ(lines[2]["parameters"], (nlohmann::json{{"LevelNo_", "3-1"}}));
    EXPECT_EQ(lines[3]["parameters"], (nlohmann::json{{"Table_1", "Toaster_UpgradeNo_2"}}));
    EXPECT_EQ(lines[4]["parameters"], (nlohmann::json{{"Purchased Name", "gems_pack_1"}}));
    EXPECT_EQ(lines[5]["parameters"], nlohmann::json::object());
    engine::DateTime when;
    ASSERT_TRUE(engine::DateTime::TryParseRoundTrip(lines[0]["time"].get<std::string>(), when));
    EXPECT_EQ(when, engine::DateTime(2026, 12, 24, 17, 5, 11));
}

// Two separate gates: debugBuild holds back simple events, while level events depend on a
// connected service. With debugBuild still true, the level event is dropped until
// firebaseInitialized is set and then reaches the sink.
TEST_F(AnalyticsManagerTest, LevelEventsNeedTheServiceAndSimpleEventsAreNotSentFromADebugBuild) {
    EngineAnalyticsManager::debugBuild = true;
    EngineAnalyticsManager::SimpleEvent("Gem_Shop_Open");
    AnalyticsManager::Uninstall();
    std::vector<AnalyticsEvent> sent;
    EngineAnalyticsManager::SetSink([&sent](const AnalyticsEvent& e) { sent.push_back(e); });
    EngineAnalyticsManager::LevelStateEvent("Hometown_Map", "BreakFastRes", 3, 1, 2);
    EXPECT_TRUE(sent.empty()) << "no service connected";
    EngineAnalyticsManager::firebaseInitialized = true;
    EngineAnalyticsManager::LevelStateEvent("Hometown_Map", "BreakFastRes", 3, 1, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "Hometown_Map_BreakFastRes_Failed");
    EXPECT_TRUE(ReadLines(path).empty()) << "the debug build sent nothing";
}

// The byte 0xff is invalid UTF-8, which the JSON library refuses to serialize by default, and a
// raw quote or line feed would break the line format. The test pins the event name, not what
// becomes of the bad byte.
TEST_F(AnalyticsManagerTest, TextThatIsNotUtf8StillMakesAValidLine) {
    EngineAnalyticsManager::ItemPurchasedEvents(std::string("bad\xff\"name\n"));
    ASSERT_TRUE(AnalyticsManager::Flush());
    const std::vector<nlohmann::json> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "InApp Purchases");
}

TEST_F(AnalyticsManagerTest, AtOneMegabyteTheFileIsRotatedAndTheOldOneKept) {
    const std::string padding(1000, 'x');
    int sent = 0;
    // The cap of 5000 ends the loop if rotation does not come: at over 1 kB a line that is some 5
    // MB, far past the threshold.
    while (!std::filesystem::exists(AnalyticsManager::OldPath()) && sent < 5000) {
        EngineAnalyticsManager::ItemPurchasedEvents(padding + std::to_string(sent++));
        // Flushing after every 100 events bounds a batch, on which the lower size check below
        // relies.
        if (sent % 100 == 0) {
            ASSERT_TRUE(AnalyticsManager::Flush());
        }
    }
    ASSERT_TRUE(AnalyticsManager::Flush());
    ASSERT_TRUE(std::filesystem::exists(AnalyticsManager::OldPath()));
    EXPECT_LE(std::filesystem::file_size(AnalyticsManager::OldPath()), AnalyticsManager::kRotateBytes);
    // Lines go out in batches (here up to 100 lines of about 1 kB): the old
    // file was full to within one batch.
    EXPECT_GT(std::filesystem::file_size(AnalyticsManager::OldPath()), AnalyticsManager::kRotateBytes - 120000);
    // Nothing lost, nothing twice, in order across the two files.
    std::vector<nlohmann::json> all = ReadLines(AnalyticsManager::OldPath());
    // Older lines first: with the two files joined in this order, element i must carry number i,
    // so a lost, doubled or swapped line shows up.
    for (nlohmann::json& line : ReadLines(path)) all.push_back(line);
    ASSERT_EQ(static_cast<int>(all.size()), sent);
    for (int i = 0; i < sent; ++i) {
        EXPECT_EQ(all[static_cast<size_t>(i)]["parameters"]["Purchased Name"], padding + std::to_string(i));
    }
}

}  // namespace
