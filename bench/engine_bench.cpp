// One engine frame (one Step: first runs, updates, routines, tweens, the end
// of the frame) over a fixed amount of active work: 200 objects moving with an
// OutBack position tween, 100 components that update every frame and run a
// routine waiting on a timer. The scene is a root with ten groups below it;
// every other object is idle (an image and nothing to update). The argument
// is the number of objects: 2,000 is the workload, the other sizes add or
// remove idle objects only, so the figures show how the frame grows with them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr int kGroups = 10;
constexpr int kMovers = 200;
constexpr int kTimers = 100;

class TimerTicker : public Component {
    ENGINE_COMPONENT(TimerTicker)
public:
    float period = 0.5f;
    int updates = 0;
    int wakes = 0;
    void OnFirstRun() override { StartRoutine(Tick()); }
    void OnUpdate() override { ++updates; }
    Routine Tick() {
        for (;;) {
            co_await Wait(period);
            ++wakes;
        }
    }
};

// A root, ten groups, and objects - 11 items spread over the groups.
void BuildWorkload(Engine& world, int objects) {
    HookBatch batch;
    SceneObject* root = world.CreateObject("Root");
    std::vector<SceneObject*> groups;
    for (int g = 0; g < kGroups; ++g) {
        groups.push_back(world.CreateObject("Group" + std::to_string(g), root));
        groups.back()->size = {400, 400};
    }
    const int items = objects - 1 - kGroups;
    for (int i = 0; i < items; ++i) {
        SceneObject* o = world.CreateObject("Item" + std::to_string(i), groups[static_cast<size_t>(i % kGroups)]);
        o->size = {40, 40};
        o->AddComponent<Image>()->sprite = "ui/panel";
        // The active objects are spread evenly through the tree.
        const int stride = items / kMovers;
        if (i % stride == 0 && i / stride < kMovers) {
            Tweens::MoveLocal(o, {static_cast<float>(i % 7) * 10.0f, 5.0f}, 1.0e6f).SetEase(Ease::OutBack);
            if ((i / stride) % 2 == 0) o->AddComponent<TimerTicker>()->period = 0.25f + 0.01f * static_cast<float>(i % 50);
        }
    }
}

void BM_EngineFrameActiveWork(benchmark::State& state) {
    Log::SetEcho(false);
    Engine world;
    const int objects = static_cast<int>(state.range(0));
    BuildWorkload(world, objects);
    world.Step(1.0f / 60.0f);  // first runs start the routines
    for (auto _ : state) world.Step(1.0f / 60.0f);
    size_t n = 0;
    world.ForEachRoot([&n](SceneObject& r) { r.Walk([&n](SceneObject&) { ++n; }); });
    state.counters["objects"] = static_cast<double>(n - 2);  // without the scene root and the persistent root
    state.counters["tweens"] = static_cast<double>(world.TweenEngine().ActiveCount());
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
    state.counters["updating"] = static_cast<double>(world.UpdatingCount());
    if (world.TweenEngine().ActiveCount() != kMovers || world.Routines().RunningCount() != kTimers)
        state.SkipWithError("the workload is not 200 tweens and 100 routines");
}
BENCHMARK(BM_EngineFrameActiveWork)->ArgName("objects")->Arg(500)->Arg(2000)->Arg(8000)->Arg(32000)
    ->Unit(benchmark::kMicrosecond);

void BM_InstantiatePlate(benchmark::State& state) {
    Log::SetEcho(false);
    Engine world;
    SceneObject* plate = world.CreateObject("plate");
    for (int i = 0; i < 6; ++i) world.CreateObject("part" + std::to_string(i), plate)->AddComponent<Image>();
    for (auto _ : state) {
        SceneObject* copy = world.Instantiate(plate);
        world.Destroy(copy);
        world.Step(0.0f);
    }
}
BENCHMARK(BM_InstantiatePlate)->Unit(benchmark::kMicrosecond);

}  // namespace
