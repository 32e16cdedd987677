#pragma once
#include <string>
#include <vector>

#include "economy/ItemModification.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// One item card of the upgrade tabs: the item's picture at its level, its
// level dots, the lock while the table has not reached the item's unlock
// level, and the recommended marker. The item itself is a component of the
// same object; the card's button shows it in the details panel.
class KitchenItemCard : public engine::Component {
    ENGINE_COMPONENT(KitchenItemCard)
public:
    engine::Ref<ItemModification> item;
    engine::Ref<engine::Image> picture;
    // The item's picture at levels 0, 1 and 2.
    std::vector<std::string> levelSprites;
    std::vector<engine::Ref<engine::Image>> dots;
    std::string dotLitSprite;
    std::string dotDarkSprite;
    engine::Ref<engine::SceneObject> lock;
    engine::Ref<engine::SceneObject> recommended;

    // Rebuilds the card from the stored level.
    void Refresh();
    // The item's picture at its current level.
    std::string CurrentSprite() const;
};
