#pragma once
#include <array>
#include <string>
#include <vector>

#include "achievements/GameGoals.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class ProgressManager;

// One goal's card in the goals panel: its title and the current tier's
// description, gems and medal, the counter against the tier's target on a
// bar, a star per collected tier and the claim button while a tier waits.
//
// The goal's state lives in the progress store (Name is the counter kind's
// name): the counter Name + "InsideGameRewardOnCompletingGoals", a tier's
// reached mark Name + its target, and its collected mark Name + its
// description + "Claimed". Reaching a tier takes its target off the counter,
// so the excess counts towards the next tier.
//
// Hooks: OnFirstRun binds the claim button to ClaimReward.
class AchievementCard : public engine::Component {
    ENGINE_COMPONENT(AchievementCard)
public:
    static constexpr int kTiers = 3;

    engine::Ref<engine::Text> rewardGemsTxt;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::Text> achValueTxt;
    engine::Ref<engine::Text> totalValueTxt;
    engine::Ref<engine::SceneObject> completedTxt;
    engine::Ref<engine::SceneObject> gemData;
    std::vector<engine::Ref<engine::Image>> stars;
    std::string starOnSprite;
    std::string starOffSprite;
    engine::Ref<engine::Image> medalImg;
    std::array<std::string, kTiers> medalSps;
    engine::Ref<engine::Image> fillBr;
    engine::Ref<engine::SceneObject> fillBrCon;
    engine::Ref<engine::Button> claimBtn;
    GameGoals gameGoals;
    engine::Ref<ProgressManager> achiementManeger;
    int claimableRewardValue = 0;

    void OnFirstRun() override;

    void UpdateAchState();
    void SetUpdateAchievements(InsideGameRewardOnCompletingGoals kind);
    // The claim button: the waiting tier's gems, its mark and a star.
    void ClaimReward();

    // The bar's fill (the counter over the current target), for sorting.
    float Fill() const { return fill_; }
    // The phrase key of the description shown.
    const std::string& ShownDescription() const { return shownDesc_; }
    bool Claimable() const;

    static std::string CounterKey(InsideGameRewardOnCompletingGoals kind);
    static std::string ReachedKey(InsideGameRewardOnCompletingGoals kind, int target);
    static std::string ClaimedKey(InsideGameRewardOnCompletingGoals kind, const std::string& description);
    bool TierReached(int tier) const;
    bool TierCollected(int tier) const;

private:
    void ShowTier(int tier);
    float fill_ = 0.0f;
    std::string shownDesc_;
};
