#pragma once
#include <vector>

#include "boosters/GameBoosterUserInterFaceController.h"

// The booster bar of a level scene. When the level starts it pays for the
// boosters switched on before the level (one from stock each, unless it is
// the free activation after a rewarded replay) and shows an icon for each in
// the icon slots; while play is stopped the player can switch boosters on
// (one from stock) or off again (given back when it was paid), and buy three
// for gems (the level's gem offer opens when gems are short).
//
// The icon slots always show the boosters that are on, left to right in the
// order they were switched on.
//
// Hooks:
//  OnCreated   the panel's creation.
//  OnFirstRun  ActivateBoosters(): pays for the pre-selected boosters.
class TableGameBoosterUserInterFaceController : public GameBoosterUserInterFaceController {
    ENGINE_COMPONENT(TableGameBoosterUserInterFaceController)
public:
    // The icon slots, left to right, and the picture of each.
    std::vector<engine::Ref<engine::SceneObject>> boostActivateObjects;
    std::vector<engine::Ref<engine::Image>> boostActivateIcons;

    void OnFirstRun() override;

    // Pays for the pre-selected boosters, in the order combo extender, no
    // burn, auto serve, double coins, instant cook, and shows their icons.
    void ActivateBoosters();
    void InitiatetheBooster(int boostNo) override;
    void BoosterPurchaseKa() override;
    void UpdateBoostStatusAndBoostInteractability() override;

    // Booster indices shown in the icon slots, in slot order.
    const std::vector<int>& ShownBoosters() const { return shown_; }

private:
    void ShowIcons();
    std::vector<int> shown_;
};
