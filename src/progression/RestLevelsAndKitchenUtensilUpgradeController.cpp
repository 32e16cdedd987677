/*
 * Turns a press on one of the map's tables into a level list and carries it through to the details
 * panel, the play button and the gift box. OpenTable asks the unlock rules what the press means,
 * and VisualizeTableLevelsData rebuilds the list from what selection_ returns, then starts the key
 * flight, the reveal or the gift claim it calls for. A paid gift ends in AfterGiftPaid, which
 * rebuilds the list, announces a new table or closes. openedTable, lastList_ and selection_ tie
 * these steps together, and two hold flags share one tap blocker. Table numbers start at 1, table
 * indices at 0.
 */
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"

#include <algorithm>
#include <cmath>

#include "audio/MusicAndSoundsController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/LivesUserInterface.h"
#include "feedback/RewardFlights.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"
#include "level/LevelLibrary.h"
#include "motion/PopUpMotion.h"
#include "progression/LevelGiftSteps.h"

namespace {

using GBM = GameBusinessModel;
using GCC = GameConstentController;
using engine::Vec2;

constexpr int kButtonsPerRow = 3;
// The list's grid: a slot per button, 200 units a row.
constexpr float kColumnStep = 250.0f;
// Button slots, row objects, the content height and the scroll offset are all worked out from this
// step, so they stay aligned only while they share it.
constexpr float kRowStep = 200.0f;
constexpr float kRevealPause = RestLevelsAndKitchenUtensilUpgradeController::RevealTimes::kPause;
constexpr float kRevealStep = RestLevelsAndKitchenUtensilUpgradeController::RevealTimes::kStep;

// A scene object is switched itself, any other component through the object that owns it. An empty
// reference is passed over, so callers need not check the optional parts of the screen.
template <class T>
void Show(const engine::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            c->SetActive(shown);
        } else {
            c->Object().SetActive(shown);
        }
    }
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}
void Click() { MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound); }

}  // namespace

// ---- slots of the grid ----

static Vec2 SlotPosition(size_t index, float top) {
    // Subtracting 1 centres the three columns on x = 0, and rows go down from top. Index 5 gives
    // column 5 % 3 - 1 = 1 and row 5 / 3 = 1, so x = 250 and y = top - 200.
    const float column = static_cast<float>(index % kButtonsPerRow) - 1.0f;
    const float row = static_cast<float>(index / kButtonsPerRow);
    return Vec2{column * kColumnStep, top - row * kRowStep};
}

// Grows the pool of level buttons to count by cloning the first one; it never removes any, so a
// short table after a long one leaves spare buttons that the list build must reset.
void RestLevelsAndKitchenUtensilUpgradeController::EnsureButtons(size_t count) {
    if (SumraLevelsDiPMapK.empty() || levelRows.empty()) return;
    LevelScript* first = SumraLevelsDiPMapK.front().Get();
    engine::SceneObject* content = restLevelTotalZai.Get();
    if (!first || !content) return;
    // The first button's height anchors the whole grid, so that button has to stay in the first
    // slot.
    const float top = first->Object().localPosition.y;
    engine::Engine& world = engine::Engine::Current();
    while (SumraLevelsDiPMapK.size() < count) {
        const size_t index = SumraLevelsDiPMapK.size();
        // A new row object is due when the button's row has none yet: with one row present, index
        // 3 gives 3 / 3 = 1 and adds the second.
        if (index / kButtonsPerRow >= levelRows.size()) {
            engine::SceneObject* row = world.Instantiate(levelRows.front().Get(), content);
            row->name = "Row" + std::to_string(levelRows.size() + 1);
            row->localPosition = Vec2{0.0f, top - static_cast<float>(levelRows.size()) * kRowStep};
            // The index equals the number of earlier rows, which puts the new row right behind
            // them and not at the end, on top of the buttons.
            row->SetSiblingIndex(static_cast<int>(levelRows.size()));
            levelRows.emplace_back(row);
        }
        LevelScript* copy = world.Instantiate(first, content);
        copy->Object().name = "Level" + std::to_string(index + 1);
        copy->Object().localPosition = SlotPosition(index, top);
        copy->index = static_cast<int32_t>(index);
        SumraLevelsDiPMapK.emplace_back(copy);
    }
    // Rounds up to full rows: 16 slots give (16 + 2) / 3 = 6 rows, so the content is at least 6 *
    // 200 + 40 = 1240 high. The height only grows, like the pool.
    const size_t rows = (count + kButtonsPerRow - 1) / kButtonsPerRow;
    content->size.y = std::max(content->size.y, static_cast<float>(rows) * kRowStep + 40.0f);
    // Keep the gift box, the marker and the key over the buttons.
    for (const auto* top_ : {&selectionMarker, &tokhfaSundaq, &keyFlight})
        if (engine::SceneObject* o = top_->Get()) o->SetAsLastSibling();
}

// ---- the map ----

const RestLevels* RestLevelsAndKitchenUtensilUpgradeController::TableLevels(int tableNo) const {
    // Null stands for a number outside 1 to the table count as well as for a table with no level
    // file, so callers must check the result before using it.
    if (tableNo < 1 || static_cast<size_t>(tableNo) > restaurantScenesNames.size()) return nullptr;
    const std::string& scene = restaurantScenesNames[static_cast<size_t>(tableNo) - 1];
    // Only tables with a level file have levels; the others stay empty.
    if (LevelLibrary::TableNoOfScene(scene) == 0) return nullptr;
    return LevelLibrary::Instance().Levels(scene);
}

// Built afresh on each call, so it follows the current key requirements and level files.
TableUnlock RestLevelsAndKitchenUtensilUpgradeController::Unlock() const {
    std::vector<int32_t> counts;
    for (size_t t = 1; t <= restaurantScenesNames.size(); ++t) {
        const RestLevels* levels = TableLevels(static_cast<int>(t));
        // A table without levels is counted as 0 and not left out, because position i in counts
        // must remain table i + 1.
        counts.push_back(levels ? static_cast<int32_t>(levels->levels.size()) : 0);
    }
    return TableUnlock(restUnlockReqKey, counts);
}

void RestLevelsAndKitchenUtensilUpgradeController::RefreshTableButtons() {
    const TableUnlock unlock = Unlock();
    const TableUnlock::MapButtons buttons = unlock.Buttons(GBM::TotalKeys());
    // The shorter of the two lists ends the loop, and the sprite lists are checked separately, so
    // a map with fewer pictures than buttons keeps the old sprite on the rest.
    for (size_t i = 0; i < restaurantImages.size() && i < buttons.open.size(); ++i) {
        engine::Button* button = restaurantImages[i].Get();
        if (!button) continue;
        const auto& sprites = buttons.open[i] ? restaurantUnlockSprites : restaurantLockSprites;
        if (auto* image = button->Object().GetComponent<engine::Image>(); image && i < sprites.size())
            image->SetSprite(sprites[i]);
    }
    if (engine::Text* marker = restaurantUnlockDetail.Get()) {
        // The marker needs a table that has a button on this map; a negative index or one past the
        // last button hides it. Otherwise it shows the keys held followed by the marker text, 110
        // units below that button.
        const bool shown = buttons.markerTable >= 0 && static_cast<size_t>(buttons.markerTable) < restaurantImages.size();
        marker->Object().SetActive(shown);
        if (shown) {
            marker->SetText(std::to_string(GBM::TotalKeys()) + buttons.markerText);
            if (engine::Button* next = restaurantImages[static_cast<size_t>(buttons.markerTable)].Get())
                marker->Object().SetWorldPosition(next->Object().WorldPosition() + Vec2{0.0f, -110.0f});
        }
    }
}

void RestLevelsAndKitchenUtensilUpgradeController::OnFirstRun() {
    RestoreUpgradeTrialDefaults();
    RefreshTableButtons();
    GameEventController::giveRewrd.Subscribe(this, &RestLevelsAndKitchenUtensilUpgradeController::ShowTrialGranted);
}

// Runs on each giveRewrd event, whatever the reward was for, so both a current item and an open
// list are required before anything is shown.
void RestLevelsAndKitchenUtensilUpgradeController::ShowTrialGranted() {
    // The shop has granted the trial (it hears the reward first): show it.
    if (ItemModification* item = GCC::CurrentItemModification.Get(); item && IsOpen()) ClickToUpgradeKitchentensil(*item);
}

void RestLevelsAndKitchenUtensilUpgradeController::RestoreUpgradeTrialDefaults() { shop_->RestoreUpgradeTrialDefaults(); }

void RestLevelsAndKitchenUtensilUpgradeController::OpenTable(int tableNo) {
    engine::SceneObject* root = popUp.Get();
    if (!root) {
        engine::Log::Write("Level list: no popup to show table " + std::to_string(tableNo));
        return;
    }
    // Checked here because the unlock rules below are handed tableNo - 1 as an index.
    if (tableNo < 1 || static_cast<size_t>(tableNo) > restaurantScenesNames.size()) {
        engine::Log::Write("Level list: this map has no table " + std::to_string(tableNo));
        return;
    }
    Click();
    // The answer carries its own table index. Everything after this uses press.tableIndex and not
    // tableNo, so the list shown is the one the rules chose.
    const TableUnlock::Press press = Unlock().DisplayLevelInfoFromMapButtonUI(tableNo - 1);
    switch (press.action) {
        case TableUnlock::Press::Action::lockedPopup:
            ShowRestLock(press.tableIndex, false);
            return;
        case TableUnlock::Press::Action::claimPreviousGift:
        case TableUnlock::Press::Action::claimLastTableGift:
            // Has to be set before the list is built below: the build can start the key flight,
            // and KeyLanded reads this flag to claim the gift without a press.
            selection_->isNeedtoClaimLastGiftFormPreviousTable = true;
            break;
        case TableUnlock::Press::Action::openList:
            break;
    }
    // Tested before the popup opens, so a table with no levels leaves the map as it is.
    if (!TableLevels(press.tableIndex + 1)) {
        engine::Log::Write("Level list: table " + std::to_string(press.tableIndex + 1) + " has no levels yet");
        return;
    }
    // A list that is already up keeps its place and only has its contents rebuilt; the opening
    // motion plays just for a hidden popup.
    if (!root->ActiveSelf()) PopUpMotion::Open(root, PopUpMotion::Options{}.Restart());
    if (engine::ScrollView* scroll = levelScrollRect.Get()) {
        // No momentum from the last visit carries the new list away.
        scroll->decelerationRate = 0.0f;
        // The scroll view is held through a reference and looked up again when the delay ends,
        // since it may be gone by then.
        engine::Tweens::Delay(&Object(), 0.6f, [ref = engine::Ref<engine::ScrollView>(scroll)] {
            if (auto* s = ref.Get()) s->decelerationRate = 0.135f;
        });
    }
    VisualizeTableLevelsData(press.tableIndex + 1);
}

void RestLevelsAndKitchenUtensilUpgradeController::Close() {
    // Counted even if the list is already hidden. A gift reward still on show compares this number
    // later to learn whether its list was closed in the meantime.
    ++listCloses_;
    StopReveal();
    if (engine::SceneObject* root = popUp.Get()) {
        // Closing is immediate. A running open or close motion is ended first, or it would go on
        // changing the scale after it has been put back to full size.
        engine::Tweens::Kill(root);
        root->localScale = Vec2{1.0f, 1.0f};
        root->SetActive(false);
    }
}

bool RestLevelsAndKitchenUtensilUpgradeController::IsOpen() const {
    const engine::SceneObject* root = popUp.Get();
    return root && root->ActiveSelf();
}

// One dialogue serves two cases: the notice that a table is locked, with a close button, and the
// news that a table has opened, with the button that leads to SelectNewTableUnlock.
void RestLevelsAndKitchenUtensilUpgradeController::ShowRestLock(int tableIndex, bool newTable) {
    engine::SceneObject* dialogue = restLockPopUp.Get();
    if (!dialogue) return;
    const size_t i = static_cast<size_t>(tableIndex);
    if (i < restaurantDisplayNames.size()) SetText(restLockTitle, engine::Localisation::Translate(restaurantDisplayNames[i]));
    if (i < restaurantUnlockSprites.size())
        SetSprite(restLockPicture, newTable ? restaurantUnlockSprites[i] : restaurantLockSprites[i]);
    // The count is split over two texts: 12 keys held of 20 needed read as "12 " and "/20". A
    // table with no key entry shows "/0".
    SetText(collectedKeyTxt, std::to_string(GBM::TotalKeys()) + " ");
    SetText(cheTolKeyTxt, "/" + std::to_string(i < restUnlockReqKey.size() ? restUnlockReqKey[i] : 0));
    Show(restLockInfo, !newTable);
    Show(restNewInfo, newTable);
    Show(newRestOpeningBtn, newTable);
    Show(restLockCloseBtn, !newTable);
    // Remembered only for a new table; the locked notice writes -1, which makes
    // SelectNewTableUnlock do nothing.
    newTableIndex = newTable ? tableIndex : -1;
    OpenSubDialogue(dialogue);
}

void RestLevelsAndKitchenUtensilUpgradeController::SelectNewTableUnlock() {
    if (newTableIndex < 0) return;
    const int table = newTableIndex;
    // Cleared before anything else happens, so a second press during the celebration returns at
    // the check above and cannot start it twice.
    newTableIndex = -1;
    CloseSubDialogue(restLockPopUp.Get());
    MusicAndSoundsController::PlayIfAny("New_Table_Unlcok");
    RefreshTableButtons();
    // The balloons rise over the map, then the new table's list opens.
    constexpr float kCelebration = 1.6f;
    if (engine::SceneObject* balloons = ballonAnimation.Get()) {
        balloons->SetActive(true);
        // Put back below the screen's middle each time, because the last celebration left the
        // balloons at the top.
        balloons->localPosition = Vec2{0.0f, -700.0f};
        engine::Tweens::MoveLocal(balloons, Vec2{0.0f, 700.0f}, kCelebration).SetEase(engine::Ease::OutQuad).SetRealtime();
    }
    // The table goes through OpenTable like a press on the map, so the unlock rules are asked
    // again and may still choose another action.
    engine::Tweens::Delay(&Object(), kCelebration, [this, table] {
        Show(ballonAnimation, false);
        if (TableLevels(table + 1)) {
            OpenTable(table + 1);
        } else {
            engine::Log::Write("Level list: table " + std::to_string(table + 1) + " is open but has no levels yet");
        }
    });
}

// ---- the level list ----

void RestLevelsAndKitchenUtensilUpgradeController::DisplayLevelsInfo() {
    Click();
    // A full rebuild of the table shown last, so the list also picks up keys and gifts gained
    // since; without such a table there is nothing to draw.
    if (openedTable > 0) VisualizeTableLevelsData(openedTable);
}

void RestLevelsAndKitchenUtensilUpgradeController::VisualizeTableLevelsData(int tableNo) {
    const RestLevels* levels = TableLevels(tableNo);
    if (!levels) return;
    openedTable = tableNo;
    if (static_cast<size_t>(tableNo) <= restaurantDisplayNames.size())
        SetText(restaurantTitle, engine::Localisation::Translate(restaurantDisplayNames[static_cast<size_t>(tableNo) - 1]));
    ShowTab(0);

    // Must come before the buttons are reset and filled, since a reveal still running would go on
    // scaling buttons that now belong to the new build.
    StopReveal();  // a reveal of the last build ends grown
    lastList_ = selection_->VisualizeTableLevelsData(*levels, tableNo);
    // One slot more than there are levels, which leaves room for the gift box after the last
    // button.
    EnsureButtons(levels->levels.size() + 1);
    // The pool is shared by the tables, so all buttons and rows are cleared first; otherwise a
    // table with more levels would leave its extra buttons on screen.
    for (const auto& ref : SumraLevelsDiPMapK)
        if (LevelScript* button = ref.Get()) button->ResetLevel();
    for (const auto& row : levelRows) Show(row, false);
    // Entry c of the built list describes level c of the table, so selection_ must not return more
    // entries than the table has levels.
    for (size_t c = 0; c < lastList_.buttons.size() && c < SumraLevelsDiPMapK.size(); ++c) {
        if (LevelScript* button = SumraLevelsDiPMapK[c].Get()) {
            button->ActivateLevelAndSetUI(levels->levels[c], lastList_.buttons[c]);
            if (c / kButtonsPerRow < levelRows.size()) Show(levelRows[c / kButtonsPerRow], true);
        }
    }
    ShowGiftBox(lastList_.gift);
    if (PrizeChestHost* chest = prizeChest.Get()) chest->ChnagePrizeBoxInformation(static_cast<int>(levels->levels.size()));

    const int32_t shown = lastList_.highlightedLevel;
    Show(restLevelCompInfo, lastList_.completedPanelShown);
    if (shown >= 0 && static_cast<size_t>(shown) < SumraLevelsDiPMapK.size()) {
        if (LevelScript* button = SumraLevelsDiPMapK[static_cast<size_t>(shown)].Get()) {
            // A level the list opened beyond the visible ones shows its
            // panel; its button stays hidden until its gift step is claimed.
            const bool hidden = !button->currentLevelActive;
            // These three lines make the click function show the details of the highlighted level:
            // it reads both pointers from the button and stops early on a completed one. The
            // hidden test above has to come first, because the pointer it looks at is overwritten
            // here.
            button->currentSubLevelActive = selection_->highlightedSubLevel;
            button->currentLevelActive = selection_->highlightedLevel;
            button->allLevelCompleted = false;
            ClickOnPlayLevelFunction(*button);
            // The click function has just placed the marker on this button, so it is taken off
            // again where there is no visible button to mark.
            if (hidden) Show(selectionMarker, false);
        }
    }

    // Scroll the highlighted row (or the box's) into view.
    if (engine::ScrollView* scroll = levelScrollRect.Get()) {
        const engine::SceneObject* content = restLevelTotalZai.Get();
        const float range = content ? content->size.y - scroll->Object().size.y : 0.0f;
        // Position 1 is the top and 0 the bottom. With content 1240 high in a view of 640 the
        // range is 600, so row 2 gives 1 - 400 / 600, about 0.33. Rows further down than the range
        // stop at 0, and a list that fits stays at 1.
        const float offset = static_cast<float>(lastList_.scrollRow) * kRowStep;
        scroll->SetNormalizedPosition(Vec2{0.0f, range > 0.0f ? 1.0f - std::clamp(offset / range, 0.0f, 1.0f) : 1.0f});
    }

    // These come last because they move and scale buttons and the box that the steps above have
    // only now put in place.
    if (lastList_.gift.keyFlightFromButton >= 0) FlyKey(lastList_.gift.keyFlightFromButton);
    if (lastList_.gift.revealFrom >= 0) Reveal(lastList_.gift.revealFrom);
    if (lastList_.gift.claimNow) ClaimLevelSelectionGiftBoxReward();
}

void RestLevelsAndKitchenUtensilUpgradeController::ShowGiftBox(const GiftBoxView& gift) {
    engine::SceneObject* box = tokhfaSundaq.Get();
    if (!box) return;
    box->SetActive(gift.shown);
    if (!gift.shown) return;
    // A reveal can leave the box at another scale and a claim lifts it, so size and place are both
    // set again on each build.
    box->localScale = Vec2{1.0f, 1.0f};
    if (!SumraLevelsDiPMapK.empty()) {
        if (LevelScript* first = SumraLevelsDiPMapK.front().Get())
            box->localPosition = SlotPosition(static_cast<size_t>(gift.rowOfButton), first->Object().localPosition.y);
    }
    // rowOfButton is a slot index, not a row: slot 15 lies in row 15 / 3 = 5. That row is switched
    // on here because the box may start a row in which no level button has done so.
    const size_t row = static_cast<size_t>(gift.rowOfButton) / kButtonsPerRow;
    if (row < levelRows.size()) Show(levelRows[row], true);
    SetSprite(giftBoxImage, "levellist/gift_closed");
    SetText(keyBoxAchvedTx, std::to_string(gift.tableKeys));
    SetText(KeyBoxGoftSTotalAchivKey, gift.stepText);
    Show(giftBoxFunClimBtn, gift.claimButtonShown);
    // The claim disables this button once a gift is paid, so it has to be made usable again for
    // the next one.
    if (engine::Button* claim = giftBoxFunClimBtn.Get()) claim->interactable = gift.claimButtonShown;
    Show(giftBoxChabiCollectionloadingBar, gift.progressBarShown);
    // Keys held over the keys the gift needs, such as 3 of 5 for 0.6, kept between 0 and 1. A need
    // of 0 gives an empty bar and avoids the division.
    if (engine::Image* bar = giftBoxChabiCollectionloadingBar.Get())
        bar->fillAmount = gift.valueX5 > 0 ? std::clamp(static_cast<float>(gift.tableKeys) / static_cast<float>(gift.valueX5), 0.0f, 1.0f) : 0.0f;
}

// Five more buttons grow in one after the other, then the box at their
// end; taps wait from the first button's growing to the box's.
void RestLevelsAndKitchenUtensilUpgradeController::Reveal(int32_t from) {
    StopReveal();
    std::vector<engine::Ref<engine::SceneObject>> grown;
    for (int32_t i = from; i < from + LevelGiftSteps::kStep; ++i) {
        if (i < 0 || static_cast<size_t>(i) >= SumraLevelsDiPMapK.size()) break;
        LevelScript* button = SumraLevelsDiPMapK[static_cast<size_t>(i)].Get();
        // Buttons the list has not shown are left out, so the reveal spends no beat on them.
        if (!button || !button->Object().ActiveSelf()) continue;
        button->Object().localScale = Vec2{0.0f, 0.0f};
        grown.emplace_back(&button->Object());
    }
    if (engine::SceneObject* box = tokhfaSundaq.Get()) box->localScale = Vec2{0.0f, 0.0f};
    // The routine takes its own list; this copy is what StopReveal uses to bring the buttons back
    // to full size if the routine is stopped halfway.
    revealed_ = grown;
    revealRoutine_ = StartRoutine(RevealRoutine(std::move(grown)));
    if (!revealRoutine_) StopReveal();  // the list's owner is off: show them grown
}

// The list is taken by value because a coroutine outlives the call that starts it; a reference to
// the caller's vector would dangle after the first wait.
engine::Routine RestLevelsAndKitchenUtensilUpgradeController::RevealRoutine(
    std::vector<engine::Ref<engine::SceneObject>> grown) {
    co_await engine::WaitRealtime(kRevealPause);
    HoldTaps(revealHolds_, true);
    for (const auto& ref : grown) {
        if (engine::SceneObject* o = ref.Get()) {
            MusicAndSoundsController::PlayIfAny("level");
            engine::Tweens::Scale(o, 1.0f, kRevealStep).SetEase(engine::Ease::OutBack).SetRealtime();
        }
        // The wait also runs for a button that has gone, which keeps the beat even.
        co_await engine::WaitRealtime(kRevealStep);
    }
    if (engine::SceneObject* box = tokhfaSundaq.Get())
        engine::Tweens::Scale(box, 1.0f, kRevealStep).SetEase(engine::Ease::OutBack).SetRealtime();
    // Taps come back as the box starts to grow. The list and the handle are then cleared so that a
    // later StopReveal finds nothing to stop or restore.
    HoldTaps(revealHolds_, false);
    revealed_.clear();
    revealRoutine_ = {};
}

// A reveal cut short (the list closes or is built again) leaves every
// button and the box at full size and taps free.
void RestLevelsAndKitchenUtensilUpgradeController::StopReveal() {
    if (revealRoutine_) StopRoutine(revealRoutine_);
    revealRoutine_ = {};
    // Each tween is ended before the scale is set, or it would overwrite the full size on its next
    // step.
    for (const auto& ref : revealed_) {
        if (engine::SceneObject* o = ref.Get()) {
            engine::Tweens::Kill(o);
            o->localScale = Vec2{1.0f, 1.0f};
        }
    }
    // A list that is not empty means Reveal has shrunk the box as well, so it is restored along
    // with the buttons.
    if (!revealed_.empty()) {
        if (engine::SceneObject* box = tokhfaSundaq.Get()) {
            engine::Tweens::Kill(box);
            box->localScale = Vec2{1.0f, 1.0f};
        }
    }
    revealed_.clear();
    // Only the reveal's own hold is dropped; a key still in flight keeps the blocker up.
    HoldTaps(revealHolds_, false);
}

// The key of the level just won goes into the box in beats: the box counts
// one key less, the key shows at its level with its glow, rises under the box
// growing a little, drops into it, and only then does the box count it, with
// a burst of sparks. Taps wait while the key is on its way.
void RestLevelsAndKitchenUtensilUpgradeController::FlyKey(int32_t fromButton) {
    // With no key, box or button to animate, the landing is run at once, so the count and the
    // claim button still come out right.
    if (!keyFlight || !tokhfaSundaq || fromButton < 0 || static_cast<size_t>(fromButton) >= SumraLevelsDiPMapK.size() ||
        !SumraLevelsDiPMapK[static_cast<size_t>(fromButton)]) {
        KeyLanded();
        return;
    }
    if (keyFlightRoutine_) {
        // A stopped routine never reaches the line that frees the taps, so its hold is released
        // here.
        StopRoutine(keyFlightRoutine_);
        BlockTaps(false);
    }
    keyFlightRoutine_ = StartRoutine(KeyFlightRoutine(fromButton));
    if (!keyFlightRoutine_) KeyLanded();  // the list's owner is off: the count is all there is to show
}

engine::Routine RestLevelsAndKitchenUtensilUpgradeController::KeyFlightRoutine(int32_t fromButton) {
    using T = KeyFlightTimes;
    MusicAndSoundsController::PlayIfAny("keycollect");
    // The stored count already includes the key just won: with 5 stored the box reads 4 until the
    // key lands. The floor of 0 keeps an empty count from showing -1.
    SetText(keyBoxAchvedTx, std::to_string(std::max(GBM::TableKey() - 1, 0)));
    BlockTaps(true);
    co_await engine::WaitRealtime(T::kWait);

    // Looked up only after the wait, since any of the three may have been destroyed during it; the
    // flight then ends early with the taps freed and the count settled.
    engine::SceneObject* key = keyFlight.Get();
    engine::SceneObject* box = tokhfaSundaq.Get();
    LevelScript* button = SumraLevelsDiPMapK[static_cast<size_t>(fromButton)].Get();
    if (!key || !box || !button) {
        BlockTaps(false);
        KeyLanded();
        co_return;
    }
    // From where the level's key icon sat.
    const engine::SceneObject* icon = button->levelKey ? button->levelKey.Get() : &button->Object();
    // The key joins the list's content while it waits at its level. Its place is set afterwards in
    // world coordinates, so it sits on the icon whatever the parent's own position.
    key->SetParent(restLevelTotalZai ? restLevelTotalZai.Get() : box->Parent());
    key->SetAsLastSibling();
    key->SetWorldPosition(icon->WorldPosition());
    key->localScale = Vec2{1.0f, 1.0f};
    key->SetActive(true);
    Show(keyFlightImage, true);
    if (engine::SceneObject* effect = keyFlightEffect.Get()) {
        // As a child of the key the glow follows the whole flight without a motion of its own.
        effect->SetParent(key, false);
        effect->localPosition = Vec2{};
        effect->SetAsFirstSibling();  // behind the key
        effect->SetActive(true);
    }
    co_await engine::WaitRealtime(T::kEffectWait);

    // With the box as parent, the later move to local zero ends in the box even if the box itself
    // moves.
    key->SetParent(box);
    engine::Tweens::Scale(key, T::kRiseScale, T::kRise).SetEase(engine::Ease::OutBack).SetRealtime();
    co_await engine::WaitRealtime(T::kRise);
    engine::Tweens::MoveLocal(key, Vec2{}, T::kIntoBox).SetEase(engine::Ease::InBack).SetRealtime();
    co_await engine::WaitRealtime(T::kIntoBox);
    // Taps are freed before the key settles, so the list can already be closed or rebuilt while
    // the sparks and the new count are still to come.
    BlockTaps(false);
    co_await engine::WaitRealtime(T::kSettle);

    Show(keyFlightImage, false);
    PlayKeyParticles();
    SetText(keyBoxAchvedTx, std::to_string(GBM::TableKey()));
    co_await engine::WaitRealtime(T::kSparks);
    Show(keyFlightEffect, false);
    Show(KeyBoxGofitKeyParticls, false);
    Show(keyFlight, false);
    // Cleared before the landing, so a later FlyKey does not try to stop a routine that has run
    // its course.
    keyFlightRoutine_ = {};
    KeyLanded();
}

// hold is one of the two flags, for the key flight or the reveal, and the blocker stays on while
// either is set. If the reveal ends during a key flight, its flag drops but taps remain blocked.
void RestLevelsAndKitchenUtensilUpgradeController::HoldTaps(bool& hold, bool held) {
    hold = held;
    engine::SceneObject* blocker = keyFlightBlocker.Get();
    if (!blocker) return;
    const bool blocked = keyFlightHolds_ || revealHolds_;
    // Raised to the front only when it switches on, above whatever was reordered since the last
    // time.
    if (blocked && !blocker->ActiveSelf()) blocker->SetAsLastSibling();
    blocker->SetActive(blocked);
}

// The sparks burst from the box's middle and shrink away while they fly.
void RestLevelsAndKitchenUtensilUpgradeController::PlayKeyParticles() {
    engine::SceneObject* sparks = KeyBoxGofitKeyParticls.Get();
    if (!sparks) return;
    sparks->SetActive(true);
    const auto& pieces = sparks->Children();
    const float count = static_cast<float>(std::max<size_t>(pieces.size(), 1));
    float turn = 0.0f;
    for (const auto& piece : pieces) {
        engine::SceneObject* spark = piece.get();
        // The last burst left each piece at a fifth of its size and 110 units out, so its motion
        // is ended and it starts again from the middle at full size.
        engine::Tweens::Kill(spark);
        spark->localPosition = Vec2{};
        spark->localScale = Vec2{1.0f, 1.0f};
        spark->SetActive(true);
        constexpr float kReach = 110.0f;
        const Vec2 to{kReach * std::cos(turn), kReach * std::sin(turn)};
        engine::Tweens::MoveLocal(spark, to, KeyFlightTimes::kSparks).SetEase(engine::Ease::OutQuad).SetRealtime();
        engine::Tweens::Scale(spark, 0.2f, KeyFlightTimes::kSparks).SetRealtime();
        // Spreads the pieces evenly over a full circle: 8 pieces are 6.283 / 8, about 0.785
        // radians or 45 degrees, apart.
        turn += 6.2831853f / count;
    }
}

// Runs after a flight and also when there was none. The claim button needs exactly the due number
// of keys and an unclaimed gift: with 10 due, 9 or 11 keys do not show it.
void RestLevelsAndKitchenUtensilUpgradeController::KeyLanded() {
    SetText(keyBoxAchvedTx, std::to_string(GBM::TableKey()));
    // Its gift is due now: the claim button shows.
    if (GBM::TableKey() == selection_->valueX5 && !GBM::IsGiftRewardClaimed(selection_->valueX5)) {
        Show(giftBoxFunClimBtn, true);
        if (engine::Button* claim = giftBoxFunClimBtn.Get()) claim->interactable = true;
        Show(giftBoxChabiCollectionloadingBar, false);
        if (selection_->isNeedtoClaimLastGiftFormPreviousTable) {
            // Cleared before claiming, so the automatic claim from OpenTable happens once and
            // later landings wait for the player's press.
            selection_->isNeedtoClaimLastGiftFormPreviousTable = false;
            ClaimLevelSelectionGiftBoxReward();
        }
    }
}

void RestLevelsAndKitchenUtensilUpgradeController::ClaimLevelSelectionGiftBoxReward() {
    const RestLevels* levels = TableLevels(openedTable);
    if (!levels) return;
    // selection_ decides and pays; the rest of this method only shows the result. If the gift is
    // not due a panel explains it, and any other unpaid result changes nothing on screen.
    const LevelSelection::GiftClaim claim = selection_->ClaimLevelSelectionGiftBoxReward(*levels);
    if (claim.result == LevelSelection::GiftClaim::Result::explainPanel) {
        OpenSubDialogue(KeyBoxGiftPenel.Get());
        return;
    }
    if (claim.result != LevelSelection::GiftClaim::Result::paid) return;
    // Switched off at once, because the list stays as it is until the reward has been shown and a
    // second press could otherwise reach the claim again.
    if (engine::Button* button = giftBoxFunClimBtn.Get()) button->interactable = false;
    Show(giftBoxChabiCollectionloadingBar, false);
    SetSprite(giftBoxImage, "levellist/gift_open");
    MusicAndSoundsController::PlayIfAny("Pop_ShowSound");
    if (engine::SceneObject* box = tokhfaSundaq.Get())
        engine::Tweens::MoveLocal(box, box->localPosition + Vec2{0.0f, 20.0f}, 0.3f).SetEase(engine::Ease::InBack).SetRealtime();
    // The reward shows over the list, then the list comes back with five more levels.
    if (engine::SceneObject* reward = giftReward.Get()) {
        if (claim.boosterIndex >= 0 && static_cast<size_t>(claim.boosterIndex) < boosterSprites.size())
            SetSprite(giftRewardBooster, boosterSprites[static_cast<size_t>(claim.boosterIndex)]);
        PopUpMotion::Open(reward, PopUpMotion::Options{}.WithParent().Restart());
    }
    if (RewardFlights* flights = rewardFlights.Get()) {
        engine::SceneObject* from = giftReward ? giftReward.Get() : tokhfaSundaq.Get();
        flights->Fly(RewardKind::Coins, from, LevelSelection::kGiftCoins);
        flights->Fly(RewardKind::Gems, from, LevelSelection::kGiftGems);
        if (claim.boosterIndex >= 0) {
            engine::SceneObject* landing = nullptr;
            // The first landing spot that is visible on screen wins; with none, the booster flies
            // to the general boosters target instead.
            for (const auto& ref : boosterLandings)
                if (engine::SceneObject* o = ref.Get(); o && o->ActiveInHierarchy() && !landing) landing = o;
            const size_t b = static_cast<size_t>(claim.boosterIndex);
            const std::string sprite = b < boosterSprites.size() ? boosterSprites[b] : "";
            if (landing) {
                flights->FlyTo(from, landing, sprite);
            } else {
                flights->Fly(RewardKind::Boosters, from, 1, sprite);
            }
        }
    }
    // Being open is not enough to know the list is the same one. If the count was 4 at the claim
    // and the player closes and reopens the list, it is open again but the count is 5, so it is
    // treated as another list.
    const uint32_t closes = listCloses_;
    engine::Tweens::Delay(&Object(), kRewardShown, [this, claim, closes] {
        if (engine::SceneObject* reward = giftReward.Get())
            PopUpMotion::Close(reward, PopUpMotion::Options{}.WithParent().Restart());
        AfterGiftPaid(claim, IsOpen() && listCloses_ == closes);
    });
}

// Three situations are told apart: the claimed list is still up, no list is up, or another one has
// been opened since.
void RestLevelsAndKitchenUtensilUpgradeController::AfterGiftPaid(const LevelSelection::GiftClaim& claim, bool sameList) {
    // A list the player closed meanwhile is not touched again, nor one opened since.
    const bool otherList = !sameList && IsOpen();
    switch (claim.next) {
        case LevelSelection::GiftClaim::Next::newTablePopup:
            if (otherList) {
                // The new table shows open on the map; the list in front stays.
                RefreshTableButtons();
                return;
            }
            Close();
            // nextTableNo counts from 1 while ShowRestLock takes an index from 0.
            ShowRestLock(claim.nextTableNo - 1, true);
            return;
        case LevelSelection::GiftClaim::Next::mapCompletionCheck:
            engine::Log::Write("Level list: every table of the map is done");
            if (!otherList) Close();
            return;
        case LevelSelection::GiftClaim::Next::rebuildList:
            // A list opened since the claim was built after the gift was paid, so it needs no
            // rebuild, and a closed one is built when it next opens.
            if (sameList) VisualizeTableLevelsData(openedTable);
            return;
    }
}

// ---- the detail panel ----

void RestLevelsAndKitchenUtensilUpgradeController::ClickOnPlayLevelFunction(LevelScript& level) {
    // Also called by the list build for the highlighted level, so the click sound and the play
    // button's bounce come with each such build.
    Click();
    if (engine::Button* play = playButton.Get()) {
        engine::SceneObject* o = &play->Object();
        // Ends a bounce still running and starts from full size, so quick taps do not build on a
        // half-grown button.
        engine::Tweens::Kill(o);
        o->localScale = Vec2{1.0f, 1.0f};
        engine::Tweens::Scale(o, 1.2f, 0.1f).SetRealtime().OnComplete([ref = engine::Ref<engine::SceneObject>(o)] {
            if (auto* p = ref.Get()) engine::Tweens::Scale(p, 1.0f, 0.1f).SetRealtime();
        });
    }
    if (engine::SceneObject* marker = selectionMarker.Get()) {
        marker->SetActive(true);
        // Local positions: the popup may still be growing from scale 0.
        marker->localPosition = level.Object().localPosition + Vec2{0.0f, -66.0f};
    }
    // Returns before selection_ is touched, so the level highlighted earlier stays the chosen one
    // while the completed panel shows.
    if (level.allLevelCompleted) {
        Show(restLevelCompInfo, true);
        Show(restlevelUnlockInfo, false);
        return;
    }
    // Both pointers are dereferenced below; a button that has not been given a level and sub-level
    // leaves the panel unchanged.
    if (!level.currentLevelActive || !level.currentSubLevelActive) return;
    Show(restLevelCompInfo, false);
    Show(restlevelUnlockInfo, true);
    // StartGamePlayLevels hands over only the scene name, so the choice has to be recorded here
    // and in CurrentLevel before play is pressed.
    selection_->highlightedLevel = level.currentLevelActive;
    selection_->highlightedSubLevel = level.currentSubLevelActive;
    GCC::CurrentLevel = level.currentSubLevelActive;
    const SubLevels& sub = *level.currentSubLevelActive;
    const LevelDetailsView d = LevelSelection::Details(*level.currentLevelActive, sub, GBM::IntroLevelMap1());

    SetText(levelShumarah, engine::Localisation::Translate(d.titlePhrase) + " " + d.titleNumbers);
    // A negative icon number turns into a huge value in the cast, so this one comparison rejects
    // it as well as a number past the end, and the old sprite stays.
    if (static_cast<size_t>(d.targetIcon) < restlevelTargetPng.size())
        SetSprite(levelHadaf, restlevelTargetPng[static_cast<size_t>(d.targetIcon)]);
    SetText(restlevelHadafValue, std::to_string(d.targetValue));
    Show(restlevelOtherHdaf, d.sideTargetIcon >= 0);
    if (d.sideTargetIcon >= 0 && static_cast<size_t>(d.sideTargetIcon) < restGameplayOtherTragetPng.size())
        SetSprite(restlevelOtherHdaf, restGameplayOtherTragetPng[static_cast<size_t>(d.sideTargetIcon)]);
    if (static_cast<size_t>(d.limitIcon) < restlevelCounterPng.size())
        SetSprite(resLevelsShamar, restlevelCounterPng[static_cast<size_t>(d.limitIcon)]);
    // A timed level shows its time, any other the number of customers it will send.
    SetText(resLevelsShamarValue, std::to_string(sub.IsTimed() ? static_cast<int>(sub.levelTime)
                                                               : static_cast<int>(sub.customerDataList.size())));
    for (size_t i = 0; i < restlevelStarsInfo.size(); ++i)
        SetSprite(restlevelStarsInfo[i], static_cast<int32_t>(i) < d.stars ? starLitSprite : starEmptySprite);
    if (engine::SceneObject* key = restlevelChabiOnStars.Get()) {
        // Stars for the key count from 1 and 0 means no key: a value of 3 places it on entry 2.
        // The slot is subtracted from only when the key is active, which guarantees it lies in the
        // list.
        const size_t slot = static_cast<size_t>(d.keyOnStar);
        key->SetActive(d.keyOnStar > 0 && slot <= restlevelStarsInfo.size());
        if (key->ActiveSelf()) {
            if (engine::Image* star = restlevelStarsInfo[slot - 1].Get()) key->localPosition = star->Object().localPosition;
        }
    }
    if (engine::Image* fill = restlevelStarFillBarArea.Get()) fill->fillAmount = d.starFill;
    // The details must hold a flag for each entry of recomendedBoost, as the same index is used
    // for both.
    for (size_t i = 0; i < recomendedBoost.size(); ++i) Show(recomendedBoost[i], d.recommendedBoosters[i]);
    DisplayRecommendedItems();
}

// ---- play ----

void RestLevelsAndKitchenUtensilUpgradeController::StartGamePlayLevels() {
    Click();
    // No list has been built yet, or its table is not on this map; the scene name below is read
    // with openedTable - 1.
    if (openedTable < 1 || static_cast<size_t>(openedTable) > restaurantScenesNames.size()) return;
    // The keys and the level to play are the shown table's.
    GCC::liveRestaurantName = openedTable;
    const LevelSelection::PlayCheck check =
        selection_->StartGamePlayLevels(restaurantScenesNames[static_cast<size_t>(openedTable) - 1]);
    switch (check.result) {
        case LevelSelection::PlayCheck::Result::keyPopup:
            SetText(KeyAchInfoPopUpTxt, check.keysHeld);
            SetText(totalKeyAchivedInfoPopUpTxt, check.keysNeeded);
            OpenSubDialogue(keyInfoDialogue.Get());
            return;
        case LevelSelection::PlayCheck::Result::energyPopup: {
            engine::SceneObject* root = popUp.Get();
            engine::Ref<engine::SceneObject> energy = energyPopUp;
            // The list shrinks away first and the energy popup opens only when that is done. The
            // scale is then put back to 1, as the motion leaves the root at half size. Both
            // objects are held by reference because they are used after the animation.
            PopUpMotion::Close(root, PopUpMotion::Options{}.Restart().ShrinkTo(0.5f), [root = popUp, energy] {
                if (engine::SceneObject* r = root.Get()) r->localScale = Vec2{1.0f, 1.0f};
                if (engine::SceneObject* e = energy.Get()) LivesUserInterface::ShowPopUp(e);
            });
            return;
        }
        case LevelSelection::PlayCheck::Result::play:
            // Set only when play goes ahead, so a press refused for keys or energy leaves the live
            // map and the event mark as they were.
            GCC::liveMapName = GCC::mapOneName;
            GCC::isEventMapPlayed = false;
            return;
        case LevelSelection::PlayCheck::Result::nothing:
            return;
    }
}

// ---- this screen's popups ----

void RestLevelsAndKitchenUtensilUpgradeController::OpenSubDialogue(engine::SceneObject* dialogue) {
    // Lets callers pass an optional popup straight in; without one there is neither a sound nor a
    // motion.
    if (!dialogue) return;
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    PopUpMotion::Open(dialogue, PopUpMotion::Options{}.WithParent().Restart());
}

void RestLevelsAndKitchenUtensilUpgradeController::CloseSubDialogue(engine::SceneObject* dialogue) {
    // A popup that is already hidden is left alone, so closing it twice plays no second click.
    if (!dialogue || !dialogue->ActiveSelf()) return;
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    PopUpMotion::Close(dialogue, PopUpMotion::Options{}.WithParent().Restart().ShrinkTo(0.5f));
}
