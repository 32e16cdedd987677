/*
 * Looks up a sprite name by index with a bounds check, so a short list costs a log line instead of
 * an invalid read. At is Pick for callers that want the text itself.
 */
#include "kitchen/UpgradeSprites.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

bool UpgradeSprites::Pick(const std::vector<std::string>& list, int index, std::string& out,
                          const engine::Component& who, const char* listName) {
    // With three entries, 0 to 2 succeed, while -1 and 3 reach the log. On failure `out` is not
    // written, so the caller's earlier value survives.
    if (index >= 0 && static_cast<size_t>(index) < list.size()) {
        out = list[static_cast<size_t>(index)];
        return true;
    }
    const std::string where = who.Owner() ? who.Owner()->Path() : std::string(who.TypeName());
    engine::Log::Write(where + ": " + listName + " has no entry for level " + std::to_string(index) + " (it holds " +
                       std::to_string(list.size()) + ")");
    return false;
}

std::string UpgradeSprites::At(const std::vector<std::string>& list, int index, const engine::Component& who,
                               const char* listName) {
    std::string out;
    Pick(list, index, out, who, listName);
    return out;
}
