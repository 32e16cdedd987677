#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

// What a reward is paid in; each has a counter on the screen.
enum class RewardKind { Coins, Gems, Keys, Lives, Boosters };

// A screen's reward counters, and the icons that fly to them: Fly sends a
// handful of icons from a point to the kind's counter through the pool
// (PoolManager), and the counter, which already knows the new total, shows
// the old one and ticks up by a share of the amount as each icon lands.
// Without icons (the pool not filled yet) the counter shows the total at once.
//
// Hooks: OnUpdate writes each counter's label: the total, or while icons
// fly, what has landed so far.
class RewardFlights : public engine::Component {
    ENGINE_COMPONENT(RewardFlights)
public:
    struct Counter {
        RewardKind kind = RewardKind::Coins;
        // Where the icons land, and the label that counts.
        engine::Ref<engine::SceneObject> target;
        engine::Ref<engine::Text> label;
        std::string sprite;
        // The stored total (wired by the scene builder).
        std::function<int()> total;
        // How the label reads a number (absent: the number itself).
        std::function<std::string(int)> format;
        int shown = 0;
        int waiting = 0;     // icons still flying
        int stillToAdd = 0;  // the part of the amount not landed yet
    };
    std::vector<Counter> counters;
    // The icons fly over everything of the screen, in this object.
    engine::Ref<engine::SceneObject> flightLayer;

    // Flies icons of `kind` from `from` to its counter for `amount` just
    // paid, showing `sprite` (empty: the counter's own icon). Returns how
    // many icons fly.
    int Fly(RewardKind kind, engine::SceneObject* from, int amount, const std::string& sprite = "");
    // Flies icons showing `sprite` from `from` to `to`, with no counter to
    // tick (the piggy bank's savings). Returns how many icons fly.
    int FlyTo(engine::SceneObject* from, engine::SceneObject* to, const std::string& sprite);
    // Writes every counter with no icons on their way (a total just changed).
    void Refresh();
    // What the counter of `kind` shows (-1 without one).
    int Shown(RewardKind kind) const;

    void OnFirstRun() override;
    void OnUpdate() override;

private:
    Counter* Find(RewardKind kind);
    void RaiseLayer();
    void Landed(RewardKind kind);
    void Write(Counter& counter);
};
