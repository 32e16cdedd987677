#pragma once
#include "kitchen/Plate.h"

class CookingItem;

// A donut-shop plate. Each set flag starts a pulse (0.1 s up, 0.1 s back):
// isPlate1 to 1.1 and back to 1.0, isPlate2 to 0.95 and back to 0.85,
// isPlate3 to 0.85 and back to 0.75.
class Restaurant3_Plate : public Plate {
    ENGINE_COMPONENT(Restaurant3_Plate)
public:
    bool isPlate1 = false;
    bool isPlate2 = false;
    bool isPlate3 = false;

    void ScalePLate(engine::SceneObject* item) override;
    // The head item is drawn at position 1.
    void MoveHeadItemPlate(CookingItem* item) override;
    void GanaratePlatesServingIDS(const std::string& itemName) override { RecordAndMatch(itemName); }

protected:
    // The plate's own look by its upgrade level (advanceSprite), at native size.
    void ShowPlateLook();
};
