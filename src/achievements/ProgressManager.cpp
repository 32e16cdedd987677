/*
 * Builds the goal cards, keeps them sorted and runs the panel's opening, closing and reopening.
 * Start-up waits for the progress store, then sets ready_, which holds back opening until that
 * point. RelaodGoals is the shared refresh, run after the build and before each opening, so badge,
 * order and positions follow the cards' current state. A claim closes the panel and starts one
 * delayed reopening, guarded by reopening_.
 */
#include "achievements/ProgressManager.h"

#include <algorithm>

#include "achievements/AchievementCard.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "motion/PopUpMotion.h"

namespace {

PopUpMotion::Options PanelOf(engine::SceneObject* popUp) {
    engine::SceneObject* card = popUp ? popUp->Find("Panel") : nullptr;
    return PopUpMotion::Options{}.Restart().Panel(card ? card : popUp);
}

}  // namespace

void ProgressManager::OnFirstRun() { StartRoutine(StartUp()); }

engine::Routine ProgressManager::StartUp() {
    // The progress store reads its files at the end of its first frame.
    co_await engine::EndOfFrame();
    // Resuming within that same end of frame could still come before the store's own reading; one
    // more frame puts the build after it.
    co_await engine::NextFrame();
    ready_ = true;
    ValidateRewardValueStateUpdate();
}

void ProgressManager::OnEnabled() {
    if (auto* button = mapButton.Get()) {
        engine::Ref<ProgressManager> self(this);
        button->AddListener([self] {
            if (auto* manager = self.Get()) manager->DisplayGoalsPOpup();
        });
    }
}

void ProgressManager::OnDisabled() {
    // Without this, each new enable would add one more listener to the button. It clears the whole
    // button, including listeners added elsewhere.
    if (auto* button = mapButton.Get()) button->RemoveAllListeners();
    // Cleared so that a reopening cut short by the disable cannot block later ones.
    reopening_ = false;
}

void ProgressManager::ValidateRewardValueStateUpdate() {
    AchievementCard* original = goalsAchAArea.Get();
    engine::SceneObject* content = goalsScrollContent.Get();
    // A filled list ends the call, so calling again makes no second set of cards.
    if (!original || !content || !achievementCardList.empty()) return;
    for (const GameGoals& goal : aListOFGoals) {
        AchievementCard* card = engine::Engine::Current().Instantiate(original, content);
        if (!card) continue;
        card->Object().name = std::string("Card_") + InsideGameRewardOnCompletingGoalsName(goal.achRewardOnCompletingGoalsType);
        card->gameGoals = goal;
        card->achiementManeger = engine::Ref<ProgressManager>(this);
        // Switched on last, so code that runs on activation finds the goal and the manager already
        // set.
        card->Object().SetActive(true);
        achievementCardList.emplace_back(card);
    }
    // The height follows the number of cards made: 21 cards at a step of 200 give 4200.
    content->size.y = cardStep * static_cast<float>(achievementCardList.size());
    RelaodGoals();
}

void ProgressManager::RelaodGoals() {
    // Hidden first and shown again by any claimable card, so the badge goes away after the last
    // claim.
    if (auto* badge = warningSign.Get()) badge->SetActive(false);
    for (const auto& ref : achievementCardList) {
        AchievementCard* card = ref.Get();
        if (!card) continue;
        // Refreshed before Claimable and the sort, which read the card's state and fill.
        card->UpdateAchState();
        if (card->Claimable()) {
            if (auto* badge = warningSign.Get()) badge->SetActive(true);
        }
    }
    // Fullest bars first; equal fills keep their order (a stable sort: swapping
    // in place would let a fuller card carry an equal one past its neighbour).
    std::stable_sort(achievementCardList.begin(), achievementCardList.end(),
                     [](const engine::Ref<AchievementCard>& a, const engine::Ref<AchievementCard>& b) {
                         const float fa = a.Get() ? a.Get()->Fill() : 0.0f;
                         const float fb = b.Get() ? b.Get()->Fill() : 0.0f;
                         return fa > fb;
                     });
    engine::SceneObject* content = goalsScrollContent.Get();
    // Positions count from the content's middle: at a height of 4200 the first card sits at 2100 -
    // 100 = 2000, the next at 1800 and the 21st at -2000.
    const float top = content ? content->size.y * 0.5f - cardStep * 0.5f : 0.0f;
    for (size_t i = 0; i < achievementCardList.size(); ++i) {
        AchievementCard* card = achievementCardList[i].Get();
        if (!card) continue;
        card->Object().SetSiblingIndex(static_cast<int>(i));
        card->Object().localPosition = engine::Vec2{0.0f, top - cardStep * static_cast<float>(i)};
    }
}

void ProgressManager::DisplayGoalsPOpup() {
    if (!ready_) return;
    RelaodGoals();
    if (auto* scroll = goalsScroll.Get()) scroll->SetNormalizedPosition(engine::Vec2{0.0f, 1.0f});
    PopUpMotion::Open(goalsPopUp.Get(), PanelOf(goalsPopUp.Get()));
}

void ProgressManager::CloseGoalsPopUp() { PopUpMotion::Close(goalsPopUp.Get(), PanelOf(goalsPopUp.Get())); }

void ProgressManager::RedeemRewardAndDismissGoaldPopUp() {
    CloseGoalsPopUp();
    // A second claim during the wait still closes the panel but starts no second routine.
    if (reopening_) return;
    reopening_ = true;
    StartRoutine(ReopenLater());
}

engine::Routine ProgressManager::ReopenLater() {
    co_await engine::WaitRealtime(kReopenSeconds);
    // Cleared before opening, so a claim in the reopened panel can schedule the next return.
    reopening_ = false;
    // The gems are already counted on the map's top bar; the panel comes back
    // with the claimed card on its next tier.
    DisplayGoalsPOpup();
}
