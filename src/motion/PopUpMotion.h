#pragma once
#include <functional>

#include "engine/core/Tween.h"

namespace engine {
class SceneObject;
}

// The one way a popup comes and goes: it opens by growing from scale 0 to 1
// with ease OutBack and closes by shrinking with ease InBack, both over
// kPopUpSeconds of real time, so popups move while play is stopped.
//
// Every popup of the level, the booster screens, the lives screens and the
// settings uses it; the map, shop and daily screens to come do too.
class PopUpMotion {
public:
    static constexpr float kPopUpSeconds = 0.5f;

    struct Options {
    public:
        // Show the popup's parent (its backdrop) on open; hide it after a close.
        bool withParent = false;
        // The part that grows and shrinks, when it is not the popup itself
        // (a panel inside a full-screen popup).
        engine::SceneObject* panel = nullptr;
        // Stop the panel's running tweens first, so a close still running
        // cannot hide a popup that has just opened again (and the other way round).
        bool restart = false;
        // Where a close shrinks to; some popups stop at half size.
        float closedScale = 0.0f;
        // Hide the popup once it has shrunk.
        bool hideWhenClosed = true;

        // Chained settings: Options{}.WithParent().Restart().
        Options WithParent() const { return With(&Options::withParent, true); }
        Options Restart() const { return With(&Options::restart, true); }
        Options KeepShown() const { return With(&Options::hideWhenClosed, false); }
        Options Panel(engine::SceneObject* part) const { return With(&Options::panel, part); }
        Options ShrinkTo(float scale) const { return With(&Options::closedScale, scale); }

    private:
        template <class T, class V>
        Options With(T Options::*field, V value) const {
            Options copy = *this;
            copy.*field = value;
            return copy;
        }
    };

    // Shows the popup (and its parent with withParent), sets the panel to
    // scale 0 and grows it to 1; `opened` runs once it has grown. Nothing
    // happens for a null popup.
    static void Open(engine::SceneObject* popUp, const Options& options, std::function<void()> opened = {});
    static void Open(engine::SceneObject* popUp) { Open(popUp, Options{}); }
    // Shrinks the panel to closedScale, its buttons locked meanwhile (no tap
    // or key shortcut presses them), then frees them and hides the popup (unless
    // hideWhenClosed is off) and its parent (with withParent) and runs
    // `closed`. A popup destroyed meanwhile is not touched; `closed` still
    // runs when the panel outlives it. Nothing happens for a null popup.
    static void Close(engine::SceneObject* popUp, const Options& options, std::function<void()> closed = {});
    static void Close(engine::SceneObject* popUp) { Close(popUp, Options{}); }
};
