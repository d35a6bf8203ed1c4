// Timed routines, named invocation and messages.
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {
// Routines are coroutines started on a component, and these tests check on which 1/60 s step each
// wait ends and when a routine is destroyed. The components record a time or a step number
// whenever a routine resumes, while a counter held as a local inside the coroutine shows whether
// its frame still exists. Named calls and messages are registered by a component in Awake and
// later reached by name. The usual order is to create the component, start or invoke something,
// step the world and then read the record.
struct Counter {
  int* alive;
  explicit Counter(int* a) : alive(a) { ++*alive; }
  ~Counter() { --*alive; }
};

struct Timed : Component {
  // What a mark means depends on the routine that wrote it: seconds, a frame number or a plain
  // marker.
  std::vector<double> marks;
  int locals = 0;
  Routine Scaled(float s) {
    // This local lives in the coroutine frame, so it is also destroyed when the routine is stopped
    // in the middle of its wait.
    Counter c(&locals);
    co_await WaitForSeconds(s);
    marks.push_back(world().time().Time());
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    marks.push_back(world().time().UnscaledTime());
  }
  Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      marks.push_back(static_cast<double>(world().time().FrameCount()));
      co_await NextFrame();
    }
  }
  Routine StopsItself() {
    co_await NextFrame();
    // The routine is running at this moment, so its frame cannot go away until it reaches a wait.
    StopAllRoutines();
    marks.push_back(1);  // still runs up to the next wait
    co_await NextFrame();
    marks.push_back(2);  // never reached
  }
};

class Routines : public ::testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
  }
  World world;
  Timed* t = world.CreateObject("t")->AddComponent<Timed>();
};
}  // namespace

TEST_F(Routines, ScaledWaitResumesAfterItsTime) {
  t->StartRoutine(t->Scaled(0.5f));
  Run(29);
  EXPECT_TRUE(t->marks.empty());
  Run(1);
  ASSERT_EQ(t->marks.size(), 1u);
  // The exact comparison holds because 30 steps of 1/60 s give 0.5, which a double stores exactly.
  EXPECT_EQ(t->marks[0], 0.5);
}

namespace {
// Waits one after another, noting the step each one ends on.
struct Chain : Component {
  std::vector<uint64_t> ends;
  // Each wait starts on the step where the one before ended, so a wait that is one step late
  // shifts all that follow and shows up in the last entry.
  Routine Waits(float seconds, int times, bool realtime) {
    for (int i = 0; i < times; ++i) {
      if (realtime)
        co_await WaitForSecondsRealtime(seconds);
      else
        co_await WaitForSeconds(seconds);
      ends.push_back(world().time().FrameCount());
    }
  }
};
}  // namespace

TEST(Steps, AWaitOfKStepsWorthEndsOnStepKExactly) {
  struct Case {
    float seconds;
    int times;
    bool realtime;
    float scale;
    uint64_t lastStep;
  };
  // The last step is the number of waits times the steps per wait. For example, 0.1 s is 6 steps
  // and ten waits end on step 60. As a float, 0.1 is slightly more than a tenth, so simply
  // rounding 6.0000001 up would give 7 steps and a total of 70.
  const Case cases[] = {
      {0.25f, 15, false, 1, 225},  // a burn of fifteen ticks
      {0.1f, 10, false, 1, 60},    // not a binary fraction
      {0.8f, 20, false, 1, 960},       {1.2f, 5, true, 1, 360},
      {1.0f / 60, 100, false, 1, 100}, {0.01f, 3, false, 1, 3},  // part of a step: one step
      {0.0f, 4, false, 1, 4},                                    // resumes in the next step
      {0.25f, 2, false, 0.5f, 60},                               // half speed: twice the steps
      {0.25f, 2, true, 0, 30},                                   // paused: real time still runs
  };
  for (const Case& c : cases) {
    World world;
    world.time().SetTimeScale(c.scale);
    auto* chain = world.CreateObject("c")->AddComponent<Chain>();
    chain->StartRoutine(chain->Waits(c.seconds, c.times, c.realtime));
    // The five spare steps let a slightly late chain finish, so the failure then shows the wrong
    // step number instead of a missing entry.
    for (uint64_t i = 0; i < c.lastStep + 5; ++i) world.Step();
    ASSERT_EQ(chain->ends.size(), static_cast<size_t>(c.times)) << c.seconds;
    EXPECT_EQ(chain->ends.back(), c.lastStep) << c.seconds << " s x " << c.times;
  }
}

TEST(Steps, SecondsComeFromTheStepCount) {
  World world;
  for (int i = 0; i < 480; ++i) world.Step();
  EXPECT_EQ(world.time().UnscaledTime(), 8.0);
  EXPECT_EQ(world.time().Time(), 8.0);
  world.time().SetTimeScale(0);
  for (int i = 0; i < 60; ++i) world.Step();
  EXPECT_EQ(world.time().Time(), 8.0) << "frozen";
  EXPECT_EQ(world.time().UnscaledTime(), 9.0);
  EXPECT_EQ(world.time().DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(world.time().UnscaledDeltaTime(), 1.0f / 60);
  world.time().SetTimeScale(1);
  // Scaled time goes from 8 s to 8 + 72000 / 60 = 1208 s, without the 60 frozen steps. Adding up
  // rounded 1/60 s values would drift and fail this exact comparison.
  for (int i = 0; i < 7200 * 10; ++i) world.Step();
  EXPECT_EQ(world.time().Time(), 1208.0);
}

TEST_F(Routines, TimeScaleZeroFreezesScaledButNotRealtimeWaits) {
  world.time().SetTimeScale(0);
  t->StartRoutine(t->Scaled(0.1f));
  t->StartRoutine(t->Real(0.1f));
  Run(60);
  ASSERT_EQ(t->marks.size(), 1u);  // only the real-time wait ended
  world.time().SetTimeScale(1);
  // The scaled wait made no progress while frozen and still needs its 6 steps, so 10 are enough.
  Run(10);
  EXPECT_EQ(t->marks.size(), 2u);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  // After this step the frame count is 1. StartRoutine runs the body up to its first wait at once,
  // which gives mark 1 before Run begins; the next two steps add 2 and 3.
  world.Step();
  t->StartRoutine(t->Frames(3));
  Run(3);
  EXPECT_EQ(t->marks, (std::vector<double>{1, 2, 3}));
}

TEST_F(Routines, DeactivatingMidWaitDestroysTheRoutineAndItsLocals) {
  t->StartRoutine(t->Scaled(1.0f));
  EXPECT_EQ(t->locals, 1);
  Run(10);
  t->gameObject()->SetActive(false);
  // The local is gone as soon as the object is deactivated, without a step in between. Activating
  // it again does not bring the routine back, even after 120 steps.
  EXPECT_EQ(t->locals, 0);
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
  t->gameObject()->SetActive(true);
  Run(120);
  EXPECT_TRUE(t->marks.empty());
}

TEST_F(Routines, StopOneLeavesTheOthers) {
  RoutineHandle a = t->StartRoutine(t->Scaled(0.2f));
  t->StartRoutine(t->Scaled(0.3f));
  t->StopRoutine(a);
  EXPECT_FALSE(a.Valid());
  Run(30);
  EXPECT_EQ(t->marks.size(), 1u);
  t->StopRoutine(a);  // a stale handle is ignored
}

TEST_F(Routines, StopAllFromInsideStopsAtTheNextWait) {
  t->StartRoutine(t->StopsItself());
  Run(5);
  EXPECT_EQ(t->marks, (std::vector<double>{1}));
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(Routines, SceneChangeDestroysPendingRoutines) {
  world.RegisterScene("A", [](World&) {});
  world.LoadSceneNow("A");
  Timed* s = world.CreateObject("scene")->AddComponent<Timed>();
  s->StartRoutine(s->Scaled(1.0f));
  // Loading the scene that is already current still counts as a change: one step later the routine
  // is gone, although its wait had most of a second left.
  world.LoadScene("A");
  Run(1);
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(Routines, RoutineOnInactiveObjectIsRefused) {
  t->gameObject()->SetActive(false);
  RoutineHandle h = t->StartRoutine(t->Scaled(0.1f));
  EXPECT_FALSE(h.Valid());
  // Scaled was called before StartRoutine could refuse the result, so this checks that no local of
  // that routine is left alive.
  EXPECT_EQ(t->locals, 0);
}

TEST_F(Routines, FramesAreRecycled) {
  // These rounds fill the pool. Each wait ends within its two steps, so the hundred starts below
  // can reuse frames and must not allocate a fresh one.
  for (int i = 0; i < 4; ++i) {
    t->StartRoutine(t->Scaled(0.01f));
    Run(2);
  }
  auto before = GetRoutinePoolStats();
  for (int i = 0; i < 100; ++i) {
    t->StartRoutine(t->Scaled(0.01f));
    Run(2);
  }
  EXPECT_EQ(GetRoutinePoolStats().freshFrames, before.freshFrames);
}

// ---------------------------------------------------------------- invocation

namespace {
struct Invoker : Component {
  int calls = 0;
  // Awake has run by the time AddComponent returns, so the tests can use the name "Tick" right
  // away.
  void Awake() override {
    RegisterInvoke("Tick", [this] { ++calls; });
  }
};
}  // namespace

TEST(Invocation, OnceRepeatingAndCancel) {
  World world;
  auto* c = world.CreateObject("i")->AddComponent<Invoker>();
  c->Invoke("Tick", 0.1f);
  EXPECT_TRUE(c->IsInvoking("Tick"));
  for (int i = 0; i < 10; ++i) world.Step();
  EXPECT_EQ(c->calls, 1);
  EXPECT_FALSE(c->IsInvoking("Tick"));

  c->calls = 0;
  c->InvokeRepeating("Tick", 0.0f, 0.25f);
  std::vector<uint64_t> fired;
  for (int i = 0; i < 60; ++i) {  // 1 s: at 0, .25, .5, .75, 1.0
    const int before = c->calls;
    world.Step();
    // Ten steps ran before the repeating call was set up, so 10 is taken off to count from there.
    // The zero delay fires on step 1, but later calls keep to the original schedule: 15, 30, 45
    // and 60, not 16, 31 and so on.
    if (c->calls != before) fired.push_back(world.time().FrameCount() - 10);
  }
  EXPECT_EQ(fired, (std::vector<uint64_t>{1, 15, 30, 45, 60})) << "every 15 steps, none late";
  c->CancelInvoke("Tick");
  int before = c->calls;
  for (int i = 0; i < 60; ++i) world.Step();
  EXPECT_EQ(c->calls, before);
}

TEST(Invocation, ARepeatingCallShorterThanAStepFiresOncePerStep) {
  World world;
  auto* c = world.CreateObject("i")->AddComponent<Invoker>();
  c->InvokeRepeating("Tick", 0.01f, 0.01f);
  for (int i = 0; i < 6; ++i) world.Step();  // 0.1 s: ten periods long
  // Periods that fall within the same step are merged and not made up later.
  EXPECT_EQ(c->calls, 6);
}

TEST(Invocation, ScaledTimeAndDeactivationCancel) {
  World world;
  auto* c = world.CreateObject("i")->AddComponent<Invoker>();
  world.time().SetTimeScale(0);
  c->Invoke("Tick", 0.05f);
  for (int i = 0; i < 30; ++i) world.Step();
  EXPECT_EQ(c->calls, 0);
  // The call is still pending here because scaled time stands still; it is the deactivation that
  // cancels it.
  c->gameObject()->SetActive(false);
  EXPECT_FALSE(c->IsInvoking("Tick"));
}

TEST(Invocation, UnknownNameIsIgnored) {
  World world;
  auto* c = world.CreateObject("i")->AddComponent<Invoker>();
  c->Invoke("Nope", 0);
  EXPECT_FALSE(c->IsInvoking("Nope"));
}

TEST(Messages, SendMessageFindsTheObjectByName) {
  World world;
  struct Host : Component {
    std::string got;
    void Awake() override {
      RegisterMessage("RVCallBack", [this](const std::string& s) { got = s; });
    }
  };
  auto* h = world.CreateObject("ADSS")->AddComponent<Host>();
  // The message is delivered during the call, so the result can be read without a step. False
  // comes back when either the object or the message name is unknown.
  EXPECT_TRUE(world.SendMessage("ADSS", "RVCallBack", "ok"));
  EXPECT_EQ(h->got, "ok");
  EXPECT_FALSE(world.SendMessage("ADSS", "Other", ""));
  EXPECT_FALSE(world.SendMessage("Nobody", "RVCallBack", ""));
}
