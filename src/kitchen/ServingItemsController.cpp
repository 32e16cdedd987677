/*
 * Builds order pictures one layer at a time by copying a template into a slot and giving the copy
 * its sprite. GrantSpriteToOrderItems draws nothing here; an override chooses the sprites and
 * calls the helper once per layer. Call order is drawing order, since each new layer becomes the
 * last sibling.
 */
#include "kitchen/ServingItemsController.h"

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
    // The template may carry its Image elsewhere or not at all; the layer needs one of its own.
    if (image == nullptr) image = layer->AddComponent<engine::Image>();
    image->enabled = true;
    image->SetSprite(sprite);
    // Must follow SetSprite, because the native size comes from the sprite just set.
    image->SetNativeSize();
    currImageSR = image;
    return layer;
}
