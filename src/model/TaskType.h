#pragma once

// The kinds of day-to-day task. A kind's name is part of persisted keys (the
// device flag that marks it as one of today's tasks, its progress counter
// name + "DailyAgendaName"), so names and values must never change.
enum class TaskType : int {
    RushHour = 0,
    LevelMaster = 1,
    KitchenUpgrade = 2,
    BakingMaster = 3,
    AdvertisingExpert = 4,
    DessertLover = 5,
    UnstoppableChef = 6,
    CookingMania = 7,
    BoostLover = 8,
    PerfectService = 9,
    ComboMaster = 10,
};

// The enumerator's name as it appears in keys ("RushHour"); an out-of-range
// value gives an empty text.
constexpr const char* TaskTypeName(TaskType type) {
    switch (type) {
        case TaskType::RushHour: return "RushHour";
        case TaskType::LevelMaster: return "LevelMaster";
        case TaskType::KitchenUpgrade: return "KitchenUpgrade";
        case TaskType::BakingMaster: return "BakingMaster";
        case TaskType::AdvertisingExpert: return "AdvertisingExpert";
        case TaskType::DessertLover: return "DessertLover";
        case TaskType::UnstoppableChef: return "UnstoppableChef";
        case TaskType::CookingMania: return "CookingMania";
        case TaskType::BoostLover: return "BoostLover";
        case TaskType::PerfectService: return "PerfectService";
        case TaskType::ComboMaster: return "ComboMaster";
    }
    return "";
}
