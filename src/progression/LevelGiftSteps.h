#pragma once

// A table's level list opens five levels at a time; a gift box is paid at
// every fifth table key up to the table's level count.
struct LevelGiftSteps {
    static constexpr int kStep = 5;

    // Whether `tableKeys` is a gift step of a table with `levelCount` levels.
    static constexpr bool IsGiftStep(int tableKeys, int levelCount) {
        return tableKeys >= kStep && tableKeys % kStep == 0 && tableKeys <= levelCount;
    }
};
