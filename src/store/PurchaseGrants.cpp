/*
 * Turns a purchase into goods. GrantPurchase picks the contents by a switch and gives them through
 * a Granter, whose methods change the game's state and write the same amount into the
 * PurchaseGrant that is returned. Nothing here remembers earlier calls, so the caller must make
 * sure a transaction is granted only once.
 */
#include "store/PurchaseGrants.h"

#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "energy/GameLivesController.h"
#include "engine/platform/Log.h"
#include "events/GameEventController.h"
#include "model/GameKeys.h"

namespace {
using P = IAP_Purchase;
using GBC = GameBoosterController;

// Slots of PurchaseGrant::boosters.
enum Slot { AutoServe = 0, InstantCook, DoubleCoins, ComboExtender, NoBurn, MoreCustomers, ExtraTime, SecondChance };

// Goods must be given through these methods: a direct call to an accessor would change the game
// but be absent from the returned grant.
class Granter {
public:
    PurchaseGrant grant;

    void Gems(int amount) {
        GameBusinessModel::HardCurrencyGems(amount);
        grant.gems += amount;
    }
    // The slot chooses the accessor and is also the index into grant.boosters, so the order of
    // Slot must match what readers of the grant expect. Amounts add up if a slot is given twice.
    void Booster(Slot slot, int amount) {
        switch (slot) {
            case AutoServe: GBC::AmountOfKhplaServing(amount); break;
            case InstantCook: GBC::AmountOfRepidCOok(amount); break;
            case DoubleCoins: GBC::AmountOfTwiceCoins(amount); break;
            case ComboExtender: GBC::AmountErnMoreCoinsCombo(amount); break;
            case NoBurn: GBC::AmountOfFireProof(amount); break;
            case MoreCustomers: GBC::AmountOfNorUserBooster(amount); break;
            case ExtraTime: GBC::AmoutOfNorTime(amount); break;
            case SecondChance: GBC::AmountOf2ndWar(amount); break;
        }
        grant.boosters[slot] += amount;
    }
    // n each of second chance, double coins, instant cook and no burn, and
    // (except in the starter pack) of more customers and extra time; ads off.
    void BoosterPack(int n, bool starter) {
        // BuySavoryPack, with n = 6, gives six of all six kinds listed here; BuyStarterPack, with
        // n = 1, stops after these four.
        for (Slot slot : {SecondChance, DoubleCoins, InstantCook, NoBurn}) Booster(slot, n);
        if (!starter) {
            Booster(MoreCustomers, n);
            Booster(ExtraTime, n);
        }
        RemoveAds();
    }
    // The minutes are recorded only when the timer was started; without a lives controller the
    // grant reports none and the rest of the purchase goes on.
    void Energy60() {
        if (GameLivesController::instance) {
            GameLivesController::instance->StartUnlimitedTimer(0, 60);
        } else {
            engine::Log::Write("GamePurchaser: no lives controller, the 60 minutes of energy were not started");
            return;
        }
        grant.energyMinutes += 60;
    }
    // Also raises the ad removal event, after the setting is stored, so that listeners read the
    // new state.
    void RemoveAds() {
        GameBusinessModel::RemoveAds(true);
        grant.adsRemoved = true;
        GameEventController::InvokeRemoveAdPurchase();
    }
};
}  // namespace

// The product id is filled in first and is empty for a value outside the catalogue, which also
// matches no case and so gives nothing.
PurchaseGrant GrantPurchase(IAP_Purchase purchase) {
    Granter g;
    g.grant.productId = ProductCatalog::ProductId(purchase);
    switch (purchase) {
        case P::BuyStarterPack: g.Gems(100); g.BoosterPack(1, true); break;
        case P::BuyApprenticePack: g.Gems(300); g.BoosterPack(1, false); break;
        case P::BuySpicyPack: g.Gems(1300); g.BoosterPack(2, false); break;
        case P::BuySavoryPack: g.Gems(1500); g.BoosterPack(6, false); break;
        case P::BuyHeadChefPack: g.Gems(3000); g.BoosterPack(9, false); break;
        case P::BuyJumboPack: g.Gems(7000); g.BoosterPack(12, false); break;
        // The six plain gem purchases turn ads off as well; the 320 and 680 gem specials below
        // give gems alone.
        case P::Buy100Gems: g.Gems(100); g.RemoveAds(); break;
        case P::Buy650Gems: g.Gems(650); g.RemoveAds(); break;
        case P::Buy1300Gems: g.Gems(1300); g.RemoveAds(); break;
        case P::Buy3400Gems: g.Gems(3400); g.RemoveAds(); break;
        case P::Buy7000Gems: g.Gems(7000); g.RemoveAds(); break;
        case P::Buy15000Gems: g.Gems(15000); g.RemoveAds(); break;
        case P::Buy60MinEnergy:
            g.Energy60();
            GameLivesController::CloseEnergyDialogue();
            break;
        case P::BuySpecial320Gems: g.Gems(320); break;
        case P::BuySpecial680Gems: g.Gems(680); break;
        case P::BuyRemoveAds: g.RemoveAds(); break;
        // Comes to 100 gems, one each of five boosters and 60 minutes of energy; ads stay as they
        // were.
        case P::BuySpecialOfferOne:
            g.Gems(100);
            for (Slot slot : {DoubleCoins, NoBurn, MoreCustomers, ExtraTime, AutoServe}) g.Booster(slot, 1);
            g.Energy60();
            break;
        case P::BuySpecialOfferTwo:
            g.Gems(600);
            for (Slot slot : {DoubleCoins, ComboExtender, NoBurn, SecondChance, MoreCustomers, ExtraTime, AutoServe})
                g.Booster(slot, 1);
            g.Energy60();
            break;
        case P::BuyNoAdsPlusOffer:
            g.Gems(100);
            g.Energy60();
            for (Slot slot : {MoreCustomers, ExtraTime, SecondChance}) g.Booster(slot, 4);
            g.RemoveAds();
            break;
        case P::BuyPiggyBank: {
            // The balance is read before it is reset: with 250 held, 250 gems are granted and 0 is
            // stored, so a second call adds none. A zero or negative balance grants no gems.
            const int held = GameBusinessModel::Get_Int_PreferenceValue(GameKeys::GemsInPiggyBankCons, 0);
            if (held > 0) g.Gems(held);
            GameBusinessModel::Set_Int_PreferenceValue(GameKeys::GemsInPiggyBankCons, 0);
            break;
        }
    }
    return g.grant;
}
