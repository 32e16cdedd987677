#pragma once
// A new player on the first map with a made-up table: `count` levels of
// three sub-levels each, the third granting the key, level i needing i - 1
// table keys (as the breakfast house's file does).
#include <gtest/gtest.h>

#include <string>

#include "economy/EconomyFixture.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Random.h"
#include "events/GameEventController.h"
#include "model/RestLevels.h"

namespace progressiontest {

inline RestLevels MakeTable(int tableNo, int count) {
    RestLevels table;
    for (int l = 1; l <= count; ++l) {
        Level level;
        level.reqKey = l - 1;
        for (int s = 1; s <= 3; ++s) {
            SubLevels sub;
            sub.tableNo = tableNo;
            sub.levelNo = l;
            sub.subLevelNo = s;
            sub.levelTime = 60.0f;
            sub.coins = 40;
            sub.haveKey = s == 3;
            sub.assetName = "Rest" + std::to_string(tableNo) + "_Level" + std::to_string(l) + "_" + std::to_string(s);
            level.subLevels.push_back(sub);
        }
        table.levels.push_back(level);
    }
    return table;
}

class LevelSelectionTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        economytest::EconomyTest::SetUp();
        GameEventController::ClearAllSubscriptions();
        engine::Random::Seed(7);
        GameConstentController::liveRestaurantName = 1;
    }
    void TearDown() override {
        GameEventController::ClearAllSubscriptions();
        economytest::EconomyTest::TearDown();
    }

    // Marks sub-levels done (level and sub-level from 1) on the current table.
    static void Complete(const RestLevels& table, int level, int fromSub = 1, int toSub = 3) {
        for (int s = fromSub; s <= toSub; ++s) {
            GameBusinessModel::SetLevelCompleteState(table.levels[level - 1].subLevels[s - 1]);
        }
    }
    // Levels 1..count fully done and their keys won.
    static void Won(const RestLevels& table, int count) {
        for (int l = 1; l <= count; ++l) Complete(table, l);
        GameBusinessModel::TableKey(count);
    }
};

}  // namespace progressiontest
