/*
 * Builds the whole shop as one tree of scene objects and hands the pieces to the components that
 * run it, so the code here only lays out widgets and connects them. ShopUIManager,
 * GameShopBoosterUI and the flight counters sit on or under the Shop node, and each product card
 * carries its own InAPP_Manager. The build order matters: prices, tabs, counters and the failure
 * popup must exist before the pages, because the card builders copy pointers and prices out of
 * them as they run. After that, control moves through button listeners, which lead from a tap into
 * one of those managers.
 */
#include "scenes/GameShopScene.h"

#include <string>
#include <vector>

#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "feedback/RewardFlights.h"
#include "economy/GameBusinessModel.h"
#include "scenes/MapPopUpQueue.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PersistentManagers.h"
#include "store/GameShopBoosterUI.h"
#include "store/InAPP_Manager.h"
#include "store/ShopOfferGrid.h"
#include "store/ShopUIManager.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using P = IAP_Purchase;
using namespace menuwidgets;

namespace {
const engine::Color kDark = engine::Color::FromHex("#3A2A20");
constexpr Vec2 kCard{360.0f, 330.0f};
// Narrower than kCard so that five fit in a row: the booster page steps 320 units per column,
// which leaves a gap of 20 between cards.
constexpr Vec2 kBoosterCard{300.0f, 330.0f};

// Returns the label it was given, so a creation call can be wrapped in place and its result still
// stored or dropped.
engine::Text* Dark(engine::Text* text) {
    text->color = kDark;
    return text;
}

// The objects every buy card shares. BuyCard copies these pointers into the card's manager, so a
// field filled in after a card is built never reaches that card.
struct ShopParts {
    SceneObject* shop = nullptr;
    SceneObject* gemIcon = nullptr;
    RewardFlights* flights = nullptr;
    SceneObject* failed = nullptr;
    engine::Text* failedReason = nullptr;
};

// A card that sells one product: its picture, name and a price button.
SceneObject* BuyCard(SceneObject* page, const std::string& name, Vec2 at, const std::string& sprite, P purchase,
                     const ShopParts& parts, bool offer = false) {
    // The visible title comes from the catalog by purchase id; the name argument only names the
    // scene object.
    const std::string title = ProductCatalog::DisplayPhrase(purchase);
    SceneObject* card = &Picture(name, page, at, kCard, offer ? "shop/card_offer" : "shop/card")->Object();
    engine::Image* picture = Picture("Picture", card, Vec2{0.0f, 55.0f}, Vec2{200.0f, 150.0f}, sprite);
    Dark(PhraseLabel("Name", card, Vec2{0.0f, -50.0f}, Vec2{330.0f, 70.0f}, title, 34.0f, true));
    engine::Button* buy = SpriteButton("BuyButton", card, Vec2{0.0f, -120.0f}, Vec2{260.0f, 84.0f}, "popup/button_green");
    engine::Text* price = PlainLabel("Price", &buy->Object(), Vec2{0.0f, kCaptionRise}, CaptionSize(buy->Object().size),
                                     "Buy", 38.0f, true);
    price->color = engine::Color::White();
    price->outline = true;
    // Each card gets a manager of its own, attached to its buy button, so the purchase id, price
    // label and flight start belong to that card, while the popup and the flights are shared.
    auto* manager = buy->Object().AddComponent<InAPP_Manager>();
    manager->purchaseID = purchase;
    manager->itemPriceTxt = price;
    manager->purchaseFailedDialogue = parts.failed;
    manager->purchaseFailedReason = parts.failedReason;
    // For these two purchases endPosToAnimate keeps its default; all other cards aim at the gem
    // icon in the header, packs included.
    manager->startPosToAnimate = &picture->Object();
    // An hour of energy and ad removal alone have no counter in the shop: no flight.
    if (purchase != P::Buy60MinEnergy && purchase != P::BuyRemoveAds) manager->endPosToAnimate = parts.gemIcon;
    manager->parentOfAnimationObject = parts.shop;
    manager->flights = parts.flights;
    buy->AddPersistentListener(manager, &InAPP_Manager::BuyIAP_Purchase);
    return card;
}

// One row of the booster page. The two numbers index different managers and do not follow each
// other: AutoServe is booster 6 but lock card 0. Either may be -1, which leaves out the matching
// widgets.
struct BoosterCardSpec {
    const char* name;
    const char* sprite;
    const char* title;
    const char* info;
    int boostNo;     // ShopUIManager's booster number, -1: not sold here
    int lockCard;    // GameShopBoosterUI's card, -1: never locked
};

// Row order is display order. Each boostNo from 0 to 8 appears once and each needs an entry in
// boostPriceList; lock cards 0 to 6 also appear once each. The page has room for ten rows: an
// eleventh, at index 10, would get column 0 of the lower row and land on top of the sixth card.
const BoosterCardSpec kBoosterCards[] = {
    {"MoreCustomers", "boosters/more_customers", "More customers", "Three more customers come to the counter.", 0, -1},
    {"ExtraTime", "boosters/extra_time", "Extra time", "Fifteen more seconds on the clock.", 1, -1},
    {"InstantCook", "boosters/instant_cook", "Instant cook", "Everything on the stove cooks at once.", 2, 2},
    {"NoBurn", "boosters/no_burn", "No burn", "Nothing burns on the stoves.", 3, 3},
    {"ComboExtender", "boosters/combo_extender", "Combo extender", "Combos last longer.", 4, 1},
    {"SecondChance", "boosters/second_chance", "Second chance", "Play on after a broken side target.", 5, -1},
    {"AutoServe", "boosters/auto_serve", "Auto serve", "Finished dishes serve themselves.", 6, 0},
    {"DoubleCoins", "boosters/double_coins", "Double coins", "Every customer pays twice.", 7, 4},
    {"Candies", "hud/button_candy", "Candies", "A candy fills a customer's patience.", 8, 5},
    {"Cake", "hud/button_cupcake", "Cupcakes", "Cupcakes come from the bakery on the map.", -1, 6},
};

// Creates the cards and registers their parts with both managers by index. boostPriceList must be
// filled before the call, since the price captions are written here from its values.
void BuildBoosterPage(SceneObject* page, ShopUIManager& manager, GameShopBoosterUI& locks) {
    int index = 0;
    for (const BoosterCardSpec& spec : kBoosterCards) {
        // Five columns centred on zero, two rows. Index 7 gives column 2, so x is -640 + 640 = 0,
        // and y is -185 because the index is past the first five.
        const float x = -640.0f + 320.0f * static_cast<float>(index % 5);
        const float y = index < 5 ? 165.0f : -185.0f;
        ++index;
        SceneObject* card = &Picture(spec.name, page, Vec2{x, y}, kBoosterCard, "shop/card")->Object();
        manager.listBoosterPanelPacks.push_back(card);
        // Holds the icon, name and owned count, so that they can be switched as a group against
        // the Locked node built further down.
        SceneObject* open = Node("Unlocked", card, Vec2{0.0f, 0.0f}, kBoosterCard);
        engine::Button* info = SpriteButton("Icon", open, Vec2{0.0f, 70.0f}, Vec2{140.0f, 140.0f}, spec.sprite);
        if (spec.boostNo >= 0) manager.boostCardIcons[spec.boostNo] = &info->Object();
        Dark(PhraseLabel("Name", open, Vec2{0.0f, -30.0f}, Vec2{280.0f, 72.0f}, spec.title, 32.0f, true));
        // Cupcakes have booster number -1, so their card gets an icon without a listener, no owned
        // count and no buy button.
        if (spec.boostNo >= 0) {
            engine::Text* owned = Dark(PlainLabel("Owned", open, Vec2{100.0f, 125.0f}, Vec2{80.0f, 50.0f}, "0", 36.0f, true));
            manager.boostValues[spec.boostNo] = owned;
            const int boostNo = spec.boostNo;
            // The listeners outlive this loop pass, so they copy the number and hold a Ref that is
            // tested at the tap instead of a bare reference to the manager.
            Ref<ShopUIManager> self(&manager);
            info->AddListener([self, boostNo] {
                if (self) self->OpenBoostInfo(boostNo);
            });
            // The button hangs on the card and not on the Unlocked node, so hiding that node does
            // not hide it. GameShopBoosterUI gets its own pointer to it below when the booster can
            // be locked.
            engine::Button* buy =
                SpriteButton("BuyButton", card, Vec2{0.0f, -110.0f}, Vec2{250.0f, 84.0f}, "popup/button_blue");
            Picture("Gem", &buy->Object(), Vec2{-80.0f, 4.0f}, Vec2{56.0f, 56.0f}, "hud/icon_gem");
            engine::Text* price = PlainLabel("Price", &buy->Object(), Vec2{30.0f, kCaptionRise}, Vec2{150.0f, 60.0f},
                                             "x3  " + std::to_string(manager.boostPriceList[boostNo]), 34.0f, true);
            price->color = engine::Color::White();
            price->outline = true;
            buy->AddListener([self, boostNo] {
                if (self) self->BuyBoost(boostNo);
            });
            manager.boostBuyButtons[boostNo] = &buy->Object();
            // Cupcakes never reach this line, so boosterButton gets no entry for lock card 6 here.
            if (spec.lockCard >= 0) locks.boosterButton[spec.lockCard] = buy;
        }
        // More customers, Extra time and Second chance have no lock card: they get no Locked node
        // and GameShopBoosterUI is told nothing about them.
        if (spec.lockCard >= 0) {
            SceneObject* locked = Node("Locked", card, Vec2{0.0f, 0.0f}, kBoosterCard);
            Picture("Lock", locked, Vec2{0.0f, 60.0f}, Vec2{120.0f, 120.0f}, "shop/lock");
            Dark(PhraseLabel("Name", locked, Vec2{0.0f, -30.0f}, Vec2{280.0f, 72.0f}, spec.title, 32.0f, true));
            // Same place and size as the buy button and added to the card later, so while the
            // Locked node is shown this button covers the one that sells.
            engine::Button* why =
                SpriteButton("WhyButton", locked, Vec2{0.0f, -110.0f}, Vec2{250.0f, 84.0f}, "popup/button_orange", "Locked booster");
            const int lockCard = spec.lockCard;
            Ref<GameShopBoosterUI> lockRef(&locks);
            why->AddListener([lockRef, lockCard] {
                if (lockRef) lockRef->ShowLockToastMessage(lockCard);
            });
            // Both nodes are left active here; the pair is registered under one index so that
            // GameShopBoosterUI can choose between them.
            locks.unlockDataOfBooster[spec.lockCard] = open;
            locks.lockDataOfBooster[spec.lockCard] = locked;
        }
    }
}
}  // namespace

// Assembles the screen from back to front, since later siblings are drawn over earlier ones:
// panel, header, pages, failure popup, booster information, and the flying icons on top.
void BuildGameShopScene(engine::Scene&) {
    // Started on its own (--scene "Game Shop"), the shop is the first scene.
    BuildPersistentManagers();
    SceneObject* canvas = Canvas();
    SceneObject* shop = Node("Shop", canvas, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    auto* shade = shop->AddComponent<engine::Image>();
    shade->color = engine::Color{0.0f, 0.0f, 0.0f, 0.55f};
    // The shop lies over another scene, so its full-screen root has to keep input from reaching
    // what is underneath.
    shop->AddComponent<engine::InputBlocker>();
    Picture("Panel", shop, Vec2{0.0f, -10.0f}, Vec2{1800.0f, 1040.0f}, "shop/panel");
    auto* manager = shop->AddComponent<ShopUIManager>();
    auto* locks = shop->AddComponent<GameShopBoosterUI>();
    locks->shop = shop;
    locks->boosterUnlockButton = "popup/button_blue";
    locks->boosterLockButton = "popup/button_orange";
    // Indexed by booster number, not by card position: entry 8 makes Candies cost 35. It needs
    // nine entries and must stay ahead of BuildBoosterPage, which reads it without a bounds check
    // of its own.
    manager->boostPriceList = {40, 40, 50, 50, 60, 45, 70, 60, 35};
    manager->recommendedBtnSprites = {"shop/tab_on", "shop/tab_off"};
    manager->boostersBtnSprites = {"shop/tab_on", "shop/tab_off"};
    manager->moreBtnSprites = {"shop/tab_on", "shop/tab_off"};

    Dark(PhraseLabel("Title", shop, Vec2{-745.0f, 440.0f}, Vec2{210.0f, 90.0f}, "Shop", 60.0f, true));
    SceneObject* gems = &Picture("Gems", shop, Vec2{575.0f, 440.0f}, Vec2{260.0f, 100.0f}, "hud/panel_small")->Object();
    SceneObject* gemIcon = &Picture("Icon", gems, Vec2{-80.0f, 0.0f}, Vec2{84.0f, 84.0f}, "hud/icon_gem")->Object();
    engine::Text* gemText = PlainLabel("Value", gems, Vec2{40.0f, 0.0f}, Vec2{150.0f, 70.0f}, "0", 46.0f, true);
    gemText->color = engine::Color::White();
    gemText->outline = true;
    manager->gemValue = gemText;
    manager->animGemEndPos = gemIcon;
    manager->animSp = "hud/icon_gem";
    manager->parrentOfAnim = shop;

    SceneObject* tabs = Node("Tabs", shop, Vec2{-120.0f, 440.0f}, Vec2{960.0f, 100.0f});
    // Captures by reference, which is fine only because the three calls below happen inside this
    // function; the lambda must not be stored.
    auto tab = [&](const char* name, float x, const char* caption) {
        engine::Button* button = SpriteButton(name, tabs, Vec2{x, 0.0f}, Vec2{330.0f, 96.0f}, "shop/tab_off", caption);
        // The tab of the page shown is off and says so by its sprite, not dimmed.
        button->dimWhenDisabled = false;
        return button;
    };
    manager->recommendedBtn = tab("Recommended", -340.0f, "Recommended");
    manager->boostBtn = tab("Boosters", 0.0f, "Boosters");
    manager->moreBtn = tab("More", 340.0f, "More offers");
    manager->recommendedBtn->AddPersistentListener(manager, &ShopUIManager::SelectRecommended);
    manager->boostBtn->AddPersistentListener(manager, &ShopUIManager::SelectBooster);
    manager->moreBtn->AddPersistentListener(manager, &ShopUIManager::MorePanel);
    engine::Button* close = SpriteButton("CloseButton", shop, Vec2{810.0f, 440.0f}, Vec2{96.0f, 96.0f}, "popup/button_close");
    close->AddPersistentListener(manager, &ShopUIManager::CloseShop);
    // The OK buttons of both popups are bound to Back too; their popups start hidden.
    KeyShortcut(*close, engine::InputAction::Back);
    manager->closeBtn = close;

    // The shop's counters: gems tick up on the gem total as their icons land;
    // boosters land on their tab.
    std::vector<RewardFlights::Counter> counters(2);
    counters[0].kind = RewardKind::Gems;
    counters[0].target = gemIcon;
    counters[0].label = gemText;
    counters[0].sprite = "hud/icon_gem";
    // A function and not a number, so the counter can ask for the gem balance again after a
    // purchase changes it.
    counters[0].total = [] { return GameBusinessModel::HardCurrencyGems(); };
    // This counter has a target and a sprite but no label or total: the icons have somewhere to
    // land and no number is tied to them. The target is the Boosters tab, so the tabs have to be
    // built first.
    counters[1].kind = RewardKind::Boosters;
    counters[1].target = &manager->boostBtn->Object();
    counters[1].sprite = "boosters/second_chance";
    RewardFlights* flights = BuildRewardFlights(*shop, std::move(counters));
    manager->flights = flights;
    // The two failure fields start null and are filled in once the popup exists, which must happen
    // before the first BuyCard call.
    ShopParts parts{shop, gemIcon, flights, nullptr, nullptr};

    SceneObject* pages = Node("Pages", shop, Vec2{0.0f, -60.0f}, Vec2{1700.0f, 760.0f});
    SceneObject* recommended = Node("Recommended", pages, Vec2{0.0f, 0.0f}, pages->size);
    SceneObject* boosters = Node("Boosters", pages, Vec2{0.0f, 0.0f}, pages->size);
    SceneObject* more = Node("More", pages, Vec2{0.0f, 0.0f}, pages->size);
    manager->recommendedPanel = recommended;
    manager->boosterPanel = boosters;
    manager->morePanel = more;

    // The failure popup every buy button shares, drawn over the pages.
    SceneObject* failedShade = Node("FailedBackdrop", shop, Vec2{0.0f, 0.0f}, Vec2{1920.0f, 1080.0f});
    failedShade->AddComponent<engine::Image>()->color = engine::Color{0.0f, 0.0f, 0.0f, 0.5f};
    failedShade->AddComponent<engine::InputBlocker>();
    SceneObject* failed = &Picture("Failed", failedShade, Vec2{0.0f, 0.0f}, Vec2{860.0f, 460.0f}, "popup/panel")->Object();
    Dark(PhraseLabel("Title", failed, Vec2{0.0f, 140.0f}, Vec2{760.0f, 70.0f}, "Purchase failed", 50.0f, true));
    parts.failedReason = Dark(PlainLabel("Reason", failed, Vec2{0.0f, 20.0f}, Vec2{760.0f, 130.0f}, "", 36.0f, false));
    engine::Button* ok = SpriteButton("OkButton", failed, Vec2{0.0f, -150.0f}, Vec2{300.0f, 100.0f}, "popup/button_green", "OK");
    KeyShortcut(*ok, engine::InputAction::Back);
    KeyShortcut(*ok, engine::InputAction::Submit);
    Ref<SceneObject> failedRef(failed);
    // The popup itself is passed, not its backdrop, matching what each card's manager holds in
    // purchaseFailedDialogue.
    ok->AddListener([failedRef] { ShopUIManager::ClosePurchasedFailedDialogue(failedRef.Get()); });
    failed->SetActive(false);
    failedShade->SetActive(false);
    parts.failed = failed;

    // Recommended: gem piles, the first packs and an hour of energy.
    const float xs[] = {-600.0f, -200.0f, 200.0f, 600.0f};
    struct CardSpec {
        const char* name;
        const char* sprite;
        P purchase;
        bool offer;
    };
    const CardSpec recommendedCards[] = {
        {"Gems100", "shop/gems_1", P::Buy100Gems, false},
        {"Gems650", "shop/gems_2", P::Buy650Gems, false},
        {"Gems1300", "shop/gems_3", P::Buy1300Gems, false},
        {"Gems3400", "shop/gems_4", P::Buy3400Gems, false},
        {"StarterPack", "shop/pack_small", P::BuyStarterPack, true},
        {"ApprenticePack", "shop/pack_small", P::BuyApprenticePack, true},
        {"SpicyPack", "shop/pack_large", P::BuySpicyPack, true},
        {"Energy60", "shop/energy", P::Buy60MinEnergy, false},
    };
    // The bound repeats the length of recommendedCards and must change with it. Four cards to a
    // row: i = 5 is ApprenticePack, at xs[1] = -200 and y = -165. The columns are 400 apart and
    // the cards 360 wide, leaving a gap of 40.
    for (int i = 0; i < 8; ++i) {
        const CardSpec& c = recommendedCards[i];
        manager->listRecommendedPanelPacks.push_back(
            BuyCard(recommended, c.name, Vec2{xs[i % 4], i < 4 ? 185.0f : -165.0f}, c.sprite, c.purchase, parts, c.offer));
    }

    BuildBoosterPage(boosters, *manager, *locks);

    // More offers: a sideways list.
    auto* scroll = more->AddComponent<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    more->AddComponent<engine::Image>()->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    const CardSpec moreCards[] = {
        {"RemoveAds", "shop/no_ads", P::BuyRemoveAds, true},
        {"NoAdsPlusOffer", "shop/no_ads_offer", P::BuyNoAdsPlusOffer, true},
        {"OfferOne", "shop/offer", P::BuySpecialOfferOne, true},
        {"OfferTwo", "shop/offer", P::BuySpecialOfferTwo, true},
        {"Special320", "shop/gems_2", P::BuySpecial320Gems, false},
        {"Special680", "shop/gems_3", P::BuySpecial680Gems, false},
        {"SavoryPack", "shop/pack_large", P::BuySavoryPack, true},
        {"HeadChefPack", "shop/pack_large", P::BuyHeadChefPack, true},
        {"JumboPack", "shop/pack_large", P::BuyJumboPack, true},
        {"Gems7000", "shop/gems_4", P::Buy7000Gems, false},
        {"Gems15000", "shop/gems_4", P::Buy15000Gems, false},
    };
    // The cards fill two rows from the left; the grid packs them again when
    // the ad-removal or the free-gems card is not offered.
    SceneObject* content = Node("Content", more, Vec2{0.0f, 0.0f}, Vec2{400.0f, 760.0f});
    scroll->content = content;
    auto* grid = content->AddComponent<ShopOfferGrid>();
    manager->moreGrid = grid;
    // Cards are created at the origin because the grid sets their positions. The order of the
    // table is the order in grid->places, with the free-gems holder added last.
    for (const CardSpec& c : moreCards) {
        SceneObject* card = BuyCard(content, c.name, Vec2{0.0f, 0.0f}, c.sprite, c.purchase, parts, c.offer);
        manager->listMorePanelPacks.push_back(card);
        grid->places.emplace_back(card);
        if (c.purchase == P::BuyRemoveAds) manager->removeAdPanelInMore = card;
    }
    // Free gems for a rewarded ad (its holder is hidden without an ad or with ads removed).
    SceneObject* freeHolder = Node("FreeGemsHolder", content, Vec2{0.0f, 0.0f}, kCard);
    grid->places.emplace_back(freeHolder);
    // The first packing accepts every place, the eleven products and the holder, so twelve cards
    // make six columns of two. It has to follow the last emplace_back, or the cards added later
    // would stay at the origin.
    grid->Pack([](const SceneObject&) { return true; });
    SceneObject* freeCard = &Picture("FreeGems", freeHolder, Vec2{0.0f, 0.0f}, kCard, "shop/card")->Object();
    Picture("Picture", freeCard, Vec2{0.0f, 55.0f}, Vec2{200.0f, 150.0f}, "shop/free_gems");
    Dark(PhraseLabel("Name", freeCard, Vec2{0.0f, -50.0f}, Vec2{330.0f, 70.0f}, "Free gems", 34.0f, true));
    engine::Button* watch = SpriteButton("WatchButton", freeCard, Vec2{0.0f, -120.0f}, Vec2{260.0f, 84.0f}, "popup/button_blue", "Watch");
    watch->AddPersistentListener(manager, &ShopUIManager::CallForFreeGemsReward);
    // The manager gets the card inside the holder, while the grid positions the holder, so changes
    // to the card leave its place in the grid alone.
    manager->freeRewardPanel = freeCard;
    manager->animGemStartPos = freeCard;
    manager->listMorePanelPacks.push_back(freeCard);

    // Booster information popup.
    SceneObject* infoShade = PopupBackdrop("BoostInfoBackdrop", *shop);
    SceneObject* info = &Picture("BoostInfo", infoShade, Vec2{0.0f, 0.0f}, Vec2{860.0f, 500.0f}, "popup/panel")->Object();
    // Title and text start empty and the icon is only a first picture: one popup serves all
    // boosters, and the manager keeps these widgets next to the lists filled below.
    manager->boostTileTxt = Dark(PlainLabel("Title", info, Vec2{0.0f, 170.0f}, Vec2{760.0f, 70.0f}, "", 50.0f, true));
    manager->boostIcon = Picture("Icon", info, Vec2{0.0f, 40.0f}, Vec2{150.0f, 150.0f}, "boosters/more_customers");
    manager->boostInfoTxt = Dark(PlainLabel("Text", info, Vec2{0.0f, -90.0f}, Vec2{760.0f, 100.0f}, "", 36.0f, false));
    engine::Button* infoOk = SpriteButton("OkButton", info, Vec2{0.0f, -190.0f}, Vec2{300.0f, 90.0f}, "popup/button_green", "OK");
    KeyShortcut(*infoOk, engine::InputAction::Back);
    Ref<SceneObject> infoRef(info);
    infoOk->AddListener([infoRef] { ShopUIManager::CloseSubDialogue(infoRef.Get()); });
    info->SetActive(false);
    manager->boostDialogue = info;
    for (const BoosterCardSpec& spec : kBoosterCards) {
        if (spec.boostNo < 0) continue;
        // The three lists grow together, so testing one size is enough. Growing on demand lets the
        // rows stand in any order: booster 0 makes the size 1, booster 8 makes it 9, and a smaller
        // number that comes later finds its slot already there.
        if (manager->boostTitleList.size() <= static_cast<std::size_t>(spec.boostNo)) {
            manager->boostTitleList.resize(spec.boostNo + 1);
            manager->boostInfoList.resize(spec.boostNo + 1);
            manager->boostSprites.resize(spec.boostNo + 1);
        }
        manager->boostTitleList[spec.boostNo] = spec.title;
        manager->boostInfoList[spec.boostNo] = spec.info;
        manager->boostSprites[spec.boostNo] = spec.sprite;
    }

    // All three pages start hidden, and no tab is chosen here; that is left to ShopUIManager.
    recommended->SetActive(false);
    boosters->SetActive(false);
    more->SetActive(false);
    // The icons fly over the pages and the popups.
    if (SceneObject* layer = flights->flightLayer.Get()) layer->SetAsLastSibling();
}

// Uses the shared scene name constant, so the registration and code that loads the shop by that
// constant cannot drift apart.
void RegisterGameShopScene(engine::Engine& world) {
    world.RegisterScene(GameConstentController::gameShopSceneName, BuildGameShopScene);
}
