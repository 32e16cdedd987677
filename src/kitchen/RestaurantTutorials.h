#pragma once
#include "engine/core/Component.h"

class ServeItem;

// The restaurant's first-play guidance, as the stations see it. The stations
// tell it to advance after each step the player completes and to stop when
// the player starts something that makes them wait; stoves read
// isGuidnessLevel (nothing burns on a guidance level).
//
// This minimal form guides nothing: the operations are empty and
// isGuidnessLevel stays false unless set. The highlight, steps and keys come
// with the guidance itself.
//
// OnCreated claims `instance`; OnDestroyed gives it up.
class RestaurantTutorials : public engine::Component {
    ENGINE_COMPONENT(RestaurantTutorials)
public:
    static inline RestaurantTutorials* instance = nullptr;
    bool isGuidnessLevel = false;

    void OnCreated() override { instance = this; }
    void OnDestroyed() override {
        if (instance == this) instance = nullptr;
    }

    // Advance to the next step; `serveItem` is the dish being taught, or null.
    virtual void RunTutToGuideUser(const ServeItem* /*serveItem*/) {}
    virtual void StopGuidness() {}

    // The calls the stations make; they do nothing when the scene has no guidance.
    static void Advance() {
        if (instance) instance->RunTutToGuideUser(nullptr);
    }
    static void Stop() {
        if (instance) instance->StopGuidness();
    }
    static bool IsGuidnessLevel() { return instance != nullptr && instance->isGuidnessLevel; }
};
