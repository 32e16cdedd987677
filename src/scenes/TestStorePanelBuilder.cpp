/*
 * Builds the confirmation dialogue for a purchase and wires it to the component that runs it. The
 * nodes nest as layer, backdrop and panel, with the texts and buttons under the panel. The
 * component gets pointers to the panel and to its two variable texts, and receives the taps of
 * both buttons.
 */
#include "scenes/TestStorePanelBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"
#include "store/TestStorePanel.h"

using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

TestStorePanel* BuildTestStorePanel(SceneObject& owner) {
    SceneObject* layer = Node("TestStore", &owner, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    SceneObject* backdrop = PopupBackdrop("Backdrop", *layer);
    SceneObject* panel = &Picture("Panel", backdrop, Vec2{0.0f, 0.0f}, Vec2{940.0f, 600.0f}, "store/test_panel")->Object();
    const engine::Color dark = engine::Color::FromHex("#3A2A20");
    engine::Text* title = PhraseLabel("Title", panel, Vec2{0.0f, 228.0f}, Vec2{860.0f, 80.0f},
                                      TestStorePanel::kTitlePhrase, 44.0f, true);
    title->color = engine::Color::White();
    title->outline = true;
    PhraseLabel("Question", panel, Vec2{0.0f, 110.0f}, Vec2{840.0f, 70.0f}, "Buy this product?", 40.0f, true)->color = dark;
    // Product and price start empty; the component reaches both labels through the pointers set
    // below.
    engine::Text* product = PlainLabel("Product", panel, Vec2{0.0f, 20.0f}, Vec2{840.0f, 60.0f}, "", 32.0f, false);
    product->color = dark;
    engine::Text* price = PlainLabel("Price", panel, Vec2{0.0f, -60.0f}, Vec2{600.0f, 80.0f}, "", 56.0f, true);
    price->color = dark;
    // Added to the layer rather than the panel, so switching the panel off at the end leaves the
    // component's own object active.
    auto* component = layer->AddComponent<TestStorePanel>();
    component->panel = panel;
    component->productText = product;
    component->priceText = price;
    engine::Button* buy =
        SpriteButton("BuyButton", panel, Vec2{200.0f, -200.0f}, Vec2{320.0f, 110.0f}, "popup/button_green", "Buy");
    buy->AddPersistentListener(component, &TestStorePanel::Buy);
    KeyShortcut(*buy, engine::InputAction::Submit);
    engine::Button* cancel =
        SpriteButton("CancelButton", panel, Vec2{-200.0f, -200.0f}, Vec2{320.0f, 110.0f}, "popup/button_orange", "Cancel");
    cancel->AddPersistentListener(component, &TestStorePanel::Cancel);
    KeyShortcut(*cancel, engine::InputAction::Back);
    // The panel starts hidden; the returned component holds the pointer needed to show it.
    panel->SetActive(false);
    return component;
}
