#pragma once

// Where the customers report to: the level controller of the scene. The
// default forwards to GamingInterfaceController::instance and does nothing
// when there is none; tests install a recorder of their own.
class UserLevelReport {
public:
    virtual ~UserLevelReport() = default;

    // Progress towards the main target (the level controller keeps only the
    // kind its level counts).
    virtual void RefreshTargetValue(int coin, int dishes, int likes);
    // One customer's order ended.
    virtual void MinimizeCustomerCount();
    // A paying customer's coins; `twice` while the double-coins booster is on.
    virtual void AddCustomerCoins(int coins, bool twice);
    // The last customer of a customer-count level is seated.
    virtual void HideOrderButton();
    // The candy particle effect.
    virtual void ShowCandyParticles(bool on);

    // The installed report, or the default one.
    static UserLevelReport& Current();
    // Installs `report` (not owned); null puts the default back.
    static void Install(UserLevelReport* report);
};
