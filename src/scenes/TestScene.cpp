/*
 * Builds a board of sample widgets in code and supplies the behaviour of the two components that
 * keep its texts current. Small helpers create an object with its place and size, then attach an
 * image or a text, and the Build functions use them to fill one region of the canvas each.
 * Positions count from the parent's centre with y upwards, and later siblings lie on top, so the
 * order of creation matters. Taps reach TapCounter through the button's listener, while
 * SliderReadout asks its slider for the value at each update.
 */
#include "scenes/TestScene.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Text;
using engine::Vec2;

namespace {

const Color kDarkText = Color::FromHex("#3A2A20");

// Creates the object in whichever engine is current at the call. The canvas is the one object here
// made with a null parent; the rest hang below it.
SceneObject* Make(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size) {
    SceneObject* object = engine::Engine::Current().CreateObject(name, parent);
    object->localPosition = position;
    object->size = size;
    return object;
}

Image* AddImage(SceneObject* object, const std::string& sprite) {
    Image* image = object->AddComponent<Image>();
    image->sprite = sprite;
    return image;
}

// A text starts in the dark colour; callers that need another, such as the button captions,
// overwrite it through the returned pointer.
Text* AddText(SceneObject* object, const std::string& text, float fontSize, bool bold = false) {
    Text* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = kDarkText;
    return label;
}

SceneObject* Label(const std::string& name, SceneObject* parent, Vec2 position, const std::string& text) {
    SceneObject* object = Make(name, parent, position, {300, 44});
    AddText(object, text, 32);
    return object;
}

void BuildFills(SceneObject* canvas) {
    SceneObject* panel = Make("Fills", canvas, {-600, 20}, {640, 680});
    AddImage(panel, "ui/panel");
    AddText(Make("Heading", panel, {0, 285}, {560, 60}), "Fills", 44, true);

    Label("HorizontalLabel", panel, {0, 215}, "Horizontal 50 %");
    SceneObject* bar = Make("HorizontalBar", panel, {0, 150}, {520, 56});
    AddImage(bar, "ui/bar_back");
    // The fill has the same size and centre as its back, so fillAmount alone decides how much
    // shows: 0.5 of 520 leaves 260 units of width.
    Image* fill = AddImage(Make("Fill", bar, {0, 0}, {520, 56}), "ui/bar_fill");
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.5f;

    SceneObject* vertical = Make("VerticalBar", panel, {-150, -110}, {72, 320});
    AddImage(vertical, "ui/bar_back_vertical");
    Image* vfill = AddImage(Make("Fill", vertical, {0, 0}, {72, 320}), "ui/bar_fill_vertical");
    vfill->fillMethod = engine::FillMethod::Vertical;
    vfill->fillAmount = 0.7f;
    Label("VerticalLabel", panel, {-150, -300}, "Vertical 70 %");

    // Bar and dial end at the same height: -110 + 160 and -90 + 140 both give 50. Their captions
    // share y = -300.
    SceneObject* dial = Make("Dial", panel, {120, -90}, {280, 280});
    AddImage(dial, "ui/dial_back");
    Image* rfill = AddImage(Make("Fill", dial, {0, 0}, {280, 280}), "ui/dial_fill");
    rfill->fillMethod = engine::FillMethod::Radial360;
    rfill->fillAmount = 0.75f;
    Label("DialLabel", panel, {120, -300}, "Radial 75 %");
}

void BuildControls(SceneObject* canvas) {
    SceneObject* button = Make("Button", canvas, {40, 150}, {420, 130});
    Image* face = AddImage(button, "ui/button_green");
    // AddImage leaves this flag alone, so each button has to mark its own face as a tap target.
    face->raycastTarget = true;
    auto* click = button->AddComponent<engine::Button>();
    Text* label = AddText(button, "", 48, true);
    label->color = Color::White();
    label->outline = true;
    auto* counter = button->AddComponent<TapCounter>();
    counter->label = label;
    click->AddPersistentListener(counter, &TapCounter::Count);

    SceneObject* sliderObject = Make("Slider", canvas, {40, -90}, {520, 56});
    AddImage(sliderObject, "ui/bar_back");
    Image* sliderFill = AddImage(Make("Fill", sliderObject, {0, 0}, {520, 56}), "ui/bar_fill_orange");
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->fillImage = sliderFill;
    slider->SetValue(0.4f);
    SceneObject* readout = Make("SliderValue", canvas, {40, -160}, {520, 50});
    auto* readoutText = AddText(readout, "", 34);
    // The readout's text is left empty above, because this component writes it once both of its
    // references are set.
    auto* reader = readout->AddComponent<SliderReadout>();
    reader->slider = slider;
    reader->label = readoutText;
}

void BuildList(SceneObject* canvas) {
    constexpr int kItems = 12;
    constexpr float kRow = 90.0f;
    SceneObject* view = Make("List", canvas, {620, 20}, {520, 600});
    AddImage(view, "ui/panel");
    auto* scroll = view->AddComponent<engine::ScrollView>();
    // Twelve rows of 90 plus 20 for the margins make 1100 units, more than the 600 of the view, so
    // there is something to scroll.
    SceneObject* content = Make("Content", view, {0, 0}, {520, kItems * kRow + 20});
    scroll->content = content;
    for (int i = 0; i < kItems; ++i) {
        // Rows run downwards from the top edge, past a margin of 10 and half a row: item 1 sits at
        // 550 - 10 - 45 = 495 and item 12 at 495 - 990 = -495, which leaves the same margin of 10
        // at the bottom. An item is 76 high in a row of 90, so 14 units separate neighbours.
        const float y = content->size.y / 2 - 10 - kRow / 2 - i * kRow;
        SceneObject* item = Make("Item" + std::to_string(i + 1), content, {0, y}, {460, 76});
        AddImage(item, "ui/list_item");
        AddText(item, "Commande n°" + std::to_string(i + 1), 34);
    }
}

// The button spans x 610 to 910 and y -470 to -370; the blocker spans 570 to 950 and -520 to -280,
// so it covers the whole button. Moving or resizing either must keep it that way, or taps on an
// uncovered edge would count.
void BuildCorner(SceneObject* canvas) {
    SceneObject* button = Make("CornerButton", canvas, {760, -420}, {300, 100});
    AddImage(button, "ui/button_orange")->raycastTarget = true;
    auto* click = button->AddComponent<engine::Button>();
    Text* label = AddText(button, "", 34, true);
    label->color = Color::White();
    label->outline = true;
    auto* counter = button->AddComponent<TapCounter>();
    counter->prefix = "Corner taps ";
    counter->label = label;
    click->AddPersistentListener(counter, &TapCounter::Count);

    // Drawn after the button, so it lies on top and takes its taps.
    SceneObject* blocker = Make("Blocker", canvas, {760, -400}, {380, 240});
    Image* shade = AddImage(blocker, "ui/blocker");
    // Partly transparent, so the covered button can still be seen.
    shade->color.a = 0.55f;
    blocker->AddComponent<engine::InputBlocker>();
    // Sits at canvas y -400 + 80 = -320, clear of the button's top edge at -370.
    Text* note = AddText(Make("Note", blocker, {0, 80}, {360, 50}), "Input blocked", 32, true);
    note->color = Color::White();
}

}  // namespace

// Raises the count before showing it, so the first tap on the green button reads "Pressed 1".
void TapCounter::Count() {
    ++taps;
    Show();
}

void TapCounter::Show() {
    // Without a label the count still goes on; just the text is skipped.
    if (Text* text = label.Get()) text->text = prefix + std::to_string(taps);
}

void SliderReadout::OnUpdate() {
    const engine::Slider* s = slider.Get();
    Text* text = label.Get();
    if (!s || !text) return;
    // Rounds to the nearest whole percent, so 0.666 shows as 67, where a plain cast would give 66.
    text->text = "Slider " + std::to_string(static_cast<int>(std::lround(s->NormalizedValue() * 100))) + " %";
}

void BuildTestScene(engine::Scene& /*scene*/) {
    // The canvas comes first because everything else needs it as parent, and the background is its
    // first child so that it lies behind the widgets.
    SceneObject* canvas = Make("Canvas", nullptr, {0, 0}, {1920, 1080});
    AddImage(Make("Background", canvas, {0, 0}, {1920, 1080}), "ui/background");
    AddText(Make("Title", canvas, {0, 470}, {1600, 80}), "Short Order — widgets", 60, true);
    Text* accents = AddText(Make("Accents", canvas, {40, 300}, {620, 60}), "Crêpe au chocolat — déjà servie", 36);
    accents->color = Color::FromHex("#6B3E26");

    BuildFills(canvas);
    BuildControls(canvas);
    BuildList(canvas);
    BuildCorner(canvas);
    Text* hint = AddText(Make("Hint", canvas, {-420, -470}, {1000, 50}),
                         "Tap the green button, drag the slider, scroll the list.", 32);
    hint->align = engine::TextAlign::Left;
}
