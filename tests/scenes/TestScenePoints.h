#pragma once
#include "engine/core/Math.h"

namespace rendertest {

// Where the test scene shows what: world points and the colour a player
// sees there, away from edges and text.
struct ScenePoint {
    const char* what;
    engine::Vec2 world;
    const char* hex;
};

inline constexpr ScenePoint kTestScenePoints[] = {
    {"sky", {-900, 500}, "#BFE6FF"},
    {"floor", {240, -460}, "#FFD9B0"},
    {"horizontal bar, filled half", {-730, 170}, "#5BBF4A"},
    {"horizontal bar, empty half", {-470, 170}, "#C9CED6"},
    {"vertical bar, filled part", {-740, -150}, "#4DA3FF"},
    {"vertical bar, empty part", {-740, 40}, "#C9CED6"},
    {"dial, the quarter left empty", {-550, 0}, "#C9CED6"},
    {"dial, filled top right", {-410, 0}, "#FFC83D"},
    {"dial, filled bottom left", {-550, -140}, "#FFC83D"},
    {"button face", {190, 120}, "#5BBF4A"},
    {"first list item", {820, 265}, "#FFD9B0"},
    {"list item scrolled out of view", {420, -365}, "#FFF4E0"},
};

}  // namespace rendertest
