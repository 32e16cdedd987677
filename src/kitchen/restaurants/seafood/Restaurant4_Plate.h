#pragma once
#include "kitchen/Plate.h"

// A seafood-restaurant plate. Each set flag starts a pulse (0.1 s up, 0.1 s
// back): isFirst1 to 1.0 and back to 0.95, is2nd to 0.95 and back to 0.85,
// is3rd to 0.85 and back to 0.8. The head item lies at drawing position 1.
class Restaurant4_Plate : public Plate {
    ENGINE_COMPONENT(Restaurant4_Plate)
public:
    bool isFirst1 = false;
    bool is2nd = false;
    bool is3rd = false;

    void ScalePLate(engine::SceneObject* item) override;
    void MoveHeadItemPlate(CookingItem* item) override;
    void GanaratePlatesServingIDS(const std::string& itemName) override { RecordAndMatch(itemName); }
    // True when an item of that title is on the plate.
    bool Holds(const std::string& title) const;

protected:
    // Reads the plate's level from `upgradeKey`, runs the generic refresh and
    // shows the plate's own look for that level.
    void RefreshFrom(const std::string& upgradeKey);
};
