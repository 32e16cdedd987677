/*
 * Runs a reward popup in two phases that share slots_. Each DisplayBonusImages call adds an entry
 * and grows its slot; one press of the collect button then shrinks every entry's slot and starts
 * its flight. A timed routine, not the flights themselves, decides when Finish empties slots_ and
 * raises the events. collecting_ stays true from the press until Finish, which keeps a second
 * press from starting another round.
 */
#include "feedback/RewardeObjectAnimationHandler.h"

#include <algorithm>

#include "engine/core/Tween.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"
#include "feedback/PoolManager.h"

void RewardeObjectAnimationHandler::OnCreated() {
    // The first handler keeps the claim; a later one leaves the pointer alone, and the matching
    // test in OnDestroyed stops it from clearing a claim it never held.
    if (!instance) instance = this;
}

void RewardeObjectAnimationHandler::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void RewardeObjectAnimationHandler::Block(bool on) const {
    if (blockInput) blockInput(on);
}

void RewardeObjectAnimationHandler::DisplayBonusImages(int rewardNo, RewardKind target, const std::string& rewardSp,
                                                       int amount) {
    // Entries pass this test before they reach slots_, which is why the other methods index
    // rewardSlots by slot number without a range check.
    if (rewardNo < 0 || static_cast<size_t>(rewardNo) >= rewardSlots.size() || !rewardSlots[static_cast<size_t>(rewardNo)]) {
        engine::Log::Write("RewardeObjectAnimationHandler: no reward slot " + std::to_string(rewardNo));
        return;
    }
    slots_.push_back(Slot{rewardNo, target, amount});
    CentreSlots();
    if (engine::SceneObject* p = popUp.Get()) {
        p->SetActive(true);
        p->SetAsLastSibling();
    }
    engine::Image* image = rewardSlots[static_cast<size_t>(rewardNo)].Get();
    // The enum value is the list index: Keys is 2, so it needs at least three pictures. With a
    // shorter list and no rewardSp the slot keeps the sprite it already has.
    const auto index = static_cast<size_t>(target);
    if (!rewardSp.empty()) {
        image->sprite = rewardSp;
    } else if (index < rewardAnimationPngList.size()) {
        image->sprite = rewardAnimationPngList[index];
    }
    engine::SceneObject* slot = &image->Object();
    slot->SetActive(true);
    // Starting again from 1 lets a slot that is refilled while already at 2 grow visibly once
    // more.
    slot->localScale = engine::Vec2{1.0f, 1.0f};
    // The tween may outlive the slot, so its callback holds a Ref and tests it instead of keeping
    // the raw pointer.
    engine::Ref<engine::SceneObject> ref(slot);
    engine::Tweens::Scale(slot, 2.0f, kGrowSeconds).SetEase(engine::Ease::OutBack).SetRealtime().OnComplete([ref] {
        engine::SceneObject* s = ref.Get();
        if (s && !s->Children().empty()) s->Children().front()->SetActive(true);
    });
}

// Spreads the distinct slots in use evenly about the centre, in slot order. With a spacing of 360,
// two slots get offsets -180 and 180, and three get -360, 0 and 360. A slot queued twice takes one
// place.
void RewardeObjectAnimationHandler::CentreSlots() {
    std::vector<int> used;
    for (const Slot& slot : slots_)
        if (std::find(used.begin(), used.end(), slot.slot) == used.end()) used.push_back(slot.slot);
    std::sort(used.begin(), used.end());
    // The caller has just pushed an entry, so used is never empty here and size() - 1 cannot wrap
    // around.
    const float first = -0.5f * slotSpacing * static_cast<float>(used.size() - 1);
    for (size_t k = 0; k < used.size(); ++k) {
        if (engine::Image* image = rewardSlots[static_cast<size_t>(used[k])].Get())
            image->Object().localPosition = slotRowCentre + engine::Vec2{first + slotSpacing * static_cast<float>(k), 0.0f};
    }
}

void RewardeObjectAnimationHandler::ClickToAnimates() {
    if (collecting_) return;
    collecting_ = true;
    Block(true);
    if (engine::SceneObject* text = bonusText.Get()) text->SetActive(false);
    if (engine::SceneObject* button = collectButton.Get()) button->SetActive(false);
    const engine::Ref<RewardeObjectAnimationHandler> self = SelfRef<RewardeObjectAnimationHandler>();
    for (const Slot& slot : slots_) {
        engine::SceneObject* object = &rewardSlots[static_cast<size_t>(slot.slot)]->Object();
        // A press during the growth would otherwise leave two tweens driving the same scale.
        engine::Tweens::Kill(object);
        // The callback runs half a second later, so it reaches the handler and the slot through
        // Refs and carries its own copy of the entry, independent of slots_.
        engine::Ref<engine::SceneObject> ref(object);
        engine::Tweens::Scale(object, 1.0f, kShrinkSeconds)
            .SetEase(engine::Ease::InBack)
            .SetRealtime()
            .OnComplete([self, ref, slot] {
                RewardeObjectAnimationHandler* me = self.Get();
                engine::SceneObject* from = ref.Get();
                if (!me || !from) return;
                // Copies of the slot's own picture fly (an unlimited-energy
                // heart, a booster), ticking the counter they land on.
                const auto* picture = from->GetComponent<engine::Image>();
                if (RewardFlights* flights = me->flights.Get()) {
                    flights->Fly(slot.target, from, slot.amount, picture ? picture->sprite : "");
                }
                // Fly takes the slot as its starting point, so the slot is hidden after that call.
                from->SetActive(false);
            });
    }
    // The slowest icon: the pool's longest time, after its spread and the
    // slot's shrink; the hand-over waits a little longer still.
    const PoolManager* pool = PoolManager::instance;
    // Without a pool the wait is 1.2 + 1.1 = 2.3 s from the press, which is 1.8 s after the shrink
    // ends.
    const float longest = pool ? pool->maxAnimTime : 1.2f;
    StartRoutine(FinishAfter(longest + kAfterFlightSeconds));
}

engine::Routine RewardeObjectAnimationHandler::FinishAfter(float seconds) {
    co_await engine::WaitRealtime(seconds);
    Finish();
}

void RewardeObjectAnimationHandler::Finish() {
    if (engine::SceneObject* p = popUp.Get()) p->SetActive(false);
    if (engine::SceneObject* button = collectButton.Get()) button->SetActive(true);
    if (engine::SceneObject* text = bonusText.Get()) text->SetActive(true);
    for (const Slot& slot : slots_) {
        engine::SceneObject* object = &rewardSlots[static_cast<size_t>(slot.slot)]->Object();
        object->SetActive(false);
        // Hiding the children lets the next growth reveal the label at its end again.
        for (const auto& child : object->Children()) child->SetActive(false);
    }
    // The state is reset before the events go out, so a listener that shows new rewards starts
    // with an empty list and its popup is not hidden again by this call.
    slots_.clear();
    collecting_ = false;
    Block(false);
    GameEventController::InvokeRewardAnimationCompleted();
    GameEventController::InvokeUpdateGameEconomyUIState();
    GameEventController::InvokeCheckForEventCompleted();
}
