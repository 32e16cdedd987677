#pragma once

#include <cstdint>
#include <string>

#include "energy/EnergyPopUpHost.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/MonotonicClock.h"

// Lives (energy): at most 5, one more every 10 minutes of the device clock,
// and unlimited energy for a granted time. The manager runs both clocks once
// a second of real time (so they count on while play is paused) and
// publishes two texts that every lives display copies each frame.
//
// Both clocks live in stored moments, so they survive restarts: the moment
// the next life is due (device preference "TimeToStartMakingEnergy", absent
// while no life is being made) and the moment unlimited energy ends
// (progress value "UnlimitedEnergyTimeStart"). While the app is closed
// nothing runs; the next start applies the overdue time once.
//
// Both clocks count in game time (engine::MonotonicClock): the device clock
// held at the latest reading it has given, one mark for each clock kept next
// to its stored moment (device preference "LivesClockLastSeen", progress value
// "UnlimitedEnergyClockLastSeen"). While the device clock reads behind its
// mark, game time goes on from the mark at the pace of the frame loop's real
// time, so a clock set back neither gives nor takes anything and a trip back
// and forth gives only the real time that passed (with the app closed, game
// time waits at the mark until the clock passes it). Stored moments are
// never moved. A
// due moment more than 10 minutes ahead is pulled in to 10 minutes. A stored
// moment that cannot be read counts as now.
//
// Hooks:
//  OnCreated       the first instance claims `instance` and survives scene
//                  changes; a later one destroys its own object.
//  OnFirstRun      starts the clock routine: it waits for the progress store
//                  to have read its files (the end of the first frame), runs
//                  both clocks once, then again every second of real time.
//  OnUpdate        once the routine runs, a life lost since the last second
//                  starts the 10-minute wait in the same frame.
//  OnFocusChanged  losing focus (and quitting) stores the latest clock
//                  reading for the next start.
//  OnDestroyed     gives up `instance`.
class GameLivesController : public engine::Component {
    ENGINE_COMPONENT(GameLivesController)
public:
    GameLivesController();

    static inline GameLivesController* instance = nullptr;

    static constexpr int maxLives = 5;
    static constexpr int minutesPerLife = 10;
    // Refilling every life from the out-of-lives popup.
    static constexpr int refillGemPrice = 50;

    // Device preference: the moment the next life is due.
    static inline const std::string TimeToStartMakingEnergyKey = "TimeToStartMakingEnergy";
    // Progress value: the moment unlimited energy ends.
    static inline const std::string UnlimitedEnergyTimeStartKey = "UnlimitedEnergyTimeStart";
    // Device preference: the latest device clock reading, so that a clock set
    // back while the app was closed is noticed too.
    static inline const std::string LivesClockLastSeenKey = "LivesClockLastSeen";
    // Progress value: the same for the unlimited-energy clock, written with
    // its end moment.
    static inline const std::string UnlimitedEnergyClockLastSeenKey = "UnlimitedEnergyClockLastSeen";

    // "Full"; the countdown to the next life ("09:59"); or, while unlimited
    // energy is active, its countdown ("01:19:59", or "59:59" under an hour).
    std::string timerOfEnergyFill = "Full";
    // The number of lives as decimal text.
    std::string totalEnergyAvailable = "5";

    void OnCreated() override;
    void OnFirstRun() override;
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroyed() override;

    // One step of the life clock: publishes the lives, starts a 10-minute
    // wait when lives are below 5 and none runs, refills when it is due, and
    // publishes the countdown (or "Full").
    void StartMakingEnergy();
    // The refill when a life is due: `min` and `sec` are the remaining time
    // (zero or negative) in whole minutes and its seconds part. Deletes the
    // due moment and adds, each on its own, 5 at 40 or more minutes overdue,
    // 4 at 30, 3 at 20, 2 at 10 and 1 at 0, capped at 5 lives.
    void ResetEnergyMaker(int min, int sec);
    // Grants (or, while active, extends) unlimited energy by hrs:min; with
    // (0, 0) it only refreshes the state and the countdown. Unlimited energy
    // stays on while at least one whole second remains.
    void StartUnlimitedTimer(int hrs, int min);
    // The map screen's out-of-lives popup, wired by the map's scene builder;
    // empty while no map is loaded.
    engine::Ref<EnergyPopUpHost> energyPopUpHost;

    // Closes the out-of-lives popup wherever it is open: the map's energy
    // popup (through energyPopUpHost) and the level's lives popup.
    static void CloseEnergyDialogue();

    // Both clocks at once, as every second; lives changed elsewhere show at
    // once instead of up to a second later.
    void RefreshClocks();

    // Whether a level may start: a life left, or unlimited energy on.
    static bool CanPlayLevel();

    // The countdown texts: "mm:ss", and "hh:mm:ss" from one hour on (hours
    // are not wrapped at a day). Negative times read as zero.
    static std::string LifeCountdownText(int64_t remainingTicks);
    static std::string UnlimitedCountdownText(int64_t remainingTicks);

private:
    engine::Routine ClockRoutine();
    // A stored moment, or now (with one log line) when it cannot be read.
    static engine::DateTime ReadMoment(const std::string& text, const engine::DateTime& now, const char* what);
    void PublishLives();

    bool running_ = false;
    // Game time of the life clock and of the unlimited-energy clock.
    engine::MonotonicClock lifeClock_;
    engine::MonotonicClock unlimitedClock_;
};
