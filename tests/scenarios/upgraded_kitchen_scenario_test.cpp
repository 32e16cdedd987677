// The breakfast house after its stations were bought up, played by the built
// game headless: level 1-1 starts on the base kitchen, the upgrades are stored
// as the upgrade screen stores them, and the next level shows the second
// toaster, the back plates and the second coffee machine in their final look
// (the scenario's checks fail the run; the dump it writes is read here).
#include <gtest/gtest.h>

#include <string>

#include "scenarios/BinaryRun.h"

TEST(UpgradedKitchenScenarioTest, TheNextLevelOpensWithEveryBoughtStationInItsFinalLook) {
    binaryrun::TempFolder folder("upgraded-kitchen");
    const auto run = binaryrun::PlayScenarioIn(folder, "level_upgraded_kitchen.scenario", "--level 1-1");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json dump = binaryrun::ReadJson(folder.File("upgraded_kitchen.json"));
    ASSERT_TRUE(dump.is_object());
    for (const char* station : {"Toaster1", "Toaster2", "Plate1", "Plate2", "Plate3", "Plate4", "CoffeeMachine1",
                                "CoffeeMachine2"}) {
        const nlohmann::json* entry = binaryrun::ObjectAt(dump, std::string("Canvas/Kitchen/") + station);
        ASSERT_NE(entry, nullptr) << station;
        EXPECT_TRUE(entry->value("activeInHierarchy", false)) << station;
        const std::string sprite = entry->value("sprite", "");
        EXPECT_EQ(sprite.substr(sprite.size() < 2 ? 0 : sprite.size() - 2), "_2") << station << ": " << sprite;
    }
}
