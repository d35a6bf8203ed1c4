// The loop: fixed steps at any frame rate, a bound for slow machines, more steps per
// frame for a faster game, and scripts that land on the same steps everywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputScript.h"
#include "engine/Runner.h"
#include "engine/World.h"
#include "engine/headless/HeadlessPlatform.h"

using namespace engine;

namespace {
// A rule that moves a fixed amount every frame, like a walking zombie.
struct Walker : Component {
  float x = 0;
  std::vector<float> deltas;
  void Update() override {
    x += 0.01f;
    deltas.push_back(Time::deltaTime());
  }
};

// Notes the step on which each pointer change arrives.
struct InputLog : Component {
  std::vector<std::string> seen;
  void Update() override {
    const InputState& in = world().input();
    const std::string step = std::to_string(world().time().FrameCount());
    if (in.pointerDown) seen.push_back(step + " down");
    if (in.pointerUp) seen.push_back(step + " up");
    if (in.keysDown.test(static_cast<size_t>(Key::Space))) seen.push_back(step + " space");
  }
};

struct Loop {
  HeadlessPlatform platform;
  World world;
  Runner runner{world, platform};
  Walker* walker = world.CreateObject("walker")->AddComponent<Walker>();
  InputLog* log = world.CreateObject("log")->AddComponent<InputLog>();
  // Real time passes at this frame rate, with a display's small jitter if asked.
  void Display(double hz, double seconds, bool jitter = false) {
    const int frames = static_cast<int>(seconds * hz + 0.5);
    for (int i = 0; i < frames; ++i) {
      double dt = 1.0 / hz;
      if (jitter) dt *= (i % 2 ? 1.03 : 0.97);
      runner.Frame(dt);
    }
  }
};
}  // namespace

TEST(Loop, PerFrameRulesRunAtTheSameSpeedAtAnyFrameRate) {
  for (double hz : {30.0, 60.0, 75.0, 144.0, 240.0}) {
    for (bool jitter : {false, true}) {
      Loop loop;
      loop.Display(hz, 2.0, jitter);
      SCOPED_TRACE(std::to_string(hz) + " Hz" + (jitter ? ", jittery" : ""));
      EXPECT_NEAR(static_cast<double>(loop.runner.frames()), 120, 1);
      EXPECT_NEAR(loop.walker->x, 1.2f, 0.011f);
      for (float d : loop.walker->deltas) ASSERT_FLOAT_EQ(d, 1.0f / 60);
      EXPECT_LE(loop.runner.displayedFrames(), loop.runner.frames() + 1)
          << "only the first picture comes before a step";
    }
  }
  Loop sixty;  // a 60 Hz screen with jitter still runs exactly one step per frame
  for (int i = 0; i < 120; ++i) {
    ASSERT_EQ(sixty.runner.Frame((i % 2 ? 1.04 : 0.96) / 60), 1) << "frame " << i;
  }
}

TEST(Loop, ASlowFrameRunsABoundedNumberOfSteps) {
  Loop loop;
  EXPECT_EQ(loop.runner.Frame(0.5), 6) << "real frame time is clamped to 0.1 s";
  EXPECT_EQ(loop.runner.Frame(1.0 / 60), 1) << "and the rest is let go";
  loop.world.time().SetStepsPerFrame(2);
  EXPECT_EQ(loop.runner.Frame(0.5), 12);
}

TEST(Loop, MoreStepsPerFrameNeverOneLongerStep) {
  Loop loop;
  loop.world.time().SetStepsPerFrame(2);
  loop.Display(60, 1.0);
  EXPECT_EQ(loop.runner.frames(), 120);
  for (float d : loop.walker->deltas) ASSERT_FLOAT_EQ(d, 1.0f / 60);
  loop.runner.Frame();  // without a real clock: its two steps at once
  EXPECT_EQ(loop.runner.frames(), 122);
  EXPECT_EQ(loop.world.time().UnscaledTime(), 122.0 / 60);
}

TEST(Loop, AScriptLandsOnTheSameStepsAtAnyFrameRate) {
  const std::string text =
      "0 press 100 100\n0.5 release 100 100\n0.51 press 200 200\n0.52 release 200 200\n"
      "0.52 key space\n1.0 press 10 10\n1.0 release 10 10\n";
  auto play = [&](double hz) {
    Loop loop;
    InputScript script;
    std::string error;
    EXPECT_TRUE(InputScript::Parse(text, script, error)) << error;
    loop.runner.SetScript(&script);
    if (hz > 0)
      loop.Display(hz, 1.5, true);
    else
      for (int i = 0; i < 90; ++i) loop.runner.Frame();
    return loop.log->seen;
  };
  const std::vector<std::string> headless = play(0);
  EXPECT_EQ(headless,
            (std::vector<std::string>{"1 down", "30 up", "31 down", "32 up", "32 space", "60 down", "60 up"}));
  for (double hz : {30.0, 60.0, 144.0}) EXPECT_EQ(play(hz), headless) << hz << " Hz";
}
