/*
 * Plays many levels in a row in one engine, tapped by the autoplay bot, so that the purse and the
 * progress carry over from level to level. Both runs open the main menu, then repeat the same
 * round: wait for a life, choose a level, and let PlayThrough play it and return to the map.
 * RunSoak picks levels of one table directly, while RunFirstMapSoak goes through the level list,
 * its gift boxes and the table unlocking until the next map opens. The helpers share the
 * SoakReport, and a failure set there ends the run.
 */
#include "automation/Soak.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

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
#include "progression/LevelSelection.h"
#include "progression/TableUnlock.h"

namespace {

using GCC = GameConstentController;
constexpr float kFrame = 1.0f / 60.0f;
const std::string kTable = "BreakFastRes";

// Moves the world and, when it is in use, the silent audio by the same step, so sounds keep pace
// with game time rather than wall time.
void Frame(engine::Engine& world) {
    world.Step(kFrame);
    if (engine::SilentAudio* silent = engine::Audio::Silent()) silent->Advance(kFrame);
}

// Runs frames until `done` holds or `seconds` of real time passed.
template <class Done>
bool RunUntil(engine::Engine& world, float seconds, Done done) {
    // The limit is a number of fixed steps, however fast the machine runs them: 2 seconds make
    // about 120 frames.
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame(world);
    }
    return done();
}

bool OnlyScene(engine::Engine& world, const std::string& name) {
    return world.LoadedScenes().size() == 1 && world.IsSceneLoaded(name);
}

// Taps a popup button once it is shown (popups open over half a second).
bool TapWhenShown(engine::Engine& world, const std::string& path) {
    // The tap is part of the condition: it is tried only on an active, nearly full-size button,
    // and one that TapObject refuses is tried again after the next frame. The first accepted tap
    // ends the wait, so the button is not pressed twice.
    return RunUntil(world, 5.0f, [&] {
        engine::SceneObject* button = world.Find(path);
        return button && button->ActiveInHierarchy() && button->localScale.x > 0.95f && world.TapObject(button);
    });
}

// The extremes are updated before the bounds are checked, so the summary also shows a value that
// broke one.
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
        << minGems << ", lives " << minLives << ".." << maxLives << "; ";
    if (keys > 0 || nextMapOpened)
        out << keys << " keys, " << giftsClaimed << " gifts claimed, next map " << (nextMapOpened ? "opened" : "not opened")
            << "; ";
    out
        << (failure.empty() ? "every check held" : "FAILED: " + failure);
    return out.str();
}

namespace {

// Replaces the default rate on every fourth level of a run: i = 3, 7, 11 and so on.
const AutoplayBot::TapRate kSlow{1.5f, 3.0f, 0.05f};

bool Opening(engine::Engine& world, SoakReport& report) {
    if (!world.LoadSceneNow(GCC::loadingSceneName) ||
        !RunUntil(world, 20.0f, [&] { return OnlyScene(world, "MainMenu"); })) {
        report.failure = "the main menu did not open";
        return false;
    }
    return true;
}

// Waiting for a life, as a player would: the lives clock moves on.
bool WaitForLife(engine::Engine& world, SoakReport& report) {
    for (int wait = 0; wait < 12 && !GameLivesController::CanPlayLevel(); ++wait) {
        // The extra second carries the clock past a full life's wait instead of stopping exactly
        // on it: 10 minutes per life would move it 601 seconds.
        engine::Clock::Advance(GameLivesController::minutesPerLife * 60.0 + 1.0);
        // The condition never holds, so two full seconds of frames run on the moved clock before
        // CanPlayLevel is asked again.
        RunUntil(world, 2.0f, [] { return false; });
        ++report.lifeWaits;
    }
    if (!GameLivesController::CanPlayLevel()) report.failure = "no life came back after waiting";
    return report.failure.empty();
}

// Once the level scene `scene` has been asked for: the bot plays it, the end
// panel is closed by taps, the map comes back and the purse is checked.
bool PlayThrough(engine::Engine& world, const std::string& scene, const SubLevels& level, bool slowPlayer,
                 SoakReport& report, std::string& line, AutoplayBot::PlayStyle style = AutoplayBot::PlayStyle{}) {
    if (!RunUntil(world, 30.0f, [&] { return OnlyScene(world, scene); })) {
        report.failure = "the level scene " + scene + " did not open";
        return false;
    }
    AutoplayBot bot(slowPlayer ? kSlow : AutoplayBot::TapRate{}, style);
    // A timed level gets its own time plus a minute, any other 900 seconds, and the wait below
    // adds 10: a levelTime of 90 allows 160 seconds in all.
    const float limit = level.IsTimed() ? level.levelTime + 60.0f : 900.0f;
    LevelOutcome outcome;
    // The bot ticks before each frame and the outcome is read right after. It is captured by
    // reference, so the code below judges the last reading.
    RunUntil(world, limit + 10.0f, [&] {
        bot.Tick();
        outcome = LevelOutcome::Read();
        return outcome.Decided();
    });
    line = outcome.Line();
    if (!outcome.Decided()) {
        report.failure = "level " + line + " did not end";
        return false;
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
        // Without an open offer there is nothing to decline, and the lose panel alone decides the
        // result. A failed decline skips the lose panel.
        tapped = true;
        if (offer && offer->ActiveInHierarchy()) tapped = TapWhenShown(world, "Canvas/OfferPopUp/Button");
        tapped = tapped && TapWhenShown(world, "Canvas/LosePopUp/Button");
    }
    if (!tapped) {
        report.failure = "the end panel of " + line + " could not be closed";
        return false;
    }
    // An accepted tap does not mean the map is there yet; the next level may be asked for only
    // once the map is the sole scene.
    if (!RunUntil(world, 30.0f, [&] { return OnlyScene(world, GCC::mapOneName); })) {
        report.failure = "the map did not come back after " + line;
        return false;
    }
    CheckPurse(report);
    return report.failure.empty();
}

// The starting value still in minCoins means CheckPurse never ran, so coins and gems are set to 0
// instead of showing that placeholder.
void FinishReport(SoakReport& report) {
    if (report.minCoins == (1 << 30)) report.minCoins = report.minGems = 0;
}

}  // namespace

SoakReport RunSoak(engine::Engine& world, int levels, std::ostream* progress, AutoplayBot::PlayStyle style) {
    SoakReport report;
    report.minCoins = report.minGems = 1 << 30;
    if (!Opening(world, report)) return report;
    for (int i = 0; i < levels && report.failure.empty(); ++i) {
        if (!WaitForLife(world, report)) break;
        GCC::liveMapName = GCC::mapOneName;
        GCC::liveRestaurantName = LevelLibrary::TableNoOfScene(kTable);
        // Progress past level 15 stays on 15. The sub-level below goes round 1, 2, 3, 1 with i,
        // whether or not the last play was won.
        const int levelNo = std::clamp(GameBusinessModel::LevelNumberTable(), 1, 15);
        const SubLevels* level = LevelLibrary::Instance().Find(kTable, levelNo, i % 3 + 1);
        if (level == nullptr) {
            report.failure = "no level " + std::to_string(levelNo);
            break;
        }
        report.highestLevel = std::max(report.highestLevel, levelNo);
        // Set before the scene is asked for, because LoadScene is given only the table's name and
        // not the level.
        GCC::CurrentLevel = level;
        GCC::LoadScene(kTable, false);
        std::string line;
        if (!PlayThrough(world, kTable, *level, i % 4 == 3, report, line, style)) break;
        if (progress) *progress << (i + 1) << ": " << line << "\n";
    }
    FinishReport(report);
    return report;
}

namespace {

// The order matters: index 0 is table number 1, and the same index picks from tables and
// levelCounts.
const std::vector<std::string> kFirstMapTables = {"BreakFastRes", "BurgerShopRes", "DonutShopRes", "SeaFoodRes"};

// The level list of table `tableNo` as the map opens it, its gift box
// claimed when it is due; the list's offer becomes the level to play.
LevelListView OpenList(LevelSelection& list, const RestLevels& levels, int tableNo, SoakReport& report) {
    LevelListView view;
    // The list is read again after a paid claim, as another gift may be due. The bound keeps a
    // gift that stays due from looping forever.
    for (int claim = 0; claim < 4; ++claim) {
        view = list.VisualizeTableLevelsData(levels, tableNo);
        if (!view.gift.claimButtonShown && !view.gift.claimNow) break;
        if (list.ClaimLevelSelectionGiftBoxReward(levels).result != LevelSelection::GiftClaim::Result::paid) break;
        ++report.giftsClaimed;
    }
    return view;
}

}  // namespace

SoakReport RunFirstMapSoak(engine::Engine& world, int maxLevels, std::ostream* progress) {
    SoakReport report;
    report.minCoins = report.minGems = 1 << 30;
    if (!Opening(world, report)) return report;
    GCC::liveMapName = GCC::mapOneName;
    std::vector<const RestLevels*> tables;
    std::vector<int32_t> levelCounts;
    for (const std::string& scene : kFirstMapTables) {
        const RestLevels* levels = LevelLibrary::Instance().Levels(scene);
        if (levels == nullptr || levels->levels.empty()) {
            report.failure = "the levels of " + scene + " could not be read";
            return report;
        }
        tables.push_back(levels);
        levelCounts.push_back(static_cast<int32_t>(levels->levels.size()));
    }
    const TableUnlock unlock(TableUnlock::FirstMapRequiredKeys(), levelCounts);
    const int mapKeys = TableUnlock::FirstMapRequiredKeys().back();
    LevelSelection list;
    for (int i = 0; i < maxLevels && report.failure.empty(); ++i) {
        GCC::liveMapName = GCC::mapOneName;
        const int table = unlock.FurthestOpenTable(GameBusinessModel::TotalKeys());
        // A table just opened first pays the previous table's last gift, and
        // the map's last key the last table's.
        const TableUnlock::Press press = unlock.DisplayLevelInfoFromMapButtonUI(table);
        if (press.action == TableUnlock::Press::Action::claimPreviousGift ||
            press.action == TableUnlock::Press::Action::claimLastTableGift) {
            // The index counts from 0, the table number from 1. The returned view is dropped,
            // since only the claim matters here; the list is opened again below for the table to
            // play.
            OpenList(list, *tables[static_cast<size_t>(press.tableIndex)], press.tableIndex + 1, report);
        }
        // Tested after the claim above, so the last table's gift can still be collected once the
        // map's last key is won.
        if (GameBusinessModel::TotalKeys() >= mapKeys) break;
        if (!WaitForLife(world, report)) break;
        const int tableNo = table + 1;
        const std::string& scene = kFirstMapTables[static_cast<size_t>(table)];
        const LevelListView view = OpenList(list, *tables[static_cast<size_t>(table)], tableNo, report);
        // The offered level needs more keys of this table: the player taps
        // the level whose key is still to win instead.
        if (list.highlightedLevel && GameBusinessModel::TableKey() < list.highlightedLevel->reqKey &&
            view.keyLevel >= 0 && static_cast<size_t>(view.keyLevel) < view.buttons.size()) {
            // Level and sub-level change together, so the list does not pair one level with
            // another's sub-level. With 4 keys held, 5 required and keyLevel 2, the third level is
            // taken; a negative keyLevel leaves the offer as it is.
            list.highlightedLevel = &tables[static_cast<size_t>(table)]->levels[static_cast<size_t>(view.keyLevel)];
            list.highlightedSubLevel = view.buttons[static_cast<size_t>(view.keyLevel)].currentSubLevelActive;
        }
        const SubLevels* level = list.highlightedSubLevel;
        if (level == nullptr) {
            report.failure = "the level list of " + scene + " offered no level";
            break;
        }
        const LevelSelection::PlayCheck play = list.StartGamePlayLevels(scene);
        if (play.result != LevelSelection::PlayCheck::Result::play) {
            report.failure = "the level list of " + scene + " did not play its level (keys " + play.keysHeld +
                             play.keysNeeded + ")";
            break;
        }
        report.highestLevel = std::max(report.highestLevel, GameBusinessModel::TotalLevelNumber());
        std::string line;
        if (!PlayThrough(world, scene, *level, i % 4 == 3, report, line)) break;
        report.keys = GameBusinessModel::TotalKeys();
        if (progress) *progress << (i + 1) << ": " << scene << " " << line << ", keys " << report.keys << "\n";
    }
    // Read again because the loop can end before any level is played, for instance when the map's
    // keys are already held at the start.
    report.keys = GameBusinessModel::TotalKeys();
    if (report.failure.empty() && report.keys < mapKeys)
        report.failure = "only " + std::to_string(report.keys) + " keys after " + std::to_string(report.played) +
                         " levels";
    // The whole map is done: its next-map button leads to the next town.
    if (report.failure.empty() &&
        (!TapWhenShown(world, "Canvas/NextMapButton") ||
         !RunUntil(world, 30.0f, [&] { return OnlyScene(world, GCC::secondMapName); }))) {
        report.failure = "the next-map button did not open " + GCC::secondMapName;
    }
    // Both checks above set failure when they miss, so an empty failure here means the second map
    // is open.
    report.nextMapOpened = report.failure.empty();
    FinishReport(report);
    return report;
}
