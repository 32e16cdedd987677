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
// The clock reading reaches the device preferences at most this often (and
// whenever a stored moment moves or the app loses focus), so the lives clock
// does not write a file every second.
constexpr int64_t kPersistEvery = 60 * kSecond;

// The instant of a local time, so that a change of time zone is not taken for
// a clock set back.
int64_t UtcTicks(const DateTime& local) {
    return local.Ticks() - static_cast<int64_t>(local.UtcOffsetMinutes()) * DateTime::kTicksPerMinute;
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
    if (!hasFocus && lastSeenUtcTicks_ != kNotSeen) PersistClockReading();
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
        const DateTime now = ClockNow();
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
            RememberClockReading(now, true);
        }
        DateTime due = ReadMoment(DevicePreferences::GetString(TimeToStartMakingEnergyKey), now,
                                  "moment the next life is due");
        int64_t remaining = due.Ticks() - now.Ticks();
        if (remaining > kLifeWait) {
            engine::Log::Write("GameLivesController: the next life was due more than 10 minutes ahead; the wait starts "
                               "again from now");
            due = now.AddTicks(kLifeWait);
            DevicePreferences::SetString(TimeToStartMakingEnergyKey, due.ToRoundTrip());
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
    const DateTime now = ClockNow();
    const int64_t grant = static_cast<int64_t>(hrs) * DateTime::kTicksPerHour +
                          static_cast<int64_t>(min) * DateTime::kTicksPerMinute;
    DateTime end;
    if (GBM::InfiniteEnergyActivated()) {
        end = ReadMoment(GBM::Get_String_PreferenceValue(UnlimitedEnergyTimeStartKey, now.ToRoundTrip()), now,
                         "end of unlimited energy");
        if (hrs > 0 || min > 0) {
            end = end.AddTicks(grant);
            GBM::Set_String_PreferenceValue(UnlimitedEnergyTimeStartKey, end.ToRoundTrip());
            RememberClockReading(now, true);
        }
    } else {
        end = now.AddTicks(grant);
        GBM::Set_String_PreferenceValue(UnlimitedEnergyTimeStartKey, end.ToRoundTrip());
        RememberClockReading(now, true);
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

DateTime GameLivesController::ClockNow() {
    const DateTime now = engine::Clock::Now();
    const int64_t nowUtc = UtcTicks(now);
    if (lastSeenUtcTicks_ == kNotSeen) {
        // First reading of this run: the last one of the previous run, if any.
        if (DevicePreferences::HasKey(LivesClockLastSeenKey)) {
            const std::string text = DevicePreferences::GetString(LivesClockLastSeenKey);
            DateTime stored;
            if (DateTime::TryParseRoundTrip(text, stored))
                lastSeenUtcTicks_ = persistedUtcTicks_ = UtcTicks(stored);
            else
                engine::Log::Write("GameLivesController: the stored latest clock reading \"" + text +
                                   "\" is not a date-time; it is replaced by now");
        }
    }
    if (lastSeenUtcTicks_ == kNotSeen || nowUtc >= lastSeenUtcTicks_) {
        RememberClockReading(now, false);
        return now;
    }

    // The clock went back: move both stored moments back by as much, so the
    // time left on each stays what it was.
    const int64_t back = lastSeenUtcTicks_ - nowUtc;
    DateTime moment;
    if (DevicePreferences::HasKey(TimeToStartMakingEnergyKey) &&
        DateTime::TryParseRoundTrip(DevicePreferences::GetString(TimeToStartMakingEnergyKey), moment))
        DevicePreferences::SetString(TimeToStartMakingEnergyKey, moment.AddTicks(-back).ToRoundTrip());
    if (GBM::InfiniteEnergyActivated() &&
        DateTime::TryParseRoundTrip(GBM::Get_String_PreferenceValue(UnlimitedEnergyTimeStartKey, ""), moment))
        GBM::Set_String_PreferenceValue(UnlimitedEnergyTimeStartKey, moment.AddTicks(-back).ToRoundTrip());
    engine::Log::Write("GameLivesController: the device clock went back by " + std::to_string(back / kSecond) +
                       " s; the lives clocks keep the time they had left");
    RememberClockReading(now, true);
    return now;
}

void GameLivesController::RememberClockReading(const DateTime& now, bool persistNow) {
    lastSeenUtcTicks_ = UtcTicks(now);
    if (persistNow || persistedUtcTicks_ == kNotSeen || lastSeenUtcTicks_ - persistedUtcTicks_ >= kPersistEvery)
        PersistClockReading();
}

void GameLivesController::PersistClockReading() {
    const DateTime local = DateTime::LocalFromUtcTicks(lastSeenUtcTicks_);
    DevicePreferences::SetString(LivesClockLastSeenKey, local.ToRoundTrip());
    persistedUtcTicks_ = lastSeenUtcTicks_;
}
