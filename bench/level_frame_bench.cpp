// The cost of one frame of the busiest breakfast-house level: four customers
// seated and ordering with their patience bars draining, every toaster
// cooking, every plate holding a dish, every coffee machine pouring, and
// tweens in flight. The progress store is the test store on a folder in
// memory (/dev/shm when there is one), so no periodic save runs inside the
// timed frames: saving has its own benchmarks.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameBusinessModel.h"
#include "economy/GameConstentController.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "kitchen/restaurants/breakfast/Restaurant1CrapePlate.h"
#include "kitchen/restaurants/breakfast/Restaurant1_Crape.h"
#include "kitchen/restaurants/breakfast/Restaurant1_DrinkMaker.h"
#include "kitchen/restaurants/breakfast/Restuarant1_CrapeStove.h"
#include "level/LevelLibrary.h"
#include "level/User.h"
#include "model/GamePlayState.h"
#include "model/SubLevels.h"
#include "persistence/GameProgressSavor.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string MemoryFolder() {
    std::error_code ignored;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "shortorder-level-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string{};
}

template <class T>
std::vector<T*> All(engine::SceneObject* root) {
    return root ? root->GetComponentsInChildren<T>(true) : std::vector<T*>{};
}

class BusiestLevel {
public:
    BusiestLevel() {
        folder_ = MemoryFolder();
        engine::Log::SetEcho(false);
        engine::ResetPlatformServices();
        engine::DataFolder::Set(folder_);
        engine::DevicePreferences::ResetForTests(folder_);
        GameConstentController::ResetForTests();
        GamePlayState::ResetForTests();
        GameProgressSavor::CreateForTests(folder_);
        // Both toasters, all four plates and both coffee machines.
        for (const std::string& key : {GameConstentController::Rest1_ToastMachineUpgrade,
                                       GameConstentController::Rest1_ToastPlateUpgrade,
                                       GameConstentController::Rest1_CoffeeMachineUpgrade})
            GameBusinessModel::Set_Int_PreferenceValue(key, 2);
        // A level with the whole menu, made long enough that every measured frame is in play.
        const RestLevels* levels = LevelLibrary::Instance().Levels("BreakFastRes");
        if (levels == nullptr || levels->levels.size() < 9) return;
        level_ = levels->levels[8].subLevels.front();
        level_.levelTime = 1.0e6f;
        GamePlayState::CurrentLevel = &level_;

        world_ = std::make_unique<engine::Engine>();
        RegisterGameScenes(*world_);
        world_->LoadSceneNow("BreakFastRes");
        kitchen_ = world_->Find("Canvas/Kitchen");
        crapeSource_ = world_->Find("Canvas/Kitchen/CrapeSource");
        if (kitchen_ == nullptr || crapeSource_ == nullptr) return;
        world_->RunFor(1.0f);

        // A cooked crepe on every plate, the way a player makes them.
        for (size_t round = 0; round < 4 && PlatesHolding() < All<Restaurant1CrapePlate>(kitchen_).size(); ++round) {
            world_->TapObject(crapeSource_);
            world_->TapObject(crapeSource_);
            world_->RunFor(4.5f);
            for (auto* toaster : All<Restuarant1_CrapeStove>(kitchen_))
                if (auto* crape = toaster->cookingItem.Get(); crape && crape->isCooked && !toaster->isOvenIsEmpty)
                    world_->TapObject(crape->Owner());
            world_->RunFor(0.5f);
        }
        world_->RunFor(8.0f);  // the target popup is gone and the customers are seated
        // Now everything keeps going for as long as the benchmark runs.
        for (auto* toaster : All<Restuarant1_CrapeStove>(kitchen_)) toaster->CookingDuration = 1.0e6f;
        world_->TapObject(crapeSource_);
        world_->TapObject(crapeSource_);
        for (auto* machine : All<Restaurant1_DrinkMaker>(kitchen_)) {
            machine->durationToMake = 1.0e6f;
            machine->isMachineIsStart = false;
            machine->DoStartMakingItems();
        }
        for (User* user : Seated()) user->InitiateUserWaitTimerOnRest(1.0e6f);
        world_->RunFor(0.5f);
    }

    ~BusiestLevel() {
        world_.reset();
        GameProgressSavor::DestroyForTests();
        GamePlayState::ResetForTests();
        GameConstentController::ResetForTests();
        engine::DevicePreferences::ResetForTests("");
        engine::DataFolder::Reset();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    std::vector<User*> Seated() const {
        std::vector<User*> seated;
        for (User* user : All<User>(world_ ? world_->Find("Canvas") : nullptr))
            if (user->Object().ActiveInHierarchy() && user->isUserOrderBoXIsOpen && !user->OrderBoxClosedThisVisit())
                seated.push_back(user);
        return seated;
    }
    size_t PlatesHolding() const {
        size_t n = 0;
        for (auto* plate : All<Restaurant1CrapePlate>(kitchen_)) n += plate->serveIdentifier ? 1 : 0;
        return n;
    }
    size_t Cooking() const {
        size_t n = 0;
        for (auto* toaster : All<Restuarant1_CrapeStove>(kitchen_)) n += toaster->IsTimerRunning() ? 1 : 0;
        return n;
    }
    size_t Pouring() const {
        size_t n = 0;
        for (auto* machine : All<Restaurant1_DrinkMaker>(kitchen_)) n += machine->isMachineIsStart ? 1 : 0;
        return n;
    }
    // Why the level is not at its busiest, or empty when it is.
    std::string NotBusy() const {
        if (!world_ || !kitchen_) return "the level did not load";
        if (Seated().size() != 4) return std::to_string(Seated().size()) + " customers seated, not 4";
        if (Cooking() != All<Restuarant1_CrapeStove>(kitchen_).size() || Cooking() < 2) return "not every toaster cooks";
        if (PlatesHolding() != All<Restaurant1CrapePlate>(kitchen_).size() || PlatesHolding() < 4)
            return std::to_string(PlatesHolding()) + " plates hold a dish";
        if (Pouring() != All<Restaurant1_DrinkMaker>(kitchen_).size() || Pouring() < 2) return "not every machine pours";
        if (world_->TweenEngine().ActiveCount() == 0) return "no tween in flight";
        return {};
    }

    engine::Engine& World() { return *world_; }

private:
    std::string folder_;
    SubLevels level_;
    std::unique_ptr<engine::Engine> world_;
    engine::SceneObject* kitchen_ = nullptr;
    engine::SceneObject* crapeSource_ = nullptr;
};

void BM_BusiestBreakfastLevelFrame(benchmark::State& state) {
    BusiestLevel level;
    if (const std::string why = level.NotBusy(); !why.empty()) {
        state.SkipWithError(("the level did not reach its busiest state: " + why).c_str());
        return;
    }
    for (auto _ : state) level.World().Step(kFrame);
    // Still the busiest state after the timed frames.
    state.counters["seated"] = static_cast<double>(level.Seated().size());
    state.counters["cooking"] = static_cast<double>(level.Cooking());
    state.counters["plates"] = static_cast<double>(level.PlatesHolding());
    state.counters["pouring"] = static_cast<double>(level.Pouring());
    state.counters["tweens"] = static_cast<double>(level.World().TweenEngine().ActiveCount());
    state.counters["routines"] = static_cast<double>(level.World().Routines().RunningCount());
    state.counters["updating"] = static_cast<double>(level.World().UpdatingCount());
    state.counters["objects"] = [&] {
        size_t n = 0;
        level.World().ForEachRoot([&n](engine::SceneObject& r) { r.Walk([&n](engine::SceneObject&) { ++n; }); });
        return static_cast<double>(n);
    }();
}
BENCHMARK(BM_BusiestBreakfastLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
