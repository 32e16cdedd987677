// The breakfast house from start to end with the real scenes: a win and its
// continue through the loading screen to the map, a loss and its life, the
// time-up offer paid with gems, and boosters switched on before a level at
// work in the kitchen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "boosters/GameBoosterController.h"
#include "boosters/GameBoosterUserInterFaceController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "level/GamingInterfaceController.h"
#include "level/LevelLibrary.h"
#include "level/UserController.h"
#include "level/UserLevelReport.h"
#include "scenes/BoosterBar.h"
#include "scenes/PersistentManagers.h"
#include "scenes/SceneCatalog.h"
#include "support/TempFolder.h"
#include "world/GameTestWorld.h"

namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;
using GBC = GameBoosterController;

class OutcomeScenario : public testsupport::GameTestWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DataFolder::Set(folder.Path());
        engine::DevicePreferences::ResetForTests(folder.Path());
        GameEventController::ClearAllSubscriptions();
        GCC::ResetForTests();
        GBC::ResetForTests();
        AdsManager::ResetForTests();
        world = std::make_unique<engine::Engine>();
        RegisterGameScenes(*world);
        // The pre-level booster panel, as a level list would carry it, in
        // the first scene of the run (which makes the persistent managers).
        world->RegisterScene("BoosterChoice", [](engine::Scene& scene) {
            engine::HookBatch batch;
            BuildPersistentManagers();
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            canvas->size = {1920.0f, 1080.0f};
            BuildBoosterSelectionPanel(*canvas, engine::Vec2{0.0f, 0.0f});
        });
    }
    void TearDown() override {
        if (world) world->Quit();
        world.reset();
        engine::DevicePreferences::ResetForTests("");
        GameEventController::ClearAllSubscriptions();
        GCC::ResetForTests();
        GBC::ResetForTests();
        engine::DataFolder::Reset();
        engine::ResetPlatformServices();
    }

    void Seconds(float s) { world->RunFor(s, kFrame); }
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        engine::SceneObject* object = world->Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    void Tap(const std::string& path) {
        engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        ASSERT_TRUE(world->TapObject(object)) << path;
    }
    bool RunUntilScene(const std::string& name, float limit = 10.0f) {
        for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
            world->Step(kFrame);
            if (world->ActiveScene() && world->ActiveScene()->Name() == name && world->LoadedScenes().size() == 1)
                return true;
        }
        return false;
    }

    // The progress store reads its files at the end of the first frame of
    // the first scene; progress is set after that, as a returning player's.
    void OpenTheApp() {
        ASSERT_TRUE(world->LoadSceneNow("BoosterChoice"));
        world->Step(kFrame);
    }
    // A sub-level of the breakfast house chosen as the level list does, and
    // played until its target popup has gone.
    void Play(int levelNo, int subLevelNo) {
        const SubLevels* chosen = LevelLibrary::Instance().Find("BreakFastRes", levelNo, subLevelNo);
        ASSERT_NE(chosen, nullptr);
        GCC::CurrentLevel = chosen;
        GCC::liveRestaurantName = chosen->tableNo;
        GCC::sceneToLoad = "BreakFastRes";
        ASSERT_TRUE(world->LoadSceneNow("BreakFastRes"));
        controller = GamingInterfaceController::instance;
        ASSERT_NE(controller, nullptr);
        Seconds(3.3f);
        ASSERT_EQ(world->TimeScale(), 1.0f);
    }
    void RunOutTheClock() {
        Seconds(static_cast<float>(controller->stageCounterIndication) + 0.8f);
        ASSERT_TRUE(controller->timeUp);
    }

    TempFolder folder;
    std::unique_ptr<engine::Engine> world;
    GamingInterfaceController* controller = nullptr;
};

TEST_F(OutcomeScenario, AWinWithComboCoinsPaysOnContinueRaisesTheLevelAndItsKeyAndReturnsToTheMap) {
    OpenTheApp();
    GBM::SoftCurrencyCoins(1000 - GBM::SoftCurrencyCoins());
    Play(1, 3);  // the sub-level with the first key
    ASSERT_TRUE(GCC::CurrentLevel->haveKey);
    const int target = controller->overAllDistinationValue;
    // What the customers pay in this level: 120 coins and 15 in combos.
    UserLevelReport::Current().AddCustomerCoins(120, false);
    UserLevelReport::Current().RefreshTargetValue(std::max(target, 120), 0, 0);
    ASSERT_NE(UserController::instance, nullptr);
    UserController::instance->totalComboSoftCuurencyAchieved = 15;
    const int tableLevel = GBM::LevelNumberTable();
    const int mapLevel = GBM::TotalLevelNumber();

    RunOutTheClock();
    Seconds(1.6f);  // the coins have counted up
    ASSERT_TRUE(Shown("Canvas/WinPopUp"));
    EXPECT_EQ(TextOf("Canvas/WinPopUp/Coins/Text"), "120");
    EXPECT_EQ(TextOf("Canvas/WinPopUp/Combo"), "Combo +15");
    EXPECT_TRUE(Shown("Canvas/WinPopUp/Key"));
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 1000);

    Tap("Canvas/WinPopUp/Button");
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 1135);
    EXPECT_EQ(GBM::LevelNumberTable(), tableLevel + 1);
    EXPECT_EQ(GBM::TotalLevelNumber(), mapLevel + 1);
    EXPECT_EQ(GBM::TotalKeys(), 1);
    EXPECT_EQ(GBM::TableKey(), 1);
    EXPECT_TRUE(GCC::isLvlEnd);
    ASSERT_TRUE(RunUntilScene(GCC::mapOneName));
    EXPECT_EQ(GBM::SoftCurrencyCoins(), 1135);
}

// The breakfast house's first level holds its key in its third sub-level:
// the list marks the level with a key until then, but only the win of that
// sub-level shows and pays the key.
TEST_F(OutcomeScenario, OnlyTheSubLevelThatHoldsTheKeyShowsAndPaysItOnItsWin) {
    struct Case {
        const char* name;
        int sub;
        bool key;
    };
    const Case cases[] = {{"1-1, no key of its own", 1, false}, {"1-3, the level's key", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OpenTheApp();
        Play(1, c.sub);
        ASSERT_EQ(GCC::CurrentLevel->haveKey, c.key);
        UserLevelReport::Current().AddCustomerCoins(50, false);
        UserLevelReport::Current().RefreshTargetValue(std::max(controller->overAllDistinationValue, 50), 0, 0);
        RunOutTheClock();
        Seconds(1.6f);
        ASSERT_TRUE(Shown("Canvas/WinPopUp"));
        EXPECT_EQ(Shown("Canvas/WinPopUp/Key"), c.key);
        Tap("Canvas/WinPopUp/Button");
        EXPECT_EQ(GBM::TableKey(), c.key ? 1 : 0);
        EXPECT_EQ(GCC::isAnimateKeyInLevelPanel, c.key);
    }
}

TEST_F(OutcomeScenario, ALossShowsTheLosePopupTakesALifeAndTheMapShowsIt) {
    OpenTheApp();
    ASSERT_EQ(GBM::Lives(), 5);
    Play(1, 1);
    RunOutTheClock();  // nothing served
    Seconds(0.6f);
    ASSERT_TRUE(Shown("Canvas/OfferPopUp"));
    Tap("Canvas/OfferPopUp/Button");
    Seconds(1.2f);
    ASSERT_TRUE(Shown("Canvas/LosePopUp"));
    EXPECT_EQ(GBM::Lives(), 4);
    Tap("Canvas/LosePopUp/Button");
    ASSERT_TRUE(RunUntilScene(GCC::mapOneName));
    Seconds(1.1f);
    EXPECT_EQ(TextOf("Canvas/Lives/Heart/Number"), "4");
    EXPECT_FALSE(GCC::isLvlEnd);
}

TEST_F(OutcomeScenario, TheTimeUpOfferForFiftyGemsAddsThirtySecondsOnceThenTheLevelIsLost) {
    OpenTheApp();
    GBM::HardCurrencyGems(50 - GBM::HardCurrencyGems());
    Play(1, 1);
    RunOutTheClock();
    Seconds(0.6f);
    ASSERT_TRUE(Shown("Canvas/OfferPopUp"));
    Tap("Canvas/OfferPopUp/OkButton");
    EXPECT_EQ(GBM::HardCurrencyGems(), 0);
    Seconds(0.6f);
    EXPECT_EQ(world->TimeScale(), 1.0f);
    EXPECT_EQ(TextOf("Canvas/HUD/LimitCounter/Text"), "30");
    Seconds(30.5f);
    EXPECT_TRUE(Shown("Canvas/LosePopUp"));
    EXPECT_FALSE(Shown("Canvas/OfferPopUp"));
}

TEST_F(OutcomeScenario, BoostersSwitchedOnBeforeTheLevelArePaidAtItsStartAndCookAtOnceWithoutBurning) {
    OpenTheApp();
    GBM::Set_Int_PreferenceValue(GCC::MapLevelKey(GCC::mapOneName), 30);  // instant cook and no burn unlocked
    GBC::AmountOfRepidCOok(1);
    GBC::AmountOfFireProof(2);
    world->Find("Canvas/BoosterPanel")->GetComponent<GameBoosterUserInterFaceController>()->UpdateBoosterCondition();
    Tap("Canvas/BoosterPanel/Boosters/Row/InstantCook");
    Tap("Canvas/BoosterPanel/Boosters/Row/NoBurn");
    ASSERT_TRUE(GBC::user_Sara_RepidCook_Booster_Active_Dy);
    ASSERT_TRUE(GBC::user_Sara_FireProof_Booster_Active_Dy);
    EXPECT_EQ(GBC::AmountOfRepidCOok(), 1);  // not yet: the level takes it

    Play(1, 2);  // a sub-level 2 is never guided: the kitchen answers at once
    EXPECT_EQ(GBC::AmountOfRepidCOok(), 0);
    EXPECT_EQ(GBC::AmountOfFireProof(), 1);
    EXPECT_TRUE(Shown("Canvas/HUD/ActiveBoosters/Slot1"));
    EXPECT_TRUE(Shown("Canvas/HUD/ActiveBoosters/Slot2"));

    Tap("Canvas/Kitchen/CrapeSource");
    Stove* toaster = world->Find("Canvas/Kitchen/Toaster1")->GetComponent<Stove>();
    Seconds(0.5f);  // a crepe takes 4 s without the booster
    ASSERT_TRUE(toaster->cookingItem);
    EXPECT_TRUE(toaster->cookingItem->isCooked);
    Seconds(20.0f);  // far past its burning time
    ASSERT_TRUE(toaster->cookingItem);
    EXPECT_FALSE(toaster->cookingItem->isBurn);
}

}  // namespace
