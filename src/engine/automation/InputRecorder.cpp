/*
 * Records a run as a ReplayLog while it is played. The constructor hooks into the engine's input,
 * the device clock and the end of each frame, and the three callbacks append events to one shared
 * State, which stamps each with the current frame. They hold the State weakly, so a callback that
 * outlives the recorder finds nothing and does no harm to it. Finish returns the log and ends the
 * recording; the destructor calls it when nobody has.
 */
#include "engine/automation/InputRecorder.h"

#include <algorithm>
#include <filesystem>

#include "engine/automation/AutomationHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/InputAction.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

namespace engine {

struct InputRecorder::State {
    // Not owned: the engine must live until Finish has run, and that includes the call from the
    // destructor.
    Engine* world = nullptr;
    ReplayLog log;
    bool recording = true;
    // The device clock of the frame being read.
    bool sampled = false;
    uint64_t sampleFrame = 0;
    DateTime sample;
    DateTime recorded;
    // The level being played, and where the recording goes when one ends.
    std::string level;
    // Set when the first level starts and not cleared again, so a run that stays out of levels
    // writes no last-level file.
    bool playedALevel = false;
    std::string lastLevelPath;

    uint64_t Frame() const { return world->GetTime().frameCount; }

    void Add(ReplayEvent e) {
        if (!recording) return;
        e.frame = Frame();
        log.events.push_back(std::move(e));
    }

    ReplayLog Snapshot() const {
        // Works on a copy, so recording can go on afterwards. The end frame is the current one,
        // which keeps the quiet frames after the last event.
        ReplayLog copy = log;
        copy.endFrame = Frame();
        return copy;
    }

    void KeepLastLevel() {
        if (lastLevelPath.empty() || !playedALevel) return;
        std::string error;
        // A failed save is only logged; the game plays on.
        if (!Snapshot().Save(lastLevelPath, error)) Log::Write("InputRecorder: " + error);
    }
};

InputRecorder::InputRecorder(Engine& world, ReplayLog start) : state_(std::make_shared<State>()) {
    state_->world = &world;
    state_->log = std::move(start);
    // Only the start state is taken from the log passed in.
    state_->log.events.clear();
    std::weak_ptr<State> weak = state_;

    world.SetInputObserver([weak](const Engine::InputEvent& input) {
        auto s = weak.lock();
        if (!s) return;
        // Point and focus are copied for every kind of input; the wheel and the keys add their own
        // field below.
        ReplayEvent e;
        e.point = input.point;
        e.focus = input.focus;
        switch (input.kind) {
            case Engine::InputEvent::Kind::Down: e.kind = ReplayEvent::Kind::Down; break;
            case Engine::InputEvent::Kind::Move: e.kind = ReplayEvent::Kind::Move; break;
            case Engine::InputEvent::Kind::Up: e.kind = ReplayEvent::Kind::Up; break;
            case Engine::InputEvent::Kind::Leave: e.kind = ReplayEvent::Kind::Leave; break;
            case Engine::InputEvent::Kind::Wheel:
                e.kind = ReplayEvent::Kind::Wheel;
                e.notches = input.notches;
                break;
            case Engine::InputEvent::Kind::KeyDown:
                e.kind = ReplayEvent::Kind::Key;
                e.text = KeyName(input.key);
                break;
            case Engine::InputEvent::Kind::Focus: e.kind = ReplayEvent::Kind::Focus; break;
            case Engine::InputEvent::Kind::Quit: e.kind = ReplayEvent::Kind::Quit; break;
        }
        s->Add(std::move(e));
    });

    // One reading of the device clock per frame, in whole seconds, so that a
    // replay can give the game exactly what it read.
    Clock::SetSource([weak] {
        auto s = weak.lock();
        // When the system gives no time, the last sample is repeated, or a default DateTime before
        // the first one.
        const DateTime os = Clock::OsNow().value_or(s && s->sampled ? s->sample : DateTime());
        if (!s || !s->recording) return os;
        const uint64_t frame = s->Frame();
        // Only the first reading in a frame takes a sample, so later ones in that frame agree with
        // it. `sampled` covers frame 0, which would otherwise match the initial sampleFrame.
        if (!s->sampled || frame != s->sampleFrame) {
            // Drops the fraction: 12:00:05.7 becomes 12:00:05.
            const DateTime whole = os.AddTicks(-(os.Ticks() % DateTime::kTicksPerSecond));
            // What the game reads: the reading with the clock's moves
            // (`clock advance`, `--clock`) on it, so a replay, which makes no
            // moves, reads the same.
            const DateTime read = whole.AddTicks(Clock::AdvanceTicks());
            // An event is added only when the value changes, so sixty frames within one second add
            // one event, not sixty.
            if (!s->sampled || read != s->recorded) {
                ReplayEvent e;
                e.kind = ReplayEvent::Kind::Clock;
                e.text = read.ToRoundTrip();
                s->Add(std::move(e));
            }
            s->sampled = true;
            s->sampleFrame = frame;
            s->sample = whole;
            s->recorded = read;
        }
        // The clock's moves are in the recorded text but not in this value.
        return s->sample;
    });

    world.AddFrameEndCallback([weak] {
        auto s = weak.lock();
        if (!s || !s->recording || !AutomationHooks::currentLevel) return;
        const std::string level = AutomationHooks::currentLevel();
        if (level == s->level) return;
        // Must be worked out before `level` is overwritten. Going straight from one level to
        // another also counts as an end.
        const bool ended = !s->level.empty();
        s->level = level;
        // Saved before the next level's event is added, so the file stops at the level that ended.
        // It holds the whole run up to here, not that level alone.
        if (ended) s->KeepLastLevel();
        if (!level.empty()) {
            s->playedALevel = true;
            ReplayEvent e;
            e.kind = ReplayEvent::Kind::Level;
            e.text = level;
            s->Add(std::move(e));
        }
    });
}

InputRecorder::~InputRecorder() {
    if (state_->recording) Finish();
}

void InputRecorder::KeepLastLevelIn(std::string path) { state_->lastLevelPath = std::move(path); }

ReplayLog InputRecorder::Snapshot() const { return state_->Snapshot(); }

ReplayLog InputRecorder::Finish() {
    // A second call still returns the log, but skips the steps below.
    ReplayLog log = state_->Snapshot();
    if (state_->recording) {
        // Saves once more, so a run stopped in the middle of a level leaves that level in the file
        // too.
        state_->KeepLastLevel();
        state_->recording = false;
        // The frame-end callback stays registered, but returns at once now that `recording` is
        // false.
        state_->world->SetInputObserver(nullptr);
        Clock::Reset();
    }
    return log;
}

ReplayLog InputRecorder::StartState(uint64_t seed, const std::string& scene) {
    ReplayLog log;
    log.seed = seed;
    log.scene = scene;
    if (AutomationHooks::describeStart) log.start = AutomationHooks::describeStart();
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path(), error))
        log.dataFiles.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting gives equal folders equal lists.
    std::sort(log.dataFiles.begin(), log.dataFiles.end());
    return log;
}

}  // namespace engine
