/*
 * Pairs fixed integer codes with the texts used to build storage keys. The enum gives each counter
 * its number, and the constexpr switch turns that number back into the exact spelling of the
 * enumerator. The two lists are kept in step by hand: an enumerator without a case would get the
 * empty text, and its key would shrink to the bare suffix.
 */
#pragma once

// The achievement counters. A counter's name is part of its persisted keys
// (name + "InsideGameRewardOnCompletingGoals" holds the count), so names and
// values must never change. nullAch is what an item carries when serving it
// advances no counter.
enum class InsideGameRewardOnCompletingGoals : int {
    // The numbers are written out, so moving a line changes nothing while renumbering would. They
    // follow no grouping: the combo counters sit at 1, 19 and 20.
    ServeCoffee = 0,
    AchFiveCombo = 1,
    PlayGameUptoSomeDays = 2,
    ServeToast = 3,
    UseCupCakeBoost = 4,
    UseDoubleCoinBoost = 5,
    UseMoreCustomerBoost = 6,
    UseExtraTimeBoost = 7,
    ServeBurger = 8,
    ServeFish = 9,
    ServeCustomer = 10,
    UseInstantCook = 11,
    AchHearts = 12,
    UseNoBurnBoost = 13,
    ServeDonut = 14,
    ServePizza = 15,
    ServePestris = 16,
    ServeCroissant = 17,
    ServeHotdogs = 18,
    AchThreeCombo = 19,
    AchFourCombo = 20,
    ServeColdDrink = 21,
    ServeLobster = 22,
    IceCreamAddict = 23,
    // This value has a name of its own, so the switch returns "nullAch" for it and callers cannot
    // recognise it by an empty text.
    nullAch = 24,
};

// The enumerator's name as it appears in keys ("ServeCoffee"); an
// out-of-range value gives an empty text.
constexpr const char* InsideGameRewardOnCompletingGoalsName(InsideGameRewardOnCompletingGoals kind) {
    // With no default label, a compiler that warns about switches can point out a missing
    // enumerator. The results are string literals, valid for the whole process and never to be
    // freed.
    switch (kind) {
        case InsideGameRewardOnCompletingGoals::ServeCoffee: return "ServeCoffee";
        case InsideGameRewardOnCompletingGoals::AchFiveCombo: return "AchFiveCombo";
        case InsideGameRewardOnCompletingGoals::PlayGameUptoSomeDays: return "PlayGameUptoSomeDays";
        case InsideGameRewardOnCompletingGoals::ServeToast: return "ServeToast";
        case InsideGameRewardOnCompletingGoals::UseCupCakeBoost: return "UseCupCakeBoost";
        case InsideGameRewardOnCompletingGoals::UseDoubleCoinBoost: return "UseDoubleCoinBoost";
        case InsideGameRewardOnCompletingGoals::UseMoreCustomerBoost: return "UseMoreCustomerBoost";
        case InsideGameRewardOnCompletingGoals::UseExtraTimeBoost: return "UseExtraTimeBoost";
        case InsideGameRewardOnCompletingGoals::ServeBurger: return "ServeBurger";
        case InsideGameRewardOnCompletingGoals::ServeFish: return "ServeFish";
        case InsideGameRewardOnCompletingGoals::ServeCustomer: return "ServeCustomer";
        case InsideGameRewardOnCompletingGoals::UseInstantCook: return "UseInstantCook";
        case InsideGameRewardOnCompletingGoals::AchHearts: return "AchHearts";
        case InsideGameRewardOnCompletingGoals::UseNoBurnBoost: return "UseNoBurnBoost";
        case InsideGameRewardOnCompletingGoals::ServeDonut: return "ServeDonut";
        case InsideGameRewardOnCompletingGoals::ServePizza: return "ServePizza";
        // The spelling is part of the key and has to match the enumerator: here the count is
        // stored under "ServePestrisInsideGameRewardOnCompletingGoals".
        case InsideGameRewardOnCompletingGoals::ServePestris: return "ServePestris";
        case InsideGameRewardOnCompletingGoals::ServeCroissant: return "ServeCroissant";
        case InsideGameRewardOnCompletingGoals::ServeHotdogs: return "ServeHotdogs";
        case InsideGameRewardOnCompletingGoals::AchThreeCombo: return "AchThreeCombo";
        case InsideGameRewardOnCompletingGoals::AchFourCombo: return "AchFourCombo";
        case InsideGameRewardOnCompletingGoals::ServeColdDrink: return "ServeColdDrink";
        case InsideGameRewardOnCompletingGoals::ServeLobster: return "ServeLobster";
        case InsideGameRewardOnCompletingGoals::IceCreamAddict: return "IceCreamAddict";
        case InsideGameRewardOnCompletingGoals::nullAch: return "nullAch";
    }
    // Reached for a number outside 0 to 24, such as 25 cast to the enum.
    return "";
}
