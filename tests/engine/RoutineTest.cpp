// Timed routines, named invocation and messages.
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {
constexpr double kStep = 1.0 / 60;

struct Counter {
  int* alive;
  explicit Counter(int* a) : alive(a) { ++*alive; }
  ~Counter() { --*alive; }
};

struct Timed : Component {
  std::vector<double> marks;
  int locals = 0;
  Routine Scaled(float s) {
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
    StopAllRoutines();
    marks.push_back(1);  // still runs up to the next wait
    co_await NextFrame();
    marks.push_back(2);  // never reached
  }
};

class Routines : public ::testing::Test {
 protected:
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(kStep);
  }
  World world;
  Timed* t = world.CreateObject("t")->AddComponent<Timed>();
};
}  // namespace

TEST_F(Routines, ScaledWaitResumesAfterItsTime) {
  t->StartRoutine(t->Scaled(0.5f));
  Run(29);
  EXPECT_TRUE(t->marks.empty());
  Run(2);
  ASSERT_EQ(t->marks.size(), 1u);
  EXPECT_NEAR(t->marks[0], 0.5, kStep + 1e-9);
}

TEST_F(Routines, TimeScaleZeroFreezesScaledButNotRealtimeWaits) {
  world.time().SetTimeScale(0);
  t->StartRoutine(t->Scaled(0.1f));
  t->StartRoutine(t->Real(0.1f));
  Run(60);
  ASSERT_EQ(t->marks.size(), 1u);  // only the real-time wait ended
  world.time().SetTimeScale(1);
  Run(10);
  EXPECT_EQ(t->marks.size(), 2u);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  world.Frame(kStep);
  t->StartRoutine(t->Frames(3));
  Run(3);
  EXPECT_EQ(t->marks, (std::vector<double>{1, 2, 3}));
}

TEST_F(Routines, DeactivatingMidWaitDestroysTheRoutineAndItsLocals) {
  t->StartRoutine(t->Scaled(1.0f));
  EXPECT_EQ(t->locals, 1);
  Run(10);
  t->gameObject()->SetActive(false);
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
  world.LoadScene("A");
  Run(1);
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(Routines, RoutineOnInactiveObjectIsRefused) {
  t->gameObject()->SetActive(false);
  RoutineHandle h = t->StartRoutine(t->Scaled(0.1f));
  EXPECT_FALSE(h.Valid());
  EXPECT_EQ(t->locals, 0);
}

TEST_F(Routines, FramesAreRecycled) {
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
  void Awake() override { RegisterInvoke("Tick", [this] { ++calls; }); }
};
}  // namespace

TEST(Invocation, OnceRepeatingAndCancel) {
  World world;
  auto* c = world.CreateObject("i")->AddComponent<Invoker>();
  c->Invoke("Tick", 0.1f);
  EXPECT_TRUE(c->IsInvoking("Tick"));
  for (int i = 0; i < 10; ++i) world.Frame(kStep);
  EXPECT_EQ(c->calls, 1);
  EXPECT_FALSE(c->IsInvoking("Tick"));

  c->calls = 0;
  c->InvokeRepeating("Tick", 0.0f, 0.25f);
  for (int i = 0; i < 60; ++i) world.Frame(kStep);  // 1 s: at 0, .25, .5, .75, 1.0
  EXPECT_GE(c->calls, 4);
  EXPECT_LE(c->calls, 5);
  c->CancelInvoke("Tick");
  int before = c->calls;
  for (int i = 0; i < 60; ++i) world.Frame(kStep);
  EXPECT_EQ(c->calls, before);
}

TEST(Invocation, LongFrameFiresARepeatingCallOnce) {
  World world;
  auto* c = world.CreateObject("i")->AddComponent<Invoker>();
  c->InvokeRepeating("Tick", 0.01f, 0.01f);
  world.Frame(0.1);  // ten periods long
  EXPECT_EQ(c->calls, 1);
}

TEST(Invocation, ScaledTimeAndDeactivationCancel) {
  World world;
  auto* c = world.CreateObject("i")->AddComponent<Invoker>();
  world.time().SetTimeScale(0);
  c->Invoke("Tick", 0.05f);
  for (int i = 0; i < 30; ++i) world.Frame(kStep);
  EXPECT_EQ(c->calls, 0);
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
    void Awake() override { RegisterMessage("RVCallBack", [this](const std::string& s) { got = s; }); }
  };
  auto* h = world.CreateObject("ADSS")->AddComponent<Host>();
  EXPECT_TRUE(world.SendMessage("ADSS", "RVCallBack", "ok"));
  EXPECT_EQ(h->got, "ok");
  EXPECT_FALSE(world.SendMessage("ADSS", "Other", ""));
  EXPECT_FALSE(world.SendMessage("Nobody", "RVCallBack", ""));
}
