#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Engine;
}  // namespace engine

// Plays the current level of any restaurant the way a player does: it looks
// at the customers' open orders and at the counter, and taps the sources, the
// items on the stoves, the add-ons, the plates and the cups through the
// engine's normal input path (Engine::TapObject). It never calls a kitchen or
// customer operation itself, so everything a tap does in the game (routing to
// the first free plate, refused add-ons, the multi-tap discard) happens to it
// exactly as to a player.
//
// What it knows of a restaurant is what the kitchen declares: the sources in
// the product list (head items that cook, add-ons, machines the player
// starts by tapping), the stoves and plates in
// their lists, each plate's recipes (Plate::Recipes) and the routing rules it
// asks the kitchen's own controllers (StoveFor, PlateForHeadItem,
// PlateForAddOn). There is no restaurant-specific code in it.
//
// Tap-rate model (TapRate): no two deliberate taps closer than minimumGap; a
// new opportunity (a crepe done, an order opened, a toaster free) is acted on
// only once it has been on screen for `reaction` seconds; the taps of one
// multi-tap gesture (throwing a plate away) are multiTapGap apart. Times are
// real (unscaled) seconds, and the bot does nothing while play is stopped.
//
// What it does, in order of urgency: moves a head item about to burn to a
// plate, moves any cooked head item to a plate that takes it (which frees the
// stove), keeps each stove kind busy while its item is wanted (or a plate is
// ready for a spare), throws away a burnt item, serves finished plates and
// cups to the customers who want them (least patient first), adds the add-on
// (a topping, a bun) that brings the plates closest to the open orders
// (earliest customer first), starts an idle tap-started machine when more
// of its items are wanted than wait on its holders, and, when stuck, throws away a plate nobody can
// use by a multi-tap. While a "no trashed item" side target is armed it never
// throws anything away.
//
// PlayStyle::Bursts holds finished dishes back to serve them together, for
// combos (see PlayStyle).
//
// Tick() runs between frames: after Engine::Step, or from a frame-end
// callback (Attach). It makes at most one tap per call (one step of a
// multi-tap gesture).
class AutoplayBot {
public:
    struct TapRate {
        float minimumGap = 0.25f;
        float reaction = 0.4f;
        float multiTapGap = 0.05f;

        // The two players the level checker plays as: a practised one (the
        // default rate) and a casual one, half as quick to tap and to react.
        static TapRate Expert() { return TapRate{}; }
        static TapRate Casual() { return TapRate{0.5f, 0.8f, 0.05f}; }
    };

    // How the bot serves. By default each finished dish goes out as soon as
    // someone wants it. With `serveInBursts` it plays for combos the way a
    // player does: finished plates and cups wait on the counter until there
    // are `burst` of them for different open orders, then go out one tap after
    // the other, inside the combo clock. A dish waits no longer than
    // `longestHold` seconds, and never once a customer it is for has less than
    // `safePatience` of the patience bar left, a cooked item on a stove finds
    // no plate, or a timed level has `lastSeconds` left; while a combo chain
    // runs, everything that can be served goes at once.
    struct PlayStyle {
        bool serveInBursts = false;
        int burst = 3;
        float safePatience = 0.4f;
        float longestHold = 10.0f;
        int lastSeconds = 8;

        static PlayStyle ServeAtOnce() { return PlayStyle{}; }
        static PlayStyle Bursts() {
            PlayStyle style;
            style.serveInBursts = true;
            return style;
        }
    };

    AutoplayBot(TapRate rate, PlayStyle style);
    explicit AutoplayBot(TapRate rate);
    AutoplayBot();

    // Looks at the level and taps when a tap is due.
    void Tick();
    // Makes `world` call Tick at the end of every frame for as long as `bot` lives.
    static void Attach(engine::Engine& world, const std::shared_ptr<AutoplayBot>& bot);

    const TapRate& Rate() const { return rate_; }
    const PlayStyle& Style() const { return style_; }
    int Taps() const { return taps_; }
    // What the last tap was for ("start Rest1_Crape", "serve crapeChocolate", ...).
    const std::string& LastAction() const { return lastAction_; }

private:
    // One thing the bot could tap now: kind, the tapped object's handle and a detail.
    using Key = std::tuple<int, uint32_t, uint32_t, int>;

    void Tap(engine::SceneObject* object, const std::string& action, double now);
    // Taps the middle of the guidance's hole once it has been seen for the reaction time.
    void FollowHighlight(engine::Vec2 hole, double now);

    TapRate rate_;
    PlayStyle style_;
    // When each open opportunity was first seen.
    std::map<Key, double> firstSeen_;
    double lastTap_ = -1e9;
    // A multi-tap in progress: the plate and the taps still to make.
    engine::Ref<engine::SceneObject> multiTapTarget_;
    int multiTapsLeft_ = 0;
    int taps_ = 0;
    std::string lastAction_;
};
