/*
 * Resizes the object to the sprite's own size, or leaves it alone when the catalog knows none.
 */
#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {

void Image::SetNativeSize() {
    if (Owner() == nullptr) return;
    Vec2 native;
    if (SpriteCatalog::NativeSize(sprite, native)) Owner()->size = native;
}

}  // namespace engine
