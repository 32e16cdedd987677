#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

// Opens the shop on its booster page (true) or gem page (false); while the
// shop cannot open (its scene is not there yet) a toast, made in `at` at
// `offset` from its centre (drawn over what `at` already holds), says it is
// coming soon instead, so the button still answers. Returns whether the shop
// opened.
bool OpenShopOrSayComingSoon(engine::SceneObject& at, bool boosterPage, engine::Vec2 offset = {});

// The phrase of that toast.
inline const char* const kShopComingSoonPhrase = "The shop is coming soon";
