/*
 * Writes a translated phrase and remembers the localisation revision it was written for, so an
 * unchanged language costs one comparison a frame.
 */
#include "ui/PhraseText.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

void PhraseText::OnCreated() {
    if (!Object().GetComponent<engine::Text>()) {
        engine::Log::Write("PhraseText on \"" + Object().Path() + "\" has no Text to write \"" + key + "\" into");
        return;
    }
    Refresh();
}

void PhraseText::OnUpdate() {
    if (!written_ || revision_ != engine::Localisation::Revision()) Refresh();
}

void PhraseText::Refresh() {
    auto* text = Object().GetComponent<engine::Text>();
    // Leaves before written_ is set, so a Text added later is filled in by the next OnUpdate.
    if (!text) return;
    revision_ = engine::Localisation::Revision();
    written_ = true;
    text->SetText(prefix + engine::Localisation::Translate(key, fallback.empty() ? key : fallback) + suffix);
}
