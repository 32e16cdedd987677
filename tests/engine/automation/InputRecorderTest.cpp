// What a recording holds, and that playing it back gives the same hooks.
#include "engine/automation/InputRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutomationFixture.h"
#include "engine/automation/ReplayPlayer.h"
#include "engine/core/Component.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/platform/Clock.h"

namespace automationtest {
namespace {

// Writes down every tap and focus change it is given, with the frame.
class Witness : public engine::Component {
    ENGINE_COMPONENT(Witness)
public:
    // The scene's builder creates the component, so a test can't hand it a list directly and
    // shares one through this pointer. Null means that nothing is noted.
    static inline std::vector<std::string>* seen = nullptr;
    bool HandlesTaps() const override { return true; }
    bool IsTapTarget() const override { return true; }
    void OnTapped() override { Note("tap"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "no focus"); }

private:
    void Note(const std::string& what) {
        // The frame number is read while the hook runs, so comparing two lists compares both the
        // order and the timing of the hooks.
        if (seen) seen->push_back(what + " @" + std::to_string(engine::Engine::Current().GetTime().frameCount));
    }
};

// Runs the same scene twice, once with live inputs that are recorded and once from the recording,
// and returns what the witness noted each time.
class InputRecorderTest : public AutomationTest {
protected:
    // A 200x200 tap target at the middle of the world, and a run of inputs:
    // a tap between frames, a press held over two frames, focus lost and
    // back, and quitting.
    std::vector<std::string> Play(bool replaying, engine::ReplayLog* recorded) {
        std::vector<std::string> seen;
        Witness::seen = &seen;
        // A new engine starts counting frames at zero, so the frame numbers of both runs can be
        // compared.
        world = std::make_unique<engine::Engine>();
        world->RegisterScene("Witness", [](engine::Scene&) {
            engine::SceneObject* target = engine::Engine::Current().CreateObject("Target");
            target->size = {200.0f, 200.0f};
            target->AddComponent<Witness>();
        });
        world->LoadSceneNow("Witness");
        engine::HeadlessHost host(*world);
        if (replaying) {
            engine::ReplayPlayer player(*recorded);
            // The recorded clock must be in place before the first frame, or the replay's early
            // reads would come from another clock.
            player.InstallClock();
            player.Run(host);
        } else {
            engine::Clock::UseFixed(engine::DateTime(2026, 12, 24, 17, 0, 0));
            // Made after the scene has loaded and before the first input, so the log covers the
            // inputs from frame 0 on. The seed 3 is looked for in the log later.
            engine::InputRecorder recorder(*world, engine::InputRecorder::StartState(3, "TestScene"));
            host.RunFrames(2);
            // Two frames have run, so this tap is noted at frame 2.
            world->TapAt({0.0f, 0.0f});
            host.RunFrames(3);
            // Pressed at frame 5 (2 + 3) and held for two frames; the tap is noted only on
            // release, at frame 7. The point lies inside the target, which reaches 100 units each
            // way from the centre.
            world->PointerDown({10.0f, 10.0f});
            host.RunFrames(2);
            world->PointerUp({10.0f, 10.0f});
            world->SetFocus(false);
            host.RunFrames(1);
            world->SetFocus(true);
            host.RunFrames(1);
            // Quitting at frame 9 makes the engine report a focus loss of its own, the last entry
            // in the witness's list.
            world->Quit();
            *recorded = recorder.Finish();
        }
        // The list is local to this call while the world lives on, so a late hook must not find
        // the pointer still set.
        Witness::seen = nullptr;
        return seen;
    }
};

TEST_F(InputRecorderTest, ARecordingReplaysToTheSameHooksAtTheSameFrames) {
    engine::ReplayLog log;
    const std::vector<std::string> played = Play(false, &log);
    ASSERT_EQ(played, (std::vector<std::string>{"tap @2", "tap @7", "no focus @7", "focus @8", "no focus @9"}));
    EXPECT_EQ(log.seed, 3u);
    // The frames run while recording add up to 2 + 3 + 2 + 1 + 1 = 9.
    EXPECT_EQ(log.endFrame, 9u);
    // The focus loss of quitting is part of the quit, so a replay does not
    // lose focus twice.
    int quits = 0, focusLines = 0;
    for (const engine::ReplayEvent& e : log.events) {
        // A comparison counts as 1 when true, so each sum is the number of events of that kind.
        quits += e.kind == engine::ReplayEvent::Kind::Quit;
        focusLines += e.kind == engine::ReplayEvent::Kind::Focus;
    }
    EXPECT_EQ(quits, 1);
    // The witness saw three focus changes but the log holds two: the loss and the return made by
    // hand.
    EXPECT_EQ(focusLines, 2);
    // Drops the fixed clock of the first run, so the replay has to rely on the recorded one.
    engine::Clock::Reset();
    EXPECT_EQ(Play(true, &log), played);
}

TEST_F(InputRecorderTest, AMovedClockIsRecordedAsTheGameReadItSoAReplayReadsTheSame) {
    world = std::make_unique<engine::Engine>();
    world->RegisterScene("Empty", [](engine::Scene&) {});
    world->LoadSceneNow("Empty");
    engine::HeadlessHost host(*world);
    engine::ReplayLog log;
    std::vector<engine::DateTime> readDuringRun;
    {
        engine::InputRecorder recorder(*world, engine::InputRecorder::StartState(1, "Empty"));
        // Read before the jump; the last read comes after it, so the two lie on either side of the
        // move.
        readDuringRun.push_back(engine::Clock::Now());
        host.RunFrames(1);
        engine::Clock::Advance(25 * 3600.0);  // a scenario's `clock advance 90000`
        // A frame has to run after the move, so that the recorder meets the new time before it
        // finishes.
        host.RunFrames(1);
        readDuringRun.push_back(engine::Clock::Now());
        log = recorder.Finish();
    }
    std::vector<engine::DateTime> recorded;
    for (const engine::ReplayEvent& e : log.events) {
        engine::DateTime moment;
        // Other kinds of event are skipped, as is a clock entry whose text doesn't read as a
        // moment.
        if (e.kind == engine::ReplayEvent::Kind::Clock && engine::DateTime::TryParseRoundTrip(e.text, moment))
            recorded.push_back(moment);
    }
    // At least one moment from before the jump and one from after it are needed to measure the
    // move.
    ASSERT_GE(recorded.size(), 2u);
    const double movedBy = recorded.back() - recorded.front();
    // The difference is in seconds; the tolerance leaves room for the clock running on during the
    // test.
    EXPECT_NEAR(movedBy, 25 * 3600.0, 2.0) << "the recording carries the move";
    EXPECT_NEAR(readDuringRun.back() - recorded.back(), 0.0, 1.0) << "what the run read is what was recorded";
}

}  // namespace
}  // namespace automationtest
