// The reward icon pool: 30 icons made 2 s after start, flights of 4 to 7 icons
// of 0.8 to 1.2 s each, and counters that tick up as the icons land.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "model/GameFlags.h"
#include "motion/GetClaimObjectAndMove.h"
#include "world/GameTestWorld.h"

namespace {

// The pool's object carries a hidden icon as its template, and start and counter are the two ends
// of a flight. The engine owns all of these objects, so the raw pointers are valid at most until
// TearDown resets it, and start and counter just until a scene change.
class PoolManagerTest : public testsupport::GameTestWorld {
protected:
    void SetUp() override {
        world = std::make_unique<engine::Engine>();
        world->RegisterScene("Map", [](engine::Scene&) {});
        world->LoadSceneNow("Map");
        engine::SceneObject* object = world->CreateObject("PoolManager");
        engine::SceneObject* icon = world->CreateObject("RewardIcon", object);
        icon->AddComponent<engine::Image>();
        icon->AddComponent<GetClaimObjectAndMove>();
        icon->SetActive(false);
        pool = object->AddComponent<PoolManager>();
        pool->claimObject = engine::Ref<engine::SceneObject>(icon);
        MakeScreen();
    }
    // Separate from SetUp because a scene load destroys these two while the pool lives on; a test
    // that reloads calls it again.
    void MakeScreen() {
        start = world->CreateObject("Start");
        start->localPosition = {0.0f, -300.0f};
        counter = world->CreateObject("Counter");
        counter->localPosition = {-700.0f, 450.0f};
    }
    void TearDown() override { world.reset(); }
    void Seconds(float seconds) {
        // The small slack keeps rounding in the summed floats from adding one step too many.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) world->Step(0.01f);
    }
    int Flying() const { return static_cast<int>(PoolManager::kPoolSize) - pool->FreeIcons(); }

    std::unique_ptr<engine::Engine> world;
    PoolManager* pool = nullptr;
    engine::SceneObject* start = nullptr;
    engine::SceneObject* counter = nullptr;
};

TEST_F(PoolManagerTest, ThePoolIsFilledWithThirtyHiddenIconsTwoSecondsAfterStart) {
    Seconds(1.95f);
    EXPECT_FALSE(pool->IsFilled());
    EXPECT_EQ(pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", nullptr), 0)
        << "before the pool is filled a flight shows nothing";
    Seconds(0.1f);
    ASSERT_TRUE(pool->IsFilled());
    ASSERT_EQ(pool->claimObjectList.size(), 30u);
    for (const auto& icon : pool->claimObjectList) {
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->name, "cloneRewardObject");
        EXPECT_FALSE(icon->ActiveSelf());
        EXPECT_EQ(icon->Parent(), &pool->Object());
    }
    EXPECT_EQ(engine::Engine::Current().PersistentRoot().Find("PoolManager"), &pool->Object()) << "it survives scenes";
}

TEST_F(PoolManagerTest, EachFlightUsesFourToSevenIconsEachFlyingPointEightToOnePointTwoSeconds) {
    Seconds(2.1f);
    std::set<int> counts;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::Seed(static_cast<uint64_t>(seed));
        const int flown = pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_gem", nullptr);
        counts.insert(flown);
        EXPECT_GE(flown, PoolManager::kFewestIcons);
        EXPECT_LE(flown, PoolManager::kMostIcons);
        EXPECT_EQ(pool->randVal, flown);
        EXPECT_EQ(GameFlags::cliamCloneNo, flown);
        EXPECT_GE(pool->randTime, 0.8f);
        EXPECT_LE(pool->randTime, 1.2f);
        const float longest = pool->LongestFlight();
        EXPECT_GE(longest, 0.3f + 0.8f + 0.1f - 1e-4f);
        EXPECT_LE(longest, 0.3f + 1.2f + 0.1f + 1e-4f);
        for (const auto& icon : pool->claimObjectList) {
            if (icon->ActiveSelf()) {
                EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, "hud/icon_gem");
            }
        }
        // LongestFlight is held to a tight bound: some icon is still out 0.05 s before it and all
        // are home 0.05 s after it.
        Seconds(longest - 0.05f);
        EXPECT_GT(Flying(), 0) << "the longest is still on its way";
        Seconds(0.1f);
        EXPECT_EQ(Flying(), 0) << "every icon is back in the pool";
        EXPECT_EQ(GameFlags::cliamCloneNo, 0);
    }
    // A set is sorted, so its first and last elements are the smallest and largest count; over the
    // 40 seeds both ends of the range must turn up.
    EXPECT_EQ(*counts.begin(), 4);
    EXPECT_EQ(*counts.rbegin(), 7);
}

TEST_F(PoolManagerTest, IconsLandOnTheCounterAndGoBackToThePool) {
    Seconds(2.1f);
    engine::SceneObject* layer = world->CreateObject("Flights");
    const int flown = pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", layer);
    ASSERT_GT(flown, 0);
    EXPECT_EQ(layer->ChildCount(), static_cast<size_t>(flown)) << "they fly in the given parent";
    float nearest = 1e9f;
    // 200 steps are 2 s, above the longest possible flight of 1.6 s, so an icon that fails to
    // return ends the loop and fails the last check.
    for (int i = 0; i < 200 && Flying() > 0; ++i) {
        world->Step(0.01f);
        for (const auto& icon : pool->claimObjectList)
            if (icon->ActiveSelf()) {
                const engine::Vec2 d = icon->WorldPosition() - counter->WorldPosition();
                // Squared distance, which needs no root: below 1 means closer than one unit.
                nearest = std::min(nearest, d.x * d.x + d.y * d.y);
            }
    }
    EXPECT_LT(nearest, 1.0f) << "the icons reach the counter";
    EXPECT_EQ(layer->ChildCount(), 0u);
}

TEST_F(PoolManagerTest, ABusyPoolFliesFewerIconsAndAFullOneNone) {
    Seconds(2.1f);
    int flown = 0, flights = 0;
    // No step runs between these flights, so no icon comes back. With at least 7 free, a flight of
    // 4 to 7 is not cut short, and the loop leaves 0 to 6 icons for the next flight to make do
    // with.
    while (pool->FreeIcons() >= PoolManager::kMostIcons) {
        flown += pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", nullptr);
        ++flights;
    }
    const int free = pool->FreeIcons();
    const int last = pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", nullptr);
    EXPECT_LE(last, free);
    EXPECT_EQ(pool->FreeIcons(), free - last);
    while (pool->FreeIcons() > 0) pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", nullptr);
    EXPECT_EQ(pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", nullptr), 0)
        << "with all 30 busy a new flight shows no icon";
    // The global count covers all flights in the air together, not just the latest.
    EXPECT_EQ(GameFlags::cliamCloneNo, 30);
}

// The layer belongs to the scene, so loading a scene destroys the icons flying in it while the
// pool survives. The step gives the pool its chance to count them out, and the next flight must
// find the list back at 30 live icons.
TEST_F(PoolManagerTest, IconsCarriedAwayWithAClosedSceneAreMadeAgain) {
    Seconds(2.1f);
    engine::SceneObject* layer = world->CreateObject("Flights");
    const int flown = pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", layer);
    ASSERT_GT(flown, 0);
    world->LoadSceneNow("Map");  // the screen closes mid-flight
    world->Step(0.01f);
    EXPECT_EQ(GameFlags::cliamCloneNo, 0) << "the lost icons are counted out";
    MakeScreen();
    EXPECT_GT(pool->MoveMoreThenOneCliamObject(start, counter, "hud/icon_coins", nullptr), 0);
    EXPECT_EQ(pool->claimObjectList.size(), 30u);
    EXPECT_TRUE(std::all_of(pool->claimObjectList.begin(), pool->claimObjectList.end(),
                            [](const auto& icon) { return static_cast<bool>(icon); }));
}

// The total jumps to 160 before the flight, yet the label has to hold 100 and climb by one share
// per landing. With 5 icons, seen would hold 100 and 5 further values ending in 160; two icons
// landing in one step would merge into one value and fail the count.
TEST_F(PoolManagerTest, ACounterShowsTheOldTotalAndTicksUpAsEachIconLands) {
    int coins = 100;
    auto* flights = world->CreateObject("RewardFlights")->AddComponent<RewardFlights>();
    auto* label = world->CreateObject("CoinText")->AddComponent<engine::Text>();
    RewardFlights::Counter c;
    c.kind = RewardKind::Coins;
    c.target = engine::Ref<engine::SceneObject>(counter);
    c.label = engine::Ref<engine::Text>(label);
    c.total = [&coins] { return coins; };
    flights->counters.push_back(c);
    Seconds(2.1f);
    EXPECT_EQ(label->text, "100");
    coins += 60;  // paid, then flown
    const int flown = flights->Fly(RewardKind::Coins, start, 60);
    ASSERT_GE(flown, 4);
    EXPECT_EQ(flights->Shown(RewardKind::Coins), 100);
    std::vector<int> seen{100};
    for (int i = 0; i < 300; ++i) {
        world->Step(0.01f);
        const int shown = std::stoi(label->text);
        if (shown != seen.back()) seen.push_back(shown);
    }
    EXPECT_EQ(seen.back(), 160);
    EXPECT_EQ(static_cast<int>(seen.size()) - 1, flown) << "one step up per icon landed";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// The pool needs 2 s and just one step has run, so no icon can fly. If the counter still waited
// for landings it would stay at 5 for good.
TEST_F(PoolManagerTest, WithoutIconsTheCounterShowsTheNewTotalAtOnce) {
    int gems = 5;
    auto* flights = world->CreateObject("RewardFlights")->AddComponent<RewardFlights>();
    RewardFlights::Counter c;
    c.kind = RewardKind::Gems;
    c.target = engine::Ref<engine::SceneObject>(counter);
    c.total = [&gems] { return gems; };
    flights->counters.push_back(c);
    world->Step(0.01f);
    gems = 25;
    EXPECT_EQ(flights->Fly(RewardKind::Gems, start, 20), 0) << "the pool is not filled yet";
    EXPECT_EQ(flights->Shown(RewardKind::Gems), 25);
}

}  // namespace
