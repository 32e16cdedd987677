/*
 * Builds the lives counter and its popup in a small menu scene and plays them the way a player
 * would. A test sets lives and gems first, then loads the menu, so the display starts from those
 * values. It then taps objects by path, steps the world's clock and reads back texts, positions
 * and which objects are active. Two tests look at the display's data instead: its sprites, its
 * phrases and the translated word for full lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GameConstentController.h"
#include "energy/GameLivesUserInterfaceInMap.h"
#include "energy/LivesFixture.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MenuWidgets.h"
#include "ui/PhraseText.h"

namespace livestest {
namespace {

using engine::SceneObject;
using GCC = GameConstentController;

class LivesDisplayTest : public LivesTest {
protected:
    static constexpr const char* kMenu = "TestMenu";

    void SetUp() override {
        LivesTest::SetUp();
        world->RegisterScene(kMenu, [](engine::Scene&) {
            engine::HookBatch batch;
            BuildLivesDisplay(*menuwidgets::Canvas(), engine::Vec2{-700.0f, 450.0f});
        });
    }

    // Paths are relative to the canvas. A missing object fails the test here, but the test runs on
    // with null, so the helpers below must cope with it.
    SceneObject* Get(const std::string& path) {
        SceneObject* object = world->Find("Canvas/" + path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // A missing object or text component gives "<no text>", so the caller's comparison fails
    // instead of a null being followed.
    std::string TextOf(const std::string& path) {
        SceneObject* object = Get(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // Asks for activity in the hierarchy, so a button inside a closed popup counts as hidden even
    // when its own flag is on.
    bool Shown(const std::string& path) {
        SceneObject* object = Get(path);
        return object && object->ActiveInHierarchy();
    }
    // Loads the menu and lets the lives manager take its first step at once.
    void OpenMenu() {
        // Inside a helper, ASSERT_TRUE leaves only the helper; the calling test still goes on
        // after a failed load.
        ASSERT_TRUE(world->LoadSceneNow(kMenu));
        // Both frames take no time, so a countdown read after Seconds(1) has lost exactly one
        // second.
        NextFrame();
        NextFrame();
    }
    void Tap(const std::string& path) { EXPECT_TRUE(world->TapObject(Get(path))) << path; }
};

TEST_F(LivesDisplayTest, APlayerWithNoLifeRefillsThemFromTheMenu) {
    GBM::Lives(0);
    // The argument is added to the balance, so passing the difference lands on 60 gems whatever a
    // new player starts with.
    GBM::HardCurrencyGems(60 - GBM::HardCurrencyGems());
    OpenMenu();
    Seconds(1);
    NextFrame();
    EXPECT_EQ(TextOf("Lives/Heart/Number"), "0");
    // A life takes ten minutes: 600 seconds less the one just played leaves 599, shown as 09:59.
    EXPECT_EQ(TextOf("Lives/Timer"), "09:59");
    ASSERT_TRUE(Shown("Lives/AddLives"));
    EXPECT_FALSE(Shown("LivesPopUp"));

    Tap("Lives/AddLives");
    // This second also lets the popup finish opening, which is why its panel is expected at full
    // scale.
    Seconds(1);
    NextFrame();
    EXPECT_TRUE(Shown("LivesPopUp"));
    EXPECT_FLOAT_EQ(Get("LivesPopUp/Panel")->localScale.x, 1.0f);
    EXPECT_EQ(TextOf("LivesPopUp/Panel/Time"), "09:58");
    // No ad network: only the refill is offered.
    EXPECT_FALSE(Shown("LivesPopUp/Panel/FreeLife"));
    EXPECT_TRUE(Shown("LivesPopUp/Panel/Refill"));
    EXPECT_EQ(TextOf("LivesPopUp/Panel/Refill/Price"), "50");

    Tap("LivesPopUp/Panel/Refill");
    Seconds(1);
    // The refill fills up to five lives for its price of 50, leaving 60 - 50 = 10 gems, and closes
    // the popup by itself.
    EXPECT_EQ(GBM::Lives(), 5);
    EXPECT_EQ(GBM::HardCurrencyGems(), 10);
    EXPECT_FALSE(Shown("LivesPopUp"));
    EXPECT_EQ(TextOf("Lives/Heart/Number"), "5");
    EXPECT_EQ(TextOf("Lives/Timer"), "Full");
    EXPECT_FALSE(Shown("Lives/AddLives"));
}

// Lives given in the popup (a refill, an ad's life) fly as one heart on a
// curve from the popup's big heart to the counter's, grow to the counter's
// size there and are gone; closing the popup sends nothing.
TEST_F(LivesDisplayTest, GivenLivesFlyAsAHeartFromThePopUpToTheCounter) {
    struct Case {
        const char* name;
        bool byAd;  // else the refill for gems
    };
    // The flight in twentieths of a second (Seconds counts whole ones).
    auto run = [this](float seconds) {
        // Adding a half before the cast rounds to the nearest step: 0.45 seconds gives 9 steps
        // even if the float product falls just short of 9.
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) world->Step(0.05f);
    };
    for (const Case& c : {Case{"a refill", false}, Case{"an ad's life", true}}) {
        SCOPED_TRACE(c.name);
        // Each row needs a new world; otherwise the second would start with the lives and the open
        // scene of the first. Object pointers must therefore be fetched again in every pass.
        StartOver();
        GBM::Lives(0);
        GBM::HardCurrencyGems(60 - GBM::HardCurrencyGems());
        OpenMenu();
        Tap("Lives/AddLives");
        Seconds(1);
        SceneObject* heart = Get("LifeFlight");
        ASSERT_NE(heart, nullptr);
        EXPECT_FALSE(heart->ActiveSelf()) << "a heart flies before any life is given";
        // Both ends are read while the popup stands open and still, since it is closed by the end
        // of the flight.
        const engine::Vec2 from = Get("LivesPopUp/Panel/Heart")->WorldPosition();
        const engine::Vec2 to = Get("Lives/Heart")->WorldPosition();
        if (c.byAd) {
            // Stands in for a watched ad: the reward is named first, then the event that hands it
            // out is raised directly.
            GCC::currentActiveReward = RewardType::GiveFreeEnergy;
            GCC::rewardSet = false;
            GameEventController::InvokeGiveReward();
        } else {
            Tap("LivesPopUp/Panel/Refill");
        }
        NextFrame();
        ASSERT_TRUE(heart->ActiveSelf());
        EXPECT_LT((heart->WorldPosition() - from).Length(), 20.0f) << "it starts in the popup";
        run(0.5f);
        // Half a second in, the heart must be well away from both ends, which shows that it
        // travels and doesn't jump.
        const engine::Vec2 mid = heart->WorldPosition();
        EXPECT_GT((mid - from).Length(), 50.0f);
        EXPECT_GT((to - mid).Length(), 50.0f);
        // Now 1.1 seconds into the flight, the heart has arrived; the steps after this only watch
        // its size and its end.
        run(0.6f);
        EXPECT_LT((heart->WorldPosition() - to).Length(), 1.0f);
        run(0.45f);  // a key would be half way to twice its size
        EXPECT_NEAR(heart->localScale.x, 1.0f, 0.05f) << "a life grows to the counter's size, no bigger";
        run(1.0f);
        EXPECT_FALSE(heart->ActiveSelf());
        EXPECT_FALSE(Shown("LivesPopUp"));
        // Just a lower bound, because both rows share it and they need not give the same number of
        // lives.
        EXPECT_GT(GBM::Lives(), 0);
    }
    // Closed without a life: nothing flies.
    StartOver();
    GBM::Lives(0);
    OpenMenu();
    Tap("Lives/AddLives");
    Seconds(1);
    Tap("LivesPopUp/Panel/Close");
    NextFrame();
    EXPECT_FALSE(Get("LifeFlight")->ActiveSelf());
}

TEST_F(LivesDisplayTest, TheCloseButtonClosesThePopUpAndChangesNothing) {
    GBM::Lives(0);
    OpenMenu();
    Seconds(1);
    Tap("Lives/AddLives");
    Seconds(1);
    ASSERT_TRUE(Shown("LivesPopUp"));
    Tap("LivesPopUp/Panel/Close");
    Seconds(1);
    EXPECT_FALSE(Shown("LivesPopUp"));
    EXPECT_EQ(GBM::Lives(), 0);
}

// Loading the menu again builds the display again, yet the manager must stay the same object.
// Three lives are below the full five, so a countdown is running: 30 seconds before the reload and
// one after it leave 600 - 31 = 569, shown as 09:29.
TEST_F(LivesDisplayTest, ReloadingTheMenuKeepsOneLivesManager) {
    GBM::Lives(3);
    OpenMenu();
    Seconds(30);
    GameLivesController* manager = GameLivesController::instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(world->LoadSceneNow(kMenu));
    Seconds(1);
    NextFrame();
    EXPECT_EQ(GameLivesController::instance, manager);
    EXPECT_TRUE(manager->Owner()->IsPersistent());
    // The wait went on across the reload.
    EXPECT_EQ(TextOf("Lives/Timer"), "09:29");
}

TEST_F(LivesDisplayTest, EverySpriteAndPhraseOfTheDisplayExists) {
    ASSERT_TRUE(world->LoadSceneNow(kMenu));
    SceneObject* canvas = world->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    std::vector<std::string> sprites;
    std::vector<std::string> phrases;
    canvas->Walk([&](SceneObject& object) {
        // Images without a sprite name have nothing to look up and are passed over.
        if (auto* image = object.GetComponent<engine::Image>(); image && !image->sprite.empty())
            sprites.push_back(image->sprite);
        if (auto* phrase = object.GetComponent<PhraseText>()) phrases.push_back(phrase->key);
    });
    // Without a minimum count, an empty or half-built canvas would pass the checks below
    // unnoticed.
    EXPECT_GE(sprites.size(), 8u);
    for (const std::string& sprite : sprites) EXPECT_TRUE(engine::SpriteCatalog::Exists(sprite)) << sprite;
    ASSERT_FALSE(phrases.empty());
    phrases.push_back("Full");  // the countdown's word for full lives
    for (const std::string& language : engine::Localisation::AvailableLanguages())
        for (const std::string& key : phrases)
            EXPECT_TRUE(engine::Localisation::HasPhrase(language, key)) << language << ": " << key;
}

TEST_F(LivesDisplayTest, FullLivesReadInTheCurrentLanguage) {
    GBM::Lives(5);
    ASSERT_TRUE(engine::Localisation::SetLanguage("French"));
    ASSERT_TRUE(world->LoadSceneNow(kMenu));
    Seconds(1);
    NextFrame();
    EXPECT_EQ(TextOf("Lives/Timer"), engine::Localisation::Translate("Full"));
    // If the French word were also "Full", the line above would pass without any translation.
    EXPECT_NE(TextOf("Lives/Timer"), "Full");
    // The manager keeps the untranslated key; turning it into the player's language is left to the
    // display.
    EXPECT_EQ(GameLivesController::instance->timerOfEnergyFill, "Full");
}

}  // namespace
}  // namespace livestest
