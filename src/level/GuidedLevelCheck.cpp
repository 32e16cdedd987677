/*
 * Compares the guided level list with the table's guidance and appends an error for each mismatch.
 * An entry first has to pass the range and duplicate tests; then the dishes taught at its position
 * in the list are matched one by one with the first orders of the level's first sub-level. Nothing
 * is returned: the caller sees the outcome by how much the issue list has grown.
 */
#include "level/GuidedLevelCheck.h"

#include <set>

#include "model/RestLevels.h"
#include "model/RestaurantGuidanceTable.h"
#include "model/ServeItem.h"

namespace {

std::string Names(const std::vector<const GuidedDish*>& dishes) {
    std::string text;
    for (size_t i = 0; i < dishes.size(); ++i) text += (i == 0 ? "" : ", then ") + dishes[i]->dishName;
    return text;
}

}  // namespace

void CheckGuidedLevels(const RestLevels& levels, int tableNo, const std::string& file, const std::string& path,
                       std::vector<LevelIssue>& issues) {
    auto error = [&](const std::string& where, const std::string& reason) {
        issues.push_back(LevelIssue{true, file, where, reason});
    };
    const RestaurantGuidanceTable* table = GuidanceTableOf(tableNo);
    std::set<int> seen;
    for (size_t i = 0; i < levels.aListOfTutGameLevel.size(); ++i) {
        const int levelNo = levels.aListOfTutGameLevel[i];
        const std::string where = path + "[" + std::to_string(i) + "]";
        if (levelNo < 1 || static_cast<size_t>(levelNo) > levels.levels.size()) {
            error(where, "level " + std::to_string(levelNo) + " is not in the file (it has " +
                             std::to_string(levels.levels.size()) + " levels)");
            continue;
        }
        // Only numbers that passed the range test get here, so a repeated bad number is reported
        // as out of range both times.
        if (!seen.insert(levelNo).second) {
            error(where, "level " + std::to_string(levelNo) + " is listed twice");
            continue;
        }
        if (table == nullptr) continue;
        // The guidance is asked by position in the list, not by level number: with the list [1,
        // 4], level 4 is looked up as 1. Reordering the list therefore changes what each level
        // must teach.
        const std::vector<const GuidedDish*> taught = table->TaughtOn(static_cast<int>(i));
        if (taught.empty()) continue;
        const auto& subLevels = levels.levels[static_cast<size_t>(levelNo) - 1].subLevels;
        if (subLevels.empty()) continue;  // reported with the level
        const auto& orders = subLevels.front().customerDataList;
        const std::string ordersPath = "levels[" + std::to_string(levelNo - 1) + "].subLevels[0].customerDataList";
        const std::string lesson = "level " + std::to_string(levelNo) + " is guided and teaches " + Names(taught);
        for (size_t k = 0; k < taught.size(); ++k) {
            const std::string orderPath = ordersPath + "[" + std::to_string(k) + "]";
            // One error covers all the missing orders, hence the break. A wrong first dish only
            // skips to the next order.
            if (k >= orders.size() || orders[k].serveItems.empty()) {
                error(ordersPath, lesson + ": it needs " + std::to_string(taught.size()) + " first orders");
                break;
            }
            const ServeItem* first = orders[k].serveItems.front();
            if (first == nullptr || first->Name() != taught[k]->dishName) {
                error(orderPath, lesson + ": order " + std::to_string(k + 1) + " must start with " +
                                     taught[k]->dishName + ", not " + (first ? first->Name() : "nothing"));
                continue;
            }
            if (!taught[k]->closesLevel && orders[k].serveItems.size() != 1)
                error(orderPath, lesson + ": order " + std::to_string(k + 1) + " must be " + taught[k]->dishName +
                                     " alone (the guidance holds the input once it is served)");
        }
    }
}
