/*
 * Finds the SVG file for a sprite name and reads its native size. NativeSize looks in the cache
 * first; on a miss FilePath checks the name and ParseSvgSize searches the text of the file.
 * Failures are cached too, so a file added later is noticed only after ClearCache.
 */
#include "engine/ui/SpriteCatalog.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <unordered_map>

#include "engine/platform/DataFolder.h"

namespace engine {

namespace {
struct CachedSize {
    bool ok = false;
    Vec2 size;
};
// Built on the first call, so it is ready even if another static object asks for a size while it
// is being set up.
std::unordered_map<std::string, CachedSize>& Cache() {
    static std::unordered_map<std::string, CachedSize> cache;
    return cache;
}

bool ValidName(const std::string& name) {
    // Sprite names come from scene data; never let one climb out of the sprite folder.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    return name.find('\\') == std::string::npos;
}
}  // namespace

std::string SpriteCatalog::FilePath(const std::string& spriteName) {
    // The empty path marks a refused name, and NativeSize then opens no file.
    if (!ValidName(spriteName)) return {};
    return DataFolder::AssetPath("sprites/" + spriteName + ".svg");
}

bool SpriteCatalog::ParseSvgSize(const std::string& svg, Vec2& size) {
    // The four numbers are left, top, width and height, so "0 0 64 32" gives 64 by 32 from groups
    // 3 and 4. Being static, the patterns are compiled only once.
    static const std::regex viewBox(R"(viewBox\s*=\s*["']\s*([-0-9.eE+]+)[\s,]+([-0-9.eE+]+)[\s,]+([-0-9.eE+]+)[\s,]+([-0-9.eE+]+)\s*["'])");
    // Stopping at the first ">" keeps the match inside the svg tag, so the width of a shape
    // further on is not taken. A unit is ignored: "120px" reads as 120.
    static const std::regex width(R"(<svg[^>]*\swidth\s*=\s*["']([0-9.]+))");
    static const std::regex height(R"(<svg[^>]*\sheight\s*=\s*["']([0-9.]+))");
    std::smatch m;
    // Only the start is searched, which keeps the regex work small on large drawings; a size given
    // after the first 4096 characters is not found.
    const std::string head = svg.substr(0, 4096);
    if (std::regex_search(head, m, viewBox)) {
        const float w = std::strtof(m[3].str().c_str(), nullptr);
        const float h = std::strtof(m[4].str().c_str(), nullptr);
        // Text that is no number reads as 0, so a broken or empty viewBox falls through to the
        // attributes below.
        if (w > 0 && h > 0) {
            size = {w, h};
            return true;
        }
    }
    std::smatch mw, mh;
    if (std::regex_search(head, mw, width) && std::regex_search(head, mh, height)) {
        const float w = std::strtof(mw[1].str().c_str(), nullptr);
        const float h = std::strtof(mh[1].str().c_str(), nullptr);
        if (w > 0 && h > 0) {
            size = {w, h};
            return true;
        }
    }
    return false;
}

bool SpriteCatalog::NativeSize(const std::string& spriteName, Vec2& size) {
    auto& cache = Cache();
    auto it = cache.find(spriteName);
    if (it == cache.end()) {
        CachedSize entry;
        const std::string path = FilePath(spriteName);
        if (!path.empty()) {
            std::ifstream in(path, std::ios::binary);
            if (in) {
                std::ostringstream text;
                text << in.rdbuf();
                entry.ok = ParseSvgSize(text.str(), entry.size);
            }
        }
        it = cache.emplace(spriteName, entry).first;
    }
    if (!it->second.ok) return false;
    size = it->second.size;
    return true;
}

// True only when a size could be read, so a file that is there but has no size counts as absent.
bool SpriteCatalog::Exists(const std::string& spriteName) {
    Vec2 ignored;
    return NativeSize(spriteName, ignored);
}

void SpriteCatalog::ClearCache() { Cache().clear(); }

}  // namespace engine
