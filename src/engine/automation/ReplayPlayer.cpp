/*
 * Feeds a recorded run back into a live engine. InstallClock and Run share nothing but the log and
 * the engine's frame count: the first replaces the clock source with the recorded readings, the
 * second hands over the inputs due and steps the host one frame at a time. The clock has to be
 * installed before any frame whose readings should match.
 */
#include "engine/automation/ReplayPlayer.h"

#include <memory>
#include <vector>

#include "engine/automation/ScenarioHost.h"
#include "engine/core/Engine.h"
#include "engine/core/InputAction.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Log.h"

namespace engine {

void ReplayPlayer::InstallClock() {
    struct Reading {
        uint64_t frame;
        DateTime moment;
    };
    // Shared with the clock source below, which may outlive this player.
    auto readings = std::make_shared<std::vector<Reading>>();
    for (const ReplayEvent& e : log_.events) {
        if (e.kind != ReplayEvent::Kind::Clock) continue;
        DateTime moment;
        if (!DateTime::TryParseRoundTrip(e.text, moment)) {
            Log::Write("Replay: the clock reading \"" + e.text + "\" at frame " + std::to_string(e.frame) +
                       " is not a date-time; it is skipped");
            continue;
        }
        readings->push_back({e.frame, moment});
    }
    // Leaves the current clock source in place; the source below also needs at least one reading
    // for front().
    if (readings->empty()) return;  // the recorded run never read the clock
    Clock::SetSource([readings] {
        const uint64_t frame = Engine::HasCurrent() ? Engine::Current().GetTime().frameCount : 0;
        const Reading* latest = &readings->front();
        // Takes the last reading at or before the current frame. With readings at frames 0 and 60,
        // frame 59 gets the first and frame 60 the second. A frame before the first reading gets
        // the first.
        for (const Reading& r : *readings) {
            if (r.frame > frame) break;
            latest = &r;
        }
        return latest->moment;
    });
}

void ReplayPlayer::Apply(Engine& world, const ReplayEvent& e) {
    switch (e.kind) {
        case ReplayEvent::Kind::Down: world.PointerDown(e.point); break;
        case ReplayEvent::Kind::Move: world.PointerMove(e.point); break;
        case ReplayEvent::Kind::Up: world.PointerUp(e.point); break;
        case ReplayEvent::Kind::Leave: world.PointerLeave(); break;
        case ReplayEvent::Kind::Wheel: world.Wheel(e.point, e.notches); break;
        case ReplayEvent::Kind::Key: {
            Key key;
            // A name that is no key is passed over.
            if (KeyFromName(e.text, key)) world.KeyDown(key);
            break;
        }
        case ReplayEvent::Kind::Focus: world.SetFocus(e.focus); break;
        case ReplayEvent::Kind::Quit: world.Quit(); break;
        case ReplayEvent::Kind::Clock:
        case ReplayEvent::Kind::Level: break;
    }
}

long long ReplayPlayer::Run(ScenarioHost& host) {
    Engine& world = host.World();
    size_t next = 0;
    long long frames = 0;
    for (;;) {
        const uint64_t frame = world.GetTime().frameCount;
        // Once the game has quit, later events are not applied.
        while (next < log_.events.size() && log_.events[next].frame <= frame && !world.QuitRequested())
            Apply(world, log_.events[next++]);
        // Tested after the inputs, so those stamped with the end frame are still applied, though
        // no frame is run for them here.
        if (world.QuitRequested() || frame >= log_.endFrame) break;
        host.RunFrames(1);
        ++frames;
    }
    return frames;
}

}  // namespace engine
