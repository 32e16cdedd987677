// The key chest in the header of the breakfast house's level list, played
// on the map by taps: its count reads as one ("15/15"), a claim closes the
// list and the rewards fly over the map to their counters, and a locked
// chest's popup hides the list until it is closed.
#include "StartupWorld.h"

#include <string>

#include "economy/GameBusinessModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "level/LevelLibrary.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"
#include "tutorials/MapTutorialController.h"

namespace startuptest {
namespace {

using GCC = GameConstentController;
using GBM = GameBusinessModel;

const std::string kChest = "Canvas/LevelList/PrizeChest/";
const std::string kNewTable = "Canvas/TablePopUp/Panel/OpenButton";

class KeyChestMap : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ReachMainMenu();
        GCC::liveMapName = GCC::mapOneName;
        GCC::liveRestaurantName = 1;
        const RestLevels* breakfast = LevelLibrary::Instance().Levels("BreakFastRes");
        ASSERT_NE(breakfast, nullptr);
        levels = static_cast<int>(breakfast->levels.size());
    }
    void OpenBreakfastWithKeys(int keys) {
        GBM::TableKey(keys);
        GBM::TotalKeys(keys);
        GameMapTutorialController::UpgradektchenItemTutComplete(true);
        ASSERT_TRUE(world->LoadSceneNow(GCC::mapOneName));
        Frames(2);
        // The day's popups first, as the player meets them, up to the
        // queue's level list, which the player leaves; then the breakfast
        // house's list, opened from its building.
        CloseStartUpPopUps(/*closeLevelList=*/false);
        // With every key of the house the queue's list is the house's: it
        // pays the house's last gift at once, and then the next
        // restaurant's opening shows; the player opens it and leaves its list.
        for (int frame = 0; frame < 300 && !Shown(kNewTable) && Shown("Canvas/GiftReward"); ++frame) Frames(1);
        if (Shown(kNewTable)) {
            Seconds(0.6f);  // it has grown
            Tap(kNewTable);
            for (int frame = 0; frame < 180 && !ListShown(); ++frame) Frames(1);
            ASSERT_TRUE(ListShown()) << "the new restaurant's list did not open";
            EXPECT_EQ(GCC::liveRestaurantName, 2);
            Seconds(0.5f);
        }
        ASSERT_TRUE(ListShown()) << "the queue's level list is not open";
        Tap("Canvas/LevelList/Panel/CloseButton");
        Seconds(0.7f);
        ASSERT_FALSE(ListShown());
        Tap("Canvas/Town/Streets/Table1");
        for (int frame = 0; frame < 180 && !ListShown(); ++frame) Frames(1);
        Seconds(0.5f);
        ASSERT_TRUE(ListShown());
    }
    bool Shown(const std::string& path) const {
        const engine::SceneObject* o = world->Find(path);
        return o && o->ActiveInHierarchy();
    }
    bool ListShown() const { return Shown("Canvas/LevelList/Panel"); }
    const engine::Text* TextAt(const std::string& path) const {
        const engine::SceneObject* o = world->Find(path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    }
    std::string TextOf(const std::string& path) const {
        const engine::Text* text = TextAt(path);
        return text ? text->text : "<no text at " + path + ">";
    }
    RewardFlights* Flights() const {
        engine::SceneObject* o = world->Find("Canvas/RewardFlights");
        return o ? o->GetComponent<RewardFlights>() : nullptr;
    }

    int levels = 0;
};

TEST_F(KeyChestMap, TheKeyCountIsOneNumberOverTheTotalWithNoGap) {
    struct Case {
        const char* name;
        int keys;
    };
    const Case cases[] = {{"none yet", 0}, {"some", 7}, {"every key", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBreakfastWithKeys(c.keys);
        const engine::Text* keys = TextAt(kChest + "Keys");
        const engine::Text* total = TextAt(kChest + "Total");
        ASSERT_NE(keys, nullptr);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(keys->text + total->text, std::to_string(c.keys) + "/" + std::to_string(levels));
        // The keys end where the total starts: the two labels read as one count.
        const engine::SceneObject& k = keys->Object();
        const engine::SceneObject& t = total->Object();
        EXPECT_EQ(keys->align, engine::TextAlign::Right);
        EXPECT_EQ(total->align, engine::TextAlign::Left);
        EXPECT_FLOAT_EQ(k.localPosition.x + k.size.x / 2.0f, t.localPosition.x - t.size.x / 2.0f);
        EXPECT_FLOAT_EQ(k.localPosition.y, t.localPosition.y);
    }
}

TEST_F(KeyChestMap, ClaimingTheFullChestClosesTheListAndTheRewardsFlyOverTheMap) {
    OpenBreakfastWithKeys(levels);
    ASSERT_TRUE(Shown(kChest + "Collect"));
    RewardFlights* flights = Flights();
    ASSERT_NE(flights, nullptr);
    ASSERT_NE(PoolManager::instance, nullptr);
    const int coins = GBM::SoftCurrencyCoins();
    const int freeIcons = PoolManager::instance->FreeIcons();

    Tap(kChest + "Collect");
    Frames(1);
    EXPECT_FALSE(ListShown()) << "the claim closes the level list";
    EXPECT_EQ(GBM::SoftCurrencyCoins() - coins, 500);
    EXPECT_TRUE(GBM::IsChestBoxOfCurrentTableClaimed());
    // Icons are on their way, over the map, and the coin counter has not caught up yet.
    EXPECT_LT(PoolManager::instance->FreeIcons(), freeIcons);
    engine::SceneObject* layer = flights->flightLayer ? flights->flightLayer.Get() : &flights->Object();
    EXPECT_TRUE(layer->ActiveInHierarchy());
    EXPECT_LT(flights->Shown(RewardKind::Coins), GBM::SoftCurrencyCoins());

    Seconds(3.0f);
    EXPECT_EQ(flights->Shown(RewardKind::Coins), GBM::SoftCurrencyCoins());
    EXPECT_EQ(PoolManager::instance->FreeIcons(), freeIcons) << "every icon landed";
    EXPECT_FALSE(ListShown()) << "nothing opens the list again by itself";

    // Opened again, the list shows the chest claimed.
    Tap("Canvas/Town/Streets/Table1");
    Seconds(0.6f);
    ASSERT_TRUE(ListShown());
    EXPECT_TRUE(Shown(kChest + "Opened"));
    EXPECT_FALSE(Shown(kChest + "Collect"));
    EXPECT_EQ(TextOf(kChest + "Keys") + TextOf(kChest + "Total"), std::to_string(levels) + "/" + std::to_string(levels));
    const engine::SceneObject* fill = world->Find(kChest + "Bar/Fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(fill->GetComponent<engine::Image>()->fillAmount, 1.0f) << "an opened chest's bar is full";
}

TEST_F(KeyChestMap, ALockedChestHidesTheListWhileItShowsWhatItHolds) {
    OpenBreakfastWithKeys(3);
    const int coins = GBM::SoftCurrencyCoins();
    Tap(kChest + "Chest");
    Seconds(0.8f);
    EXPECT_FALSE(ListShown());
    EXPECT_TRUE(Shown("Canvas/PrizeChestPopUp/Panel"));
    EXPECT_EQ(TextOf("Canvas/PrizeChestPopUp/Panel/Coins"), "x500");
    Tap("Canvas/PrizeChestPopUp/Panel/Close");
    Seconds(0.8f);
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(Shown("Canvas/PrizeChestPopUp/Panel"));
    EXPECT_EQ(GBM::SoftCurrencyCoins(), coins);
    EXPECT_FALSE(GBM::IsChestBoxOfCurrentTableClaimed());
}

}  // namespace
}  // namespace startuptest
