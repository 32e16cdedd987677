/*
 * Keeps one text line in step with the failure state of the background writers, setting the text
 * only on a change.
 */
#include "persistence/SaveProblemNotice.h"

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Localisation.h"

void SaveProblemNotice::OnUpdate() {
    const bool failing = engine::BackgroundWriter::AnyFailing();
    const uint64_t revision = engine::Localisation::Revision();
    // While nothing fails, a language change is ignored; the new revision is picked up when the
    // line next appears.
    if (failing == showing_ && (!failing || revision == revision_)) return;
    showing_ = failing;
    revision_ = revision;
    if (engine::Text* text = line.Get()) text->SetText(failing ? engine::Localisation::Translate(kPhrase) : "");
}
