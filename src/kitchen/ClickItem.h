#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// Base of every tappable kitchen thing on the counter: ingredient sources,
// toppings, plates, machines and cups.
//
// Hooks: OnTapped (engine, when the player taps the item's tap target) runs
// OnTap(). RefreshItemCondition runs when the restaurant starts (or when the
// machine first runs), after the subclass has set title, cost and
// advanceNumber from the player's upgrades.
class ClickItem : public engine::Component {
    ENGINE_COMPONENT(ClickItem)
public:
    // Identity title ("Rest1_Crape"); plates compare these to recognise a
    // recipe. Empty for decorative copies.
    std::string itemTitle;
    // First level number at which the item is on the counter.
    int levelNumberToUnlockThisItem = 0;
    // Upgrade level: the index into every sprite list of the item.
    int advanceNumber = 0;
    engine::Ref<engine::Image> thisItemImage;
    // The look of the source itself, one sprite per upgrade level.
    std::vector<std::string> advanceSprite;

    virtual void OnTap() {}
    virtual void RefreshItemCondition() {}
    // Sizes the image to its sprite's own size.
    virtual void SetItsOginalSize();

    bool HandlesTaps() const override { return true; }
    void OnTapped() override { OnTap(); }

protected:
    // thisItemImage, or null (with nothing logged; callers decide).
    engine::Image* ItemImage() const { return thisItemImage.Get(); }
    // Makes the item's image catch taps, or not.
    void SetTapTarget(bool on) const;
};
