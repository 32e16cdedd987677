#pragma once
#include "kitchen/Plate.h"

// A breakfast-house plate. The two smaller back plates pulse between 0.8 and
// 0.9, the front ones between 1.0 and 1.1.
class Restaurant1_Plate : public Plate {
    ENGINE_COMPONENT(Restaurant1_Plate)
public:
    bool isPlate3_4 = false;

    void ScalePLate(engine::SceneObject* item) override;
};
