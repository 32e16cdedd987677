#pragma once

#include <string>

// The map's piggy bank: gems that pile up in it as levels are won, sold as a
// whole once it holds enough. Everything here reads and writes the progress
// store's "GemsInPiggyBankCons"; the map draws what Display says.
class MapPiggyBank {
public:
    // The purchase button and the "ready" notices show above this many gems.
    static constexpr int kPurchasableAbove = 60;
    // The bar is full at this many gems.
    static constexpr int kFullBar = 100;
    // Gems one won level adds: a whole number from kFillMin to kFillMax.
    static constexpr int kFillMin = 2;
    static constexpr int kFillMax = 5;

    struct View {
        int gems = 0;
        std::string gemsText;
        bool purchasable = false;  // the purchase button and the notices
        float fill = 0.0f;         // the bar, 0 to 1
    };
    static View Display(int gems);
    static View Display();

    static int Gems();
    // Adds kFillMin to kFillMax gems (random) and returns how many.
    static int AddWonLevelGems();
};
