#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

// A short-lived message over the booster screens (why a booster is locked):
// a dark pill with white text, made as the child "Toast" of `at`, as wide as
// its message (up to ToastMaxWidth of `at`'s width, wrapping beyond) and kept
// on screen. It pops in
// over 0.25 s, stays 1.5 s and shrinks away, all in real time, so it shows
// while play is stopped. A new toast at the same place replaces the old one.
// Returns the toast object.
engine::SceneObject* ShowBoosterToast(engine::SceneObject& at, const std::string& message);

// The widest a toast grows over something `panelWidth` wide: 1000 px at
// most, and inside a panel by kToastPanelMargin on each side; over a spot
// too narrow to hold a toast (a button), only the screen bounds it.
float ToastMaxWidth(float panelWidth);
inline constexpr float kToastMaxWidth = 1000.0f;
inline constexpr float kToastMinWidth = 300.0f;
inline constexpr float kToastPanelMargin = 30.0f;

// How long a toast stays fully shown, in real seconds.
inline constexpr float kBoosterToastSeconds = 1.5f;

// Opens the shop on its booster page (true) or gem page (false); while the
// shop cannot open (its scene is not there yet) a toast, made in `at` at
// `offset` from its centre (drawn over what `at` already holds), says it is
// coming soon instead, so the button still answers. Returns whether the shop
// opened.
bool OpenShopOrSayComingSoon(engine::SceneObject& at, bool boosterPage, engine::Vec2 offset = {});

// The phrase of that toast.
inline const char* const kShopComingSoonPhrase = "The shop is coming soon";
