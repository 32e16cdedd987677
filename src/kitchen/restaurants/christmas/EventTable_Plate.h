#pragma once
#include <string>

#include "kitchen/Plate.h"
#include "kitchen/restaurants/christmas/EventTableStep.h"

// An assembly plate of the Christmas table. Its level steps with event
// progress; it is on the counter from event level
// levelNumberToUnlockThisItem and usable (and shown) once its level reaches
// levelToUnlock. Every arrival is compared with the plate's Recipes().
class EventTable_Plate : public Plate {
    ENGINE_COMPONENT(EventTable_Plate)
public:
    EventTableStep::LevelUpNos levelUpNos{8, 15};

    void RefreshPlateCondition() override;
    void GanaratePlatesServingIDS(const std::string& itemName) override { RecordAndMatch(itemName); }
    // True when an item of that title is on the plate.
    bool Holds(const std::string& title) const;
};
