#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Plate;
class CookingItem;
class ItemsAddons;

// The restaurant's plates in scene order (the order of preference). Each
// restaurant's subclass routes head items and add-ons to the first plate
// its rules admit.
//
// OnCreated claims `Instance`; OnDestroyed gives it up.
class PlateController : public engine::Component {
    ENGINE_COMPONENT(PlateController)
public:
    std::vector<engine::Ref<Plate>> plates;
    static inline PlateController* Instance = nullptr;

    void OnCreated() override;
    void OnDestroyed() override;

    // A cooked head item: to the first plate that takes it (PlateForHeadItem),
    // else nothing happens (it stays on its stove).
    virtual void SendHeadItemToWordsPlate(CookingItem* item);
    // An add-on copy: to the first plate and slot that admit it
    // (PlateForAddOn), else the copy is destroyed.
    virtual void SendAddOnToWordsPlate(ItemsAddons* item);

    // The restaurant's rules, asked of one usable plate. The base knows no
    // item: nothing is taken.
    virtual bool TakesHeadItem(const Plate& /*plate*/, const CookingItem& /*item*/) const { return false; }
    // The add-on slot (1 to 4) the plate gives `item` now, or 0.
    virtual int AddOnSlot(const Plate& /*plate*/, const ItemsAddons& /*item*/) const { return 0; }

    // Where the routing sends an item now: the first usable plate in list
    // order whose rule admits it (null / slot 0 when none). The bot asks the
    // same questions, so it never has its own copy of a restaurant's rules.
    Plate* PlateForHeadItem(const CookingItem& item) const;
    Plate* PlateForAddOn(const ItemsAddons& item, int* slot = nullptr) const;
    // RefreshPlateCondition on every plate, in list order.
    virtual void RefreshPlateCondition();
};
