/*
 * Makes the objects and pictures of a kitchen station and fills in the stove and add-on fields
 * that point at them. Place creates a bare object, Picture puts a sprite on one, and the larger
 * builders are put together from these two. DressStove and DressAddOnSource work on a component
 * and its object, so both must exist before the call. Sprite names are a stem plus a fixed suffix,
 * so the art has to follow that naming.
 */
#include "scenes/KitchenParts.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ItemsAddons.h"
#include "kitchen/Stove.h"

namespace kitchenparts {

using engine::SceneObject;
using engine::Vec2;

std::vector<std::string> Levels(const std::string& stem) { return {stem + "_0", stem + "_1", stem + "_2"}; }

SceneObject* Place(SceneObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    return object;
}

engine::Image* Picture(SceneObject* object, const std::string& sprite, bool tapTarget) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = tapTarget;
    return image;
}

// Returns the fill image, which starts empty; the object to show or hide comes back through
// `timerObject`, whose old value is overwritten.
engine::Image* RoundTimer(SceneObject* parent, Vec2 position, const std::string& back, const std::string& fill,
                          SceneObject*& timerObject) {
    timerObject = Place(parent, "Timer", position, {64.0f, 64.0f});
    Picture(timerObject, back);
    SceneObject* fillObject = Place(timerObject, "Fill", {0.0f, 0.0f}, {64.0f, 64.0f});
    engine::Image* fillImage = Picture(fillObject, fill);
    fillImage->fillMethod = engine::FillMethod::Radial360;
    fillImage->fillAmount = 0.0f;
    timerObject->SetActive(false);
    return fillImage;
}

void DressStove(Stove& stove, SceneObject& object, const std::string& stem, int unlockNumber, float slotHeight) {
    stove.ovenViewImage = Picture(&object, stem + "_0");
    stove.ovenEnchancement = Levels(stem);
    stove.unlockNumber = unlockNumber;
    // Only a default: StoveAt writes its own level after this call, and would lose it if it did so
    // before.
    stove.levelToUnlock = 1;
    stove.placeItemPos = Place(&object, "Slot", {0.0f, slotHeight}, {0.0f, 0.0f});
    SceneObject* steam = Place(&object, "Steam", {0.0f, slotHeight + 10.0f}, {100.0f, 80.0f});
    Picture(steam, "kitchen/steam");
    steam->SetActive(false);
    SceneObject* smoke = Place(&object, "Smoke", {0.0f, slotHeight + 10.0f}, {100.0f, 80.0f});
    Picture(smoke, "kitchen/smoke");
    smoke->SetActive(false);
    stove.cookingEffect = {steam, smoke};
    SceneObject* timer = nullptr;
    // Needs the object's final size: a stove 200 wide gets its timer at 200 * 0.5 - 20 = 80, which
    // is 20 short of its right edge.
    const float right = object.size.x * 0.5f - 20.0f;
    stove.timerFillViewImg =
        RoundTimer(&object, {right, 70.0f}, "kitchen/timer_back_cooking", "kitchen/timer_fill_cooking", timer);
    stove.timer = timer;
    // Cooking look first, burning look second, in the same order in both lists.
    stove.timerBckSide = {"kitchen/timer_back_cooking", "kitchen/timer_back_burning"};
    stove.timerFrontSide = {"kitchen/timer_fill_cooking", "kitchen/timer_fill_burning"};
    SceneObject* flame = Place(timer, "Flame", {0.0f, 40.0f}, {48.0f, 60.0f});
    Picture(flame, "kitchen/flame");
    flame->SetActive(false);
    stove.cookingClockFlame = flame;
}

void DressAddOnSource(ItemsAddons& source, SceneObject& object, const std::string& stem, int unlockLevel) {
    source.thisItemImage = Picture(&object, stem + "_source_0", true);
    source.advanceSprite = Levels(stem + "_source");
    source.listOfItemUpgradeForPlates = Levels(stem + "_plate");
    source.levelNumberToUnlockThisItem = unlockLevel;
}

}  // namespace kitchenparts
