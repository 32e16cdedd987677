#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "model/PrizeChestHost.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class RewardFlights;

// The key chest of a table on the level list: it fills with the table's
// keys and, once they are all collected, gives 500·t coins, 5·t gems, 15
// minutes of unlimited energy and one booster (t is the table number). The
// booster is drawn once per table and kept (device preference
// "ChestBoxBoostReward" + t), so the chest always shows the same one. The
// grant, its claimed mark and the save happen in one frame; a chest is
// claimed once per table. The claim closes the level list and flies the
// rewards from the chest to the map's counters: coins, gems, the booster's
// picture (to `boosterLanding`) and the unlimited heart (to the lives).
//
// The level list tells it the table's key total with ChnagePrizeBoxInformation.
class PrizeChestBox : public PrizeChestHost {
    ENGINE_COMPONENT(PrizeChestBox)
public:
    static constexpr int kBoosters = 5;
    static constexpr int kCoinsPerTable = 500;
    static constexpr int kGemsPerTable = 5;
    static constexpr int kUnlimitedMinutes = 15;
    static inline const std::string ChestBoxBoostRewardConst = "ChestBoxBoostReward";

    engine::Ref<engine::Image> keyRewardProgressBar;
    engine::Ref<engine::Button> getRewardBtn;
    engine::Ref<engine::Button> getBtnDiaInfomation;  // the chest itself
    engine::Ref<engine::Text> txtToShowAchivedTxt;
    engine::Ref<engine::Text> txtToShowTotalKeys;
    engine::Ref<engine::Image> boosterPng;
    engine::Ref<engine::Text> softCurrencyCoinsTxt;
    engine::Ref<engine::Text> hardCurrencyGemsTxt;
    engine::Ref<engine::SceneObject> prizeBoxLockPopUp;
    engine::Ref<engine::SceneObject> claimedMark;      // shown once this table's chest is opened
    engine::Ref<engine::SceneObject> levelSelection;   // the level list popup
    std::array<std::string, kBoosters> gameBoosterSprite;
    // The map's reward flights (looked up at the claim: the map wires them
    // after the list is built), and where a booster's picture lands.
    std::function<RewardFlights*()> rewardFlights;
    engine::Ref<engine::SceneObject> boosterLanding;
    std::string unlimitedEnergySprite = "lives/heart_unlimited";
    int tableTotalKeys = 0;

    void OnFirstRun() override;
    // The level list comes back: the chest takes taps again.
    void OnEnabled() override;

    void ChnagePrizeBoxInformation(int totalKey) override;
    void DisplayLockPrizeInformation();
    void GettingPrizeBoxBons();
    void DismisspPrizeBoxPOpUp();

    // The booster this table's chest holds, drawn on first asking.
    static int BoosterOfTable(int table);
    static int CurrentTable();

private:
    engine::Routine InfoCoolDown();
    void FlyRewards(int booster, int coins, int gems);
};
