/*
 * Runs coroutine routines on a scene object and checks when the scheduler wakes them: on game
 * time, real time, fixed steps, the next frame or the end of a frame. A fresh object with one
 * Ticker is built for each test. A test hands one of its routines to StartRoutine, moves the clock
 * with Frame, Frames or Seconds, then reads the counters and wake lists the routine filled in.
 * Nothing wakes between those calls, so the results depend on simulated time and not on the speed
 * of the machine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"

using namespace engine;

namespace {
class Ticker : public Component {
    ENGINE_COMPONENT(Ticker)
public:
    // Stays empty while game time stands still, so a test can tell a frozen wait from a late one.
    std::vector<double> wakes;        // game time at each wake
    std::vector<double> realWakes;    // real time at each wake
    int endOfFrameFrames = 0;
    int fixedSteps = 0;
    bool childDone = false;
    bool parentAfterChild = false;

    Routine EverySecond(int count) {
        for (int i = 0; i < count; ++i) {
            co_await Wait(1.0f);
            wakes.push_back(Engine::Current().GetTime().time);
        }
    }
    Routine EveryRealSecond(int count) {
        for (int i = 0; i < count; ++i) {
            co_await WaitRealtime(1.0f);
            realWakes.push_back(Engine::Current().GetTime().unscaledTime);
        }
    }
    Routine Child() {
        co_await Wait(0.5f);
        childDone = true;
    }
    Routine Parent() {
        co_await Child();
        // Copies childDone instead of writing true, so the flag is set only if the child had
        // really finished before the parent went on.
        parentAfterChild = childDone;
        co_await Wait(0.5f);
        wakes.push_back(Engine::Current().GetTime().time);
    }
    Routine Fixed() {
        // The loop has no exit. The routine ends only when its owner or the scheduler stops it,
        // which is what the tests on stopping rely on.
        for (;;) {
            co_await FixedStep();
            ++fixedSteps;
        }
    }
    Routine AtEndOfFrame() {
        for (;;) {
            co_await EndOfFrame();
            ++endOfFrameFrames;
        }
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            // The value is a filler. Only the number of entries counts, one for each wake.
            wakes.push_back(0);
        }
    }
};

class RoutineTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first because the next line already uses world.
        EngineTest::SetUp();
        object = world->CreateObject("ticker");
        ticker = object->AddComponent<Ticker>();
    }
    // Both pointers are borrowed. The fixture never deletes them, and they must not be used once
    // world->Destroy has taken the object.
    SceneObject* object = nullptr;
    Ticker* ticker = nullptr;
};
}  // namespace

TEST_F(RoutineTest, WaitsWakeAtTheirDeadlinesWithoutDrift) {
    ticker->StartRoutine(ticker->EverySecond(10));
    // 1/60 s frames never land exactly on whole seconds; deadlines must not drift.
    Seconds(10.5f);
    ASSERT_EQ(ticker->wakes.size(), 10u);
    // A wait counted from the frame that woke it would add up to 1/60 s each time, so the tenth
    // wake could be about 0.17 s late. The tolerance of a single frame rules that out.
    EXPECT_NEAR(ticker->wakes.back(), 10.0, 1.0 / 60.0 + 1e-6);
    EXPECT_NEAR(ticker->wakes[4], 5.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(RoutineTest, OneLongFrameRunsEveryDeadlineItPassed) {
    ticker->StartRoutine(ticker->EverySecond(5));
    // One frame jumps from 0 to 3.5 s and passes the deadlines at 1, 2 and 3 s. Each new wait has
    // to count from the deadline before it, not from the end of the frame, or there would be a
    // single wake.
    Frame(3.5f);
    EXPECT_EQ(ticker->wakes.size(), 3u);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    ticker->StartRoutine(ticker->EverySecond(5));
    ticker->StartRoutine(ticker->EveryRealSecond(5));
    // Set after both routines have begun their first wait, so waits already under way must freeze
    // too. The real-time one still wakes at 1, 2 and 3 s.
    world->SetTimeScale(0.0f);
    Seconds(3.1f);
    EXPECT_TRUE(ticker->wakes.empty());
    EXPECT_EQ(ticker->realWakes.size(), 3u);
    world->SetTimeScale(1.0f);
    // The frozen 3.1 s do not count towards the scaled wait. It needs a full second of game time
    // from here, so 1.05 s gives exactly one wake.
    Seconds(1.05f);
    EXPECT_EQ(ticker->wakes.size(), 1u);
}

TEST_F(RoutineTest, RoutinesStopWhenTheComponentIsDisabledOrDestroyed) {
    ticker->StartRoutine(ticker->Forever());
    Frames(2);
    const size_t before = ticker->wakes.size();
    object->SetActive(false);
    // Switching the object on again must not revive the routine, hence the frames that follow
    // before the count is compared.
    object->SetActive(true);
    Frames(3);
    EXPECT_EQ(ticker->wakes.size(), before) << "a disabled owner stops its routines for good";

    // Gives the scheduler something to drop, since the first routine is already gone. The check
    // then asks the scheduler and not ticker, whose object has been destroyed.
    ticker->StartRoutine(ticker->Forever());
    world->Destroy(object);
    Frames(3);
    EXPECT_EQ(world->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveComponentDoesNothing) {
    object->SetActive(false);
    // The returned handle tests false when nothing was started. The routine body never reaches a
    // wake either.
    EXPECT_FALSE(ticker->StartRoutine(ticker->Forever()));
    EXPECT_EQ(world->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutine) {
    RoutineHandle a = ticker->StartRoutine(ticker->EverySecond(3));
    ticker->StartRoutine(ticker->EveryRealSecond(3));
    // Stopped before its first deadline at 1 s, so not even one game-time wake may appear, while
    // the other routine of the same owner keeps all three.
    ticker->StopRoutine(a);
    Seconds(3.1f);
    EXPECT_TRUE(ticker->wakes.empty());
    EXPECT_EQ(ticker->realWakes.size(), 3u);
}

TEST_F(RoutineTest, ParentResumesAfterItsChildRoutine) {
    ticker->StartRoutine(ticker->Parent());
    Seconds(1.1f);
    EXPECT_TRUE(ticker->parentAfterChild);
    ASSERT_EQ(ticker->wakes.size(), 1u);
    // The child takes 0.5 s and the parent waits another 0.5 s after it, which puts the wake at
    // 1.0 s. Had both waits run side by side, it would come at 0.5 s.
    EXPECT_NEAR(ticker->wakes[0], 1.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(RoutineTest, FixedStepsComeEveryTwoHundredthsOfGameTime) {
    ticker->StartRoutine(ticker->Fixed());
    Seconds(1.0f);
    // 1 s divided by 0.02 s is 50 steps. The margin of one allows for a step that falls right at
    // the edge of the last frame.
    EXPECT_NEAR(ticker->fixedSteps, 50, 1);
    world->SetTimeScale(0.0f);
    const int frozen = ticker->fixedSteps;
    Seconds(1.0f);
    EXPECT_EQ(ticker->fixedSteps, frozen);
}

TEST_F(RoutineTest, EndOfFrameWakesOncePerFrame) {
    ticker->StartRoutine(ticker->AtEndOfFrame());
    Frames(5);
    // The first wait is entered at the start call, before any frame, so the first frame already
    // counts and five frames give five wakes.
    EXPECT_EQ(ticker->endOfFrameFrames, 5);
}

TEST_F(RoutineTest, RoutineRunsToItsFirstWaitWhenStarted) {
    struct Immediate : Component {
        ENGINE_COMPONENT(Immediate)
    public:
        int steps = 0;
        Routine Run() {
            ++steps;
            co_await Wait(1.0f);
            ++steps;
        }
    };
    auto* c = world->CreateObject("i")->AddComponent<Immediate>();
    c->StartRoutine(c->Run());
    // No frame has run yet: StartRoutine itself carries the body up to its first co_await.
    EXPECT_EQ(c->steps, 1);
    Seconds(1.1f);
    EXPECT_EQ(c->steps, 2);
}

TEST_F(RoutineTest, ManyChildRoutinesThatFinishAtOnceDoNotOverflow) {
    struct Chain : Component {
        ENGINE_COMPONENT(Chain)
    public:
        int done = 0;
        Routine Quick() { co_return; }
        Routine Run() {
            // Each child ends without waiting, so the parent goes on at once. If every such return
            // nested another call, 100000 of them would use up the stack.
            for (int i = 0; i < 100000; ++i) co_await Quick();
            done = 1;
        }
    };
    auto* c = world->CreateObject("c")->AddComponent<Chain>();
    c->StartRoutine(c->Run());
    // Checked without running a frame, since no child ever waits and the whole loop has to finish
    // inside StartRoutine.
    EXPECT_EQ(c->done, 1);
}
