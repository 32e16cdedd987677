#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "kitchen/ClickItem.h"

// The pictures a restaurant's guidance points at, picked from its kitchen's
// stations by the scene builders (the tutorial objects of each table).
namespace guidancetargets {

inline engine::Image* ItemImage(const ClickItem* item) { return item ? item->thisItemImage.Get() : nullptr; }

template <class T>
engine::Image* FirstStove(const std::vector<T*>& stoves) {
    return stoves.empty() ? nullptr : stoves.front()->ovenViewImage.Get();
}

template <class T>
engine::Image* FirstItem(const std::vector<T*>& items) {
    return items.empty() ? nullptr : ItemImage(items.front());
}

// A spot the guidance points at that has no picture of its own (a holder
// where a glass or portion waits): an invisible image over it.
inline engine::Image* Marker(engine::Component* holder) {
    if (holder == nullptr) return nullptr;
    if (auto* image = holder->Object().GetComponent<engine::Image>()) return image;
    auto* image = holder->Object().AddComponent<engine::Image>();
    image->color.a = 0.0f;
    return image;
}

template <class T>
engine::Image* FirstMarker(const std::vector<T*>& holders) {
    return holders.empty() ? nullptr : Marker(holders.front());
}

}  // namespace guidancetargets
