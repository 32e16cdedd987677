// The breakfast house's level line against its kitchen: every order can be
// made with what the counter shows at that level, and the line grows the way
// a new player meets it.
#include <map>
#include <set>

#include "automation/LevelPlayFixture.h"
#include "kitchen/ClickItem.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Blueberries.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"
#include "level/LevelLibrary.h"
#include "model/ServeItem.h"
#include "scenes/BreakfastKitchen.h"

namespace automationtest {
namespace {

// Checks the breakfast house's level data without playing a level. SetUp fetches the level list
// once, and both tests walk it from level to sub-level to customer to dish. The first compares
// each ordered dish with unlock levels read from a kitchen built for the purpose; the second
// gathers dishes, targets and side targets in sets that grow along the walk, so its result depends
// on the levels standing in playing order.
class BreakfastLevelLineTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        levels = LevelLibrary::Instance().Levels("BreakFastRes");
        ASSERT_NE(levels, nullptr);
    }
    const RestLevels* levels = nullptr;
};

// Unlock levels are read from the built kitchen, so moving a station there or an order in the
// level data breaks the test when the two no longer agree. A dish needs all of its parts: with the
// crepe at level 1 and chocolate at 4, a crapeChocolate ordered on level 3 fails because 4 <= 3 is
// false.
TEST_F(BreakfastLevelLineTest, EveryOrderUsesOnlyWhatTheCounterShowsAtItsLevel) {
    world = std::make_unique<engine::Engine>();
    engine::SceneObject* canvas = world->CreateObject("Canvas");
    const BreakfastKitchen kitchen = BuildBreakfastKitchen(*canvas);
    // The first level at which each station is on the counter (the base
    // kitchen's first coffee machine).
    const int crepe = kitchen.crapeSource->levelNumberToUnlockThisItem;
    const int chocolate = kitchen.chocolate->levelNumberToUnlockThisItem;
    const int strawberry = kitchen.strawberry->levelNumberToUnlockThisItem;
    const int whiteCream = kitchen.whiteCream->levelNumberToUnlockThisItem;
    const int blueberries = kitchen.blueberries->levelNumberToUnlockThisItem;
    // front() on an empty vector is undefined, so the test stops here when the kitchen has no
    // coffee machine.
    ASSERT_FALSE(kitchen.coffeeMachines.empty());
    const int coffee = kitchen.coffeeMachines.front()->levelNumberToUnlockThisItem;
    const std::map<std::string, std::vector<int>> needs = {
        {"crape", {crepe}},
        {"crapeChocolate", {crepe, chocolate}},
        {"crapeChocolateStraberry", {crepe, chocolate, strawberry}},
        {"crapeWhiteCream", {crepe, whiteCream}},
        {"crapeWhiteBlueBerries", {crepe, whiteCream, blueberries}},
        {"drink", {coffee}},
    };
    for (const Level& level : levels->levels)
        for (const SubLevels& sub : level.subLevels)
            for (const CustomersData& customer : sub.customerDataList)
                for (const ServeItem* dish : customer.serveItems) {
                    // A dish without an entry in needs stops the test with its name; at() would
                    // otherwise throw below. A new dish on the menu therefore needs an entry here
                    // first.
                    ASSERT_TRUE(needs.contains(dish->Name())) << dish->Name();
                    for (int unlock : needs.at(dish->Name()))
                        EXPECT_LE(unlock, sub.levelNo) << sub.assetName << " orders " << dish->Name();
                }
}

TEST_F(BreakfastLevelLineTest, FifteenLevelsThatBringTheirFeaturesGradually) {
    ASSERT_EQ(levels->levels.size(), 15u);  // cupcakes start at 13, candies at 14
    std::set<int> sideTargets;
    std::set<std::string> targetKinds;
    bool customerCount = false;
    std::set<std::string> dishesSoFar;
    size_t newDishes = 0;
    for (const Level& level : levels->levels) {
        const size_t before = dishesSoFar.size();
        for (const SubLevels& sub : level.subLevels) {
            SCOPED_TRACE(sub.assetName);
            if (sub.sideTarget != 0) {
                EXPECT_GE(sub.levelNo, 3);  // a new player first learns the kitchen
                sideTargets.insert(sub.sideTarget);
            }
            customerCount = customerCount || !sub.IsTimed();
            targetKinds.insert(sub.coins > 0 ? "coins" : sub.dishes > 0 ? "dishes" : "likes");
            for (const CustomersData& customer : sub.customerDataList)
                for (const ServeItem* dish : customer.serveItems) dishesSoFar.insert(dish->Name());
        }
        // At most one new dish per level; the first, guided, brings the crepe,
        // the chocolate crepe and the coffee.
        EXPECT_LE(dishesSoFar.size() - before, level.subLevels.front().levelNo == 1 ? 3u : 1u);
        newDishes = dishesSoFar.size();
    }
    EXPECT_EQ(newDishes, 6u);  // the whole menu is played
    EXPECT_EQ(sideTargets, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(targetKinds, (std::set<std::string>{"coins", "dishes", "likes"}));
    EXPECT_TRUE(customerCount);
}

}  // namespace
}  // namespace automationtest
