// Answers the world keeps between calls (components by type, objects by name) and
// the per-owner books of routines and invocations: each must answer what a fresh
// search would, whatever changed in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics2D.h"
#include "engine/World.h"

using namespace engine;

namespace {
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
}  // namespace

TEST(KeptComponents, AnAnswerFollowsComponentsAddedAfterIt) {
  World world;
  SceneObject* o = world.CreateObject("o");
  o->AddComponent<Other>();
  EXPECT_EQ(o->GetComponent<Base>(), nullptr);
  EXPECT_EQ(o->GetComponent<Base>(), nullptr);  // the kept "none"
  auto* d = o->AddComponent<Derived>();
  EXPECT_EQ(o->GetComponent<Base>(), d) << "a kept none is dropped when a component is added";
  EXPECT_EQ(o->GetComponent<Derived>(), d);
  o->AddComponent<Base>();
  EXPECT_EQ(o->GetComponent<Base>(), d) << "the first match stays the answer";
  // Several types asked in turn on one object (more than its kept answers).
  SceneObject* p = world.CreateObject("p");
  auto* other = p->AddComponent<Other>();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p->GetComponent<Base>(), nullptr);
    EXPECT_EQ(p->GetComponent<Other>(), other);
    EXPECT_EQ(p->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(p->GetComponent<Collider2D>(), nullptr);
    EXPECT_EQ(p->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(p->GetComponent<Component>(), other);
  }
}

TEST(KeptFind, TheAnswerIsAlwaysTheFirstActiveObjectOfThatName) {
  struct Case {
    const char* what;
    // first, second: two objects named "target" (first made first); returns the
    // object Find must answer afterwards (null: none).
    SceneObject* (*change)(World& w, SceneObject* first, SceneObject* second);
  };
  const Case cases[] = {
      {"nothing changes", [](World&, SceneObject*, SceneObject* second) { return second; }},
      {"the earlier one goes active",
       [](World&, SceneObject* first, SceneObject*) {
         first->SetActive(true);
         return first;
       }},
      {"the answer goes inactive",
       [](World&, SceneObject*, SceneObject* second) {
         second->SetActive(false);
         return static_cast<SceneObject*>(nullptr);
       }},
      {"the earlier one's parent goes active",
       [](World& w, SceneObject* first, SceneObject* second) {
         SceneObject* holder = w.CreateObject("holder");
         holder->SetActive(false);
         first->transform.SetParent(&holder->transform);
         first->SetActive(true);
         EXPECT_EQ(w.Find("target"), second) << "still under an inactive parent";
         holder->SetActive(true);
         return first;
       }},
      {"the answer is destroyed",
       [](World& w, SceneObject*, SceneObject* second) {
         w.Destroy(second);
         return static_cast<SceneObject*>(nullptr);
       }},
      {"the answer is renamed",
       [](World&, SceneObject*, SceneObject* second) {
         second->name = "renamed";
         return static_cast<SceneObject*>(nullptr);
       }},
      {"a new one is made and named so at once",
       [](World& w, SceneObject*, SceneObject* second) {
         second->SetActive(false);
         SceneObject* fresh = w.CreateObject("fresh");
         fresh->name = "target";
         return fresh;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    SceneObject* first = world.CreateObject("target");
    first->SetActive(false);
    SceneObject* second = world.CreateObject("target");
    ASSERT_EQ(world.Find("target"), second);
    SceneObject* expected = c.change(world, first, second);
    EXPECT_EQ(world.Find("target"), expected);
    EXPECT_EQ(world.Find("target"), expected) << "asked again";
  }
}

TEST(KeptFind, ANoneIsNotKeptPastTheObjectThatAnswers) {
  World world;
  EXPECT_EQ(world.Find("later"), nullptr);
  SceneObject* hidden = world.CreateObject("later");
  hidden->SetActive(false);
  EXPECT_EQ(world.Find("later"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(world.Find("later"), hidden);
  // More names asked than answers kept: each still right.
  for (int round = 0; round < 2; ++round)
    for (const char* n : {"a", "b", "c", "d", "e", "later"})
      EXPECT_EQ(world.Find(n), std::string(n) == "later" ? hidden : nullptr) << n;
}

namespace {
struct Ticker : Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  Routine Loop(std::string name) {
    for (;;) {
      co_await NextFrame();
      log->push_back(name);
    }
  }
};
}  // namespace

// Routines resume in the order of their slots, and stopping an owner's routines frees
// their slots in slot order: the routines started next take them in the same order as
// they always did, so a battle's step runs its routines in the same order.
TEST(RoutineBooks, StoppingAnOwnersRoutinesFreesTheirSlotsInSlotOrder) {
  World world;
  std::vector<std::string> log;
  auto make = [&](const char* name) {
    auto* t = world.CreateObject(name)->AddComponent<Ticker>();
    t->log = &log;
    return t;
  };
  Ticker* a = make("a");
  Ticker* b = make("b");
  Ticker* c = make("c");
  for (int i = 0; i < 3; ++i) {
    a->StartRoutine(a->Loop("a" + std::to_string(i)));
    b->StartRoutine(b->Loop("b" + std::to_string(i)));
  }
  a->gameObject()->SetActive(false);  // frees slots 0, 2, 4
  for (int i = 0; i < 3; ++i) c->StartRoutine(c->Loop("c" + std::to_string(i)));
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"c2", "b0", "c1", "b1", "c0", "b2"}));
  log.clear();
  c->StopAllRoutines();
  world.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"b0", "b1", "b2"}));
  EXPECT_EQ(world.RunningRoutineCount(), 3u);
}

namespace {
struct Calls : Component {
  int a = 0, b = 0;
  void Awake() override {
    RegisterInvoke("A", [this] { ++a; });
    RegisterInvoke("B", [this] { ++b; });
  }
};
}  // namespace

TEST(InvokeBooks, EachOwnerCancelsOnlyItsOwnAndAFiredOnceLeavesTheRest) {
  World world;
  auto* x = world.CreateObject("x")->AddComponent<Calls>();
  auto* y = world.CreateObject("y")->AddComponent<Calls>();
  x->InvokeRepeating("A", 0, 1.0f / 60);
  x->Invoke("B", 0);
  y->InvokeRepeating("A", 0, 1.0f / 60);
  world.Step();  // B fires once and is gone
  EXPECT_EQ(x->b, 1);
  EXPECT_FALSE(x->IsInvoking("B"));
  EXPECT_TRUE(x->IsInvoking("A"));
  x->CancelInvoke("B");  // nothing pending by that name
  EXPECT_TRUE(x->IsInvoking("A"));
  x->CancelInvoke("A");
  EXPECT_FALSE(x->IsInvoking("A"));
  EXPECT_TRUE(y->IsInvoking("A"));
  const int xa = x->a, ya = y->a;
  world.Step();
  EXPECT_EQ(x->a, xa);
  EXPECT_EQ(y->a, ya + 1);
  y->gameObject()->SetActive(false);
  EXPECT_FALSE(y->IsInvoking("A"));
  x->Invoke("B", 0);
  EXPECT_TRUE(x->IsInvoking("B"));
}

namespace {
struct Enters : Component {
  int enters = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++enters; }
};
}  // namespace

// An object put away and taken out again between two steps (a pool's object reused at
// once) begins its overlap again, as one that left and came back.
TEST(Triggers, AnObjectReactivatedInPlaceBeginsAgain) {
  World world;
  SceneObject* line = world.CreateObject("line");
  auto* box = line->AddComponent<BoxCollider2D>();
  box->isTrigger = true;
  box->size = {1, 10};
  SceneObject* z = world.CreateObject("z");
  z->AddComponent<CircleCollider2D>()->radius = 0.3f;
  auto* count = z->AddComponent<Enters>();
  SceneObject* still = world.CreateObject("still");
  still->AddComponent<CircleCollider2D>()->radius = 0.3f;
  auto* stillCount = still->AddComponent<Enters>();
  world.Step();
  world.Step();
  ASSERT_EQ(count->enters, 1);
  z->SetActive(false);
  z->SetActive(true);
  world.Step();
  EXPECT_EQ(count->enters, 2);
  EXPECT_EQ(stillCount->enters, 1) << "the other overlap goes on";
  world.Step();
  EXPECT_EQ(count->enters, 2);
}

namespace {
const char kDerivedBelow = 0;
Derived* DerivedBelow(SceneObject& root) {
  return root.KeptInTree<Derived>(&kDerivedBelow, [&root] { return root.GetComponentInChildren<Derived>(true); });
}
}  // namespace

// root -> a -> a1, root -> b; a kept answer about root's tree follows every change of
// any tree's shape or components.
TEST(KeptInTree, AnAnswerAboutATreeFollowsItsChanges) {
  struct Case {
    const char* what;
    // Returns what a fresh search finds afterwards.
    Derived* (*change)(World& w, SceneObject& root, SceneObject& a, SceneObject& a1, SceneObject& b);
  };
  const Case cases[] = {
      {"a component added deep below",
       [](World&, SceneObject&, SceneObject&, SceneObject& a1, SceneObject&) { return a1.AddComponent<Derived>(); }},
      {"a child made under the tree",
       [](World& w, SceneObject&, SceneObject& a, SceneObject&, SceneObject&) {
         SceneObject* c = w.CreateObject("c", &a.transform);
         return c->AddComponent<Derived>();
       }},
      {"an object with one moved in",
       [](World& w, SceneObject& root, SceneObject& a, SceneObject&, SceneObject&) {
         SceneObject* outside = w.CreateObject("outside");
         auto* d = outside->AddComponent<Derived>();
         (void)DerivedBelow(root);
         outside->transform.SetParent(&a.transform);
         return d;
       }},
      {"the holder moved out",
       [](World&, SceneObject&, SceneObject&, SceneObject&, SceneObject& b) {
         b.transform.SetParent(nullptr);
         return static_cast<Derived*>(nullptr);
       }},
      {"children put in another order",
       [](World&, SceneObject& root, SceneObject& a, SceneObject&, SceneObject& b) {
         a.AddComponent<Derived>();
         (void)DerivedBelow(root);  // a's, a coming first
         b.transform.SetAsFirstSibling();
         return b.GetComponent<Derived>();
       }},
      {"the holder destroyed",
       [](World& w, SceneObject&, SceneObject&, SceneObject&, SceneObject& b) {
         w.Destroy(&b);
         w.Step();
         return static_cast<Derived*>(nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    SceneObject* root = world.CreateObject("root");
    SceneObject* a = world.CreateObject("a", &root->transform);
    SceneObject* a1 = world.CreateObject("a1", &a->transform);
    SceneObject* b = world.CreateObject("b", &root->transform);
    b->AddComponent<Derived>();
    // b holds one unless the case says otherwise; asked once before the change.
    ASSERT_EQ(DerivedBelow(*root), b->GetComponent<Derived>());
    Derived* expected = c.change(world, *root, *a, *a1, *b);
    EXPECT_EQ(DerivedBelow(*root), root->GetComponentInChildren<Derived>(true));
    EXPECT_EQ(DerivedBelow(*root), expected);
  }
}
