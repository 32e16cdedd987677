#include <gtest/gtest.h>

#include <filesystem>

#include "scenarios/BinaryRun.h"

using binaryrun::Quote;

// A new player's first minute, played by the built game headless from a
// scenario: loading screen, main menu, the breakfast house, a crepe cooking,
// pause and resume. The pictures are taken in the run's own folder (two
// test processes may run this at once) and then copied to the build tree
// (screenshots/), so that anyone can look at what a player sees.
TEST(PlayerTourTest, FreshInstallLeadsFromTheLoadingScreenIntoAPlayableLevel) {
    binaryrun::TempFolder folder("player-tour");
    const std::filesystem::path pictures = folder.File("screenshots");
    std::filesystem::create_directories(pictures);
    const std::string names[] = {"loading_scene.png", "main_menu.png", "level_target_popup.png", "level_in_play.png",
                                 "pause_popup.png"};

    const auto run = binaryrun::Shell("cd " + Quote(pictures.string()) + " && " + Quote(SHORTORDER_BINARY) +
                                      " --headless --data-dir " + Quote(folder.File("data")) + " --script " +
                                      Quote(binaryrun::ScenarioFile("player_tour.scenario")) + " --dump " +
                                      Quote(folder.File("dump.json")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const auto& name : names) {
        ASSERT_TRUE(std::filesystem::exists(pictures / name)) << name;
        EXPECT_GT(std::filesystem::file_size(pictures / name), 20000u) << name << " is a real picture, not a blank one";
    }
    const std::filesystem::path shown = std::filesystem::current_path() / "screenshots";
    std::error_code ignored;
    std::filesystem::create_directories(shown, ignored);
    for (const auto& name : names)
        std::filesystem::copy_file(pictures / name, shown / name, std::filesystem::copy_options::overwrite_existing,
                                   ignored);
    const nlohmann::json dump = binaryrun::ReadJson(folder.File("dump.json"));
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scenes"], nlohmann::json::array({"BreakFastRes"}));
    // The level counts down again after the pause.
    const nlohmann::json* counter = binaryrun::ObjectAt(dump, "Canvas/HUD/LimitCounter/Text");
    ASSERT_NE(counter, nullptr);
    EXPECT_NE((*counter)["text"], "0");
    EXPECT_EQ(dump["sections"]["playState"]["CurrentLevel"]["assetName"], "Rest1_Level1_1");
}
