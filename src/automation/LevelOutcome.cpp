/*
 * Judges the current level by the panels that its GamingInterfaceController shows. Read takes a
 * new snapshot on each call and remembers nothing between calls, so a caller that wants to report
 * an outcome once must track that itself. Line turns a snapshot into one line of text.
 */
#include "automation/LevelOutcome.h"

#include "engine/core/SceneObject.h"
#include "level/GamingInterfaceController.h"

namespace {

// An unset reference counts as not shown.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

std::string SideTargetName(int code) {
    switch (code) {
        case 1: return "no burned item";
        case 2: return "no angry customer";
        case 3: return "no trashed item";
        default: return "code " + std::to_string(code);
    }
}

}  // namespace

LevelOutcome LevelOutcome::Read() {
    LevelOutcome outcome;
    const GamingInterfaceController* level = GamingInterfaceController::instance;
    if (level == nullptr) return outcome;
    outcome.state = State::Playing;
    outcome.levelNo = level->StageNumber;
    outcome.subLevelNo = level->subStageNo;
    // The first positive target in this order names the kind, even if several are set.
    outcome.targetKind = level->destinationCoin > 0      ? "coins"
                         : level->distinationDishes > 0  ? "dishes"
                         : level->distinationThumbsUp > 0 ? "likes"
                                                           : "nothing";
    outcome.achieved = level->distinationAchievedValue;
    outcome.target = level->overAllDistinationValue;
    // The win panel is tested first, so it decides if a losing panel is open as well.
    if (Shown(level->stageCompletes)) {
        outcome.state = State::Won;
    } else if (Shown(level->gameplayLevelLose) || Shown(level->otherBoosterPopUp)) {
        outcome.state = State::Lost;
        // The first flag that is set gives the reason. With neither set, the loss is put down to
        // the side target: code 2 gives "side target broken: no angry customer".
        if (level->extraTimeBoostUsed)
            outcome.reason = "time up";
        else if (level->customerBoostUsed)
            outcome.reason = "out of customers";
        else
            outcome.reason = "side target broken: " + SideTargetName(level->otherDistination);
    }
    return outcome;
}

std::string LevelOutcome::Line() const {
    const std::string name = std::to_string(levelNo) + "-" + std::to_string(subLevelNo);
    const char* result = state == State::Won ? "won" : state == State::Lost ? "lost" : "open";
    const int margin = Margin();
    // to_string writes a sign only for negative numbers, so the plus is added by hand: 64/50 gives
    // +14, 11/14 gives -3 and an exact hit +0.
    std::string line = name + " " + result + "  " + targetKind + " " + std::to_string(achieved) + "/" +
                       std::to_string(target) + "  margin " + (margin >= 0 ? "+" : "") + std::to_string(margin);
    if (!reason.empty()) line += "  (" + reason + ")";
    return line;
}
