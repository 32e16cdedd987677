#pragma once

#include <string>
#include <vector>

#include "level/LevelIssue.h"

struct RestLevels;

// Checks a table's guided levels (RestLevels::aListOfTutGameLevel) against
// what its guidance teaches (RestaurantGuidanceTable): every entry names a
// level of the file, no level is listed twice, and on each guided level that
// teaches dishes, the first orders of its first sub-level are those dishes in
// the order they are taught. A dish that leaves the level guided must be
// ordered alone: the guidance holds the input once it has been served, and
// only the next customer's order gives it back. Appends one error per
// problem; `path` is the list's place in the file ("aListOfTutGameLevel").
void CheckGuidedLevels(const RestLevels& levels, int tableNo, const std::string& file, const std::string& path,
                       std::vector<LevelIssue>& issues);
