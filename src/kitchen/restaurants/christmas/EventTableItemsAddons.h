#pragma once
#include <array>
#include <string>

#include "kitchen/ItemsAddons.h"
#include "kitchen/restaurants/christmas/EventTableStep.h"

// A topping source of the Christmas table. The subclass sets its title and
// its upgrade key; the level starts from that key's value and steps with
// event progress; the cost is pricesUp at the level; hidden (but still
// dressed) while the event level is below levelNumberToUnlockThisItem.
class EventTableItemsAddons : public ItemsAddons {
    ENGINE_COMPONENT(EventTableItemsAddons)
public:
    EventTableStep::LevelUpNos levelUpNos{8, 15};
    std::array<int, 3> pricesUp{2, 3, 4};

    void RefreshItemCondition() override;

protected:
    // The subclasses' refresh: title, level read from `upgradeKey`, then this refresh.
    void RefreshAs(const std::string& title, const std::string& upgradeKey);
};
