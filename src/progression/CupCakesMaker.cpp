/*
 * Runs a bakery whose batch state lives in two device preferences, a start moment and a ready
 * flag, with the clock's mark in a third. A routine checks the batch once a minute; when the
 * baking time is over, the check sets the flag and deletes the start moment. Claiming clears the
 * flag and restarts the routine, whose next check finds no start moment and stores the current
 * one. The batch size is held in GameBusinessModel, where the upgrade raises it and the claim
 * reads it. Oven, timer and labels are redrawn from this stored state.
 */
#include "progression/CupCakesMaker.h"

#include <algorithm>

#include "audio/MusicAndSoundsController.h"
#include "boosters/CupCakeRules.h"
#include "boosters/GameBoosterController.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Localisation.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/GameEventController.h"
#include "motion/PopUpMotion.h"
#include "persistence/GameProgressSavor.h"
#include "progression/MapUserInterfaceHandler.h"

using engine::DateTime;
using engine::DevicePreferences;
using engine::SceneObject;
using GBM = GameBusinessModel;
using GCC = GameConstentController;
namespace rules = CupCakeRules;

namespace {

// Real-time source handed to the clock. unscaledTime does not follow the game's time scale, and
// without a running engine the answer is "no reading" rather than zero.
std::optional<double> RealTime() {
    if (!engine::Engine::HasCurrent()) return std::nullopt;
    return engine::Engine::Current().GetTime().unscaledTime;
}

// An unset reference, or one whose object is gone, is passed over, so callers need not check their
// widgets first.
void Show(const engine::Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

SceneObject* ObjectOf(const engine::Ref<engine::Text>& text) {
    engine::Text* t = text.Get();
    return t ? &t->Object() : nullptr;
}

}  // namespace

CupCakesMaker::CupCakesMaker()
    : clock_(
          "CupCakesMaker",
          []() -> std::optional<std::string> {
              // A missing mark is reported as absent instead of as empty text, so a first run can
              // be told from a stored value.
              if (!DevicePreferences::HasKey(ClockLastSeenKey)) return std::nullopt;
              return DevicePreferences::GetString(ClockLastSeenKey, "");
          },
          [](const std::string& text) { DevicePreferences::SetString(ClockLastSeenKey, text); }, RealTime) {}

// ---- stored state ----

std::optional<std::string> CupCakesMaker::TimeToStartCupCakeMaking() {
    // Absent means that no batch is baking: either none was started yet or the last one became
    // ready and MarkReady deleted the moment.
    if (!DevicePreferences::HasKey(TimeToStartCupCakeMakingKey)) return std::nullopt;
    return DevicePreferences::GetString(TimeToStartCupCakeMakingKey, "");
}

void CupCakesMaker::TimeToStartCupCakeMaking(const std::optional<std::string>& moment) {
    if (moment) {
        DevicePreferences::SetString(TimeToStartCupCakeMakingKey, *moment);
    } else {
        DevicePreferences::DeleteKey(TimeToStartCupCakeMakingKey);
    }
}

bool CupCakesMaker::IsClaimAvailable() { return DevicePreferences::GetInt(CupCakeAvailableToClaimKey, 0) == 1; }

void CupCakesMaker::IsClaimAvailable(bool value) { DevicePreferences::SetInt(CupCakeAvailableToClaimKey, value ? 1 : 0); }

bool CupCakesMaker::IsLocked() { return GBM::IntroLevelMap1() < GCC::levelToUnlockCake; }

// ---- first run and the timer ----

void CupCakesMaker::OnFirstRun() {
    // Returning before StartTimer means this hook stores no start moment while locked, so the
    // locked time does not count towards a batch.
    if (IsLocked()) {
        SetTimer(engine::Localisation::Translate("Locked"));
        Show(alertSign, false);
        ShowOven();
        return;
    }
    // The timer also runs while a batch waits: its checks keep the clock's
    // mark current, so a clock set back before the claim gains nothing.
    StartTimer();
    // A batch that became ready in an earlier session has to be shown here, because
    // ToCheckRemainTime returns early while the flag is set and leaves the timer text alone.
    if (IsClaimAvailable()) {
        SetTimer(engine::Localisation::Translate("Claim"));
        Show(alertSign, true);
    } else {
        Show(alertSign, false);
    }
    ShowCounts();
    // The laid-out positions must be read before RefreshData moves the marker and before the
    // dialogue centres the upgrade button; read later, they would be the moved ones.
    if (SceneObject* upgrade = upgradeBtn.Get()) upgradeButtonPlace_ = upgrade->localPosition;
    if (SceneObject* marker = upgradeLevelPanel.Get()) levelMarkerStartX_ = marker->localPosition.x;
    // Set ahead of RefreshData, which otherwise leaves the level marker where it is.
    positionsRemembered_ = true;
    RefreshData();
    ShowOven();
}

// Stops the running loop first, so there is one loop at a time and the new one checks at once
// instead of after the rest of the old wait.
void CupCakesMaker::StartTimer() {
    if (timer_) StopRoutine(timer_);
    timer_ = StartRoutine(TimerRoutine());
}

engine::Routine CupCakesMaker::TimerRoutine() {
    for (;;) {
        ToCheckRemainTime();
        co_await engine::WaitRealtime(kCheckEverySeconds);
    }
}

// Works out the time left from the stored start moment and game time. With the 4-hour batch, a
// start at 10:00 read at 12:30 leaves 1 hour 30 minutes. A missing, unreadable or future start is
// replaced by now, which costs the progress of that batch but never leaves the bakery stuck.
void CupCakesMaker::ToCheckRemainTime() {
    // Read before the early return below, so that the clock is also consulted while a ready batch
    // waits.
    const DateTime now = clock_.Now();
    if (IsClaimAvailable()) return;
    std::optional<std::string> stored = TimeToStartCupCakeMaking();
    DateTime start = now;
    if (!stored) {
        TimeToStartCupCakeMaking(now.ToRoundTrip());
        clock_.Persist();
    } else if (!DateTime::TryParseRoundTrip(*stored, start)) {
        engine::Log::Write("CupCakesMaker: the stored start moment \"" + *stored +
                           "\" is not a date-time; the batch starts now");
        // Set again so that nothing depends on what the failed parse left in start.
        start = now;
        TimeToStartCupCakeMaking(now.ToRoundTrip());
        // The clock's mark is stored together with the new start, so that a later session does not
        // resume from a mark older than that start.
        clock_.Persist();
    }
    rules::BatchState state = rules::ReadBatch(start, now);
    if (state.startInFuture) {
        // stored has a value here: without one, start equals now and cannot lie in the future.
        engine::Log::Write("CupCakesMaker: the batch started after now (" + *stored +
                           "); it starts again now");
        TimeToStartCupCakeMaking(now.ToRoundTrip());
        clock_.Persist();
    }
    if (state.ready) {
        MarkReady();
        return;
    }
    remainhHours = static_cast<float>(state.remainHours);
    remainMin = static_cast<float>(state.remainMinutes);
    SetTimer(rules::TimerText(state.remainHours, state.remainMinutes));
    ShowOven();
}

// Moves the bakery from baking to ready. The flag stops further checks from storing a start, so
// the deleted moment stays absent until a claim, and the next batch counts from the claim and not
// from the end of this one.
void CupCakesMaker::MarkReady() {
    remainhHours = 0.0f;
    remainMin = 0.0f;
    IsClaimAvailable(true);
    SetTimer(engine::Localisation::Translate("Claim"));
    Show(alertSign, true);
    TimeToStartCupCakeMaking(std::nullopt);
    ShowOven();
}

void CupCakesMaker::SetTimer(const std::string& text) { Write(timerText, text); }

// Locked wins over ready, so exactly one of the three looks is chosen even if the ready flag is
// set below the unlock level.
void CupCakesMaker::ShowOven() {
    const bool locked = IsLocked();
    const bool ready = !locked && IsClaimAvailable();
    Show(ovenLocked, locked);
    Show(countPanel, !locked);
    Show(ovenReady, ready);
    Show(ovenBaking, !locked && !ready);
}

void CupCakesMaker::ShowCounts() {
    const std::string owned = std::to_string(GameBoosterController::numberOfAvialableCakes());
    Write(achievedCupCakes, owned);
    Write(achCupCakesTxtInClaimPanel, owned);
    Write(totalLimitCupCake, "/" + std::to_string(rules::kStockCap));
}

// ---- the store display ----

void CupCakesMaker::RefreshData() {
    const int n = rules::BatchSize(GBM::CupcakeShopStorNo());
    const bool largest = n >= rules::kLargestBatch;
    Show(upgradeBtn, !largest);
    if (SceneObject* from = ObjectOf(cupCakesFromTxt)) from->SetActive(!largest);
    Show(infoTxt, !largest);
    // At the largest batch only the size stays, beside its label.
    Show(batchArrow, !largest);
    Write(cupCakesToTxt, std::to_string(n));
    Write(cupCakesFromTxt, std::to_string(std::min(n + rules::kBatchStep, rules::kLargestBatch)));
    Write(achCupCakesClaimBtnTxt, std::to_string(n));
    Write(collectTxt, engine::Localisation::Translate("Collect") + " " + std::to_string(n));
    const int level = rules::UpgradeLevel(n);
    // Five levels fill the bar: level 2 gives 0.4 and level 5 gives 1.0.
    if (engine::Image* fill = upgradeFillBar.Get()) fill->fillAmount = static_cast<float>(level) * 0.2f;
    if (SceneObject* marker = upgradeLevelPanel.Get(); marker && positionsRemembered_)
        marker->localPosition.x = levelMarkerStartX_ + static_cast<float>(level) * kLevelMarkerStep;
    Write(upgradeLevelPanelTxt, "Lvl-" + std::to_string(level));
}

// ---- the claim dialogue ----

void CupCakesMaker::OpenClaimCupCakeDialogue() {
    SceneObject* dialogue = claimDialogue.Get();
    // A second tap on an open dialogue must not restart its opening motion.
    if (!dialogue || dialogue->ActiveInHierarchy()) return;
    MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
    ShowCounts();
    RefreshData();
    const bool ready = !IsLocked() && IsClaimAvailable();
    if (ready) {
        // Undoes the centring done below when the dialogue was last opened without a ready batch,
        // so both buttons fit side by side.
        if (SceneObject* upgrade = upgradeBtn.Get()) upgrade->localPosition = upgradeButtonPlace_;
        if (SceneObject* claim = claimBtn.Get()) {
            claim->SetActive(true);
            // The upgrade button is hidden at the largest batch, so the claim button takes the
            // middle.
            if (rules::BatchSize(GBM::CupcakeShopStorNo()) >= rules::kLargestBatch) claim->localPosition.x = 0.0f;
        }
    } else {
        Show(claimBtn, false);
        if (SceneObject* upgrade = upgradeBtn.Get()) upgrade->localPosition.x = 0.0f;
    }
    // Over everything the map built after the bakery (lives, settings).
    if (SceneObject* backdrop = dialogue->Parent()) backdrop->SetAsLastSibling();
    PopUpMotion::Open(dialogue, PopUpMotion::Options{}.WithParent().Restart());
}

void CupCakesMaker::CloseClaimCupCakeDialogue() {
    SceneObject* dialogue = claimDialogue.Get();
    if (!dialogue || !dialogue->ActiveInHierarchy()) return;
    // The callback holds its own copy of the reference and not this component, which may be gone
    // when the motion ends. It shows the button again because ClaimCupCakes hides it.
    engine::Ref<SceneObject> close = closeBtn;
    PopUpMotion::Close(dialogue, PopUpMotion::Options{}.WithParent(), [close] {
        if (SceneObject* c = close.Get()) c->SetActive(true);
    });
}

void CupCakesMaker::ClaimCupCakes() {
    if (IsLocked() || !IsClaimAvailable()) return;
    // Must come before StartTimer, whose check stores no new start while the flag is set. It also
    // makes a second tap return at the top.
    IsClaimAvailable(false);
    StartTimer();  // its first check stores the new start moment
    GCC::ModifyDailyAgendaValue(TaskType::BakingMaster, 5);
    const int stock = GameBoosterController::numberOfAvialableCakes();
    const int after = rules::StockAfterClaim(stock, rules::BatchSize(GBM::CupcakeShopStorNo()));
    // The setter takes a change, not a total. With 22 in stock and a batch of 5, the stock is held
    // at 25, so 3 are added.
    GameBoosterController::numberOfAvialableCakes(after - stock);
    ShowCounts();
    Show(closeBtn, false);
    FlyCupCakes();
    StartRoutine(CloseAfterClaim());
    Show(alertSign, false);
    Show(claimBtn, false);
    ShowOven();
    if (auto* savor = GameProgressSavor::instance) savor->SaveDataLocalAndCloud();
}

void CupCakesMaker::FlyCupCakes() {
    SceneObject* picture = flightPicture.Get();
    SceneObject* start = startPosToAnimate.Get();
    SceneObject* end = endPosToAnimate.Get();
    if (!picture || !start || !end || !engine::Engine::HasCurrent()) return;
    engine::Engine& world = engine::Engine::Current();
    SceneObject* parent = parentOfAnimationObject.Get();
    const int count = engine::Random::Range(rules::kFlightPicturesMin, rules::kFlightPicturesMax + 1);
    const engine::Vec2 target = end->WorldPosition();
    for (int i = 0; i < count; ++i) {
        SceneObject* copy = world.Instantiate(picture, parent ? parent : start);
        copy->SetActive(true);
        copy->SetWorldPosition(start->WorldPosition() +
                               engine::Vec2{engine::Random::Range(-60.0f, 60.0f), engine::Random::Range(-40.0f, 40.0f)});
        engine::Ref<SceneObject> self(copy);
        // Copy i lands after 0.8 + 0.08 * i seconds, so the fourth arrives at 1.04. Later copies
        // have to land within kCloseAfterClaimSeconds to be seen before the dialogue closes.
        engine::Tweens::Move(copy, target, 0.8f)
            .SetDelay(0.08f * static_cast<float>(i))
            .SetEase(engine::Ease::InBack)
            .SetRealtime()
            .OnComplete([self] {
                // The copy may already have been destroyed along with its parent, so it is looked
                // up again through the reference.
                if (SceneObject* o = self.Get(); o && engine::Engine::HasCurrent()) engine::Engine::Current().Destroy(o);
            });
    }
}

engine::Routine CupCakesMaker::CloseAfterClaim() {
    co_await engine::WaitRealtime(kCloseAfterClaimSeconds);
    CloseClaimCupCakeDialogue();
}

// ---- the store upgrade ----

void CupCakesMaker::UpgradeCupCakeStoreAmount() {
    const int n = rules::BatchSize(GBM::CupcakeShopStorNo());
    if (GBM::HardCurrencyGems() >= rules::kUpgradeGems && n < rules::kLargestBatch) {
        MusicAndSoundsController::PlayIfAny(GCC::ButtonClickSound);
        // This setter takes the new size itself, while the gem setter on the next line takes a
        // change.
        GBM::CupcakeShopStorNo(n + rules::kBatchStep);
        GBM::HardCurrencyGems(-rules::kUpgradeGems);
        RefreshData();
        if (auto* savor = GameProgressSavor::instance) savor->SaveDataLocalAndCloud();
        GameEventController::InvokeUpdateGameEconomyUIState();
    }
    if (GBM::HardCurrencyGems() <= rules::kUpgradeGems) {
        CloseClaimCupCakeDialogue();
        StartRoutine(ShopAfterUpgrade());
    }
}

engine::Routine CupCakesMaker::ShopAfterUpgrade() {
    co_await engine::WaitRealtime(kShopAfterUpgradeSeconds);
    // Raised before the shop loads and taken back if it does not, so the request does not linger
    // for some later visit.
    GCC::ShowRecommendedOffers = true;
    if (!GCC::LoadShop(false)) {
        GCC::ShowRecommendedOffers = false;
        if (MapUserInterfaceHandler* m = map.Get()) m->ShowToast("The shop is coming soon");
    }
}
