// Drawing a busy nightmare battle (bench/BusyBattle.h). In any run: collecting the
// draw list beside the battle's own update, the reference. Under a display (bench/render
// starts Xvfb and runs this once per SDL_RENDER_DRIVER): whole window frames through
// the SDL back end, then SDL's testsprite2 drawing as many sprites in the same window
// size in the same run; the counters give both frame rates and their ratio.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>

#include "BusyBattle.h"
#include "art/Art.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/Viewport.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
const bool kPaintArt = (testkit::PaintArtInTests() = std::getenv("DISPLAY") != nullptr);
// Painted for the window's size, as the game paints it.
const bool kScaled = (art::SetPaintScale(engine::Viewport::Fit(kWidth, kHeight).scale), true);

benchkit::BusyBattle& Battle() {
  static auto* battle = new benchkit::BusyBattle();  // lives to the end: teardown is not measured
  return *battle;
}

double ProcessCpuSeconds(int who = RUSAGE_SELF) {
  rusage u{};
  getrusage(who, &u);
  auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return sec(u.ru_utime) + sec(u.ru_stime);
}

// testsprite2 drawing `sprites` sprites in a width x height window, with the renderer
// SDL_RENDER_DRIVER names: its frame rate and the processor time a frame took on all
// its threads (0 when it cannot run). It never ends by itself and prints its rate
// every 5 s: it runs 17 s, and the first figure (start-up) is left out of the rate.
struct TestSprite {
  double fps = 0, cpuMsPerFrame = 0;
};
TestSprite RunTestSprite(int sprites, int width, int height) {
  const char* dir = std::getenv("HOLDLINE_TESTSPRITE_DIR");
  const std::string folder = dir && *dir ? dir : "/usr/libexec/installed-tests/SDL2";
  // It reads icon.bmp from the folder it runs in; SIGTERM reaches it as a quit.
  constexpr double kSeconds = 17, kEvery = 5;
  const std::string cmd = "cd '" + folder + "' && timeout -s TERM 17 ./testsprite2 --geometry " +
                          std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(sprites) +
                          " 2>&1";
  const double cpu0 = ProcessCpuSeconds(RUSAGE_CHILDREN);
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  double sum = 0, frames = 0, last = 0;
  int n = 0, seen = 0;
  char line[512];
  while (std::fgets(line, sizeof line, p)) {
    double v = 0;
    const char* at = std::strstr(line, "INFO: ");
    if (at && std::sscanf(at + 6, "%lf frames per second", &v) == 1) {
      frames += v * kEvery;
      last = v;
      if (seen++ > 0) {
        sum += v;
        ++n;
      }
    }
  }
  pclose(p);
  TestSprite t;
  t.fps = n > 0 ? sum / n : 0;
  // The frames after its last figure, at that rate.
  frames += last * std::max(0.0, kSeconds - kEvery * seen);
  if (frames > 0) t.cpuMsPerFrame = (ProcessCpuSeconds(RUSAGE_CHILDREN) - cpu0) * 1000.0 / frames;
  return t;
}

// Window pixels the list's quads cover (each counted as often as it is drawn over), and
// those of opaque sprites drawn without blending: what the renderer fills.
void FillOf(const engine::DrawList& list, int width, int height, double& covered, double& opaque) {
  const engine::Viewport v = engine::Viewport::Fit(width, height);
  covered = opaque = 0;
  for (const engine::DrawCommand& c : list.commands) {
    if (c.kind != engine::DrawCommand::Kind::Quad || c.color.a <= 0) continue;
    double area = 0;
    for (int k = 0; k < 4; ++k) {
      const engine::Vector2 &a = c.p[k], &b = c.p[(k + 1) % 4];
      area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    area = std::abs(area) * 0.5 * v.scale * v.scale;
    covered += area;
    if (c.sprite && c.sprite->opaque && c.color.a >= 1) opaque += area;
  }
}

}  // namespace

// The reference: one step of the battle itself.
void BM_BattleUpdate(benchmark::State& state) {
  auto& battle = Battle();
  for (auto _ : state) battle.Step();
}
BENCHMARK(BM_BattleUpdate)->Unit(benchmark::kMicrosecond);

// Collecting what a frame of the same battle draws (world, HUD, pointer).
void BM_DrawCollection(benchmark::State& state) {
  auto& battle = Battle();
  engine::DrawList list;
  size_t commands = 0;
  for (auto _ : state) {
    battle.game.world.CollectDraw(list);
    commands = list.commands.size();
    benchmark::ClobberMemory();
  }
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_DrawCollection)->Unit(benchmark::kMicrosecond);

// Whole frames in a 1280 x 720 window, vsync off: a step, the draw list, drawing and
// presenting it. Then testsprite2 with the same number of sprites a frame.
void BM_WindowFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run (bench/render does)");
    return;
  }
  auto& battle = Battle();
  engine::SdlConfig cfg;
  cfg.width = kWidth;
  cfg.height = kHeight;
  cfg.vsync = false;
  cfg.audio = false;
  cfg.requireWindow = true;
  engine::SdlPlatform window(cfg);
  if (!window.ok()) {
    state.SkipWithError(window.error().c_str());
    return;
  }
  engine::DrawList list;
  battle.game.world.SetScreenSize(kWidth, kHeight);
  std::vector<engine::InputEvent> events;
  for (int i = 0; i < 30; ++i) {  // textures uploaded, glyphs cached
    window.PollEvents(events);
    battle.Step();
    battle.game.world.CollectDraw(list);
    window.Present(list);
  }
  double quads = 0, batches = 0, uploads = 0, copies = 0, composited = 0;
  int64_t frames = 0;
  const double cpu0 = ProcessCpuSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    window.PollEvents(events);
    events.clear();
    battle.Step();
    battle.game.world.CollectDraw(list);
    window.Present(list);
    const auto& s = window.lastFrameStats();
    quads += s.quads;
    batches += s.geometryCalls;
    uploads += s.textureUploads;
    copies += s.copies;
    composited += s.composited;
    ++frames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const double cpu = ProcessCpuSeconds() - cpu0;
  const double n = static_cast<double>(std::max<int64_t>(frames, 1));
  const double fps = n / seconds;
  const int sprites = static_cast<int>(quads / n + 0.5);
  state.SetLabel(window.rendererName());
  state.counters["fps"] = fps;
  // Processor time of every thread (the GL driver's too) per frame: the work a frame
  // takes, which a busy machine changes far less than the frame rate.
  state.counters["cpu_ms_per_frame"] = cpu * 1000.0 / n;
  state.counters["sprites_per_frame"] = sprites;
  state.counters["batches_per_frame"] = batches / n;
  state.counters["uploads_per_frame"] = uploads / n;
  state.counters["copies_per_frame"] = copies / n;
  state.counters["composited_per_frame"] = composited / n;
  double covered = 0, opaque = 0;
  FillOf(list, kWidth, kHeight, covered, opaque);
  state.counters["fill_per_frame"] = covered;  // window pixels
  state.counters["opaque_fill_per_frame"] = opaque;
  const TestSprite reference = RunTestSprite(sprites, kWidth, kHeight);
  state.counters["testsprite2_fps"] = reference.fps;
  state.counters["ratio"] = reference.fps > 0 ? fps / reference.fps : 0;
  // The same by the work a frame takes: what a machine whose load moves between the
  // two runs changes least.
  state.counters["testsprite2_cpu_ms_per_frame"] = reference.cpuMsPerFrame;
  state.counters["cpu_ratio"] = cpu > 0 ? reference.cpuMsPerFrame / (cpu * 1000.0 / n) : 0;
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
