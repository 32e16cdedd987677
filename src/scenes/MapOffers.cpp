/*
 * Builds the map's purchase offers from one table and closes an offer when its product has been
 * granted. BuildMapOffers finds the backdrop and the shared failure dialogue by name and hands
 * them to BuildOffer for each table entry. BuildOffer makes the panel through MapDialogue, lays
 * out the goods, and puts the store's buy component on the button and a MapOfferPopUp on the
 * panel. From then on the two work apart: the button starts the purchase, and MapOfferPopUp reacts
 * to the grant event, whichever button caused it.
 */
#include "scenes/MapOffers.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/PurchaseGrantEvent.h"
#include "progression/MapUserInterfaceHandler.h"
#include "scenes/MapSceneParts.h"
#include "scenes/MenuWidgets.h"
#include "store/InAPP_Manager.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace menuwidgets;

// Subscribing needs none of the fields, which matters because BuildOffer fills them only after
// AddComponent has returned.
void MapOfferPopUp::OnCreated() { PurchaseGrantEvent::purchaseGranted.Subscribe(this, &MapOfferPopUp::Granted); }

// Has to name the same object and method as the subscription, or the event would go on calling a
// destroyed component.
void MapOfferPopUp::OnDestroyed() { PurchaseGrantEvent::purchaseGranted.Unsubscribe(this, &MapOfferPopUp::Granted); }

void MapOfferPopUp::Granted() {
    // The event passes no product, so it is read from lastGrant, which has to be set before the
    // event is raised. Both offers hear every grant, and the one whose product differs stops here.
    if (PurchaseGrantEvent::lastGrant.productId != ProductCatalog::ProductId(purchase)) return;
    SceneObject* panel = popUp.Get();
    MapUserInterfaceHandler* handler = map.Get();
    // An offer that is not open is left alone, so a grant of the same product from elsewhere does
    // not close a dialogue that was never shown.
    if (panel && handler && panel->ActiveSelf()) handler->CloseDialogue(panel);
}

namespace mapparts {
namespace {

const Color kDarkText = Color::FromHex("#3A2A20");

// One of the goods an offer holds: its picture and the amount under it (a
// phrase when `phrase`, none for ad removal).
struct Good {
    const char* name;
    const char* sprite;
    // Display text only. A change to what the product grants has to be repeated here, as nothing
    // derives one from the other.
    const char* amount;
    bool phrase;
};

struct OfferSpec {
    // Becomes the panel's name and has to match the end of kChefOfferPath or kNoAdsOfferPath, by
    // which the start-up queue finds the offer.
    const char* name;
    IAP_Purchase purchase;
    const char* title;
    const char* body;
    const char* picture;
    Vec2 pictureSize;
    std::vector<Good> goods;
};

// What each offer holds, as its purchase grants it.
const OfferSpec kOffers[] = {
    {"ChefOffer",
     IAP_Purchase::BuyHeadChefPack,
     "Head chef pack",
     "Everything a busy kitchen needs, and no more ads.",
     "map/offer_chef_hat",
     Vec2{170.0f, 150.0f},
     {{"Gems", "hud/icon_gem", "3000", false},
      {"SecondChance", "boosters/second_chance", "x9", false},
      {"DoubleCoins", "boosters/double_coins", "x9", false},
      {"InstantCook", "boosters/instant_cook", "x9", false},
      {"NoBurn", "boosters/no_burn", "x9", false},
      {"MoreCustomers", "boosters/more_customers", "x9", false},
      {"ExtraTime", "boosters/extra_time", "x9", false},
      {"NoAds", "shop/no_ads", "", false}}},
    {"NoAdsOffer",
     IAP_Purchase::BuyNoAdsPlusOffer,
     "No ads and more",
     "Play without ads, with gems, boosters and an hour of free lives.",
     "shop/no_ads_offer",
     Vec2{200.0f, 150.0f},
     {{"Gems", "hud/icon_gem", "100", false},
      {"Energy", "lives/heart", "60 min", true},
      {"MoreCustomers", "boosters/more_customers", "x4", false},
      {"ExtraTime", "boosters/extra_time", "x4", false},
      {"SecondChance", "boosters/second_chance", "x4", false},
      {"NoAds", "shop/no_ads", "", false}}},
};

constexpr float kRowWidth = 840.0f;

void BuildGoods(SceneObject* panel, const std::vector<Good>& goods) {
    SceneObject* row = Node("Goods", panel, Vec2{0.0f, -70.0f}, Vec2{kRowWidth, 150.0f});
    // The goods share the row evenly, each centred in its cell. The chef's eight get 105 each,
    // with centres from -367.5 to 367.5; the six of the no-ads offer get 140 each, from -350 to
    // 350.
    const float cell = kRowWidth / static_cast<float>(goods.size());
    for (size_t i = 0; i < goods.size(); ++i) {
        const Good& good = goods[i];
        const float x = -kRowWidth / 2.0f + cell * (static_cast<float>(i) + 0.5f);
        SceneObject* item = Node(good.name, row, Vec2{x, 0.0f}, Vec2{cell, 150.0f});
        // Made a std::string so that the text is compared; two char pointers would compare
        // addresses. This icon is drawn 100 by 75 instead of square.
        const bool wide = std::string(good.sprite) == "shop/no_ads";
        Picture("Icon", item, Vec2{0.0f, 25.0f}, wide ? Vec2{100.0f, 75.0f} : Vec2{84.0f, 84.0f}, good.sprite);
        // The icon is already made at this point, so a good without an amount still shows its
        // picture.
        if (*good.amount == '\0') continue;
        const Vec2 size{cell - 6.0f, 50.0f};
        engine::Text* amount = good.phrase ? PhraseLabel("Amount", item, Vec2{0.0f, -45.0f}, size, good.amount, 34.0f, true)
                                           : PlainLabel("Amount", item, Vec2{0.0f, -45.0f}, size, good.amount, 34.0f, true);
        amount->color = kDarkText;
    }
}

void BuildOffer(const OfferSpec& spec, SceneObject* backdrop, SceneObject* failed, engine::Text* failedReason,
                MapUserInterfaceHandler& map) {
    // The body is left empty because the usual line would run across the picture. The picture's
    // right edge is at -250 at most, and the narrower text made below starts at -235.
    SceneObject* panel = MapDialogue(spec.name, backdrop, map, spec.title, "");
    Picture("Picture", panel, Vec2{-350.0f, 90.0f}, spec.pictureSize, spec.picture);
    engine::Text* body = PhraseLabel("Text", panel, Vec2{85.0f, 95.0f}, Vec2{640.0f, 130.0f}, spec.body, 36.0f, false);
    body->color = kDarkText;
    BuildGoods(panel, spec.goods);

    engine::Button* buy =
        SpriteButton("BuyButton", panel, Vec2{0.0f, -225.0f}, Vec2{380.0f, 110.0f}, "popup/button_green");
    // "Buy" is what the button shows until a price is written through itemPriceTxt below.
    engine::Text* price = PlainLabel("Price", &buy->Object(), Vec2{0.0f, kCaptionRise}, CaptionSize(buy->Object().size),
                                     "Buy", 44.0f, true);
    price->color = Color::White();
    price->outline = true;
    KeyShortcut(*buy, engine::InputAction::Submit);
    auto* purchase = buy->Object().AddComponent<InAPP_Manager>();
    purchase->purchaseID = spec.purchase;
    purchase->itemPriceTxt = engine::Ref<engine::Text>(price);
    purchase->purchaseFailedDialogue = engine::Ref<SceneObject>(failed);
    purchase->purchaseFailedReason = engine::Ref<engine::Text>(failedReason);
    // The map flies the granted goods to its counters itself
    // (MapUserInterfaceHandler::OnPurchaseGranted): no flight of its own here.
    buy->AddPersistentListener(purchase, &InAPP_Manager::BuyIAP_Purchase);

    auto* offer = panel->AddComponent<MapOfferPopUp>();
    offer->purchase = spec.purchase;
    offer->popUp = engine::Ref<SceneObject>(panel);
    offer->map = engine::Ref<MapUserInterfaceHandler>(&map);
}

}  // namespace

void BuildMapOffers(SceneObject& canvas, MapUserInterfaceHandler& map) {
    SceneObject* backdrop = canvas.Find("MapBackdrop");
    if (!backdrop) return;
    // Made by BuildPiggyPurchase. If it is not there the offers are still built, only without a
    // failure dialogue to show.
    SceneObject* failed = backdrop->Find("PurchaseFailed");
    SceneObject* reason = failed ? failed->Find("Reason") : nullptr;
    engine::Text* failedReason = reason ? reason->GetComponent<engine::Text>() : nullptr;
    // Each pass adds a panel behind "PurchaseFailed" in the backdrop's child order, which is why
    // that dialogue has to be moved to the end afterwards.
    for (const OfferSpec& spec : kOffers) BuildOffer(spec, backdrop, failed, failedReason, map);
    // The failure dialogue shows over the offer that could not be bought.
    if (failed) failed->SetAsLastSibling();
}

}  // namespace mapparts
