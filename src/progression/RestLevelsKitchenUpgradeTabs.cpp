// The kitchen upgrade tabs of the level list popup: the item and station
// lists of the open table, the details panel and the purchase.
#include <cstdio>

#include "ads/AdsManager.h"
#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "progression/KitchenItemCard.h"
#include "progression/RestLevelsAndKitchenUtensilUpgradeController.h"

namespace {

using GCC = GameConstentController;
using engine::Vec2;
using Details = KitchenUpgradeDetails;

// Takes references to scene objects and to components alike. A scene object is switched directly,
// a component through the object that carries it, so hiding a text or button hides its whole
// object. An unset reference is skipped, which lets callers leave optional parts of the screen
// unassigned.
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

// Keeps one decimal whatever the value, so 3 reads "3.0 s" and before/after times line up in the
// details panel.
std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
    return text;
}

// A null list gives an empty vector, so callers can pass the result of ListOf straight in and loop
// without a check.
std::vector<KitchenItemCard*> Cards(const engine::SceneObject* list) {
    return list ? list->GetComponentsInChildren<KitchenItemCard>(true) : std::vector<KitchenItemCard*>{};
}

// Matches by the item's address, not its name. Null means the list is missing or has no card for
// the item, and callers must check for it.
KitchenItemCard* CardOf(const engine::SceneObject* list, const ItemModification* item) {
    for (KitchenItemCard* card : Cards(list))
        if (card->item.Get() == item) return card;
    return nullptr;
}

}  // namespace

// Table numbers start at 1: table 3 reads index 2. Table 0, the value before a table is opened,
// and numbers past the list give null. The lower bound is tested before the cast, because a
// negative number would turn into a huge index.
engine::SceneObject* RestLevelsAndKitchenUtensilUpgradeController::ListOf(bool items, int tableNo) const {
    const auto& lists = items ? tableItemUpgradesDialogue : daPlatoUpgradeWalaZai;
    if (tableNo < 1 || static_cast<size_t>(tableNo) > lists.size()) return nullptr;
    return lists[static_cast<size_t>(tableNo) - 1].Get();
}

// Tab 0 is the levels, 1 the ingredients and 2 the stations. The details panel is shared by both
// upgrade tabs.
void RestLevelsAndKitchenUtensilUpgradeController::ShowTab(int tab) {
    const bool levels = tab == 0;
    Show(restaurantLevelsPenel, levels);
    Show(resLevelInformationZai, levels);
    Show(daKhowrakCheesonaUpgradeWalaZai, !levels);
    // Goes through the other tables too, so a list left on by an earlier table is switched off and
    // only the open table's list can show.
    for (int t = 1; t <= static_cast<int>(tableItemUpgradesDialogue.size()); ++t) {
        if (engine::SceneObject* list = ListOf(true, t)) list->SetActive(tab == 1 && t == openedTable);
        if (engine::SceneObject* list = ListOf(false, t)) list->SetActive(tab == 2 && t == openedTable);
    }
    if (static_cast<size_t>(tab) < tabButtons.size()) {
        if (engine::Button* button = tabButtons[static_cast<size_t>(tab)].Get()) {
            if (engine::SceneObject* marker = tabMarker.Get())
                marker->localPosition = button->Object().localPosition + Vec2{0.0f, -59.5f};
        }
    }
}

// Clears the marks in both lists and both remembered items before choosing, so each early return
// below leaves no recommendation from the level highlighted before.
void RestLevelsAndKitchenUtensilUpgradeController::DisplayRecommendedItems() {
    for (bool items : {true, false})
        for (KitchenItemCard* card : Cards(ListOf(items, openedTable))) Show(card->recommended, false);
    currentItemSelectedRecommendedItem = nullptr;
    currentPlateSelectedRecommendedItem = nullptr;
    Show(recommendedItem, false);
    const SubLevels* sub = selection_->highlightedSubLevel;
    if (!sub) return;
    ItemModification* chosen = shop_->RecommendedFor(*sub, openedTable);
    if (!chosen) return;
    // A sublevel with coins above zero puts the recommendation in the ingredient list, otherwise
    // it goes to the station list. The same flag picks the field to set and the list searched for
    // the card. Without a card the name still shows, but the icon keeps its sprite.
    const bool inItems = sub->coins > 0;
    (inItems ? currentItemSelectedRecommendedItem : currentPlateSelectedRecommendedItem) = chosen;
    KitchenItemCard* card = CardOf(ListOf(inItems, openedTable), chosen);
    if (card) Show(card->recommended, true);
    Show(recommendedItem, true);
    SetText(recommendedItemName, engine::Localisation::Translate(chosen->kitchenItemName));
    if (engine::Image* icon = recommendedItemIcon.Get(); icon && card) icon->SetSprite(card->CurrentSprite());
}

void RestLevelsAndKitchenUtensilUpgradeController::DisplayKitchenUtensilItemsShopAndDoShopping() { ShowListItem(true); }
void RestLevelsAndKitchenUtensilUpgradeController::DisplayKitchenUtensilPlatesAndDoShopping() { ShowListItem(false); }

// Opens an upgrade tab, and also redraws it after a purchase. The recommendation has to be worked
// out first, because the choice of the item to show reads the fields it sets.
void RestLevelsAndKitchenUtensilUpgradeController::ShowListItem(bool items) {
    DisplayRecommendedItems();
    isItemShopOpen = items;
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    engine::SceneObject* list = ListOf(items, openedTable);
    std::vector<KitchenItemCard*> cards = Cards(list);
    for (KitchenItemCard* card : cards) card->Refresh();
    ShowTab(items ? 1 : 2);
    ItemModification* shown = (items ? currentItemSelectedRecommendedItem : currentPlateSelectedRecommendedItem).Get();
    // With no recommendation for this tab the details open on the first card. An empty list, or a
    // first card without an item, ends in the log line.
    if (!shown && !cards.empty()) shown = cards.front()->item.Get();
    if (shown) {
        ClickToUpgradeKitchentensil(*shown);
    } else {
        engine::Log::Write("Upgrades: table " + std::to_string(openedTable) + " has no items in this tab");
    }
}

// Asks the shop for everything to display about the item and copies it to the panel; the decisions
// on locks, prices and buttons come back in the details.
void RestLevelsAndKitchenUtensilUpgradeController::ClickToUpgradeKitchentensil(ItemModification& item) {
    const bool internet = GCC::CheckInternetAvailable();
    const bool adReady = AdsManager::instance && AdsManager::instance->IsAdmobRewardedReady(AdsType::admobAds);
    const Details d = shop_->ClickToUpgradeKitchentensil(item, internet, adReady);
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    SetText(kitchenUtrenisilName, engine::Localisation::Translate(d.namePhrase));
    // These are reset on each selection because the completed texts are only switched on further
    // down, for an item at its final level. Otherwise they would stay up from the previous item.
    Show(kitchenUtensilUpgradeBtn, true);
    Show(kitchenUtensilQuantityCompleteTxt, false);
    Show(kitchenUtensilAdvnComplete, false);
    KitchenItemCard* card = nullptr;
    // Searches by the item's own table, ingredients first and then stations, so the caller need
    // not say which kind of item it is.
    for (bool items : {true, false})
        if (!card) card = CardOf(ListOf(items, item.TableNo()), &item);
    if (engine::Image* icon = UtenilIconPng.Get(); icon && card) icon->SetSprite(card->CurrentSprite());
    if (card) card->Refresh();

    Show(kitchenUtensilLockInfo, d.locked);
    Show(kitchenUtensilUnlockInfo, !d.locked);
    // A locked item shows just its phrase and level, such as the phrase followed by 12. Returning
    // here leaves the price, dots and trial button as they were.
    if (d.locked) {
        SetText(kitchenUtensilitemLockInfo, engine::Localisation::Translate(d.lockPhrase) + " " + std::to_string(d.unlockLevel));
        return;
    }
    // Going from 3.5 to 3 seconds shows "3.5 s" and "3.0 s". At the final level the pair is hidden
    // and the completed text shows timeFrom alone. Without a time the whole area is hidden.
    Show(kitchenUtensilUpgradeAdvantage, d.timeShown);
    Show(kitchenUtensiladvantageUpgradeTexts, d.timeShown && !d.finalLevel);
    SetText(kitchenUtensilAdavnFrom, Seconds(d.timeFrom));
    SetText(kitchenUtensileAdvnToTxt, Seconds(d.timeTo));
    if (d.timeShown && d.finalLevel) {
        Show(kitchenUtensilAdvnComplete, true);
        SetText(kitchenUtensilAdvnComplete, Seconds(d.timeFrom));
    }
    Show(qntUpgradeTxt, !d.finalLevel);
    SetText(kitchenUtenilQntFrom, std::to_string(d.quantityFrom));
    SetText(kitchenUtensilQnTo, std::to_string(d.quantityTo));
    if (d.finalLevel) {
        Show(kitchenUtensilQuantityCompleteTxt, true);
        SetText(kitchenUtensilQuantityCompleteTxt, std::to_string(d.quantityFrom));
    }
    SetText(kitchenUtensilQntTxtitle, engine::Localisation::Translate(d.label));
    if (engine::Image* icon = quantityPng.Get(); icon && static_cast<size_t>(d.icon) < quntIconPngs.size())
        icon->SetSprite(quntIconPngs[static_cast<size_t>(d.icon)]);
    Show(kitchenUtensilPriceArea, d.upgradeButtonShown);
    SetText(kitchenUtensilPrice, std::to_string(d.cost));
    // With dotsLit at 2, dots 0 and 1 are lit and the rest dark.
    for (size_t i = 0; i < kitchenUtensilUpgradeDots.size(); ++i)
        if (engine::Image* dot = kitchenUtensilUpgradeDots[i].Get())
            dot->SetSprite(static_cast<int32_t>(i) < d.dotsLit ? dotLitSprite : dotDarkSprite);
    Show(kitchenUtensilUpgradeBtn, d.upgradeButtonShown);
    if (engine::Button* upgrade = kitchenUtensilUpgradeBtn.Get()) upgrade->interactable = d.upgradeButtonEnabled;
    SetText(kitchenUtensiUpgradeBtnTxt, engine::Localisation::Translate(d.upgradeButtonText));
    // The unchanged value is a third state: the button stays shown or hidden as the last selection
    // left it.
    if (d.trialButton != Details::TrialButton::unchanged)
        Show(kitchenUtensilUpgradeRewardedButton, d.trialButton == Details::TrialButton::shown);
}

void RestLevelsAndKitchenUtensilUpgradeController::DoUpgradeKitchenUtensil() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    switch (shop_->DoUpgradeKitchenUtensil()) {
        case KitchenUpgradeShop::Outcome::upgraded:
            ShowListItem(isItemShopOpen);
            return;
        case KitchenUpgradeShop::Outcome::noCoinsOffer: {
            // Coins read as held/cost: 120 held against a cost of 200 gives "120/200", with the
            // gems needed beside it.
            const KitchenUpgradeShop::NoCoinsOffer& offer = shop_->LastOffer();
            SetText(availableCoinsForUpgradeingKitchenUtensil,
                    std::to_string(offer.coinsHeld) + "/" + std::to_string(offer.cost));
            SetText(dimondUsedToUpgradeKitchenUtensil, std::to_string(offer.gemsNeeded));
            OpenSubDialogue(popUpToShowThereIsNoMoreCoins.Get());
            return;
        }
        case KitchenUpgradeShop::Outcome::gemShop:
            OpenSubDialogue(diamondShopPopUp.Get());
            return;
        case KitchenUpgradeShop::Outcome::nothing:
            return;
    }
}

// The answer to the no-coins popup. That popup closes whatever the outcome, and before the gem
// popup opens, so the two do not stack. A successful purchase then redraws the current tab.
void RestLevelsAndKitchenUtensilUpgradeController::EnhanceItemUsingCoinsAndGems() {
    const KitchenUpgradeShop::Outcome outcome = shop_->EnhanceItemUsingCoinsAndGems();
    CloseSubDialogue(popUpToShowThereIsNoMoreCoins.Get());
    if (outcome == KitchenUpgradeShop::Outcome::gemShop) OpenSubDialogue(diamondShopPopUp.Get());
    if (outcome == KitchenUpgradeShop::Outcome::upgraded) ShowListItem(isItemShopOpen);
}

void RestLevelsAndKitchenUtensilUpgradeController::UpgradeTrailVersionOfKitchenUtensil() {
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    if (!shop_->UpgradeTrailVersionOfKitchenUtensil())
        engine::Log::Write("Upgrades: no trial to ask for on this item");
}
