/*
 * Runs the shop's pages, the sale of boosters for gems and the free-gems reward. A tab press goes
 * through ShowPage, which shrinks the open page's cards away and starts PopCards; that coroutine
 * waits for activePanelClosed before the new cards grow in, and their tweens free the buttons
 * again. The gem and booster totals are kept in GameBusinessModel and GameBoosterController, not
 * here: a purchase or reward changes them there and raises updateGameEconomyUIState, whose
 * handlers rewrite the texts.
 */
#include "store/ShopUIManager.h"

#include <string>

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tween.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/EngineAnalyticsManager.h"
#include "events/GameEventController.h"
#include "feedback/PoolManager.h"
#include "feedback/RewardFlights.h"
#include "model/GamePlayState.h"
#include "motion/PopUpMotion.h"
#include "store/ShopOfferGrid.h"

namespace {
using GBC = GameBoosterController;
using G = GameEventController;

void Click() {
    if (MusicAndSoundsController::instance) MusicAndSoundsController::instance->Play(GameConstentController::ButtonClickSound);
}

// The case numbers must match those of OwnedBoosters, which calls the same functions without an
// amount; otherwise a purchase would raise one kind and the shop would show another. An unknown
// number adds nothing.
void AddBoosters(int boostNo, int amount) {
    switch (boostNo) {
        case 0: GBC::AmountOfNorUserBooster(amount); break;
        case 1: GBC::AmoutOfNorTime(amount); break;
        case 2: GBC::AmountOfRepidCOok(amount); break;
        case 3: GBC::AmountOfFireProof(amount); break;
        case 4: GBC::AmountErnMoreCoinsCombo(amount); break;
        case 5: GBC::AmountOf2ndWar(amount); break;
        case 6: GBC::AmountOfKhplaServing(amount); break;
        case 7: GBC::AmountOfTwiceCoins(amount); break;
        case 8: GBC::AmountOfCandiesGolyAvilable(amount); break;
        default: break;
    }
}

// Sprite 0 is for the chosen tab, sprite 1 for the other two. An empty name leaves the image as it
// is.
void SetTab(engine::Button* tab, const std::array<std::string, 2>& sprites, int index) {
    if (!tab || sprites[index].empty()) return;
    if (auto* image = tab->Owner()->GetComponent<engine::Image>()) image->SetSprite(sprites[index]);
}
}  // namespace

int ShopUIManager::OwnedBoosters(int boostNo) {
    switch (boostNo) {
        case 0: return GBC::AmountOfNorUserBooster();
        case 1: return GBC::AmoutOfNorTime();
        case 2: return GBC::AmountOfRepidCOok();
        case 3: return GBC::AmountOfFireProof();
        case 4: return GBC::AmountErnMoreCoinsCombo();
        case 5: return GBC::AmountOf2ndWar();
        case 6: return GBC::AmountOfKhplaServing();
        case 7: return GBC::AmountOfTwiceCoins();
        case 8: return GBC::AmountOfCandiesGolyAvilable();
        default: return 0;
    }
}

void ShopUIManager::OnFirstRun() {
    UpdateBoostAvailableValues();
    G::updateGameEconomyUIState.Subscribe(this, &ShopUIManager::UpdateGemValue);
    // A pack bought here brings boosters too: their counts follow.
    G::updateGameEconomyUIState.Subscribe(this, &ShopUIManager::UpdateBoostAvailableValues);
    G::removeAdPurchase.Subscribe(this, &ShopUIManager::RemoveAdPanel);
    // Called once directly, since the ads may have been removed before this shop subscribed.
    RemoveAdPanel();
    // No rewarded ad to pay for free gems: the card is not offered.
    if (freeRewardPanel && freeRewardPanel->Parent() &&
        !(AdsManager::instance && AdsManager::instance->IsAdmobRewardedReady(AdsType::admobAds)))
        freeRewardPanel->Parent()->SetActive(false);
    // RemoveAdPanel packs the list only when ads are removed; this call covers the other case,
    // after the free-gems holder may have been hidden.
    PackMorePanel();
    UpdateGemValue();
    if (GameConstentController::ShowBoostDialogue) {
        SelectBooster();
    } else {
        SelectRecommended();
    }
    EngineAnalyticsManager::Event("Gem_Shop_Open");
}

void ShopUIManager::OnDestroyed() {
    G::updateGameEconomyUIState.Unsubscribe(this, &ShopUIManager::UpdateGemValue);
    G::updateGameEconomyUIState.Unsubscribe(this, &ShopUIManager::UpdateBoostAvailableValues);
    G::removeAdPurchase.Unsubscribe(this, &ShopUIManager::RemoveAdPanel);
    // This handler is subscribed only between a press of the free-gems card and its reward, so the
    // flag tells whether there is anything to remove.
    if (freeGemsSubscribed_) G::giveRewrd.Unsubscribe(this, &ShopUIManager::GiveFreeGemsReward);
}

void ShopUIManager::UpdateBoostAvailableValues() {
    for (int i = 0; i < kBoosterKinds; ++i)
        if (boostValues[i]) boostValues[i]->SetText(std::to_string(OwnedBoosters(i)));
}

void ShopUIManager::UpdateGemValue() {
    // The counters write the total themselves, holding back what still flies.
    if (RewardFlights* counters = flights.Get()) {
        counters->Refresh();
        return;
    }
    if (gemValue) gemValue->SetText(std::to_string(GameBusinessModel::HardCurrencyGems()));
}

void ShopUIManager::RemoveAdPanel() {
    // Only a stored 1 means that ads are removed; with no stored value the default 0 keeps the
    // cards.
    if (GameBusinessModel::Get_Int_PreferenceValue(GameBusinessModel::RemoveAdsKey, 0) != 1) return;
    if (removeAdPanelInMore) {
        removeAdPanelInMore->SetActive(false);
        // The card stays off when the more page pops its cards in again.
        std::erase(listMorePanelPacks, removeAdPanelInMore);
    }
    // The parent is switched off, not the card, because PackMorePanel asks the holder whether it
    // is active.
    if (freeRewardPanel && freeRewardPanel->Parent()) freeRewardPanel->Parent()->SetActive(false);
    PackMorePanel();
}

void ShopUIManager::PackMorePanel() {
    ShopOfferGrid* grid = moreGrid.Get();
    if (!grid) return;
    // A card of the page is offered; anything else (the free-gems holder)
    // while it is shown.
    grid->Pack([this](const engine::SceneObject& place) {
        // Listed cards count even while inactive: PopCards hides them all before showing them one
        // by one, and asking for their active state would drop them from the grid.
        for (const auto& card : listMorePanelPacks)
            if (card.Get() == &place) return true;
        return place.ActiveSelf();
    });
}

void ShopUIManager::SetTabsInteractable(bool on) {
    for (engine::Button* button : {recommendedBtn.Get(), boostBtn.Get(), moreBtn.Get(), closeBtn.Get()})
        if (button) button->interactable = on;
}

// Shrinks the active cards of the open page over 0.3 seconds, then hides them and the page. With
// no page open activePanelClosed stays true, so a waiting PopCards goes on at once; that is the
// case when the shop first opens a page.
void ShopUIManager::CloseOpenPage() {
    activePanelClosed = true;
    for (const auto& [page, cards] : {std::pair{recommendedPanel, &listRecommendedPanelPacks},
                                      std::pair{boosterPanel, &listBoosterPanelPacks},
                                      std::pair{morePanel, &listMorePanelPacks}}) {
        if (!page || !page->ActiveSelf()) continue;
        activePanelClosed = false;
        // The tweens can end after the shop or a card is gone, so the callback holds Refs and
        // tests each before use.
        engine::Ref<ShopUIManager> self(this);
        engine::Ref<engine::SceneObject> pageRef = page;
        int shrinking = 0;
        for (const auto& card : *cards) {
            if (!card || !card->ActiveSelf()) continue;
            ++shrinking;
            engine::Ref<engine::SceneObject> cardRef = card;
            engine::Tweens::Scale(card.Get(), 0.8f, 0.3f)
                .SetEase(engine::Ease::InBack)
                .SetRealtime()
                .OnComplete([self, pageRef, cardRef] {
                    if (cardRef) cardRef->SetActive(false);
                    // Each card's callback does this. They start together and last equally long,
                    // so the first to end closes the page and the others repeat it.
                    if (pageRef) pageRef->SetActive(false);
                    if (self) self->activePanelClosed = true;
                });
        }
        // Without an active card there is no tween to report the end, and PopCards would wait
        // forever.
        if (shrinking == 0) {
            page->SetActive(false);
            activePanelClosed = true;
        }
    }
}

void ShopUIManager::ShowPage(engine::SceneObject* page, engine::Button* tab,
                             const std::vector<engine::Ref<engine::SceneObject>>& cards) {
    Click();
    // Must come before the new page is switched on, or CloseOpenPage would take that page for the
    // open one and shrink it away.
    CloseOpenPage();
    if (page) page->SetActive(true);
    selectedBtn = tab;
    // A routine still popping in cards is stopped first; two at once would both write count and
    // switch the buttons.
    if (cardRoutine_) StopRoutine(cardRoutine_);
    cardRoutine_ = StartRoutine(PopCards(cards));
}

void ShopUIManager::SelectRecommended() {
    SetTab(recommendedBtn.Get(), recommendedBtnSprites, 0);
    SetTab(boostBtn.Get(), boostersBtnSprites, 1);
    SetTab(moreBtn.Get(), moreBtnSprites, 1);
    ShowPage(recommendedPanel.Get(), recommendedBtn.Get(), listRecommendedPanelPacks);
}

void ShopUIManager::SelectBooster() {
    SetTab(recommendedBtn.Get(), recommendedBtnSprites, 1);
    SetTab(boostBtn.Get(), boostersBtnSprites, 0);
    SetTab(moreBtn.Get(), moreBtnSprites, 1);
    ShowPage(boosterPanel.Get(), boostBtn.Get(), listBoosterPanelPacks);
}

void ShopUIManager::MorePanel() {
    // The list is scrolled back to its start before the page opens, so it does not show where the
    // player last left it.
    if (morePanel)
        if (auto* scroll = morePanel->GetComponent<engine::ScrollView>()) scroll->SetNormalizedPosition({0.0f, 1.0f});
    SetTab(recommendedBtn.Get(), recommendedBtnSprites, 1);
    SetTab(boostBtn.Get(), boostersBtnSprites, 1);
    SetTab(moreBtn.Get(), moreBtnSprites, 0);
    ShowPage(morePanel.Get(), moreBtn.Get(), listMorePanelPacks);
}

// Takes the list by value: RemoveAdPanel may erase a card from listMorePanelPacks while this
// coroutine is suspended, which would upset a loop over the member itself.
engine::Routine ShopUIManager::PopCards(std::vector<engine::Ref<engine::SceneObject>> cards) {
    for (auto& card : cards)
        if (card) card->SetActive(false);
    SetTabsInteractable(false);
    while (!activePanelClosed) {
        // Repeated each frame, since a card tween of the previous page may still end during the
        // wait and turn the buttons on again.
        SetTabsInteractable(false);
        co_await engine::NextFrame();
    }
    if (closeBtn) closeBtn->interactable = false;
    count = 0;
    const int total = static_cast<int>(cards.size());
    engine::Ref<ShopUIManager> self(this);
    for (auto& card : cards) {
        if (!card) continue;
        card->SetActive(true);
        // Counts the cards started so far, which the tween callbacks compare with total. Cards
        // start 0.05 seconds apart and take 0.26 to finish: on a page of 8, at most 6 have started
        // when the first one ends, so it leaves the buttons locked.
        ++count;
        card->localScale = engine::Vec2{0.5f, 0.5f};
        engine::Ref<engine::SceneObject> cardRef = card;
        // Three chained tweens: the card grows from 0.5 to full size, swells to 1.01 and settles
        // at 1.0. The buttons are looked at only after the third.
        engine::Tweens::Scale(card.Get(), 1.0f, 0.2f).SetRealtime().OnComplete([self, cardRef, total] {
            if (!cardRef) return;
            engine::Tweens::Scale(cardRef.Get(), 1.01f, 0.03f).SetRealtime().OnComplete([self, cardRef, total] {
                if (!cardRef) return;
                engine::Tweens::Scale(cardRef.Get(), 1.0f, 0.03f).SetRealtime().OnComplete([self, total] {
                    // A shop being closed keeps its buttons off, even when a card finishes after
                    // the close press.
                    if (!self || self->count < total || self->closed) return;
                    self->SetTabsInteractable(true);
                    // The open page's own tab stays off, so a press cannot close and reopen the
                    // same page.
                    if (self->selectedBtn) self->selectedBtn->interactable = false;
                });
            });
        });
        co_await engine::WaitRealtime(0.05f);
    }
    // An empty page has no tween to free the buttons, so it is done here.
    if (total == 0) {
        SetTabsInteractable(true);
        if (selectedBtn) selectedBtn->interactable = false;
    }
}

void ShopUIManager::CloseShop() {
    Click();
    // A second press only clicks; otherwise a second CloseAfterDelay would raise the close event
    // and unload the scene again.
    if (closed) return;
    closed = true;
    SetTabsInteractable(false);
    CloseOpenPage();
    StartRoutine(CloseAfterDelay());
}

// The wait is as long as the card shrink in CloseOpenPage, 0.3 seconds, so the cards can finish
// before the scene goes. Change the two together.
engine::Routine ShopUIManager::CloseAfterDelay() {
    co_await engine::WaitRealtime(kCloseSeconds);
    // Cleared before the event, so a listener that checks the flag already finds the shop closed.
    GameConstentController::isShopOpened = false;
    G::InvokeShopCloseEvent();
    engine::Engine::Current().UnloadScene(GameConstentController::gameShopSceneName);
}

void ShopUIManager::BuyBoost(int boostNo) {
    // This check also covers FlyBoughtBoosters, which uses the number as an index into the button
    // and icon arrays.
    if (boostNo < 0 || boostNo >= kBoosterKinds) return;
    const int price = boostPriceList[boostNo];
    // The price is for the whole set of kBoughtAtOnce: at a price of 50 the player pays 50 gems
    // for 3 boosters, and owning exactly 50 is enough.
    if (GameBusinessModel::HardCurrencyGems() >= price) {
        AddBoosters(boostNo, kBoughtAtOnce);
        GameBusinessModel::HardCurrencyGems(-price);
        UpdateBoostAvailableValues();
        UpdateGemValue();
        FlyBoughtBoosters(boostNo);
        // The screens below (map, level) show their totals again.
        G::InvokeUpdateGameEconomyUIState();
        return;
    }
    // Not enough gems: the page where gems are sold.
    if (recommendedBtn && recommendedBtn->interactable) SelectRecommended();
}

void ShopUIManager::OpenBoostInfo(int boostNo) {
    if (boostNo < 0) return;
    OpenSubDialogue(boostDialogue.Get());
    // The three lists may differ in length; a number past the end of one leaves that text or icon
    // unchanged.
    const auto index = static_cast<std::size_t>(boostNo);
    if (boostTileTxt && index < boostTitleList.size())
        boostTileTxt->SetText(engine::Localisation::Translate(boostTitleList[index]));
    if (boostInfoTxt && index < boostInfoList.size())
        boostInfoTxt->SetText(engine::Localisation::Translate(boostInfoList[index]));
    if (boostIcon && index < boostSprites.size()) boostIcon->SetSprite(boostSprites[index]);
}

void ShopUIManager::OpenSubDialogue(engine::SceneObject* dialogue) {
    if (dialogue) PopUpMotion::Open(dialogue, PopUpMotion::Options{}.WithParent());
}

void ShopUIManager::CloseSubDialogue(engine::SceneObject* dialogue) {
    if (dialogue) PopUpMotion::Close(dialogue, PopUpMotion::Options{}.WithParent());
}

void ShopUIManager::ClosePurchasedFailedDialogue(engine::SceneObject* dialogue) { CloseSubDialogue(dialogue); }

void ShopUIManager::CallForFreeGemsReward() {
    // Asked again at the press, because an ad that was ready when the shop opened may no longer
    // be.
    if (!AdsManager::instance || !AdsManager::instance->IsAdmobRewardedReady(AdsType::admobAds)) return;
    // One subscription per shop, however often the card is pressed.
    if (!freeGemsSubscribed_) {
        G::giveRewrd.Subscribe(this, &ShopUIManager::GiveFreeGemsReward);
        freeGemsSubscribed_ = true;
    }
    // The subscription is made before the video starts, so the reward finds its handler however
    // soon it comes.
    AdsManager::instance->ShowRewardedVideos(RewardType::FreeGems, AdsType::admobAds);
}

void ShopUIManager::GiveFreeGemsReward() {
    // The event carries no reward kind, so currentActiveReward tells whether it is meant for this
    // shop, and rewardSet whether it was already given. Setting the mark before the gems are added
    // keeps a repeated event from paying twice.
    if (GamePlayState::currentActiveReward != RewardType::FreeGems || GamePlayState::rewardSet) return;
    GamePlayState::rewardSet = true;
    const int gems = engine::Random::Range(5, 11);
    GameBusinessModel::HardCurrencyGems(gems);
    if (RewardFlights* counters = flights.Get()) {
        // The stored total already includes these gems; the counters hold them back from the text
        // until the icons land.
        counters->Fly(RewardKind::Gems, animGemStartPos.Get(), gems);
    } else if (PoolManager::instance && animGemStartPos && animGemEndPos) {
        PoolManager::instance->MoveMoreThenOneCliamObject(animGemStartPos.Get(), animGemEndPos.Get(), animSp,
                                                          parrentOfAnim.Get());
    }
    // One press pays once: the handler goes, and the cleared flag lets the next press subscribe
    // again.
    G::giveRewrd.Unsubscribe(this, &ShopUIManager::GiveFreeGemsReward);
    freeGemsSubscribed_ = false;
    StartRoutine(RaiseEconomyLater());
}

void ShopUIManager::FlyBoughtBoosters(int boostNo) {
    const auto index = static_cast<std::size_t>(boostNo);
    engine::SceneObject* from = boostBuyButtons[index].Get();
    engine::SceneObject* to = boostCardIcons[index].Get();
    // Only the show is skipped when a button, icon or sprite is not set; BuyBoost has already
    // added the boosters and taken the gems.
    if (!from || !to || index >= boostSprites.size() || boostSprites[index].empty()) return;
    if (RewardFlights* counters = flights.Get()) {
        counters->FlyTo(from, to, boostSprites[index]);
    } else if (PoolManager::instance) {
        PoolManager::instance->MoveMoreThenOneCliamObject(from, to, boostSprites[index], parrentOfAnim.Get());
    }
}

// GiveFreeGemsReward does not write the gem text itself. Without the counters the old total stays
// until this event, which gives the icons a second to fly first.
engine::Routine ShopUIManager::RaiseEconomyLater() {
    co_await engine::WaitRealtime(1.0f);
    G::InvokeUpdateGameEconomyUIState();
}
