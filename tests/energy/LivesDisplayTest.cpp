/*
 * Builds the lives display in a bare menu scene, drives it with taps and stepped time, and reads
 * back the texts, visibility and stored values that result. Objects are found by their path below
 * Canvas, so the tests depend on the names and nesting that BuildLivesDisplay gives them. The
 * stock is stored before the menu loads, wherever a test depends on it. Tests that read the
 * countdown end their wait with a zero-length frame, because the display copies the manager's text
 * one frame late.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "energy/GameLivesUserInterfaceInMap.h"
#include "energy/LivesFixture.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "scenes/LivesDisplay.h"
#include "scenes/MenuWidgets.h"
#include "ui/PhraseText.h"

namespace livestest {
namespace {

using engine::SceneObject;

class LivesDisplayTest : public LivesTest {
protected:
    static constexpr const char* kMenu = "TestMenu";

    void SetUp() override {
        LivesTest::SetUp();
        // Registering builds nothing yet; each test loads the scene itself after storing its
        // lives, gems or language.
        world->RegisterScene(kMenu, [](engine::Scene&) {
            engine::HookBatch batch;
            BuildLivesDisplay(*menuwidgets::Canvas(), engine::Vec2{-700.0f, 450.0f});
        });
    }

    // "Lives/Timer" is looked up as "Canvas/Lives/Timer". A miss is recorded as a failure but does
    // not stop the test, and null is returned.
    SceneObject* Get(const std::string& path) {
        SceneObject* object = world->Find("Canvas/" + path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // A missing object or Text yields a marker string, so the comparison fails with a readable
    // value instead of crashing.
    std::string TextOf(const std::string& path) {
        SceneObject* object = Get(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // Asks for the state in the hierarchy, so an object under a hidden parent counts as not shown.
    bool Shown(const std::string& path) {
        SceneObject* object = Get(path);
        return object && object->ActiveInHierarchy();
    }
    // Loads the menu and lets the lives manager take its first step at once.
    void OpenMenu() {
        ASSERT_TRUE(world->LoadSceneNow(kMenu));
        NextFrame();
        NextFrame();
    }
    void Tap(const std::string& path) { EXPECT_TRUE(world->TapObject(Get(path))) << path; }
};

TEST_F(LivesDisplayTest, APlayerWithNoLifeRefillsThemFromTheMenu) {
    GBM::Lives(0);
    // The call with an argument adds to the balance, so passing the difference leaves exactly 60.
    GBM::HardCurrencyGems(60 - GBM::HardCurrencyGems());
    OpenMenu();
    Seconds(1);
    NextFrame();
    EXPECT_EQ(TextOf("Lives/Heart/Number"), "0");
    // A life takes ten minutes, and one second has passed.
    EXPECT_EQ(TextOf("Lives/Timer"), "09:59");
    ASSERT_TRUE(Shown("Lives/AddLives"));
    EXPECT_FALSE(Shown("LivesPopUp"));

    Tap("Lives/AddLives");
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
    EXPECT_EQ(GBM::Lives(), 5);
    // 60 gems less the price of 50.
    EXPECT_EQ(GBM::HardCurrencyGems(), 10);
    EXPECT_FALSE(Shown("LivesPopUp"));
    EXPECT_EQ(TextOf("Lives/Heart/Number"), "5");
    EXPECT_EQ(TextOf("Lives/Timer"), "Full");
    EXPECT_FALSE(Shown("Lives/AddLives"));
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
    // A few seconds are far short of the ten minutes a life takes, so waiting cannot have changed
    // the stock.
    EXPECT_EQ(GBM::Lives(), 0);
}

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
        if (auto* image = object.GetComponent<engine::Image>(); image && !image->sprite.empty())
            sprites.push_back(image->sprite);
        if (auto* phrase = object.GetComponent<PhraseText>()) phrases.push_back(phrase->key);
    });
    // A lower bound, so the loop below cannot pass by checking an almost empty list.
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
    // Guards the check above, which would also hold if Translate returned the key unchanged.
    EXPECT_NE(TextOf("Lives/Timer"), "Full");
    // The manager keeps the untranslated key; the translation happens on the way to the display.
    EXPECT_EQ(GameLivesController::instance->timerOfEnergyFill, "Full");
}

}  // namespace
}  // namespace livestest
