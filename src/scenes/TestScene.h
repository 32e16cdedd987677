#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Scene;
class Text;
class Slider;
}  // namespace engine

// "TestScene": one of every widget, drawn in the game's look, so the window,
// the renderer and automation can be seen and checked working. It is what
// the game shows until the loading scene exists.
//
//   Canvas/Background                 full-screen picture
//   Canvas/Title, Canvas/Accents      texts (the second with accents and a dash)
//   Canvas/Fills/HorizontalBar/Fill   horizontal fill, half
//   Canvas/Fills/VerticalBar/Fill     vertical fill, 70 %
//   Canvas/Fills/Dial/Fill            radial fill, three quarters
//   Canvas/Button                     counts its taps into its text: "Pressed N"
//   Canvas/Slider (+ /Fill, Canvas/SliderValue)
//   Canvas/List/Content/Item1..12     a scroll view clipping its list
//   Canvas/CornerButton + Canvas/Blocker   an input blocker over a button in
//                                     the bottom-right corner: taps there do nothing
void BuildTestScene(engine::Scene& scene);

// Counts taps of the button it listens to and shows "<prefix><count>".
class TapCounter : public engine::Component {
    ENGINE_COMPONENT(TapCounter)
public:
    std::string prefix = "Pressed ";
    engine::Ref<engine::Text> label;
    int taps = 0;

    void Count();
    void OnCreated() override { Show(); }

private:
    void Show();
};

// Shows a slider's value as a percentage, every frame.
class SliderReadout : public engine::Component {
    ENGINE_COMPONENT(SliderReadout)
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> label;

    void OnUpdate() override;
    void OnCreated() override { OnUpdate(); }
};
