#pragma once
#include <string>
#include <vector>

#include "model/TaskType.h"

// One possible day-to-day task: its title and description (phrase keys),
// the count to reach and the kind of play that counts.
struct DailyAssignment {
    std::string agendaName;
    std::string agendaDetail;
    int agendaTargetToAchive = 1;
    TaskType agendaType = TaskType::RushHour;
};

// The pool of the map: one task of each of the eleven kinds.
std::vector<DailyAssignment> DefaultDailyAssignments();
