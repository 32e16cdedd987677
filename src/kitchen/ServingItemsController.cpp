#include "kitchen/ServingItemsController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

void ServingItemsController::OnCreated() { Instance = this; }

void ServingItemsController::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void ServingItemsController::GrantSpriteToOrderItems(engine::SceneObject* /*order*/, const ServeItem* /*serveItem*/,
                                                     engine::SceneObject* /*parentObject*/) {}

engine::SceneObject* ServingItemsController::InstantiateAndPositionAppropriateSprite(engine::SceneObject* templateObject,
                                                                                    const std::string& sprite,
                                                                                    engine::SceneObject* head) {
    if (templateObject == nullptr || head == nullptr) {
        engine::Log::Write("Order picture: no template or no slot to draw " + sprite + " in");
        return nullptr;
    }
    engine::SceneObject* layer = engine::Engine::Current().Instantiate(templateObject, head);
    if (layer == nullptr) return nullptr;
    layer->SetActive(true);
    layer->name = sprite;
    layer->anchor = {0.5f, 0.5f};
    layer->pivot = {0.5f, 0.5f};
    layer->localPosition = {0.0f, 0.0f};
    layer->SetAsLastSibling();
    auto* image = layer->GetComponent<engine::Image>();
    if (image == nullptr) image = layer->AddComponent<engine::Image>();
    image->enabled = true;
    image->SetSprite(sprite);
    image->SetNativeSize();
    currImageSR = image;
    FitLayersInSlot(*head);
    return layer;
}

// Every layer of the slot's picture shrinks by one factor, so they stay
// aligned, until the largest fits the slot with a margin on each side (a
// wide dish, such as a donut on its plate, would otherwise reach the edge of
// the order bubble). Pictures that fit keep their native size. Inactive
// children (the tick mark until the dish is served) are not picture layers.
void ServingItemsController::FitLayersInSlot(engine::SceneObject& slot) {
    const float room = slot.size.x - 2.0f * kOrderPictureMargin;
    const float roomUp = slot.size.y - 2.0f * kOrderPictureMargin;
    if (room <= 0.0f || roomUp <= 0.0f) return;
    float widest = 0.0f, tallest = 0.0f;
    for (size_t i = 0; i < slot.ChildCount(); ++i) {
        const engine::SceneObject* child = slot.Child(i);
        if (!child->ActiveSelf() || child->GetComponent<engine::Image>() == nullptr) continue;
        widest = std::max(widest, child->size.x);
        tallest = std::max(tallest, child->size.y);
    }
    if (widest <= 0.0f || tallest <= 0.0f) return;
    const float scale = std::min({1.0f, room / widest, roomUp / tallest});
    for (size_t i = 0; i < slot.ChildCount(); ++i) {
        engine::SceneObject* child = slot.Child(i);
        if (!child->ActiveSelf() || child->GetComponent<engine::Image>() == nullptr) continue;
        child->localScale = {scale, scale};
    }
}
