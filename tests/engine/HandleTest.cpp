// Handles to scene objects, and which world a routine, a wait or a facade reads.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {
void Step(World& w, int frames) {
  for (int i = 0; i < frames; ++i) w.Step();
}

// Keeps another object by handle across a wait, as game routines do.
struct Keeper : Component {
  std::vector<bool> found;       // after each wait: was the kept object still there?
  static inline int locals = 0;  // routine locals alive; read after the keeper is gone
  struct Local {
    int* n;
    explicit Local(int* p) : n(p) { ++*n; }
    ~Local() { --*n; }
  };
  Routine Keep(ObjectHandle other, float seconds) {
    Local l(&locals);
    co_await WaitForSeconds(seconds);
    found.push_back(world().Get(other) != nullptr);
  }
  std::vector<double> resumedAt;
  Routine Wait(float seconds) {
    co_await WaitForSeconds(seconds);
    resumedAt.push_back(world().time().Time());
  }
};
}  // namespace

TEST(Handles, AHandleAnswersNullOnceItsObjectIsDestroyed) {
  World world;
  SceneObject* o = world.CreateObject("o");
  const ObjectHandle h = o->handle();
  EXPECT_TRUE(h.Valid());
  EXPECT_EQ(world.Get(h), o);
  EXPECT_EQ(world.Get(ObjectHandle{}), nullptr);

  world.Destroy(o);
  EXPECT_EQ(world.Get(h), o) << "still there until the end of the frame";
  EXPECT_TRUE(o->IsDestroyed());
  Step(world, 1);
  EXPECT_EQ(world.Get(h), nullptr);
}

TEST(Handles, AReusedSlotDoesNotAnswerAnOldHandle) {
  World world;
  SceneObject* a = world.CreateObject("a");
  SceneObject* child = world.CreateObject("child", &a->transform);
  const ObjectHandle ha = a->handle(), hc = child->handle();
  world.Destroy(a);  // takes its child along
  Step(world, 1);

  SceneObject* b = world.CreateObject("b");
  SceneObject* c = world.CreateObject("c");
  const ObjectHandle hb = b->handle(), hcNew = c->handle();
  EXPECT_TRUE(hb.index == ha.index || hb.index == hc.index) << "slots are reused";
  EXPECT_NE(hb, ha);
  EXPECT_NE(hb, hc);
  EXPECT_EQ(world.Get(ha), nullptr);
  EXPECT_EQ(world.Get(hc), nullptr);
  EXPECT_EQ(world.Get(hb), b);
  EXPECT_EQ(world.Get(hcNew), c);
}

TEST(Handles, ARoutineWhoseObjectsDieDuringAWait) {
  World world;
  auto* keeper = world.CreateObject("keeper")->AddComponent<Keeper>();
  SceneObject* other = world.CreateObject("other");
  keeper->StartRoutine(keeper->Keep(other->handle(), 0.5f));
  keeper->StartRoutine(keeper->Keep(keeper->gameObject()->handle(), 2.0f));
  world.Destroy(other);
  Step(world, 40);
  EXPECT_EQ(keeper->found, (std::vector<bool>{false})) << "the kept object is gone, and said so";

  // The routine's own object dies: the routine goes with it, locals and all.
  EXPECT_EQ(Keeper::locals, 1);
  world.Destroy(keeper->gameObject());
  Step(world, 1);
  EXPECT_EQ(Keeper::locals, 0);
  EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST(Worlds, TwoWorldsInARow) {
  auto first = std::make_unique<World>();
  auto second = std::make_unique<World>();
  EXPECT_EQ(&World::Current(), second.get()) << "outside any frame: the newest";

  // The older world runs ahead; a routine started in the newer one waits on its own clock.
  Step(*first, 120);
  auto* k = second->CreateObject("k")->AddComponent<Keeper>();
  k->StartRoutine(k->Wait(0.5f));
  Step(*first, 60);
  EXPECT_TRUE(k->resumedAt.empty()) << "another world's frames do not end its wait";
  Step(*second, 30);
  ASSERT_EQ(k->resumedAt.size(), 1u);
  EXPECT_EQ(k->resumedAt[0], 0.5);

  // And the other way round: a routine of the older world reads the older clock.
  auto* old = first->CreateObject("old")->AddComponent<Keeper>();
  old->StartRoutine(old->Wait(0.25f));
  Step(*first, 15);
  ASSERT_EQ(old->resumedAt.size(), 1u);
  EXPECT_EQ(old->resumedAt[0], 3.25);

  // The older one goes first: the newer stays current.
  first.reset();
  ASSERT_NE(World::CurrentOrNull(), nullptr);
  EXPECT_EQ(&World::Current(), second.get());
  second.reset();
  EXPECT_EQ(World::CurrentOrNull(), nullptr);
}

namespace {
struct ReadsFacades : Component {
  double seen = -1;
  void Update() override { seen = Time::time(); }
};
}  // namespace

TEST(Worlds, TheWorldRunningAFrameIsTheCurrentOne) {
  World first;
  auto* r = first.CreateObject("r")->AddComponent<ReadsFacades>();
  World second;
  Step(first, 60);
  EXPECT_NEAR(r->seen, 1.0, 1e-6) << "Time:: read the world that runs the frame";
  EXPECT_EQ(&World::Current(), &second);
}
