/*
 * Keeps the piggy bank's gem count in the progress store and turns it into what the map shows.
 */
#include "progression/MapPiggyBank.h"

#include <algorithm>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Random.h"

using GCC = GameConstentController;

MapPiggyBank::View MapPiggyBank::Display(int gems) {
    View view;
    view.gems = gems;
    view.gemsText = std::to_string(gems);
    // Strictly above the limit: 60 gems are not enough, 61 are.
    view.purchasable = gems > kPurchasableAbove;
    // 45 gems fill 0.45 of the bar; 130 stop at 1.
    view.fill = std::clamp(static_cast<float>(gems) / static_cast<float>(kFullBar), 0.0f, 1.0f);
    return view;
}

MapPiggyBank::View MapPiggyBank::Display() { return Display(Gems()); }

int MapPiggyBank::Gems() { return GameBusinessModel::Get_Int_PreferenceValue(GCC::GemsInPiggyBankCons, 0); }

int MapPiggyBank::AddWonLevelGems() {
    // Range leaves out its upper bound, hence the + 1.
    const int added = engine::Random::Range(kFillMin, kFillMax + 1);
    GameBusinessModel::Set_Int_PreferenceValue(GCC::GemsInPiggyBankCons, Gems() + added);
    return added;
}
