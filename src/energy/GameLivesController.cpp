#include "energy/GameLivesController.h"

#include <cstdio>
#include <string>

#include "economy/GameBusinessModel.h"
#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "level/GamingInterfaceController.h"

using engine::DateTime;
using engine::DevicePreferences;
using GBM = GameBusinessModel;

namespace {

constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kLifeWait = GameLivesController::minutesPerLife * DateTime::kTicksPerMinute;
// The frame loop's real time, which goes on while the device clock is set back.
std::optional<double> RealTime() {
    if (!engine::Engine::HasCurrent()) return std::nullopt;
    return engine::Engine::Current().GetTime().unscaledTime;
}

std::string TwoDigits(int64_t value) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(value));
    return buf;
}

// The level screen and the map screen own their out-of-lives popups; each
// closes its own when it has the operation.
template <class Screen>
void DismissLivesPopUpOf(Screen* screen) {
    if constexpr (requires(Screen& s) { s.DismissLivesPopUp(); }) {
        if (screen) screen->DismissLivesPopUp();
    }
}

}  // namespace

// ---- component ----

GameLivesController::GameLivesController()
    : lifeClock_(
          "GameLivesController (lives)",
          []() -> std::optional<std::string> {
              if (!DevicePreferences::HasKey(LivesClockLastSeenKey)) return std::nullopt;
              return DevicePreferences::GetString(LivesClockLastSeenKey, "");
          },
          [](const std::string& text) { DevicePreferences::SetString(LivesClockLastSeenKey, text); },
          RealTime),
      unlimitedClock_(
          "GameLivesController (unlimited energy)",
          []() -> std::optional<std::string> {
              std::string text = GBM::Get_String_PreferenceValue(UnlimitedEnergyClockLastSeenKey, "");
              if (text.empty()) return std::nullopt;
              return text;
          },
          [](const std::string& text) { GBM::Set_String_PreferenceValue(UnlimitedEnergyClockLastSeenKey, text); },
          RealTime) {}

void GameLivesController::OnCreated() { engine::ClaimPersistentSingleton(instance, this); }

void GameLivesController::OnDestroyed() { engine::ReleaseSingleton(instance, this); }

void GameLivesController::OnFirstRun() {
    if (instance != this) return;
    StartRoutine(ClockRoutine());
}

engine::Routine GameLivesController::ClockRoutine() {
    // The progress store reads its files at the end of its first frame; lives
    // read before that are defaults, and a default "5" would end a running
    // wait for the next life.
    co_await engine::EndOfFrame();
    co_await engine::NextFrame();
    running_ = true;
    RefreshClocks();
    for (;;) {
        co_await engine::WaitRealtime(1.0f);
        RefreshClocks();
    }
}

void GameLivesController::OnUpdate() {
    if (!running_) return;
    // A level lost since the last second: the wait starts now, so the
    // countdown reads 09:59 one second after the loss.
    if (GBM::Lives() < maxLives && !DevicePreferences::HasKey(TimeToStartMakingEnergyKey)) RefreshClocks();
}

void GameLivesController::OnFocusChanged(bool hasFocus) {
    if (hasFocus) return;
    lifeClock_.Persist();
    if (GBM::InfiniteEnergyActivated()) unlimitedClock_.Persist();
}

void GameLivesController::RefreshClocks() {
    StartMakingEnergy();
    if (GBM::InfiniteEnergyActivated()) StartUnlimitedTimer(0, 0);
}

// ---- the life clock ----

void GameLivesController::PublishLives() { totalEnergyAvailable = std::to_string(GBM::Lives()); }

void GameLivesController::StartMakingEnergy() {
    // At most twice: a refill may leave lives below 5, and then the next wait
    // starts at once.
    for (int pass = 0; pass < 2; ++pass) {
        const DateTime now = lifeClock_.Now();
        PublishLives();
        if (GBM::Lives() >= maxLives && !GBM::InfiniteEnergyActivated()) {
            timerOfEnergyFill = "Full";
            // A due moment left from before lives were filled up (by gems, an
            // ad or a grant) would otherwise pay out the moment a life is lost.
            if (DevicePreferences::HasKey(TimeToStartMakingEnergyKey))
                DevicePreferences::DeleteKey(TimeToStartMakingEnergyKey);
            return;
        }
        if (!DevicePreferences::HasKey(TimeToStartMakingEnergyKey)) {
            DevicePreferences::SetString(TimeToStartMakingEnergyKey, now.AddTicks(kLifeWait).ToRoundTrip());
            lifeClock_.Persist();
        }
        DateTime due = ReadMoment(DevicePreferences::GetString(TimeToStartMakingEnergyKey), now,
                                  "moment the next life is due");
        int64_t remaining = due.Ticks() - now.Ticks();
        if (remaining > kLifeWait) {
            engine::Log::Write("GameLivesController: the next life was due more than 10 minutes ahead; the wait starts "
                               "again from now");
            due = now.AddTicks(kLifeWait);
            DevicePreferences::SetString(TimeToStartMakingEnergyKey, due.ToRoundTrip());
            lifeClock_.Persist();
            remaining = kLifeWait;
        }
        if (remaining < kSecond) {
            const int64_t seconds = remaining / kSecond;  // zero or negative, toward zero
            ResetEnergyMaker(static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
            continue;
        }
        timerOfEnergyFill = LifeCountdownText(remaining);
        return;
    }
}

void GameLivesController::ResetEnergyMaker(int min, int sec) {
    DevicePreferences::DeleteKey(TimeToStartMakingEnergyKey);
    int64_t lives = GBM::Lives();
    if (sec <= 0) {
        // Cumulative on purpose: 10 to 19 minutes overdue gives 3, 20 or more fills up.
        if (min <= -40) lives += 5;
        if (min <= -30) lives += 4;
        if (min <= -20) lives += 3;
        if (min <= -10) lives += 2;
        if (min <= 0) lives += 1;
    }
    if (lives > maxLives) lives = maxLives;
    GBM::Lives(static_cast<int>(lives));
    PublishLives();
}

// ---- unlimited energy ----

void GameLivesController::StartUnlimitedTimer(int hrs, int min) {
    const DateTime now = unlimitedClock_.Now();
    const int64_t grant = static_cast<int64_t>(hrs) * DateTime::kTicksPerHour +
                          static_cast<int64_t>(min) * DateTime::kTicksPerMinute;
    DateTime end;
    if (GBM::InfiniteEnergyActivated()) {
        end = ReadMoment(GBM::Get_String_PreferenceValue(UnlimitedEnergyTimeStartKey, now.ToRoundTrip()), now,
                         "end of unlimited energy");
        if (hrs > 0 || min > 0) {
            end = end.AddTicks(grant);
            GBM::Set_String_PreferenceValue(UnlimitedEnergyTimeStartKey, end.ToRoundTrip());
            unlimitedClock_.Persist();
        }
    } else {
        end = now.AddTicks(grant);
        GBM::Set_String_PreferenceValue(UnlimitedEnergyTimeStartKey, end.ToRoundTrip());
        unlimitedClock_.Persist();
    }
    const int64_t remaining = end.Ticks() - now.Ticks();
    const bool active = remaining >= kSecond;
    GBM::InfiniteEnergyActivated(active);
    if (active) {
        timerOfEnergyFill = UnlimitedCountdownText(remaining);
    } else {
        // Unlimited energy just ended: show the lives again rather than "00:00".
        StartMakingEnergy();
    }
}

// ---- texts ----

std::string GameLivesController::LifeCountdownText(int64_t remainingTicks) {
    const int64_t seconds = remainingTicks > 0 ? remainingTicks / kSecond : 0;
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string GameLivesController::UnlimitedCountdownText(int64_t remainingTicks) {
    const int64_t seconds = remainingTicks > 0 ? remainingTicks / kSecond : 0;
    if (seconds >= 3600)
        return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// ---- closing the popups ----

void GameLivesController::CloseEnergyDialogue() {
    if (instance) {
        if (EnergyPopUpHost* map = instance->energyPopUpHost.Get()) map->DismissEnergyPopUp();
    }
    DismissLivesPopUpOf(GamingInterfaceController::instance);
}

bool GameLivesController::CanPlayLevel() { return GBM::Lives() > 0 || GBM::InfiniteEnergyActivated(); }

// ---- the device clock ----

DateTime GameLivesController::ReadMoment(const std::string& text, const DateTime& now, const char* what) {
    DateTime moment;
    if (DateTime::TryParseRoundTrip(text, moment)) return moment;
    engine::Log::Write(std::string("GameLivesController: the stored ") + what + " \"" + text +
                       "\" is not a date-time; it counts as now");
    return now;
}
