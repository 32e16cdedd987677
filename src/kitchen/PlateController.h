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

    // A cooked head item: to the first plate that takes it, else nothing
    // happens (it stays on its stove). The base knows no item.
    virtual void SendHeadItemToWordsPlate(CookingItem* item);
    // An add-on copy: to the first slot that admits it, else the subclass
    // destroys the copy. The base knows no add-on and does nothing.
    virtual void SendAddOnToWordsPlate(ItemsAddons* item);
    // RefreshPlateCondition on every plate, in list order.
    virtual void RefreshPlateCondition();
};
