#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
class ScrollView;
}

// A sideways carousel of buttons over a scroll bar (the horizontal position
// of `scrollView`, 0 at the first item, 1 at the last). Item i of N sits at
// i / (N - 1). Every frame:
//  - after a selection the bar eases to the selected item for kSelectSeconds;
//  - otherwise, while the pointer is up, the bar moves kPull of the way to
//    the item whose band (half the spacing either side) holds the position;
//  - that item's button takes taps and its scale moves kPull of the way to
//    kFocusScale, the other buttons' to kRestScale (and take no taps).
// The start selection is the item in the device preference "mm" (1-based),
// else the first. Select(i) sets the map's ready latch (iSLockDiOpne) and is
// ignored while that latch is set.
class Swipe : public engine::Component {
    ENGINE_COMPONENT(Swipe)
public:
    static constexpr float kSelectSeconds = 1.0f;
    static constexpr float kPull = 0.1f;
    static constexpr float kFocusScale = 1.1f;
    static constexpr float kRestScale = 0.8f;

    engine::Ref<engine::ScrollView> scrollView;  // empty: the object's own
    std::vector<engine::Ref<engine::Button>> items;

    void OnFirstRun() override;
    void OnUpdate() override;

    // Eases the carousel to item `index` (0-based); false when ignored.
    bool Select(int index);
    // The item whose band holds the bar's position now.
    int FocusedItem() const;
    int SelectedItem() const { return selected_; }
    float Position() const;
    // Where item `index` sits on the bar.
    float ItemPosition(int index) const;

private:
    engine::ScrollView* View() const;
    void SetPosition(float position);
    int selected_ = 0;
    engine::Tween easing_;
};
