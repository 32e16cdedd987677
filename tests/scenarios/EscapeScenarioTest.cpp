// Esc and Android's back button outside a level, played by the built game
// headless from a scenario (its checks fail the run): Esc closes the top
// popup only, asks before quitting on the main menu and leads from the map to
// the main menu; the mouse wheel scrolls the map's level list.
#include <gtest/gtest.h>

#include "scenarios/BinaryRun.h"


TEST(EscapeScenarioTest, EscClosesTheTopPopupAsksBeforeQuittingAndLeadsBackFromTheMap) {
    binaryrun::TempFolder folder("escape-menus");
    const auto run = binaryrun::PlayScenarioIn(folder, "escape_menus.scenario");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The wheel scrolled the list on the map away from its top.
    const nlohmann::json dump = binaryrun::ReadJson(folder.File("map_scrolled.json"));
    const nlohmann::json* list = binaryrun::ObjectAt(dump, "Canvas/LevelList/Panel/Levels");
    ASSERT_NE(list, nullptr);
    EXPECT_LT((*list)["scrollPosition"]["y"].get<double>(), 0.95);
}
