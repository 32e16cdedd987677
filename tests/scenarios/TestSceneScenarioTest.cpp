/*
 * Starts the built game as a child process and judges it by its exit code, its printed text and
 * the dump or picture it leaves in the test's temp folder. Headless builds the shared start of the
 * command line and each test adds its own options. The tests expect exit code 0 for a completed
 * run, 1 for a failed check and 2 for input that is refused.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/Surfaces.h"
#include "scenarios/BinaryRun.h"

using binaryrun::Quote;

namespace {

// Since extra may hold several options it goes in unquoted, and callers quote each path in it
// themselves. The data folder lies inside the test's own temp folder, so saved state does not pass
// from one test to the next.
std::string Headless(const binaryrun::TempFolder& folder, const std::string& extra) {
    return Quote(SHORTORDER_BINARY) + " --headless --data-dir " + Quote(folder.File("data")) + " " + extra;
}

}  // namespace

TEST(TestSceneScenarioTest, ButtonTapsAreCountedAndDumped) {
    binaryrun::TempFolder folder("scenario-button");
    const auto run = binaryrun::Shell(Headless(folder, "--script " + Quote(binaryrun::ScenarioFile("test_scene_button.scenario")) +
                                                           " --dump " + Quote(folder.File("dump.json"))));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json dump = binaryrun::ReadJson(folder.File("dump.json"));
    ASSERT_TRUE(dump.is_object()) << "the dump is JSON";
    const nlohmann::json* button = binaryrun::ObjectAt(dump, "Canvas/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["text"], "Pressed 2");
    EXPECT_EQ((*button)["interactable"], true);
    EXPECT_EQ((*button)["tapTarget"], true);
    EXPECT_EQ((*button)["sprite"], "ui/button_green");
    EXPECT_EQ(dump["scenes"], nlohmann::json::array({"TestScene"}));
    EXPECT_EQ(dump["frameCount"], 37);
}

TEST(TestSceneScenarioTest, FailedCheckSaysWhatDifferedAndFails) {
    binaryrun::TempFolder folder("scenario-fail");
    // The first tap makes the text "Pressed 1", so the check on the script's second line fails.
    // The last tap is there to prove the stop: had it been played, the dump would no longer read
    // "Pressed 1".
    const std::string script = folder.Write("fail.scenario",
                                            "tap Canvas/Button\n"
                                            "check object Canvas/Button text \"Pressed 5\"\n"
                                            "tap Canvas/Button\n");
    const auto run = binaryrun::Shell(
        Headless(folder, "--scene TestScene --script " + Quote(script) + " --dump " + Quote(folder.File("dump.json"))));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("expected \"Pressed 5\", got \"Pressed 1\""), std::string::npos) << run.output;
    // The run stopped at the failure, and the dump still shows where it stood.
    const nlohmann::json dump = binaryrun::ReadJson(folder.File("dump.json"));
    const nlohmann::json* button = binaryrun::ObjectAt(dump, "Canvas/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["text"], "Pressed 1");
}

TEST(TestSceneScenarioTest, BadInputExitsWithTwoAndAClearLine) {
    binaryrun::TempFolder folder("scenario-bad");
    struct Case {
        const char* name;
        std::string args;
        const char* message;
    };
    const Case cases[] = {
        {"malformed line", "--script " + Quote(folder.Write("bad.scenario", "# fine\nwait 1\ntap\n")),
         "line 3: 'tap' needs an object path or a canvas point X Y"},
        {"unknown scene on the command line", "--scene NoSuchScene", "There is no scene 'NoSuchScene'"},
        {"unknown scene in a scenario", "--script " + Quote(folder.Write("scene.scenario", "load Elsewhere\n")),
         "line 1: there is no scene 'Elsewhere'"},
        {"unknown option", "--no-such-option", "no-such-option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = binaryrun::Shell(Headless(folder, c.args));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(TestSceneScenarioTest, HeadlessScreenshotIsTheWholeCanvas) {
    binaryrun::TempFolder folder("scenario-shot");
    // The run length fixes the frame count checked at the end: 12 frames of 1/60 s make 0.2 s, and
    // the first frame brings it to 13.
    const auto run = binaryrun::Shell(Headless(folder, "--seconds 0.2 --screenshot " + Quote(folder.File("shot.png")) +
                                                           " --dump " + Quote(folder.File("dump.json"))));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Declared before picture, so that the surface is freed first and sdl is destroyed after it.
    engine::SdlSystem sdl(false);
    std::string error;
    engine::SurfacePtr picture = engine::LoadPicture(folder.File("shot.png"), error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->w, 1920);
    EXPECT_EQ(picture->h, 1080);
    // 0.2 s after the first frame.
    EXPECT_EQ(binaryrun::ReadJson(folder.File("dump.json"))["frameCount"], 13);
}
