/*
 * Runs a pop-up that offers help during a level: a paid option, covered by an owned booster or
 * gems, and a free one when a rewarded ad is ready. Opening it sets popUpNumber and preselects an
 * option; the click handlers store the choice in slectdBooster, where 0 to 2 mean paid and 3 to 5
 * mean free. OK then grants a paid choice at once, while a free choice shows the ad and is granted
 * later by the giveRewrd event. granted_ limits each opening to one grant.
 */
#include "level/MoreTimeAndMoreUserInterfaceController.h"

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "level/GamingInterfaceController.h"

using GCC = GameConstentController;
using GBC = GameBoosterController;

namespace {

// A price the player cannot pay.
const engine::Color kNotEnoughColour = engine::Color::FromHex("#E84855");

// A bad index gives an empty text instead of reading past the list, so callers can pass computed
// indexes such as side - 1 unchecked.
std::string PhraseAt(const std::vector<std::string>& keys, int index) {
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) return "";
    return engine::Localisation::Translate(keys[static_cast<size_t>(index)]);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

RewardType FreeRewardOf(int offer) {
    switch (offer) {
        case 0: return RewardType::OneUserReward;
        case 1: return RewardType::More15Sec;
        default: return RewardType::onecMoreChanceToPlayGame;
    }
}

}  // namespace

// Records the paid option's position and the price colour before later calls change them, so both
// can be put back. The known flags keep unset values from being applied when an object is missing.
void MoreTimeAndMoreUserInterfaceController::OnCreated() {
    instance = this;
    if (boosterDetail) {
        paidHome_ = boosterDetail->localPosition;
        homeKnown_ = true;
    }
    if (dimondReqBoosterText) {
        priceColour_ = dimondReqBoosterText->color;
        priceColourKnown_ = true;
    }
}

// One owned booster is enough whatever the gem balance. This decides the price colour and the
// tick; the OK handler tests the same condition itself before granting.
bool MoreTimeAndMoreUserInterfaceController::PaidOptionAffordable() const {
    return OwnedFor(popUpNumber) >= 1 || GameBusinessModel::HardCurrencyGems() >= PriceFor(popUpNumber);
}

void MoreTimeAndMoreUserInterfaceController::OnDestroyed() {
    // The event must not keep a handler on a destroyed object.
    if (subscribed_) GameEventController::giveRewrd.Unsubscribe(this, &MoreTimeAndMoreUserInterfaceController::GrantWhithOutCostPize);
    subscribed_ = false;
    // Cleared only if it still points here, so a newer controller that has taken over instance is
    // kept.
    if (instance == this) instance = nullptr;
}

int MoreTimeAndMoreUserInterfaceController::OwnedFor(int offer) {
    switch (offer) {
        case 0: return GBC::AmountOfNorUserBooster();
        case 1: return GBC::AmoutOfNorTime();
        case 2: return GBC::AmountOf2ndWar();
        default: return 0;
    }
}

// An offer outside the price list gives 0.
int MoreTimeAndMoreUserInterfaceController::PriceFor(int offer) const {
    if (offer < 0 || static_cast<size_t>(offer) >= dimaondNeedForBoosteralue.size()) return 0;
    return dimaondNeedForBoosteralue[static_cast<size_t>(offer)];
}

const std::vector<std::string>* MoreTimeAndMoreUserInterfaceController::NamesFor(int offer) const {
    switch (offer) {
        case 0: return &boosterUserNameStrings;
        case 1: return &boosterTimerNameStrings;
        case 2: return &secondChanceNamesStrings;
        default: return nullptr;
    }
}

void MoreTimeAndMoreUserInterfaceController::SetName(int option) {
    if (const auto* names = NamesFor(popUpNumber)) SetText(boosterNameTxt, PhraseAt(*names, option));
}

// ---------------------------------------------------------------------------

void MoreTimeAndMoreUserInterfaceController::DisplayMoreUserAndMoreTomePoUp(int dialogueNo) {
    // Set before anything else because the option handlers called at the end work out the name,
    // count and price from it.
    popUpNumber = dialogueNo;
    granted_ = false;
    // Tested once per opening, so the layout, the preselected option and the guard in the free
    // handler all agree even if the ad's state changes meanwhile.
    freeShown_ = GCC::CheckInternetAvailable() && AdsManager::Instance().IsAdmobRewardedReady(AdsType::admobAds);
    Show(rewardedBoosterDatial, freeShown_);
    if (boosterDetail) {
        // Without the free option the paid one moves to the centre. Otherwise it goes back to its
        // recorded place, since an earlier opening may have moved it.
        if (!freeShown_ && centerPosition)
            boosterDetail->SetWorldPosition(centerPosition->WorldPosition());
        else if (homeKnown_)
            boosterDetail->localPosition = paidHome_;
    }

    if (dialogueNo == 2) {
        // The second-chance title depends on otherDistination, counted from 1: value 1 picks the
        // first title, and 0 gives index -1 and so an empty title.
        const int side = GamingInterfaceController::instance ? GamingInterfaceController::instance->otherDistination : 0;
        SetText(popUpTitleText, PhraseAt(secondChanceTitleTxt, side - 1));
    } else {
        SetText(popUpTitleText, PhraseAt(popUpNameStrings, dialogueNo));
    }
    if (otherBoosterIconImage && dialogueNo >= 0 && static_cast<size_t>(dialogueNo) < otherBoosterIconSprites.size())
        otherBoosterIconImage->SetSprite(otherBoosterIconSprites[static_cast<size_t>(dialogueNo)]);
    SetText(enhancedBoostLabelTxt, PhraseAt(otherBoosterLabelStrings, dialogueNo));
    SetText(freeOfCostExtraBoosterTest, PhraseAt(freeOfCosteOtherBoostLabelStrings, dialogueNo));
    SetText(dimondReqBoosterText, std::to_string(PriceFor(dialogueNo)));

    // Preselects the free option when it is shown, so OK has a valid choice without a click.
    if (freeShown_)
        WhenUserClickOnFreeBoosterButton();
    else
        WhenUserClickOnOtherBoosterButton();
}

void MoreTimeAndMoreUserInterfaceController::WhenUserClickOnFreeBoosterButton() {
    if (!freeShown_) return;  // a hidden option cannot be chosen
    SetName(1);
    // The offset of 3 marks a free choice. For pop-up 1 this stores 4, and the OK handler takes 3
    // off again to get offer 1, the More15Sec reward.
    slectdBooster = popUpNumber + 3;
    Show(tickMarkFreeOfCostBoosterIcons, true);
    Show(tickMarkBoosterIocns, false);
}

void MoreTimeAndMoreUserInterfaceController::WhenUserClickOnOtherBoosterButton() {
    SetName(0);
    slectdBooster = popUpNumber;
    const int owned = OwnedFor(popUpNumber);
    // Owned boosters are used before gems, so the label shows the count, such as "x2", and hides
    // the gem icon; with none owned it shows the price.
    if (owned >= 1) {
        Show(boostDimaondIcon, false);
        SetText(dimondReqBoosterText, "x" + std::to_string(owned));
    } else {
        Show(boostDimaondIcon, true);
        SetText(dimondReqBoosterText, std::to_string(PriceFor(popUpNumber)));
    }
    const bool affordable = PaidOptionAffordable();
    if (engine::Text* price = dimondReqBoosterText.Get(); price && priceColourKnown_)
        price->color = affordable ? priceColour_ : kNotEnoughColour;
    // Chosen but out of reach: no tick that promises it.
    Show(tickMarkBoosterIocns, affordable);
    Show(tickMarkFreeOfCostBoosterIcons, false);
}

void MoreTimeAndMoreUserInterfaceController::WhenUserClickOnOKButton() {
    // A click after a grant or after the level has ended does nothing, which stops a second
    // charge.
    GamingInterfaceController* level = GamingInterfaceController::instance;
    // Closing with a grant, or declined: the level is lost.
    if (granted_ || (level && level->LevelEnded())) return;
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->Play(GCC::ButtonClickSound);
    if (slectdBooster >= 3) {
        // The subscription outlives a press that brings no reward, so the flag stops a repeated OK
        // from adding the handler twice.
        if (!subscribed_) {
            GameEventController::giveRewrd.Subscribe(this, &MoreTimeAndMoreUserInterfaceController::GrantWhithOutCostPize);
            subscribed_ = true;
        }
        AdsManager::Instance().ShowRewardedVideos(FreeRewardOf(slectdBooster - 3), AdsType::admobAds);
        // Nothing is granted here; GrantWhithOutCostPize does that when the event arrives.
        return;
    }
    if (!level) return;
    const int offer = slectdBooster;
    const bool useBooster = OwnedFor(offer) >= 1;
    const int price = PriceFor(offer);
    // Too few gems opens the gems offer and leaves granted_ false, so OK can be pressed again
    // afterwards.
    if (!useBooster && GameBusinessModel::HardCurrencyGems() < price) {
        level->ShowGemsOffer();
        return;
    }
    // Set before the level is called, so a click arriving during the grant is turned away.
    granted_ = true;
    switch (offer) {
        case 0: level->MoveThreeUserToRestaturent(); break;
        case 1: level->GrantMoreTimeToPlayGame(); break;
        default: level->GrantSecondToPlayGame(); break;
    }
    // Paid once the grant is under way.
    if (useBooster) {
        // useBooster was fixed before the grant, so the payment matches what was checked: one
        // booster or the full price, not both.
        switch (offer) {
            case 0: GBC::AmountOfNorUserBooster(-1); break;
            case 1: GBC::AmoutOfNorTime(-1); break;
            default: GBC::AmountOf2ndWar(-1); break;
        }
    } else {
        GameBusinessModel::HardCurrencyGems(-price);
        GameEventController::InvokeUpdateGameEconomyUIState();
    }
}

void MoreTimeAndMoreUserInterfaceController::WhenUserClickOnCloseButton() {
    // After a grant, closing must not bring up the lose pop-up.
    if (granted_) return;
    if (GamingInterfaceController::instance) GamingInterfaceController::instance->DisplayLevelLosePopUp();
}

void MoreTimeAndMoreUserInterfaceController::GrantWhithOutCostPize() {
    const RewardType type = GCC::currentActiveReward;
    const bool ours = type == RewardType::OneUserReward || type == RewardType::More15Sec ||
                      type == RewardType::onecMoreChanceToPlayGame;
    // The event is shared, so rewards of other types are ignored, as is one already marked in
    // rewardSet or a pop-up that has already granted.
    if (!ours || GCC::rewardSet || granted_) return;
    GamingInterfaceController* level = GamingInterfaceController::instance;
    if (!level || level->LevelEnded()) return;
    // Marked as handled only once the level is known to be running; the earlier returns leave
    // rewardSet untouched.
    GCC::rewardSet = true;
    granted_ = true;
    // Dropping the handler and the flag together lets the next free choice subscribe again.
    GameEventController::giveRewrd.Unsubscribe(this, &MoreTimeAndMoreUserInterfaceController::GrantWhithOutCostPize);
    subscribed_ = false;
    // The first two types call different level methods from their paid counterparts, while a
    // second chance is the same call either way.
    switch (type) {
        case RewardType::OneUserReward: level->MoveOneFreUserToRes(); break;
        case RewardType::More15Sec: level->Grant15SecondGameplay(); break;
        default: level->GrantSecondToPlayGame(); break;
    }
}
