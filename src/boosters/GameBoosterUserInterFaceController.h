#pragma once
#include <array>
#include <string>
#include <vector>

#include "boosters/GameBoosterController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Image;
class Text;
class Button;
}  // namespace engine

// The booster panel shown before a level: five booster buttons (auto serve,
// instant cook, double coins, combo extender, no burn), each with its stock,
// its lock and a tick while it is switched on for the coming level. Pressing
// a button switches the booster on or off for the next level (no stock moves
// here: the level takes it when it starts), explains a lock with a toast, or
// opens the purchase popup (three for gems).
//
// It is also the base of the in-level booster bar and of the replay popup;
// the operations are virtual so that they can replace them.
//
// Hooks:
//  OnCreated  takes the booster inventory, becomes `instance` (the most
//             recently created panel of any kind), builds the title, lock
//             message and price lists in booster-index order and refreshes
//             the counts.
//  OnDestroyed gives up `instance` when it is this one.
class GameBoosterUserInterFaceController : public engine::Component {
    ENGINE_COMPONENT(GameBoosterUserInterFaceController)
public:
    static inline GameBoosterUserInterFaceController* instance = nullptr;

    engine::Ref<GameBoosterController> gameBoosterController;
    // The booster index last pressed.
    int boosterAmount = 0;
    // The gem price of the booster offered in the purchase popup.
    int boosterCost = 0;

    // ---- lock flags, set by the refresh ----
    bool user_Sara_KhplaServing_Boost_Lock_dy = false;  // auto serve
    bool user_Sara_Zar_Pekhydo_Boost_Lock_dy = false;   // instant cook
    bool user_Sara_TwiceCoins_Boost_Lock_dy = false;    // double coins
    bool user_Sara_No_Angry_Boost_Lock_dy = false;      // combo extender
    bool user_Sara_FireFree_Boost_Lock_dy = false;      // no burn
    // Cupcake and candy locks: not set by this panel.
    bool user_Sara_CupCake_Boost_Lock_dy = false;
    bool user_Sara_Cndy_Boost_Lock_Dy = false;

    // ---- per booster: count, tick, button, unlocked and locked pictures ----
    engine::Ref<engine::Text> amountOfSelfServinBooster;
    engine::Ref<engine::SceneObject> tickMartOfSelfServingBooster;
    engine::Ref<engine::Button> selfServeBoosterButton;
    engine::Ref<engine::SceneObject> selfServeUnlock;
    engine::Ref<engine::SceneObject> selfServeLock;

    engine::Ref<engine::Text> amountOfRepidCook;
    engine::Ref<engine::SceneObject> tickMartOfRepidCook;
    engine::Ref<engine::Button> repidCookBoosterButton;
    engine::Ref<engine::SceneObject> repidCookUnlock;
    engine::Ref<engine::SceneObject> repidCookLock;

    engine::Ref<engine::Text> amountOfTwiceCoins;
    engine::Ref<engine::SceneObject> tickMarkOfTwiceCoins;
    engine::Ref<engine::Button> twiceCoinsBoosterButton;
    engine::Ref<engine::SceneObject> twiceCoinUnlock;
    engine::Ref<engine::SceneObject> twiceCoinsLock;

    engine::Ref<engine::Text> amountOfNoAngryBooster;
    engine::Ref<engine::SceneObject> tickMarkOfNoAngry;
    engine::Ref<engine::Button> comboExtenderBoostBtn;
    engine::Ref<engine::SceneObject> comboExtenderUnlock;
    engine::Ref<engine::SceneObject> comboExtenderLock;

    engine::Ref<engine::Text> amountOfFireProof;
    engine::Ref<engine::SceneObject> tickMartOfFireProof;
    engine::Ref<engine::Button> fireProofButton;
    engine::Ref<engine::SceneObject> fireProofUnlock;
    engine::Ref<engine::SceneObject> fireProofLock;

    // ---- purchase popup ----
    engine::Ref<engine::SceneObject> purchaseBoostePopUp;
    engine::Ref<engine::Image> purchaseBoosterImage;
    engine::Ref<engine::Text> purchaseBoosterGameCost;
    engine::Ref<engine::Text> purchaseBoosterTitle;
    engine::Ref<engine::Text> totalDiamondValues;
    engine::Ref<engine::SceneObject> diamondShwingArea;  // the gem total area
    // A lock popup, for screens that explain locks in one instead of a toast.
    engine::Ref<engine::SceneObject> boostLockPopUp;
    // Booster pictures by booster index.
    std::vector<std::string> purchaseBoosterPng;

    // ---- texts and prices (defaults from the booster catalogue) ----
    std::array<std::string, GameBoosterController::kBoosterCount> boosterTitles;
    std::array<std::string, GameBoosterController::kBoosterCount> boosterLockMessages;
    int AutomatedServicePrice = 50;
    int InstantaneousCulinaryPrice = 50;
    int DualCoinPrice = 40;
    int earnMoreChanceBoosterPrice = 60;
    int FirePreventionPrice = 40;
    // Built at creation, in booster-index order.
    std::vector<std::string> purchaseBoosterTitleListForEchBost;
    std::vector<std::string> lockBoosterInfo;
    std::vector<int> amountOfGemsReqToPurchaseBooster;

    // Where lock toasts are shown; without it no toast is shown.
    engine::Ref<engine::SceneObject> res;

    GameBoosterUserInterFaceController();

    void OnCreated() override;
    void OnDestroyed() override;

    // Locks, counts and ticks.
    virtual void UpdateBoosterCondition();
    // The refresh; the in-level bar also disables the buttons of boosters that are on.
    virtual void UpdateBoostStatusAndBoostInteractability();
    // A booster button: switch, explain a lock or offer a purchase.
    virtual void InitiatetheBooster(int boostNo);
    // Opens the purchase popup for `boosterAmount`.
    virtual void DisplayNoBoosterAvailablPpUp();
    // The lock message of `boosterAmount` as a toast at `res`.
    virtual void ShowBoostIsLock();
    virtual void DismissPurchaseBoostDialogue();
    virtual void DismissBoostLockDialogue();
    // The purchase popup's buy button; the base panel sells nothing.
    virtual void BoosterPurchaseKa();

    // Stock of 0 or less is stored as 0; shows the five stocks.
    void ChangeValaueOfBooster();
    // The level list's gift box: one booster drawn uniformly from the
    // booster pictures is added to the stock; returns its picture (empty,
    // and nothing added, without pictures).
    std::string User_La_Random_Booster_Wraka();

    // The widgets of one booster (null when not wired).
    engine::Button* ButtonOf(int index) const;
    engine::SceneObject* TickOf(int index) const;
    engine::Text* CountOf(int index) const;
    engine::SceneObject* UnlockedPictureOf(int index) const;
    engine::SceneObject* LockedPictureOf(int index) const;
    bool LockFlag(int index) const;

protected:
    bool& LockFlagRef(int index);
    // The gem price of three of a booster (0 for an unknown index).
    int PriceOf(int index) const;
    // Buys three of `boosterAmount` for `boosterCost` gems. False (nothing
    // bought) when the gems are short.
    bool BuyThreeForGems();
    void ShowGemTotal();
    // The price of three (`boosterCost`), red while the gems fall short.
    void ShowPurchaseCost();
    static void PlayClick();

private:
    // The price's own colour, for when the gems reach it again.
    bool costColourKnown_ = false;
    engine::Color costColour_;
};
