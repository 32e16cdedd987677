#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class ServeItem;

// Draws the pictures in customers' order bubbles. A customer calls
// GrantSpriteToOrderItems once per dish of its order; the restaurant subclass
// stacks the dish's layers, bottom first, with
// InstantiateAndPositionAppropriateSprite. A dish the subclass does not know
// draws nothing.
//
// Finished dishes waiting to be served (the list a customer's auto-serve check
// walks) are RestaurantController::inventoryReadyforService.
//
// OnCreated, the creation step, claims `Instance`; OnDestroyed gives it up.
class ServingItemsController : public engine::Component {
    ENGINE_COMPONENT(ServingItemsController)
public:
    static inline ServingItemsController* Instance = nullptr;
    // The image of the layer drawn last.
    engine::Ref<engine::Image> currImageSR;

    void OnCreated() override;
    void OnDestroyed() override;

    // `order` is the order-picture template (an object with an Image),
    // `parentObject` the slot the layers go under.
    virtual void GrantSpriteToOrderItems(engine::SceneObject* order, const ServeItem* serveItem,
                                         engine::SceneObject* parentObject);
    // One layer: a copy of `templateObject` under `head`, named after the
    // sprite, centred, drawn on top of the layers before it, at native size,
    // the slot's layers shrunk together to fit it (FitLayersInSlot).
    virtual engine::SceneObject* InstantiateAndPositionAppropriateSprite(engine::SceneObject* templateObject,
                                                                        const std::string& sprite,
                                                                        engine::SceneObject* head);

    // Space kept free on each side of an order picture inside its slot.
    static constexpr float kOrderPictureMargin = 8.0f;
    static void FitLayersInSlot(engine::SceneObject& slot);
};
