/*
 * Runs short scenario scripts against a small world and checks their effect and the reported
 * outcome. The fixture's Run parses a text and plays it on a headless host, while a Counter on the
 * one target object counts the frames, taps, drags and focus changes that reach it. World and host
 * outlive a single Run, so counts add up across the scripts of one test. Outcomes fall into
 * finished, failed, bad input and quit, and some tests also check the exit code.
 */
#include <memory>

#include "AutomationFixture.h"
#include "engine/automation/Scenario.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SilentAudio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using automationtest::AutomationTest;
using engine::HeadlessHost;
using engine::Scenario;
using engine::ScenarioRunner;
using Outcome = ScenarioRunner::Outcome;

namespace {

// Counts what reaches it: frames, taps, focus changes, drags.
class Counter : public engine::Component {
    ENGINE_COMPONENT(Counter)
public:
    int frames = 0;
    int taps = 0;
    int drags = 0;
    // Keeps the changes in order, so a test can tell a loss followed by a return from the reverse.
    std::vector<bool> focus;
    bool HandlesTaps() const override { return true; }
    bool IsTapTarget() const override { return true; }
    bool HandlesDrags() const override { return true; }
    void OnUpdate() override { ++frames; }
    void OnTapped() override { ++taps; }
    void OnDrag(engine::Vec2, engine::Vec2) override { ++drags; }
    void OnFocusChanged(bool hasFocus) override { focus.push_back(hasFocus); }
};

class ScenarioRunnerTest : public AutomationTest {
protected:
    void SetUp() override {
        AutomationTest::SetUp();
        world->RegisterScene("Counter", [](engine::Scene&) {
            engine::SceneObject* target = engine::Engine::Current().CreateObject("Target");
            // 200x100 in the canvas's top-left corner: canvas (0..200, 0..100).
            target->localPosition = {-860, 490};
            // The centre (-860, 490) is canvas point (100, 50): -860 + 960 and 540 - 490. The
            // tests tap and press around that point.
            target->size = {200, 100};
            target->AddComponent<Counter>();
        });
        world->RegisterScene("Other", [](engine::Scene&) { engine::Engine::Current().CreateObject("Elsewhere"); });
        world->LoadSceneNow("Counter");
        // The host is made on a world whose scene is already loaded, so scripts can name the
        // target without a load line.
        host = std::make_unique<HeadlessHost>(*world);
    }
    // Looked up anew on each call, because loading a scene replaces the object; null once the
    // target's scene is gone.
    Counter* Target() {
        engine::SceneObject* o = world->Find("Target");
        return o ? o->GetComponent<Counter>() : nullptr;
    }
    // A text that doesn't parse fails the test here, apart from any outcome the runner reports.
    ScenarioRunner::Result Run(const std::string& text) {
        Scenario scenario;
        std::string error;
        EXPECT_TRUE(Scenario::Parse(text, scenario, error)) << error;
        ScenarioRunner runner(*host);
        return runner.Run(scenario);
    }
    std::unique_ptr<HeadlessHost> host;
};

}  // namespace

TEST_F(ScenarioRunnerTest, WaitRunsWholeFramesOfASixtiethOfASecond) {
    const auto result = Run("wait 0.5\nwait 0.25\n");
    EXPECT_EQ(result.outcome, Outcome::Finished);
    EXPECT_EQ(result.ExitCode(), 0);
    // Half a second is 30 frames and a quarter is 15, so 45 together across both waits.
    EXPECT_EQ(world->GetTime().frameCount, 45u);
    EXPECT_NEAR(world->GetTime().unscaledTime, 0.75, 1e-4);
    EXPECT_EQ(Target()->frames, 45);
}

TEST_F(ScenarioRunnerTest, TapsGoThroughTheNormalInputPath) {
    // The first tap goes by name, the second to the target's centre; the third, at x 300, is past
    // the right edge at 200.
    EXPECT_EQ(Run("tap Target\ntap 100 50\ntap 300 50\n").outcome, Outcome::Finished);
    EXPECT_EQ(Target()->taps, 2) << "the third tap is beside the target";
    // The pointer moves 100 units between press and release, which makes it a drag, so the release
    // must not count as a tap.
    EXPECT_EQ(Run("press 20 50\nmove 120 50\nrelease 120 50\n").outcome, Outcome::Finished);
    EXPECT_EQ(Target()->drags, 1);
    EXPECT_EQ(Target()->taps, 2) << "a drag is no tap";
}

TEST_F(ScenarioRunnerTest, TappingWhatIsNotThereFails) {
    // The wait after the failing line shows whether the run stops: it would have added 60 frames.
    auto result = Run("tap Nowhere\nwait 1\n");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.ExitCode(), 1);
    EXPECT_EQ(result.line, 1);
    EXPECT_NE(result.message.find("there is no object \"Nowhere\""), std::string::npos) << result.message;
    EXPECT_EQ(world->GetTime().frameCount, 0u) << "the run stopped at the failure";

    // An inactive object is still found by name, so the message must say that it is inactive, not
    // that it is missing.
    world->Find("Target")->SetActive(false);
    result = Run("tap Target\n");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_NE(result.message.find("inactive"), std::string::npos) << result.message;
}

TEST_F(ScenarioRunnerTest, ChecksCompareAgainstTheDumpAndReportBothValues) {
    engine::Log::Capture log;
    // A wait of 0.1 seconds is 6 frames, the number that the next line checks.
    EXPECT_EQ(Run("wait 0.1\ncheck frameCount 6\ncheck object Target activeInHierarchy true\n").outcome,
              Outcome::Finished);
    const auto result = Run("# comment\ncheck object Target position.x -700\n");
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.line, 2);
    EXPECT_NE(result.message.find("check object \"Target\" position.x: expected -700, got -860"), std::string::npos)
        << result.message;
    EXPECT_TRUE(log.Contains("expected -700, got -860")) << "the failure is logged too";

    const auto missing = Run("check object Target nothing 1\n");
    EXPECT_NE(missing.message.find("expected 1, but there is no field 'nothing'"), std::string::npos)
        << missing.message;
}

TEST_F(ScenarioRunnerTest, ClockLinesMoveTheLocalClockWhichRunsOnFromThere) {
    using engine::Clock;
    using engine::DateTime;
    // A clock that moves a second per read, so "runs on" is seen.
    auto reads = std::make_shared<int>(0);
    // Each read moves the source on by a second, so the seconds in the expected values show how
    // many reads took place.
    Clock::SetSource([reads] { return DateTime(2026, 1, 1, 8, 0, 0).AddSeconds((*reads)++); });
    EXPECT_EQ(Run("clock set \"12/24/2026 17:30\"\n").outcome, Outcome::Finished);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 24, 17, 30, 1)) << "set, then one read later";
    EXPECT_EQ(Run("clock advance 10800\n").outcome, Outcome::Finished);
    // Three hours on from 17:30. The seconds go from 1 to 2, the one read made here, so the
    // advance itself takes none.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 24, 20, 30, 2));
    EXPECT_EQ(Run("clock advance -90000\n").outcome, Outcome::Finished);
    // 90000 seconds are 25 hours, which leads from 20:30 back to 19:30 on the day before.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 23, 19, 30, 3)) << "a negative advance goes back";
    EXPECT_EQ(Run("clock set \"01/01/2026 00:00\"\n").outcome, Outcome::Finished);
    // Midnight lies before the source's own 08:00, so the clock must also be able to run behind
    // its source.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 1, 1, 0, 0, 1)) << "set back below the source";
}

TEST_F(ScenarioRunnerTest, PreferencesAreSetOnTheDevice) {
    EXPECT_EQ(Run("pref int Music 0\npref float Volume 0.5\npref string Language \"Français\"\n").outcome,
              Outcome::Finished);
    // The default of 1 differs from the expected 0, so a preference that was never written would
    // show.
    EXPECT_EQ(engine::DevicePreferences::GetInt("Music", 1), 0);
    EXPECT_FLOAT_EQ(engine::DevicePreferences::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(engine::DevicePreferences::GetString("Language"), "Français");
    // Reads the value back through a check line, which also shows that the accented letter
    // survives both ways.
    EXPECT_EQ(Run("check preferences.string.Language Français\n").outcome, Outcome::Finished);
}

TEST_F(ScenarioRunnerTest, ProgressNeedsTheGameHookAndUsesIt) {
    struct Case {
        const char* line;
        const char* missing;
    };
    const Case cases[] = {{"progress int TotalCoins 500", "no hook for int values"},
                          {"progress float Speed 1.5", "no hook for float values"},
                          {"progress string Name Sara", "no hook for string values"}};
    // No hooks are set yet, so each line has to fail and name the kind of value it lacks a hook
    // for.
    for (const Case& c : cases) {
        const auto result = Run(c.line);
        EXPECT_EQ(result.outcome, Outcome::Failed) << c.line;
        EXPECT_NE(result.message.find(c.missing), std::string::npos) << result.message;
    }
    std::vector<std::string> seen;
    engine::AutomationHooks::setProgressInt = [&](const std::string& k, int v) { seen.push_back(k + "=" + std::to_string(v)); };
    engine::AutomationHooks::setProgressFloat = [&](const std::string& k, float v) { seen.push_back(k + "=" + std::to_string(v)); };
    engine::AutomationHooks::setProgressString = [&](const std::string& k, const std::string& v) { seen.push_back(k + "=" + v); };
    // The same three lines succeed once the hooks are there, so the hooks alone make the
    // difference.
    for (const Case& c : cases) EXPECT_EQ(Run(c.line).outcome, Outcome::Finished) << c.line;
    // std::to_string writes a float with six decimals, hence 1.500000.
    EXPECT_EQ(seen, (std::vector<std::string>{"TotalCoins=500", "Speed=1.500000", "Name=Sara"}));
}

TEST_F(ScenarioRunnerTest, LoadFocusAndQuit) {
    EXPECT_EQ(Run("focus lost\nfocus gained\n").outcome, Outcome::Finished);
    EXPECT_EQ(Target()->focus, (std::vector<bool>{false, true}));

    auto result = Run("load Nowhere\n");
    // A scene name that doesn't exist is bad input with exit code 2, unlike a tap on a missing
    // object, which is a failed run with code 1.
    EXPECT_EQ(result.outcome, Outcome::BadInput);
    EXPECT_EQ(result.ExitCode(), 2);

    EXPECT_EQ(Run("load Other\n").outcome, Outcome::Finished);
    EXPECT_NE(world->Find("Elsewhere"), nullptr);
    EXPECT_EQ(world->Find("Target"), nullptr);

    // Loading the scene again brings a new Counter with an empty focus list, so the one loss seen
    // below comes from quitting.
    world->LoadSceneNow("Counter");
    result = Run("quit\nwait 1\n");
    EXPECT_EQ(result.outcome, Outcome::Quit);
    EXPECT_EQ(result.ExitCode(), 0);
    EXPECT_TRUE(world->QuitRequested());
    EXPECT_EQ(Target()->focus, (std::vector<bool>{false}));
    EXPECT_EQ(world->GetTime().frameCount, 0u) << "nothing runs after quit";
}

TEST_F(ScenarioRunnerTest, DumpsAndScreenshotsGoToFiles) {
    EXPECT_EQ(Run("wait 0.05\ndump " + File("state.json") + "\n").outcome, Outcome::Finished);
    EXPECT_TRUE(std::filesystem::exists(File("state.json")));
    // A host made without a screenshot function reports a failed run and doesn't skip the line
    // silently.
    const auto result = Run("screenshot " + File("shot.png") + "\n");
    EXPECT_EQ(result.outcome, Outcome::Failed) << "this host has no renderer";
    EXPECT_NE(result.message.find("no renderer"), std::string::npos) << result.message;

    std::string taken;
    // The function given to this host takes the place of a renderer: it notes the path and reports
    // success without writing a picture.
    HeadlessHost drawing(*world, [&taken](engine::Engine&, const std::string& path, std::string&) {
        taken = path;
        return true;
    });
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(Scenario::Parse("screenshot shot.png", scenario, error));
    EXPECT_EQ(ScenarioRunner(drawing).Run(scenario).outcome, Outcome::Finished);
    // The path arrives just as it stands in the script.
    EXPECT_EQ(taken, "shot.png");
}

TEST_F(ScenarioRunnerTest, HeadlessFramesLetSilentSoundsRunOut) {
    engine::SilentAudio* silent = engine::Audio::Silent();
    ASSERT_NE(silent, nullptr);
    engine::AudioClip clip;
    clip.samples.assign(4410, 0);  // 0.1 s
    silent->LoadClip("click", clip);
    const int channel = silent->Play("click");
    // Three frames are 0.05 seconds, half of the clip. Four more make 7/60, about 0.117 seconds,
    // which is past its end; the exact end at frame 6 is left out, as rounding could tip it either
    // way.
    host->RunFrames(3);
    EXPECT_TRUE(silent->IsPlaying(channel));
    host->RunFrames(4);
    EXPECT_FALSE(silent->IsPlaying(channel));
    EXPECT_EQ(host->FramesRun(), 7);
}
