#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "kitchen/ClickServeItem.h"

namespace engine {
class Image;
}
class ReadyToServeItemMaker;
class ReadyToDeliverHolder;

// A cup or portion made by a machine. The machine's template is never served;
// each run copies it onto a holder, where it waits on the ready list until it
// is tapped (or auto-served). Serving it frees the holder and asks the machine
// for a new run.
class ReadyToServeItem : public ClickServeItem {
    ENGINE_COMPONENT(ReadyToServeItem)
public:
    engine::Ref<ReadyToServeItemMaker> itemMaker;
    bool isPlacedOnHolder = false;
    // Preset on bound-holder templates: the only holder this machine's items use.
    engine::Ref<ReadyToDeliverHolder> holderOfItem;
    // Optional image that fills while the machine works.
    engine::Ref<engine::Image> itemFillImage;
    std::vector<std::string> itemFillUpgrades;
    // The look of a finished item on its holder.
    std::string itemSpriteOnHolder;
    std::vector<std::string> itemUpgradeImagesOnHolder;
    // Seconds of the move onto the holder.
    float timeToPlaceOnHolder = 0.3f;

    void OnTap() override;
    void RefreshItemCondition() override;
    void ItemServeActions() override;
    void AddItemToListOfReadyItems();
};
