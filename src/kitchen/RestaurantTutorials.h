#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ServeItem;

// The restaurant's first-play guidance, as the stations, the customers and
// the level controller see it. The stations tell it to advance after each
// step the player completes and to stop when the player starts something
// that makes them wait; stoves read isGuidnessLevel (nothing burns on a
// guidance level); the customer flow reads it and the cupcake and candy
// tutorial flags to hold customers back.
//
// This base form guides nothing: the operations are empty and the flags stay
// false. The guidance itself (src/tutorials/) derives from it; the scene
// builder places one per restaurant scene.
//
// OnCreated claims `instance`; OnDestroyed gives it up.
class RestaurantTutorials : public engine::Component {
    ENGINE_COMPONENT(RestaurantTutorials)
public:
    static inline RestaurantTutorials* instance = nullptr;
    bool isGuidnessLevel = false;
    // The cupcake and the candy tutorial are running.
    bool isSweetCakeTut = false;
    bool isSwwetCandyTut = false;

    void OnCreated() override { instance = this; }
    void OnDestroyed() override {
        if (instance == this) instance = nullptr;
    }

    // Advance to the next step; `serveItem` is the dish being taught, or null.
    virtual void RunTutToGuideUser(const ServeItem* /*serveItem*/) {}
    virtual void StopGuidness() {}
    // The candy button was used: the cupcake button, held during the candy
    // tutorial, answers again.
    virtual void CandyButtonUsed() {}

    // What a player sees of the guidance: whether the highlight is up and
    // where the middle of its hole is (world position); whether every tap is
    // held back (while a guided dish cooks).
    virtual bool HighlightShown(engine::Vec2& /*holeCentre*/) const { return false; }
    virtual bool TapsHeld() const { return false; }

    // The calls the stations make; they do nothing when the scene has no guidance.
    static void Advance() {
        if (instance) instance->RunTutToGuideUser(nullptr);
    }
    static void Stop() {
        if (instance) instance->StopGuidness();
    }
    static bool IsGuidnessLevel() { return instance != nullptr && instance->isGuidnessLevel; }
    static bool IsSweetCakeTut() { return instance != nullptr && instance->isSweetCakeTut; }
    static bool IsSwwetCandyTut() { return instance != nullptr && instance->isSwwetCandyTut; }
};
