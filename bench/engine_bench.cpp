// One engine frame of a busy scene: 2,000 objects, 200 running tweens and
// 100 routines waiting on timers.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
class Blinker : public Component {
    ENGINE_COMPONENT(Blinker)
public:
    int ticks = 0;
    void OnUpdate() override { ++ticks; }
    Routine Pulse() {
        for (;;) {
            co_await Wait(0.75f);
            ++ticks;
        }
    }
};

void BuildBusyScene(Engine& world, std::vector<SceneObject*>& movers) {
    HookBatch batch;
    for (int group = 0; group < 100; ++group) {
        SceneObject* parent = world.CreateObject("group" + std::to_string(group));
        parent->size = {100, 100};
        for (int i = 0; i < 19; ++i) {
            SceneObject* o = world.CreateObject("item" + std::to_string(i), parent);
            o->size = {40, 40};
            auto* image = o->AddComponent<Image>();
            image->sprite = "ui/panel";
            if (i == 0) movers.push_back(o);
        }
        parent->AddComponent<Blinker>();
    }
}

void BM_BusyFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine world;
    std::vector<SceneObject*> movers;
    BuildBusyScene(world, movers);  // 100 groups x (1 + 19) = 2,000 objects
    world.Step(1.0f / 60.0f);
    // 100 routines waiting on timers
    world.ForEachRoot([](SceneObject& root) {
        root.Walk([](SceneObject& o) {
            if (auto* b = o.GetComponent<Blinker>()) b->StartRoutine(b->Pulse());
        });
    });
    auto restartTweens = [&] {
        for (size_t i = 0; i < movers.size(); ++i) {
            Tweens::MoveLocal(movers[i], {static_cast<float>(i % 7) * 10.0f, 5.0f}, 1000.0f).SetEase(Ease::OutQuad);
            Tweens::Scale(movers[i], 1.2f, 1000.0f).SetEase(Ease::InOutCirc);
        }
    };
    restartTweens();  // 200 tweens that outlive the benchmark
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["objects"] = 2000;
    state.counters["tweens"] = static_cast<double>(world.TweenEngine().ActiveCount());
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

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
