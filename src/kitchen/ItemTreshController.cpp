/*
 * Shows a throw as a short flight: it plays the sound, copies the item, makes the copy inert and
 * moves it to the bin, where it is destroyed. The original is not changed here, so a caller can
 * empty or destroy it as soon as the call returns. The throw is reported when the flight ends, or
 * at once when there is no bin.
 */
#include "kitchen/ItemTreshController.h"

#include "audio/MusicAndSoundsController.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "events/GameEventController.h"
#include "kitchen/ClickItem.h"
#include "model/GamePlayState.h"

namespace {
// Only the first throw of the level breaks the never-throw side target.
void ReportThrow() {
    if (!GamePlayState::dontTreshItemIfSideIsActive) return;
    // The flag drops before the event goes out, so a second copy landing later, or a throw made by
    // a listener, finds it already disarmed.
    GamePlayState::dontTreshItemIfSideIsActive = false;
    GameEventController::Invoketrashitem();
}

// The flying copy is only a picture: nothing in it can be tapped or served.
void MakeInert(engine::SceneObject& copy) {
    copy.Walk([](engine::SceneObject& o) {
        for (auto* image : o.GetComponents<engine::Image>()) image->raycastTarget = false;
        for (auto* item : o.GetComponents<ClickItem>()) item->SetEnabled(false);
    });
}
}  // namespace

void ItemTreshController::OnCreated() { instance = this; }

void ItemTreshController::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void ItemTreshController::ThrowItemToDisbin(engine::SceneObject* item) {
    if (item == nullptr) return;
    MusicAndSoundsController::PlayIfAny(GameConstentController::ItemThrowSound);
    engine::Engine& engine = engine::Engine::Current();
    engine::SceneObject* copy = engine.Instantiate(item, item->Parent());
    if (copy == nullptr) return;
    copy->rotation = 0.0f;
    MakeInert(*copy);
    engine::SceneObject* bin = disBin.Get();
    if (bin == nullptr) {
        engine::Log::Write("The kitchen has no bin; a thrown item vanishes at once");
        engine.Destroy(copy);
        ReportThrow();
        return;
    }
    copy->SetParent(bin, true);
    // The callback keeps a handle because the copy may be gone before the 0.3 s are over; the
    // throw is reported even when the handle gives null.
    engine::Ref<engine::SceneObject> flying(copy);
    engine::Tweens::Move(copy, bin->WorldPosition(), kFlightSeconds).OnComplete([flying] {
        if (auto* o = flying.Get()) engine::Engine::Current().Destroy(o);
        ReportThrow();
    });
}
