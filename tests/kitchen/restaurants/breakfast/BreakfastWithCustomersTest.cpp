// The breakfast kitchen with the real customer counter: dishes made by taps
// reach seated customers through the hub, and what they pay is what the
// kitchen priced.
#include "kitchen/KitchenFixture.h"
#include "level/User.h"
#include "level/UserController.h"
#include "level/UserLevelReport.h"
#include "model/SubLevels.h"
#include "scenes/CustomerCounter.h"

namespace kitchentest {
namespace {

// Tests call OpenWithCustomers first, which fills `counter` and the inherited `kitchen`. The level
// is a fixture member because GameConstentController::CurrentLevel keeps a pointer to it, so it
// has to outlive the scene that is played.
class BreakfastWithCustomersTest : public KitchenTest {
protected:
    // One inner list is one customer and its entries are the dishes that customer wants, so
    // {{"crape", "drink"}} is a single customer with two dishes and {{"crape"}, {"drink"}} is two
    // customers. A failed ASSERT here ends only this helper; the calling test carries on.
    void OpenWithCustomers(std::vector<std::vector<const char*>> orders) {
        level.levelTime = 120.0f;
        level.coins = 1000;
        level.levelNo = 5;
        level.subLevelNo = 1;
        level.tableNo = 1;
        for (const auto& order : orders) {
            CustomersData data;
            for (const char* dish : order) data.serveItems.push_back(Dish(dish));
            level.customerDataList.push_back(data);
        }
        GameConstentController::CurrentLevel = &level;
        GameConstentController::aciveLevelNumber = 5;
        // The scene builder fills `counter` and `kitchen` when the scene is loaded, which is why
        // both are checked only after LoadSceneNow. The counter has to be built first, since the
        // kitchen takes it as the place to deliver to.
        world->RegisterScene("WithCustomers", [this](engine::Scene& scene) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            canvas->size = {1920.0f, 1080.0f};
            CustomerCounterSetup setup;
            // Far longer than the waits of 10 and 20 seconds in these tests, so patience should
            // not decide their outcome.
            setup.patienceSeconds = 200.0f;
            counter = BuildCustomerCounter(*canvas, setup);
            kitchen = BuildBreakfastKitchen(*canvas, counter);
        });
        ASSERT_TRUE(world->LoadSceneNow("WithCustomers"));
        ASSERT_NE(counter, nullptr);
        ASSERT_EQ(kitchen.restaurant->UserController.Get(), counter);
        kitchen.restaurant->StartRestaurant();
        customers = nullptr;
    }
    // Customers whose order box is open and who still wait for `dish`.
    int Waiting(const char* dish) const {
        // The sum is of matching dish entries, not of customers: one customer who wants two of the
        // same dish adds 2. Empty references and customers whose order box is closed add nothing,
        // so the tests wait for a count of at least 1 before they serve.
        int n = 0;
        for (const auto& ref : counter->presentUser)
            if (User* user = ref.Get(); user && user->isUserOrderBoXIsOpen)
                n += static_cast<int>(std::count(user->UserServeItemDetail.begin(), user->UserServeItemDetail.end(), Dish(dish)));
        return n;
    }
    bool Listed(const ClickServeItem* item) const { return kitchen.restaurant->IsListedAsReady(item); }

    SubLevels level;
    UserController* counter = nullptr;
};

TEST_F(BreakfastWithCustomersTest, ChocolateCrepeAndCoffeeMadeByTapsAreTakenByTheCustomersWhoOrderedThem) {
    OpenWithCustomers({{"crapeChocolate"}, {"drink"}});
    SecondsUntil([this] { return Waiting("crapeChocolate") >= 1 && Waiting("drink") >= 1; }, 20.0f);
    ASSERT_GE(Waiting("crapeChocolate"), 1);
    ASSERT_GE(Waiting("drink"), 1);

    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    Tap(plate);  // a plain crepe: nobody ordered it
    EXPECT_EQ(plate->serveIdentifier, Dish("crape"));
    // The refused tap must have left the plain crepe in place, because the chocolate turns that
    // same crepe into the ordered dish.
    Tap(kitchen.chocolate);
    ASSERT_EQ(plate->serveIdentifier, Dish("crapeChocolate"));
    // The count is read right before the tap and compared as a difference, so the check holds
    // however many such orders are open at that moment.
    const int chocolateOrders = Waiting("crapeChocolate");
    Tap(plate);
    EXPECT_EQ(Waiting("crapeChocolate"), chocolateOrders - 1);
    EXPECT_EQ(plate->serveIdentifier, nullptr) << "the customer took a copy; the plate is emptied";
    EXPECT_FALSE(Listed(plate));

    Restuarant1_DrinkeHolder* holder = kitchen.cupHolders[0];
    SecondsUntil([holder] { return !holder->isHolderFree; }, 10.0f);
    ASSERT_FALSE(holder->isHolderFree);
    // The tap has to land on the cup itself, which hangs as the first child under the holder once
    // the holder is no longer free.
    engine::SceneObject* cup = holder->Object().Child(0);
    ASSERT_NE(cup, nullptr);
    Seconds(0.35f);
    const int drinkOrders = Waiting("drink");
    ASSERT_TRUE(world->TapObject(cup));
    EXPECT_EQ(Waiting("drink"), drinkOrders - 1);
    EXPECT_TRUE(holder->isHolderFree);
    EXPECT_TRUE(kitchen.coffeeMachines[0]->isMachineIsStart) << "serving a cup starts the next one";
}

// What a paying customer reports to the level (its head-up display counts it).
struct PaidCoins : UserLevelReport {
    std::vector<int> coins;
    void AddCustomerCoins(int paid, bool) override { coins.push_back(paid); }
    void RefreshTargetValue(int, int, int) override {}
    void MinimizeCustomerCount() override {}
    void HideOrderButton() override {}
    void ShowCandyParticles(bool) override {}

    // The object is the installed report exactly as long as it lives. The destructor puts null
    // back, so no pointer to this local object stays behind when the test body ends.
    PaidCoins() { UserLevelReport::Install(this); }
    ~PaidCoins() override { UserLevelReport::Install(nullptr); }
};

TEST_F(BreakfastWithCustomersTest, ACustomerPaysTheLevelTheUpgradedPricesOfWhatItOrdered) {
    BuyUpgrade("Restaurant1CrapeModification", 2);
    BuyUpgrade("Restaurant1CoffeeModification", 1);
    PaidCoins paid;
    OpenWithCustomers({{"crape", "drink"}});
    SecondsUntil([this] { return Waiting("crape") >= 1; }, 20.0f);
    ASSERT_GE(Waiting("crape"), 1);
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    Tap(plate);
    Restuarant1_DrinkeHolder* holder = kitchen.cupHolders[0];
    SecondsUntil([holder] { return !holder->isHolderFree; }, 10.0f);
    ASSERT_FALSE(holder->isHolderFree);
    Seconds(0.35f);
    ASSERT_TRUE(world->TapObject(holder->Object().Child(0)));
    SecondsUntil([&paid] { return !paid.coins.empty(); }, 20.0f);
    // Both dishes must arrive as one payment: a customer who paid for each dish separately would
    // leave two entries here.
    ASSERT_EQ(paid.coins.size(), 1u);
    EXPECT_EQ(paid.coins[0], 5 + 4) << "the crepe bought twice up, the coffee once";
}

TEST_F(BreakfastWithCustomersTest, AutoServeHandsAFinishedPlateToTheCustomerWithoutATap) {
    GameBoosterController::user_Sara_Khapla_Serving_Boost_Active_Dy = true;
    OpenWithCustomers({{"crape"}});
    SecondsUntil([this] { return Waiting("crape") >= 1; }, 20.0f);
    ASSERT_GE(Waiting("crape"), 1);
    Restaurant1CrapePlate* plate = CrapeOnPlate();
    ASSERT_NE(plate, nullptr);
    // Read with the crepe already on the plate. From here no tap follows, only 0.2 seconds of
    // running time, so a drop by one can come only from the automatic serving.
    const int orders = Waiting("crape");
    Seconds(0.2f);
    EXPECT_EQ(Waiting("crape"), orders - 1);
    EXPECT_EQ(plate->serveIdentifier, nullptr);
}

}  // namespace
}  // namespace kitchentest
