// The busiest breakfast-house kitchen frame: both toasters cooking with their
// timers and flame watchers, all four plates assembled, both coffee machines
// pouring, and (second case) a topping tapped every frame that no plate admits.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "kitchen/restaurants/breakfast/Restauarant1_WhiteCream.h"
#include "kitchen/restaurants/breakfast/Restaurant1Controller.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Chocolate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"
#include "kitchen/restaurants/breakfast/Restuarant1_Strawberry.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/BreakfastKitchen.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Brings a real kitchen to its fullest state through taps and game time, then stretches the
// cooking and pouring times so that the state holds while frames are timed.
class BusyKitchen {
public:
    BusyKitchen() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shortorder-kitchen-bench-XXXXXX").string();
        // When no folder can be made folder_ stays empty, which the destructor checks before
        // deleting anything.
        if (mkdtemp(pattern.data())) folder_ = pattern;
        engine::ResetPlatformServices();
        engine::Log::SetEcho(false);
        engine::DevicePreferences::ResetForTests(folder_);
        GameConstentController::ResetForTests();
        GameProgressSavor::CreateForTests(folder_);
        // The upgrades are stored before the scene is built, so the kitchen starts with both
        // toasters, all four plates and both coffee machines.
        for (const std::string& key : {GameConstentController::Rest1_ToastMachineUpgrade,
                                       GameConstentController::Rest1_ToastPlateUpgrade,
                                       GameConstentController::Rest1_CoffeeMachineUpgrade})
            GameBusinessModel::Set_Int_PreferenceValue(key, 2);
        GameConstentController::aciveLevelNumber = 5;

        world_ = std::make_unique<engine::Engine>();
        // The builder runs during LoadSceneNow and fills kitchen_ through the captured this, so
        // kitchen_ is usable only after that call.
        world_->RegisterScene("Kitchen", [this](engine::Scene& scene) {
            engine::HookBatch batch;
            engine::SceneObject* canvas = engine::Engine::Current().CreateObject("Canvas", &scene.Root());
            kitchen_ = BuildBreakfastKitchen(*canvas);
        });
        world_->LoadSceneNow("Kitchen");
        kitchen_.restaurant->StartRestaurant();
        world_->Step(kFrame);

        // Four plates with a white-cream crepe each.
        for (int i = 0; i < 4; ++i) {
            // One round fills one plate: a tap starts a crepe, 4.5 seconds let it cook, a tap on
            // the cooked crepe serves it, and the cream tap tops it. Four rounds give the four
            // plates that Busy() expects.
            world_->TapObject(kitchen_.crapeSource->Owner());
            world_->RunFor(4.5f);
            for (auto* toaster : kitchen_.toasters)
                if (auto* crape = toaster->cookingItem.Get(); crape && crape->isCooked && !toaster->isOvenIsEmpty)
                    world_->TapObject(crape->Owner());
            world_->TapObject(kitchen_.whiteCream->Owner());
        }
        // Both toasters cooking for good, both machines pouring for good.
        for (auto* toaster : kitchen_.toasters) toaster->CookingDuration = 1.0e6f;
        // Two taps, one for each toaster. They come after CookingDuration is raised, so these
        // crepes cook for a million seconds, or 60 million frames of kFrame.
        world_->TapObject(kitchen_.crapeSource->Owner());
        world_->TapObject(kitchen_.crapeSource->Owner());
        for (auto* machine : kitchen_.coffeeMachines) {
            machine->durationToMake = 1.0e6f;
            // Busy() reads this same flag, so a machine counts as pouring only once it has been
            // raised again after this reset.
            machine->isMachineIsStart = false;
            machine->DoStartMakingItems();
        }
        // Lets the last taps and starts take effect before Busy() is asked.
        world_->RunFor(0.5f);
    }
    ~BusyKitchen() {
        // Destroying the engine first lets its objects go while the store, preferences and
        // constants are still in place. From here on the pointers in kitchen_ are dangling.
        world_.reset();
        GameProgressSavor::DestroyForTests();
        engine::DevicePreferences::ResetForTests("");
        GameConstentController::ResetForTests();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    // Every count must match exactly: with one plate left empty, assembled is 3 and the result is
    // false.
    bool Busy() const {
        int cooking = 0, assembled = 0, pouring = 0;
        for (auto* toaster : kitchen_.toasters) cooking += toaster->IsTimerRunning() ? 1 : 0;
        for (auto* plate : kitchen_.crapePlates) assembled += plate->serveIdentifier ? 1 : 0;
        for (auto* machine : kitchen_.coffeeMachines) pouring += machine->isMachineIsStart ? 1 : 0;
        return cooking == 2 && assembled == 4 && pouring == 2;
    }

    engine::Engine& World() { return *world_; }
    const BreakfastKitchen& Kitchen() const { return kitchen_; }

private:
    std::string folder_;
    std::unique_ptr<engine::Engine> world_;
    // Holds pointers to objects owned by world_, valid only as long as that engine lives.
    BreakfastKitchen kitchen_;
};

void BM_BusiestKitchenFrame(benchmark::State& state) {
    BusyKitchen busy;
    if (!busy.Busy()) {
        // SkipWithError only marks the run as failed and does not leave the function, hence the
        // return.
        state.SkipWithError("the kitchen did not reach its busiest state");
        return;
    }
    for (auto _ : state) busy.World().Step(kFrame);
    // Checked again after the timed frames: 0 shows that the kitchen dropped out of its busiest
    // state during the run.
    state.counters["busy"] = busy.Busy() ? 1 : 0;
}
BENCHMARK(BM_BusiestKitchenFrame);

void BM_BusiestKitchenFrameWithARejectedTopping(benchmark::State& state) {
    BusyKitchen busy;
    if (!busy.Busy()) {
        state.SkipWithError("the kitchen did not reach its busiest state");
        return;
    }
    // Both objects are looked up once, outside the timed loop.
    engine::SceneObject* strawberry = busy.Kitchen().strawberry->Owner();
    engine::SceneObject* chocolate = busy.Kitchen().chocolate->Owner();
    bool flip = false;
    for (auto _ : state) {
        // Every plate holds white cream: neither a second first topping nor strawberry fits,
        // so each tap makes a copy that is destroyed at the end of the frame.
        busy.World().TapObject(flip ? chocolate : strawberry);
        // Alternates the two toppings: strawberry on the first frame, chocolate on the second,
        // strawberry on the third.
        flip = !flip;
        // The step belongs in the same iteration as the tap: it ends the frame and so destroys the
        // rejected copy, which keeps copies from piling up.
        busy.World().Step(kFrame);
    }
}
BENCHMARK(BM_BusiestKitchenFrameWithARejectedTopping);

}  // namespace
