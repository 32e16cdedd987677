#pragma once

#include <string>
#include <vector>

// What a restaurant's first-play guidance teaches, as data: for each dish,
// the guided level it is taught on (an index into the table's list of guided
// levels, aListOfTutGameLevel), the steps that lead the player through it
// (a step key in the device preferences and the index of the kitchen item to
// highlight), the dish's completion key and whether finishing it ends the
// level's guidance. The guidance machine plays these tables; the level file
// reader uses them to check that a guided level's first orders are the dishes
// it teaches. A new table adds its rows here and nothing else.
struct GuidanceStep {
    std::string key;
    int tutorialObject = 0;
    // The phrase shown with the highlight (a localisation key); none when empty.
    std::string phrase = {};
};

struct GuidedDish {
    std::string field;     // the guidance's name for the dish ("crapeChocolate")
    std::string dishName;  // the dish as the level files name it
    int levelIndex = 0;
    // Empty for a dish that is only pointed at (a drink): its highlight
    // goes to highlightObject and the dish is done at once.
    std::vector<GuidanceStep> steps;
    int highlightObject = -1;
    std::string completionKey;
    bool closesLevel = false;
    // The phrase shown with a highlight-only dish's highlight; none when empty.
    std::string highlightPhrase = {};
    // Taught on any guided level until its completion key is set, instead of
    // only on its own level (two seafood dishes); its keys are still wiped
    // while its level is not done.
    bool gatedByCompletionKey = false;

    bool HighlightOnly() const { return steps.empty(); }
};

struct RestaurantGuidanceTable {
    int tableNo = 0;
    std::vector<GuidedDish> dishes;
    // Whether each advance fills the ring around the highlight (the seafood
    // guidance has no ring animation).
    bool animatesRing = true;

    // The dish of this table the level files call `dishName`, or null.
    const GuidedDish* Find(const std::string& dishName) const;
    // The dishes taught on a guided level, in the order they come: those that
    // leave the level guided first, then the one that ends its guidance.
    std::vector<const GuidedDish*> TaughtOn(int levelIndex) const;
    // How many guided levels teach a dish (1 + the highest level index).
    int DishLevels() const;
};

// The guidance table of a restaurant table, or null when it has none.
const RestaurantGuidanceTable* GuidanceTableOf(int tableNo);
