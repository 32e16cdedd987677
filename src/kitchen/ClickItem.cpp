/*
 * Passes sizing and tap catching on to the item's image, if there is one.
 */
#include "kitchen/ClickItem.h"

void ClickItem::SetItsOginalSize() {
    if (auto* image = ItemImage()) image->SetNativeSize();
}

void ClickItem::SetTapTarget(bool on) const {
    if (auto* image = ItemImage()) image->raycastTarget = on;
}
