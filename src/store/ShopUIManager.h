#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class RewardFlights;
class ShopOfferGrid;

// The shop screen ("Game Shop", opened on top of any scene): three pages
// chosen by tabs (recommended: gems, packs and offers; boosters for gems;
// more offers with the ad removal), a free-gems card for a rewarded ad, and
// a close button. A page's cards pop in one after another; tabs and close
// answer again after the last.
//
// Hooks:
//  OnFirstRun   shows the booster counts, subscribes UpdateGemValue to
//               updateGameEconomyUIState and RemoveAdPanel to removeAdPurchase,
//               hides the ad cards with ads removed, shows the gem total,
//               opens the booster page when ShowBoostDialogue is set (else
//               recommended), sends "Gem_Shop_Open".
//  OnDestroyed  unsubscribes all three handlers (the free-gems one too).
class ShopUIManager : public engine::Component {
    ENGINE_COMPONENT(ShopUIManager)
public:
    static constexpr int kBoosterKinds = 9;
    static constexpr int kBoughtAtOnce = 3;

    engine::Ref<engine::Text> gemValue;
    engine::Ref<engine::SceneObject> recommendedPanel, boosterPanel, morePanel;
    std::vector<engine::Ref<engine::SceneObject>> listRecommendedPanelPacks, listBoosterPanelPacks, listMorePanelPacks;
    engine::Ref<engine::Button> recommendedBtn, boostBtn, moreBtn, closeBtn;
    std::array<std::string, 2> recommendedBtnSprites, boostersBtnSprites, moreBtnSprites;
    engine::Ref<engine::SceneObject> removeAdPanelInMore;
    engine::Ref<engine::SceneObject> freeRewardPanel;
    // The more page's list: packed again whenever a card stops being offered.
    engine::Ref<ShopOfferGrid> moreGrid;
    engine::Ref<engine::SceneObject> boostDialogue;
    engine::Ref<engine::Image> boostIcon;
    engine::Ref<engine::Text> boostTileTxt, boostInfoTxt;
    std::vector<std::string> boostTitleList, boostInfoList, boostSprites;
    std::array<engine::Ref<engine::Text>, kBoosterKinds> boostValues;
    std::array<int, kBoosterKinds> boostPriceList{};
    engine::Ref<engine::SceneObject> animGemStartPos, animGemEndPos, parrentOfAnim;
    std::string animSp;
    // The shop's counters (gems on gemValue, boosters on their tab): free
    // gems fly to them and the gem text ticks up as the icons land. Absent,
    // the gem text shows the total at once and the gems fly through the pool.
    engine::Ref<RewardFlights> flights;
    // Per booster number, where three bought boosters fly from (the card's
    // buy button) and to (the card's icon).
    std::array<engine::Ref<engine::SceneObject>, kBoosterKinds> boostBuyButtons, boostCardIcons;

    // Runtime.
    engine::Ref<engine::Button> selectedBtn;
    bool activePanelClosed = true;
    int count = 0;
    bool closed = false;

    // Real seconds between the close press and the unload.
    static constexpr float kCloseSeconds = 0.3f;

    void UpdateBoostAvailableValues();
    void UpdateGemValue();
    void RemoveAdPanel();
    // Fills the more page from the left with the cards still offered.
    void PackMorePanel();
    void SelectRecommended();
    void SelectBooster();
    void MorePanel();
    void CloseShop();
    void BuyBoost(int boostNo);
    void OpenBoostInfo(int boostNo);
    void CallForFreeGemsReward();
    void GiveFreeGemsReward();
    static void OpenSubDialogue(engine::SceneObject* dialogue);
    static void CloseSubDialogue(engine::SceneObject* dialogue);
    static void ClosePurchasedFailedDialogue(engine::SceneObject* dialogue);
    // The owned count of booster number `boostNo` (0 more customers ... 8 candies).
    static int OwnedBoosters(int boostNo);

    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    bool freeGemsSubscribed_ = false;
    engine::RoutineHandle cardRoutine_{};
    void ShowPage(engine::SceneObject* page, engine::Button* tab, const std::vector<engine::Ref<engine::SceneObject>>& cards);
    void CloseOpenPage();
    void SetTabsInteractable(bool on);
    engine::Routine PopCards(std::vector<engine::Ref<engine::SceneObject>> cards);
    engine::Routine CloseAfterDelay();
    engine::Routine RaiseEconomyLater();
    void FlyBoughtBoosters(int boostNo);
};
