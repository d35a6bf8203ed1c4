// The engine's frame loop: a routine wait/resume cycle (and its allocations after
// warm-up), and an empty frame with 1,000 idle components (cost per component); and
// tearing down a world of N objects that each draw and collide (cost per object,
// which should not grow with N).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include <memory>

#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Waiter : Component {
  int resumed = 0;
  Routine Loop() {
    for (;;) {
      co_await NextFrame();
      ++resumed;
    }
  }
  Routine Once() {
    co_await NextFrame();
    ++resumed;
  }
};

struct Idle : Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};
}  // namespace

// One routine resumed every frame: the wait/resume cycle itself.
void BM_RoutineWaitResume(benchmark::State& state) {
  World world;
  auto* w = world.CreateObject("w")->AddComponent<Waiter>();
  w->StartRoutine(w->Loop());
  for (int i = 0; i < 100; ++i) world.Step();
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    world.Step();
    ++frames;
  }
  const double allocs = static_cast<double>(AllocationCount() - before) / frames;
  state.counters["allocations_per_cycle"] = allocs;
}
BENCHMARK(BM_RoutineWaitResume);

// A routine started, waiting one frame and finishing: its frame comes from the pool.
void BM_RoutineStartFinish(benchmark::State& state) {
  World world;
  auto* w = world.CreateObject("w")->AddComponent<Waiter>();
  for (int i = 0; i < 100; ++i) {
    w->StartRoutine(w->Once());
    world.Step();
  }
  long before = AllocationCount();
  long cycles = 0;
  for (auto _ : state) {
    w->StartRoutine(w->Once());
    world.Step();
    ++cycles;
  }
  const double allocs = static_cast<double>(AllocationCount() - before) / cycles;
  state.counters["allocations_per_cycle"] = allocs;
}
BENCHMARK(BM_RoutineStartFinish);

// An empty frame with N idle components that do nothing in Update.
void BM_IdleComponents(benchmark::State& state) {
  World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateObject("o")->AddComponent<Idle>();
  world.Step();
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    world.Step();
    ++frames;
  }
  const double allocs = static_cast<double>(AllocationCount() - before) / frames;
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(n) * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_frame"] = allocs;
}
BENCHMARK(BM_IdleComponents)->Arg(1000);

void BM_TearDown(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    for (int i = 0; i < n; ++i) {
      SceneObject* o = world->CreateObject("o");
      o->AddComponent<SpriteRenderer>();
      o->AddComponent<BoxCollider2D>();
    }
    state.ResumeTiming();
    world.reset();
  }
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TearDown)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
