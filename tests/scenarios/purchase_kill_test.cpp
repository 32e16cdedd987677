// A purchase killed (SIGKILL) at any moment, above all between its grant and
// its completion: the next start grants it once if it was paid for, never
// twice and never not at all. Each run buys 100 gems in a forked child on a
// data folder of its own; the parent kills it and starts the game on that
// folder twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "model/GameKeys.h"
#include "persistence/GameProgressSavor.h"
#include "store/GamePurchaser.h"
#include "store/LocalTestStore.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

class AlwaysBuy : public TestStoreConfirmation {
public:
    void Ask(const std::string&, const std::string&, std::function<void()> buy, std::function<void()>) override { buy(); }
};

// One start of the game on `folder`: the store read, the purchase manager up
// (leftover purchases delivered); with `buy`, 100 gems bought.
struct Start {
    std::unique_ptr<engine::Engine> world;
    AlwaysBuy panel;
    LocalTestStore* store = nullptr;

    explicit Start(const std::string& folder, bool buy) {
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        engine::DevicePreferences::ResetForTests(folder);
        engine::AtomicFile::SkipFlushesForTests(true);
        GameProgressSavor::CreateForTests(folder);
        GameProgressSavor::instance->LoadData();
        world = std::make_unique<engine::Engine>();
        auto* purchaser = world->CreateObject("GamePurchaser")->AddComponent<GamePurchaser>();
        auto service = std::make_unique<LocalTestStore>(TestStoreSettings{});
        store = service.get();
        store->UseConfirmation(&panel);
        purchaser->UseService(std::move(service));
        world->Step(0.0f);
        world->Step(0.0f);
        if (buy) purchaser->BuyProductID(GameKeys::Diamond100ID, IAP_Purchase::Buy100Gems);
    }
    ~Start() {
        world.reset();
        if (GameProgressSavor::instance) GameProgressSavor::instance->store.WaitForSaves();
        GameProgressSavor::DestroyForTests();
    }
};

// Whether the test store took the player's money (its file counts a transaction).
bool Paid(const std::string& folder) {
    std::ifstream in(folder + "/" + LocalTestStore::kFileName);
    if (!in) return false;
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() && json.value("next", 1) > 1;
}

class PurchaseKillTest : public testsupport::GameTestWorld {
protected:
    TempFolder root;
    int newPlayerGems = 0;

    void SetUp() override {
        Start fresh(root.File("fresh"), false);
        newPlayerGems = GameBusinessModel::HardCurrencyGems();
    }

    // Buys in a child, killed after `delay`; with -1 µs the child kills
    // itself right after the grant was saved and before the completion, with
    // -2 µs it is not killed.
    // Returns false when the child ended in an unexpected way.
    bool BuyAndKill(const std::string& folder, std::chrono::microseconds delay) {
        std::filesystem::create_directories(folder);
        const pid_t child = fork();
        if (child == 0) {
            if (delay.count() == -1) GamePurchaser::afterGrantSavedForTests = [] { raise(SIGKILL); };
            { Start start(folder, true); }
            _exit(0);
        }
        if (child < 0) return false;
        if (delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Two starts after the kill: the gems of each, and what the store still holds.
    void ExpectGrantedOnce(const std::string& folder, const std::string& run) {
        const bool paid = Paid(folder);
        int first = 0, second = 0;
        bool open = true;
        {
            Start start(folder, false);
            first = GameBusinessModel::HardCurrencyGems() - newPlayerGems;
            open = !start.store->Unfinished().empty();
        }
        {
            Start start(folder, false);
            second = GameBusinessModel::HardCurrencyGems() - newPlayerGems;
        }
        testsupport::ResetGameWorld();
        EXPECT_EQ(first, paid ? 100 : 0) << run << (paid ? ": paid for" : ": not paid for");
        EXPECT_EQ(second, first) << run << ": granted again at the second start";
        EXPECT_FALSE(open) << run << ": still open after a start";
    }
};

TEST_F(PurchaseKillTest, KilledBetweenGrantAndCompletionIsGrantedOnceAfterRestart) {
    for (int run = 0; run < 100; ++run) {
        const std::string folder = root.File("window-" + std::to_string(run));
        ASSERT_TRUE(BuyAndKill(folder, std::chrono::microseconds(-1)));
        ASSERT_TRUE(Paid(folder));
        ExpectGrantedOnce(folder, "run " + std::to_string(run));
        if (HasFailure()) break;
    }
}

TEST_F(PurchaseKillTest, KilledAtAnyMomentOfThePurchaseIsNeverLostNorDoubled) {
    // How long a whole purchase takes here, uninterrupted: the kills fall
    // anywhere from its start to a little after its end. It is measured
    // again every few runs, so a machine that gets busier (or idler) while
    // the test runs still sees kills on both sides of the payment.
    std::mt19937 random(20270103);
    std::uniform_int_distribution<long long> delay;
    int paidRuns = 0;
    const int runs = 200;
    for (int run = 0; run < runs; ++run) {
        if (run % 20 == 0) {
            const auto begin = std::chrono::steady_clock::now();
            ASSERT_TRUE(BuyAndKill(root.File("whole-" + std::to_string(run)), std::chrono::microseconds(-2)));
            const auto whole =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
            delay = std::uniform_int_distribution<long long>(0, whole.count() * 6 / 5);
        }
        const std::string folder = root.File("any-" + std::to_string(run));
        const long long micros = delay(random);
        ASSERT_TRUE(BuyAndKill(folder, std::chrono::microseconds(micros)));
        paidRuns += Paid(folder) ? 1 : 0;
        ExpectGrantedOnce(folder, "run " + std::to_string(run) + " killed after " + std::to_string(micros) + " us");
        if (HasFailure()) break;
    }
    // The kills fell both before and after the money was taken.
    EXPECT_GT(paidRuns, 0);
    EXPECT_LT(paidRuns, runs);
}

}  // namespace
