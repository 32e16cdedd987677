/*
 * Drives the game through its scenes in fixed frames and gathers the results in one SoakReport.
 * RunSoak opens the main menu, then for each level waits for a life, picks and loads the level,
 * lets a bot play it, taps the end panel away and checks the purse once the map is back. Waits go
 * through RunUntil, so a stuck scene or popup ends as a failure text and not as an endless loop.
 * The first failure stops the session.
 */
#include "automation/Soak.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>

#include "automation/AutoplayBot.h"
#include "automation/LevelOutcome.h"
#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "energy/GameLivesController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SilentAudio.h"
#include "level/LevelLibrary.h"
#include "model/SubLevels.h"

namespace {

using GCC = GameConstentController;
constexpr float kFrame = 1.0f / 60.0f;
const std::string kTable = "BreakFastRes";

void Frame(engine::Engine& world) {
    world.Step(kFrame);
    // Silent audio, when in use, advances by the same step as the world, so sound time and game
    // time stay together.
    if (engine::SilentAudio* silent = engine::Audio::Silent()) silent->Advance(kFrame);
}

// Runs frames until `done` holds or `seconds` of real time passed.
template <class Done>
bool RunUntil(engine::Engine& world, float seconds, Done done) {
    // Time is counted in frames of 1/60 s, so 2 s is about 120 steps however fast the machine
    // runs. `done` is asked before each frame and once more after the last, so a condition met by
    // the final frame still counts.
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame(world);
    }
    return done();
}

bool OnlyScene(engine::Engine& world, const std::string& name) {
    // A scene change counts as finished only when the new scene is the sole one loaded.
    return world.LoadedScenes().size() == 1 && world.IsSceneLoaded(name);
}

// Taps a popup button once it is shown (popups open over half a second).
bool TapWhenShown(engine::Engine& world, const std::string& path) {
    // The tap is part of the condition: a missing, hidden, still growing or refused button is
    // tried again on the next frame, and the first accepted tap ends the wait.
    return RunUntil(world, 5.0f, [&] {
        engine::SceneObject* button = world.Find(path);
        return button && button->ActiveInHierarchy() && button->localScale.x > 0.95f && world.TapObject(button);
    });
}

void CheckPurse(SoakReport& report) {
    const int coins = GameBusinessModel::SoftCurrencyCoins();
    const int gems = GameBusinessModel::HardCurrencyGems();
    const int lives = GameBusinessModel::Lives();
    report.minCoins = std::min(report.minCoins, coins);
    report.minGems = std::min(report.minGems, gems);
    report.minLives = std::min(report.minLives, lives);
    report.maxLives = std::max(report.maxLives, lives);
    std::ostringstream problem;
    if (coins < 0) problem << "coins went below 0 (" << coins << ")";
    if (gems < 0) problem << "gems went below 0 (" << gems << ")";
    if (lives < 0 || lives > GameLivesController::maxLives) problem << "lives left 0..5 (" << lives << ")";
    // An earlier failure is kept, so the report names the first thing that went wrong.
    if (report.failure.empty() && !problem.str().empty()) report.failure = problem.str();
}

}  // namespace

std::string SoakReport::Summary() const {
    std::ostringstream out;
    out << "soak: " << played << " levels played, " << won << " won, " << lost << " lost, " << lifeWaits
        << " waits for a life, highest level " << highestLevel << "; coins min " << minCoins << ", gems min "
        << minGems << ", lives " << minLives << ".." << maxLives << "; "
        << (failure.empty() ? "every check held" : "FAILED: " + failure);
    return out.str();
}

SoakReport RunSoak(engine::Engine& world, int levels, std::ostream* progress) {
    SoakReport report;
    // Starts high so that the first CheckPurse replaces it; the lives fields start at 5 and 0 for
    // the same reason.
    report.minCoins = report.minGems = 1 << 30;
    if (!world.LoadSceneNow(GCC::loadingSceneName) ||
        !RunUntil(world, 20.0f, [&] { return OnlyScene(world, "MainMenu"); })) {
        report.failure = "the main menu did not open";
        return report;
    }
    const AutoplayBot::TapRate slow{1.5f, 3.0f, 0.05f};
    for (int i = 0; i < levels && report.failure.empty(); ++i) {
        // Waiting for a life, as a player would: the lives clock moves on.
        for (int wait = 0; wait < 12 && !GameLivesController::CanPlayLevel(); ++wait) {
            // One life's time plus a second moves the clock just past the moment a life is due;
            // the frames that follow let the game react to it.
            engine::Clock::Advance(GameLivesController::minutesPerLife * 60.0 + 1.0);
            RunUntil(world, 2.0f, [] { return false; });
            ++report.lifeWaits;
        }
        if (!GameLivesController::CanPlayLevel()) {
            report.failure = "no life came back after waiting";
            break;
        }
        GCC::liveMapName = GCC::mapOneName;
        GCC::liveRestaurantName = LevelLibrary::TableNoOfScene(kTable);
        // The level is held to 1..15, and the sub-level cycles 1, 2, 3 with i: i = 4 plays
        // sub-level 2.
        const int levelNo = std::clamp(GameBusinessModel::LevelNumberTable(), 1, 15);
        const SubLevels* level = LevelLibrary::Instance().Find(kTable, levelNo, i % 3 + 1);
        if (level == nullptr) {
            report.failure = "no level " + std::to_string(levelNo);
            break;
        }
        report.highestLevel = std::max(report.highestLevel, levelNo);
        GCC::CurrentLevel = level;
        GCC::LoadScene(kTable, false);
        if (!RunUntil(world, 30.0f, [&] { return OnlyScene(world, kTable); })) {
            report.failure = "the level scene did not open";
            break;
        }

        // The slow bot gets i = 3, 7, 11 and so on.
        AutoplayBot bot = i % 4 == 3 ? AutoplayBot(slow) : AutoplayBot();
        // A timed level of 90 s gets 150 s here plus 10 s in the wait below; an untimed one gets
        // 910 s.
        const float limit = level->IsTimed() ? level->levelTime + 60.0f : 900.0f;
        LevelOutcome outcome;
        // The bot acts and the outcome is read inside the condition, before each frame. `outcome`
        // keeps the last reading for the code after the wait.
        RunUntil(world, limit + 10.0f, [&] {
            bot.Tick();
            outcome = LevelOutcome::Read();
            return outcome.Decided();
        });
        if (!outcome.Decided()) {
            report.failure = "level " + outcome.Line() + " did not end";
            break;
        }
        ++report.played;
        bool tapped;
        if (outcome.state == LevelOutcome::State::Won) {
            ++report.won;
            tapped = TapWhenShown(world, "Canvas/WinPopUp/Button");
        } else {
            ++report.lost;
            // An offer is declined first; then the lose panel leads to the map.
            engine::SceneObject* offer = world.Find("Canvas/OfferPopUp");
            // Stays true when no offer is open, so the lose panel is tapped directly; a failed
            // offer tap skips the lose panel.
            tapped = true;
            if (offer && offer->ActiveInHierarchy()) tapped = TapWhenShown(world, "Canvas/OfferPopUp/Button");
            tapped = tapped && TapWhenShown(world, "Canvas/LosePopUp/Button");
        }
        if (!tapped) {
            report.failure = "the end panel of " + outcome.Line() + " could not be closed";
            break;
        }
        if (!RunUntil(world, 30.0f, [&] { return OnlyScene(world, GCC::mapOneName); })) {
            report.failure = "the map did not come back after " + outcome.Line();
            break;
        }
        CheckPurse(report);
        if (progress) *progress << (i + 1) << ": " << outcome.Line() << "\n";
    }
    // No purse was ever checked, so the starting value must not show up as a minimum.
    if (report.minCoins == (1 << 30)) report.minCoins = report.minGems = 0;
    return report;
}
