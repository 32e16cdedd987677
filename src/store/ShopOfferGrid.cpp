/*
 * Lays out the offered places in two passes: the first counts them to set the list's width, the
 * second gives each its slot.
 */
#include "store/ShopOfferGrid.h"

#include "engine/core/SceneObject.h"

float ShopOfferGrid::WidthFor(int count) const {
    // Rounds up, so an odd last card still gets a column: 5 places make 3 columns, 1240 wide with
    // the default sizes.
    const int columns = (count + 1) / 2;
    return columnWidth * static_cast<float>(columns) + 2.0f * edge;
}

void ShopOfferGrid::Pack(const std::function<bool(const engine::SceneObject&)>& offered) {
    engine::SceneObject* list = Owner();
    if (!list) return;
    int count = 0;
    for (const auto& place : places)
        if (place && offered(*place.Get())) ++count;
    list->size.x = WidthFor(count);
    // Measured from the list's middle: at width 1240 the first column sits at -620 + 20 + 200 =
    // -400.
    const float firstColumn = -list->size.x / 2.0f + edge + columnWidth / 2.0f;
    int slot = 0;
    for (const auto& place : places) {
        engine::SceneObject* object = place.Get();
        if (!object || !offered(*object)) continue;
        object->localPosition = {firstColumn + columnWidth * static_cast<float>(slot / 2),
                                 slot % 2 == 0 ? topRow : bottomRow};
        ++slot;
    }
}
