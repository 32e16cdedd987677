#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Image;
class Text;
}  // namespace engine

// The offer popup that keeps a level alive: more customers (offer 0), more
// time (offer 1) or a second chance after a broken side target (offer 2).
// Each offer has a paid option (one owned booster of its kind, else gems)
// and a free option (a rewarded ad), shown only when the device is online
// and an ad is ready. The level controller opens it and runs the grants.
//
// Options (`slectdBooster`): 0, 1, 2 paid for offers 0, 1, 2; 3, 4, 5 free.
// Paid grants: three customers, 30 seconds, a second chance; free grants:
// one customer, 15 seconds, a second chance. The gem prices shown are the
// prices charged (dimaondNeedForBoosteralue: 35, 50 and 35).
//
// Hooks:
//  OnCreated   becomes `instance` and remembers where the paid option stands
//              and the price's colour.
//  OnDestroyed unsubscribes its reward handler and gives up `instance`.
class MoreTimeAndMoreUserInterfaceController : public engine::Component {
    ENGINE_COMPONENT(MoreTimeAndMoreUserInterfaceController)
public:
    static inline MoreTimeAndMoreUserInterfaceController* instance = nullptr;

    // The offer shown: 0 more customers, 1 more time, 2 second chance.
    int popUpNumber = 0;
    // The option chosen (see above).
    int slectdBooster = 0;

    // ---- phrase keys, pictures and prices (set by the scene builder) ----
    std::vector<std::string> popUpNameStrings;      // titles by offer
    std::vector<std::string> secondChanceTitleTxt;  // titles by side target (code - 1)
    std::vector<std::string> otherBoosterIconSprites;
    std::vector<std::string> otherBoosterLabelStrings;           // paid option, by offer
    std::vector<std::string> freeOfCosteOtherBoostLabelStrings;  // free option, by offer
    // Option names by offer: index 0 the paid option, 1 the free option.
    std::vector<std::string> boosterUserNameStrings;
    std::vector<std::string> boosterTimerNameStrings;
    std::vector<std::string> secondChanceNamesStrings;
    // Gem price by offer: shown and charged.
    std::vector<int> dimaondNeedForBoosteralue{35, 50, 35};

    // ---- widgets ----
    engine::Ref<engine::SceneObject> rewardedBoosterDatial;  // the free option's panel
    engine::Ref<engine::SceneObject> boosterDetail;          // the paid option's panel
    engine::Ref<engine::SceneObject> centerPosition;         // where the paid option goes alone
    engine::Ref<engine::SceneObject> tickMarkBoosterIocns;
    engine::Ref<engine::SceneObject> tickMarkFreeOfCostBoosterIcons;
    engine::Ref<engine::SceneObject> boostDimaondIcon;
    engine::Ref<engine::Text> popUpTitleText;
    engine::Ref<engine::Text> enhancedBoostLabelTxt;
    engine::Ref<engine::Text> boosterNameTxt;
    engine::Ref<engine::Text> freeOfCostExtraBoosterTest;
    engine::Ref<engine::Text> dimondReqBoosterText;
    engine::Ref<engine::Image> otherBoosterIconImage;

    void OnCreated() override;
    void OnDestroyed() override;

    // Fills the popup as offer `dialogueNo` and pre-selects an option.
    void DisplayMoreUserAndMoreTomePoUp(int dialogueNo);
    void WhenUserClickOnFreeBoosterButton();
    // Selects the paid option. A price the gems do not reach is shown in
    // the "not enough" red without the selection tick (OK then opens the
    // gem offer).
    void WhenUserClickOnOtherBoosterButton();
    // Whether the paid option of the offer shown can be paid now (a booster
    // owned, or gems enough).
    bool PaidOptionAffordable() const;
    // Pays for and grants the chosen option; too few gems open the gem
    // offer and grant nothing. One grant per showing of the popup.
    void WhenUserClickOnOKButton();
    // giveRewrd: the free option's ad paid.
    void GrantWhithOutCostPize();
    // The close button: declining loses the level, unless an option was
    // granted already (the popup is then closing).
    void WhenUserClickOnCloseButton();

    // The owned boosters that pay for `offer` (more-customer, extra-time,
    // second-chance).
    static int OwnedFor(int offer);
    int PriceFor(int offer) const;

private:
    const std::vector<std::string>* NamesFor(int offer) const;
    void SetName(int option);
    bool freeShown_ = false;
    bool granted_ = false;
    bool subscribed_ = false;
    bool homeKnown_ = false;
    engine::Vec2 paidHome_;
    bool priceColourKnown_ = false;
    engine::Color priceColour_;
};
