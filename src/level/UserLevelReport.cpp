/*
 * Passes customer progress and display changes on to the level's interface controller. The
 * controller is looked up at each call, and without one the call does nothing. Callers reach the
 * report through Current(), which prefers the one given to Install and otherwise returns a shared
 * default.
 */
#include "level/UserLevelReport.h"

#include "engine/core/SceneObject.h"
#include "level/GamingInterfaceController.h"

namespace {

UserLevelReport& DefaultReport() {
    static UserLevelReport report;
    return report;
}

// Not owned: an installed report must outlive its use here. Installing null brings the default
// back.
UserLevelReport* installed = nullptr;

}  // namespace

void UserLevelReport::RefreshTargetValue(int coin, int dishes, int likes) {
    if (auto* controller = GamingInterfaceController::instance) controller->RefreshTargetValue(coin, dishes, likes);
}

void UserLevelReport::MinimizeCustomerCount() {
    if (auto* controller = GamingInterfaceController::instance) controller->MinimizeCustomerCount();
}

void UserLevelReport::AddCustomerCoins(int coins, bool twice) {
    auto* controller = GamingInterfaceController::instance;
    if (!controller) return;
    controller->overAllCoinAchieved += coins;
    // With the booster on, 50 coins add 50 to each counter; the overall total itself is not
    // doubled here.
    if (twice) controller->twiceCoinsValueArea += coins;
}

void UserLevelReport::HideOrderButton() {
    auto* controller = GamingInterfaceController::instance;
    if (controller && controller->gameOdredoButton) controller->gameOdredoButton->SetActive(false);
}

void UserLevelReport::ShowCandyParticles(bool on) {
    auto* controller = GamingInterfaceController::instance;
    if (controller && controller->sweetParticles) controller->sweetParticles->SetActive(on);
}

UserLevelReport& UserLevelReport::Current() { return installed ? *installed : DefaultReport(); }

void UserLevelReport::Install(UserLevelReport* report) { installed = report; }
