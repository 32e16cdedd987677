#pragma once
#include "kitchen/Plate.h"

// A burger-shop plate. Each set flag starts a pulse (0.1 s up, 0.1 s back):
// isFirst to 1.15 and back to 1.1, isSeond2 to 1.1 and back to 1.0, isThrid
// to 1.0 and back to 0.95. A pulse restarts the one before, so with several
// flags set the last one is what shows.
class Restaurant2_Plate : public Plate {
    ENGINE_COMPONENT(Restaurant2_Plate)
public:
    bool isFirst = false;
    bool isSeond2 = false;
    bool isThrid = false;

    void ScalePLate(engine::SceneObject* item) override;

protected:
    // The plate's own look by its upgrade level (advanceSprite), even when hidden.
    void ShowPlateLook();
    // Moves the bun's top half to where it was plus `rise` up, after
    // remembering where it was in `before`.
    static void RaiseTop(engine::SceneObject* top, float rise, engine::Vec2& before);
    // The bun's top half: a copy of the placed bun, titled empty, placed like
    // an add-on (its cost is taken back at once) and drawn with `sprite`.
    engine::SceneObject* MakeBunTop(ItemsAddons& bun, const std::string& sprite);
};
