/*
 * Supplies the built-in table of goals as plain data; no progress is counted and no gems are paid
 * here. Each row goes through a file-local helper that packs a counter kind, the texts, three
 * targets and three rewards into one GameGoals, and DefaultGameGoals returns the rows as a new
 * vector on each call, so a caller may change its own list freely. Targets, gems and tier texts
 * are matched by position. The kind and the tier texts also feed the progress store's keys, so
 * they are more than display data.
 */
#include "achievements/GameGoals.h"

using Kind = InsideGameRewardOnCompletingGoals;

namespace {

// Tier descriptions read "<verb> <target> <noun>"; the phrase files hold them whole.
GameGoals Goal(Kind kind, const char* title, const char* des, std::array<int, 3> targets, std::array<int, 3> gems,
               std::array<const char*, 3> tiers) {
    // None of the pointers may be null, since each is assigned to a std::string. Every field is
    // set below, so neither the zero targets nor the nullAch default survives.
    GameGoals goal;
    goal.achTitle = title;
    goal.achDes = des;
    // One index ties a target, its gems and its text together: in the first row, index 1 means 250
    // customers, 10 gems and "Serve 250 customers".
    goal.achTargetsValue = targets;
    goal.achRewards = gems;
    // Copied one by one, because an array of char pointers does not convert to an array of
    // strings.
    goal.descTxt = {tiers[0], tiers[1], tiers[2]};
    // The kind picks the counter, so two goals of the same kind would share their progress.
    goal.achRewardOnCompletingGoalsType = kind;
    return goal;
}

}  // namespace

// Row order shows when a ProgressManager is given this list: it makes its cards in this order, and
// its stable sort leaves cards with equal fills as they stood.
std::vector<GameGoals> DefaultGameGoals() {
    // Each target is written twice, as a number and inside its text, and the two have to change
    // together. A changed text also makes a new "Claimed" key, so a mark saved under the old text
    // is no longer found.
    return {
        Goal(Kind::ServeCustomer, "Happy Guests", "Serve your customers", {50, 250, 1000}, {5, 10, 20},
             {"Serve 50 customers", "Serve 250 customers", "Serve 1000 customers"}),
        Goal(Kind::AchHearts, "Loved Kitchen", "Collect hearts from customers", {25, 150, 600}, {5, 10, 20},
             {"Collect 25 hearts", "Collect 150 hearts", "Collect 600 hearts"}),
        Goal(Kind::ServeCoffee, "Coffee Maker", "Serve cups of coffee", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 coffees", "Serve 100 coffees", "Serve 400 coffees"}),
        Goal(Kind::ServeToast, "Toast Master", "Serve toasts and crepes", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 toasts", "Serve 100 toasts", "Serve 400 toasts"}),
        Goal(Kind::ServeBurger, "Burger Boss", "Serve burgers", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 burgers", "Serve 100 burgers", "Serve 400 burgers"}),
        Goal(Kind::ServeHotdogs, "Hot Dog Hero", "Serve hot dogs", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 hot dogs", "Serve 100 hot dogs", "Serve 400 hot dogs"}),
        Goal(Kind::ServeColdDrink, "Cool Drinks", "Serve cold drinks", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 cold drinks", "Serve 100 cold drinks", "Serve 400 cold drinks"}),
        Goal(Kind::ServeDonut, "Donut Delight", "Serve donuts", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 donuts", "Serve 100 donuts", "Serve 400 donuts"}),
        Goal(Kind::ServePestris, "Sweet Pastries", "Serve pastries", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 pastries", "Serve 100 pastries", "Serve 400 pastries"}),
        Goal(Kind::ServeFish, "Catch of the Day", "Serve fish dishes", {20, 100, 400}, {5, 10, 20},
             {"Serve 20 fish dishes", "Serve 100 fish dishes", "Serve 400 fish dishes"}),
        Goal(Kind::ServeLobster, "Lobster Chef", "Serve lobsters", {10, 60, 250}, {5, 10, 20},
             {"Serve 10 lobsters", "Serve 60 lobsters", "Serve 250 lobsters"}),
        Goal(Kind::AchThreeCombo, "Quick Hands", "Make three-dish combos", {10, 50, 200}, {5, 10, 20},
             {"Make 10 three-dish combos", "Make 50 three-dish combos", "Make 200 three-dish combos"}),
        Goal(Kind::AchFourCombo, "Quicker Hands", "Make four-dish combos", {5, 25, 100}, {5, 10, 20},
             {"Make 5 four-dish combos", "Make 25 four-dish combos", "Make 100 four-dish combos"}),
        Goal(Kind::AchFiveCombo, "Lightning Chef", "Make five-dish combos", {3, 15, 60}, {5, 10, 20},
             {"Make 3 five-dish combos", "Make 15 five-dish combos", "Make 60 five-dish combos"}),
        Goal(Kind::PlayGameUptoSomeDays, "Regular", "Come back to play on many days", {3, 7, 30}, {5, 10, 20},
             {"Play on 3 days", "Play on 7 days", "Play on 30 days"}),
        Goal(Kind::UseCupCakeBoost, "Sweet Treat", "Hand out cupcakes", {5, 25, 100}, {5, 10, 20},
             {"Use cupcakes 5 times", "Use cupcakes 25 times", "Use cupcakes 100 times"}),
        Goal(Kind::UseDoubleCoinBoost, "Double Trouble", "Use the double coins booster", {3, 15, 50}, {5, 10, 20},
             {"Use double coins 3 times", "Use double coins 15 times", "Use double coins 50 times"}),
        Goal(Kind::UseInstantCook, "In a Flash", "Use the instant cook booster", {3, 15, 50}, {5, 10, 20},
             {"Use instant cook 3 times", "Use instant cook 15 times", "Use instant cook 50 times"}),
        Goal(Kind::UseNoBurnBoost, "Never Burnt", "Use the no burn booster", {3, 15, 50}, {5, 10, 20},
             {"Use no burn 3 times", "Use no burn 15 times", "Use no burn 50 times"}),
        Goal(Kind::UseMoreCustomerBoost, "Full House", "Take more customers after a level", {3, 15, 50}, {5, 10, 20},
             {"Take more customers 3 times", "Take more customers 15 times", "Take more customers 50 times"}),
        Goal(Kind::UseExtraTimeBoost, "Overtime", "Take extra time after a level", {3, 15, 50}, {5, 10, 20},
             {"Take extra time 3 times", "Take extra time 15 times", "Take extra time 50 times"}),
    };
}
