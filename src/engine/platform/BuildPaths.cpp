/*
 * Hands out three compile-time macros as strings; each has a fallback here, so the code compiles
 * even when the build defines none of them.
 */
#include "engine/platform/BuildPaths.h"

#ifndef SHORTORDER_ASSET_DIR
#define SHORTORDER_ASSET_DIR "assets"
#endif
#ifndef SHORTORDER_FONT_REGULAR
#define SHORTORDER_FONT_REGULAR ""
#endif
#ifndef SHORTORDER_FONT_BOLD
#define SHORTORDER_FONT_BOLD ""
#endif

namespace engine {

std::string BuildPaths::AssetFolder() { return SHORTORDER_ASSET_DIR; }
std::string BuildPaths::RegularFont() { return SHORTORDER_FONT_REGULAR; }
std::string BuildPaths::BoldFont() { return SHORTORDER_FONT_BOLD; }

}  // namespace engine
