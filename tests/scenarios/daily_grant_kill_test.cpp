// The daily grants killed (SIGKILL) at any moment, above all between a grant
// and its mark: the day's bonus, three task claims, the gift chest and a task
// replaced for gems. Each run makes them in a forked child on a copy of a
// prepared data folder; the parent kills it, starts the game on that folder,
// checks that every grant on the disk came with its mark (and none without),
// makes whatever is left, and starts again to see all of them exactly once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "boosters/GameBoosterController.h"
#include "daily/DailyBonusManager.h"
#include "daily/DailyProgress.h"
#include "daily/DaytoDayTasksCoordinator.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DevicePreferences.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/DailyBonusPanel.h"
#include "scenes/DailyTasksPanel.h"
#include "scenes/MenuWidgets.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;

const engine::DateTime kStart{2026, 12, 23, 10, 0, 0};

// One start of the map on `folder`: the progress store read, the lives
// manager, the daily bonus and the tasks up.
struct Start {
    std::unique_ptr<engine::Engine> world;
    engine::Ref<DailyBonusManager> bonus;
    engine::Ref<DaytoDayTasksCoordinator> tasks;

    explicit Start(const std::string& folder) {
        engine::DataFolder::Set(folder);
        engine::DevicePreferences::ResetForTests(folder);
        engine::AtomicFile::SkipFlushesForTests(true);
        GameProgressSavor::CreateForTests(folder);
        GameProgressSavor::instance->LoadData();
        world = std::make_unique<engine::Engine>();
        engine::Engine* w = world.get();
        engine::Clock::SetSource([w] { return kStart.AddSeconds(w->GetTime().unscaledTime); });
        {
            engine::HookBatch batch;
            world->CreateObject("GameLivesController")->AddComponent<GameLivesController>();
            engine::SceneObject* canvas = menuwidgets::Canvas();
            bonus = BuildDailyBonusPanel(*canvas);
            tasks = BuildDailyTasksPanel(*canvas);
        }
        for (int i = 0; i < 3; ++i) world->Step(0.0f);
    }
    bool Ready() const { return bonus && bonus->IsReady() && tasks && tasks->IsReady(); }
    ~Start() {
        world.reset();
        engine::Clock::Reset();
        if (GameProgressSavor::instance) GameProgressSavor::instance->store.WaitForSaves();
        GameProgressSavor::DestroyForTests();
    }
};

// The grants of a day, in the order the child makes them.
enum Grant { Bonus, Claim0, Claim1, Claim2, Gift, Replace, kGrants };

void MakeGrant(Start& start, Grant grant) {
    switch (grant) {
        case Bonus: start.bonus->DoGetDailyBonus(); break;
        case Claim0: case Claim1: case Claim2: start.tasks->RedeemRewards(grant - Claim0); break;
        case Gift: start.tasks->RedeemGiftBonus(); break;
        case Replace: start.tasks->ReloadAgendaFromButtons(3); break;
        case kGrants: break;
    }
}

// What the player holds, and the marks of the day.
struct Holdings {
    int gems = 0, coins = 0, candies = 0, cupcakes = 0;
    bool bonusClaimed = false;
    int claims = 0;
    bool gift = false;
    TaskType lastTask = TaskType::RushHour;

    static Holdings Read(const Start& start) {
        Holdings h;
        h.gems = GBM::HardCurrencyGems();
        h.coins = GBM::SoftCurrencyCoins();
        h.candies = GameBoosterController::AmountOfCandiesGolyAvilable();
        h.cupcakes = GameBoosterController::numberOfAvialableCakes();
        h.bonusClaimed = DailyBonusManager::DailyRewardsDay() == 1 && DailyBonusManager::IsRewardClaimed(1);
        const DaytoDayTasksCoordinator& tasks = *start.tasks.Get();
        for (int i = 0; i < 3; ++i) h.claims += DaytoDayTasksCoordinator::IsClaimed(tasks.delegatedTasksTypes[i]) ? 1 : 0;
        h.gift = DaytoDayTasksCoordinator::GiftRedeemed();
        h.lastTask = tasks.delegatedTasksTypes[3];
        return h;
    }
};

// Set in the child: the grant at which it kills itself, and where.
int killAtGrant = -1;
int grantsSeen = 0;
int savesSeen = 0;

class DailyGrantKillTest : public testsupport::GameTestWorld {
protected:
    TempFolder root;
    std::string prepared;
    Holdings before;

    // A player at first-map level 10 with 50 gems more, on day 1 of the bonus
    // (day 0 claimed), the first three of today's tasks finished.
    void SetUp() override {
        prepared = root.File("prepared");
        std::filesystem::create_directories(prepared);
        {
            Start start(prepared);
            ASSERT_TRUE(start.Ready());
            GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 10);
            GBM::HardCurrencyGems(50);
            GBM::Set_Int_PreferenceValue(DailyBonusManager::ClaimKey(0), 1);
            GBM::Set_Int_PreferenceValue(DailyBonusManager::DailyRewardsDayKey, 1);
            const DaytoDayTasksCoordinator& tasks = *start.tasks.Get();
            ASSERT_EQ(tasks.delegatedTasks.size(), 4u);
            for (int i = 0; i < 3; ++i)
                GBM::Set_Int_PreferenceValue(GCC::DailyAgendaKey(tasks.delegatedTasks[i].agendaType),
                                             tasks.delegatedTasks[i].agendaTargetToAchive);
            GameProgressSavor::instance->SaveDataLocalAndCloud();
        }
        Start start(prepared);
        ASSERT_TRUE(start.Ready());
        before = Holdings::Read(start);
        ASSERT_FALSE(before.bonusClaimed);
        ASSERT_EQ(before.claims, 0);
        ASSERT_GE(before.gems, DaytoDayTasksCoordinator::kReplaceGems);
    }

    std::string Copy(const std::string& name) {
        const std::string folder = root.File(name);
        std::filesystem::copy(prepared, folder, std::filesystem::copy_options::recursive);
        return folder;
    }

    // Makes the grants in a child on `folder`. With a delay it is killed
    // after that long; with `hook` it kills itself at grant `grant`, between
    // the grant and its mark (true) or once their save is on the disk
    // (false); with neither it runs to its end.
    // Returns false when the child ended in an unexpected way.
    enum class Kill { After, BetweenGrantAndMark, AfterSave, Never };
    bool GrantAndKill(const std::string& folder, Kill kill, std::chrono::microseconds delay = {}, int grant = 0) {
        const pid_t child = fork();
        if (child == 0) {
            killAtGrant = grant;
            if (kill == Kill::BetweenGrantAndMark)
                daily::betweenGrantAndMarkForTests = [] {
                    if (grantsSeen++ != killAtGrant) return;
                    // Whatever was handed to the disk before the mark is on it.
                    GameProgressSavor::instance->store.WaitForSaves();
                    raise(SIGKILL);
                };
            if (kill == Kill::AfterSave)
                daily::afterGrantSavedForTests = [] {
                    if (savesSeen++ != killAtGrant) return;
                    GameProgressSavor::instance->store.WaitForSaves();
                    raise(SIGKILL);
                };
            {
                Start start(folder);
                if (!start.Ready()) _exit(3);
                for (int g = 0; g < kGrants; ++g) MakeGrant(start, static_cast<Grant>(g));
            }
            _exit(0);
        }
        if (child < 0) return false;
        if (kill == Kill::After) {
            std::this_thread::sleep_for(delay);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // What the grants marked on the disk must have given, and nothing else.
    void ExpectGivenAsMarked(const Holdings& h, const std::string& run) {
        const bool replaced = h.lastTask != before.lastTask;
        const int gems = (h.bonusClaimed ? 5 : 0) + 2 * h.claims + (h.gift ? 1 : 0) -
                         (replaced ? DaytoDayTasksCoordinator::kReplaceGems : 0);
        EXPECT_EQ(h.gems - before.gems, gems) << run << ": bonus " << h.bonusClaimed << ", claims " << h.claims
                                              << ", gift " << h.gift << ", replaced " << replaced;
        EXPECT_EQ(h.coins - before.coins, h.gift ? 100 : 0) << run;
        const int candies = h.candies - before.candies, cupcakes = h.cupcakes - before.cupcakes;
        if (h.gift) {
            EXPECT_TRUE((candies == 1 && cupcakes == 0) || (candies == 0 && cupcakes == 5))
                << run << ": " << candies << " candies, " << cupcakes << " cupcakes";
        } else {
            EXPECT_EQ(candies + cupcakes, 0) << run << ": a gift given without its mark";
        }
    }

    // After the kill: the start finds only what was marked, makes the rest;
    // the next start holds every grant once and gives none again.
    void ExpectGrantedOnce(const std::string& folder, const std::string& run) {
        {
            Start start(folder);
            ASSERT_TRUE(start.Ready()) << run;
            const Holdings found = Holdings::Read(start);
            ExpectGivenAsMarked(found, run + " after the kill");
            for (int g = 0; g < kGrants; ++g) {
                if (g == Replace && found.lastTask != before.lastTask) continue;
                MakeGrant(start, static_cast<Grant>(g));
            }
        }
        Start start(folder);
        ASSERT_TRUE(start.Ready()) << run;
        const Holdings all = Holdings::Read(start);
        EXPECT_TRUE(all.bonusClaimed && all.claims == 3 && all.gift && all.lastTask != before.lastTask)
            << run << ": a grant lost";
        ExpectGivenAsMarked(all, run + " at the next start");
        for (int g = 0; g < Replace; ++g) MakeGrant(start, static_cast<Grant>(g));
        EXPECT_EQ(GBM::HardCurrencyGems(), all.gems) << run << ": granted twice";
        EXPECT_EQ(GBM::SoftCurrencyCoins(), all.coins) << run << ": granted twice";
    }
};

TEST_F(DailyGrantKillTest, KilledBetweenAGrantAndItsMarkOrAfterItsSaveIsGrantedOnce) {
    for (const Kill kill : {Kill::BetweenGrantAndMark, Kill::AfterSave}) {
        for (int grant = 0; grant < kGrants; ++grant) {
            for (int repeat = 0; repeat < 4; ++repeat) {
                const std::string run = std::string(kill == Kill::AfterSave ? "after the save of" : "before the mark of") +
                                        " grant " + std::to_string(grant) + ", repeat " + std::to_string(repeat);
                const std::string folder = Copy("hook-" + std::to_string(static_cast<int>(kill)) + "-" +
                                                std::to_string(grant) + "-" + std::to_string(repeat));
                ASSERT_TRUE(GrantAndKill(folder, kill, {}, grant)) << run;
                ExpectGrantedOnce(folder, run);
                testsupport::ResetGameWorld();
                if (HasFailure()) return;
            }
        }
    }
}

TEST_F(DailyGrantKillTest, KilledAtAnyMomentEveryGrantIsNeverLostNorDoubled) {
    // How long the child takes uninterrupted, measured again every few runs:
    // the kills fall anywhere from its start to a little after its end.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<long long> delay;
    const int runs = 200;
    int early = 0, amid = 0, late = 0;
    for (int run = 0; run < runs; ++run) {
        if (run % 20 == 0) {
            const std::string whole = Copy("whole-" + std::to_string(run));
            const auto begin = std::chrono::steady_clock::now();
            ASSERT_TRUE(GrantAndKill(whole, Kill::Never));
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
            delay = std::uniform_int_distribution<long long>(0, took.count() * 6 / 5);
        }
        const std::string folder = Copy("any-" + std::to_string(run));
        const long long micros = delay(random);
        ASSERT_TRUE(GrantAndKill(folder, Kill::After, std::chrono::microseconds(micros)));
        {
            Start start(folder);
            const Holdings h = Holdings::Read(start);
            const bool none = !h.bonusClaimed, all = h.lastTask != before.lastTask;
            (none ? early : all ? late : amid) += 1;
        }
        const std::string name = "run " + std::to_string(run) + " killed after " + std::to_string(micros) + " us";
        ExpectGrantedOnce(folder, name);
        testsupport::ResetGameWorld();
        if (HasFailure()) break;
    }
    // The kills fell before the first grant, amid them and after the last.
    EXPECT_GT(early, 0);
    EXPECT_GT(amid + late, 0);
}

}  // namespace
