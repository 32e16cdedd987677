// Combos made by hand in the real breakfast house: two plain crepes waiting on
// the two plates and a coffee on its holder, served by taps to three seated
// customers. Served close together they make a three-dish combo, which pays
// 5 coins and raises the three-combo goal; served with the combo clock's 2 s
// run out between them they make none.
#include <vector>

#include "automation/LevelPlayFixture.h"
#include "economy/GameBusinessModel.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/ReadyToServeItem.h"
#include "kitchen/Stove.h"
#include "level/User.h"
#include "level/UserController.h"
#include "model/GameKeys.h"
#include "support/CaseName.h"

namespace automationtest {
namespace {

using Kind = InsideGameRewardOnCompletingGoals;

int Counter(Kind kind) { return GameBusinessModel::Get_Int_PreferenceValue(GameKeys::AchievementKey(kind), 0); }

struct HandCase {
    const char* name;
    float gap;  // seconds between one serving tap and the next
    int threeCombos;
    int comboCoins;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class ComboByHandTest : public LevelPlayTest, public ::testing::WithParamInterface<HandCase> {
protected:
    engine::SceneObject* Object(const std::string& path) {
        engine::SceneObject* object = world->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // A plain crepe from the toaster onto the next free plate.
    void CrepeOntoAPlate() {
        Tap("Canvas/Kitchen/CrapeSource");
        Stove* toaster = Object("Canvas/Kitchen/Toaster1")->GetComponent<Stove>();
        for (int i = 0; i < 600 && !(toaster->cookingItem && toaster->cookingItem->isCooked); ++i) Frame();
        ASSERT_TRUE(toaster->cookingItem && toaster->cookingItem->isCooked);
        ASSERT_TRUE(world->TapObject(toaster->cookingItem->Owner()));
        Run(0.1f);
    }
    engine::SceneObject* CupOnTheHolder() {
        engine::SceneObject* holder = world->Find("Canvas/Kitchen/CoffeeMachine1/CupHolder");
        if (holder == nullptr) return nullptr;
        for (const auto& child : holder->Children()) {
            auto* cup = child->GetComponent<ReadyToServeItem>();
            if (cup && cup->isPlacedOnHolder && child->ActiveInHierarchy()) return child.get();
        }
        return nullptr;
    }
    int OpenOrders() {
        int open = 0;
        for (const auto& ref : UserController::instance->presentUser)
            if (const User* user = ref.Get(); user && user->isUserOrderBoXIsOpen) ++open;
        return open;
    }
};

TEST_P(ComboByHandTest, ThreeServingsWithinTheComboClockRaiseTheThreeComboGoal) {
    const HandCase& c = GetParam();
    // Level 7: not guided on its first play; the customers wait long enough for the set-up.
    const SubLevels level = BreakfastLevel(120.0f, 1000, {{"crape"}, {"crape"}, {"drink"}}, 0, 7);
    Start(level);
    CrepeOntoAPlate();
    CrepeOntoAPlate();
    engine::SceneObject* plate1 = Object("Canvas/Kitchen/Plate1");
    engine::SceneObject* plate2 = Object("Canvas/Kitchen/Plate2");
    ASSERT_NE(plate1->GetComponent<Plate>()->serveIdentifier, nullptr);
    ASSERT_NE(plate2->GetComponent<Plate>()->serveIdentifier, nullptr);
    for (int i = 0; i < 60 * 30 && (OpenOrders() < 3 || CupOnTheHolder() == nullptr); ++i) Frame();
    ASSERT_EQ(OpenOrders(), 3);
    engine::SceneObject* cup = CupOnTheHolder();
    ASSERT_NE(cup, nullptr);
    ASSERT_EQ(Counter(Kind::AchThreeCombo), 0);

    const std::vector<engine::SceneObject*> servings = {plate1, plate2, cup};
    for (size_t i = 0; i < servings.size(); ++i) {
        if (i > 0) Run(c.gap);
        ASSERT_TRUE(world->TapObject(servings[i])) << "serving " << i;
        Frame();
    }
    Run(0.5f);

    EXPECT_EQ(Counter(Kind::ServeToast), 2);
    EXPECT_EQ(Counter(Kind::ServeCoffee), 1);
    EXPECT_EQ(Counter(Kind::AchThreeCombo), c.threeCombos);
    EXPECT_EQ(Counter(Kind::AchFourCombo), 0);
    EXPECT_EQ(UserController::instance->totalComboSoftCuurencyAchieved, c.comboCoins);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ComboByHandTest,
                         ::testing::Values(HandCase{"QuickTaps", 0.3f, 1, 5},
                                           HandCase{"JustInsideTheClock", 1.8f, 1, 5},
                                           HandCase{"ClockRunsOutBetween", 2.3f, 0, 0}),
                         [](const ::testing::TestParamInfo<HandCase>& info) { return testsupport::CaseName(info.param.name); });

}  // namespace
}  // namespace automationtest
