// Component lifecycle: order of callbacks, objects created mid-frame, deferred destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Components write each callback they receive into this one log, and the tests compare it with the
// exact sequence expected, so both a missing call and an extra one fail. Work is driven by hand:
// changes are made between calls to Step, or inside an Update to see what the running frame does
// with them. The log is shared by all tests in the file and outlives their worlds, so it has to be
// emptied before each fixture test. The last test uses no log and compares the world's renderer
// and collider lists instead.
std::vector<std::string> g_log;

struct Probe : Component {
  std::string tag;
  // The tag comes in through the constructor because Awake can run inside AddComponent, before the
  // caller could set a field.
  explicit Probe(std::string t) : tag(std::move(t)) {}
  void Awake() override { g_log.push_back(tag + ":awake"); }
  void OnEnable() override { g_log.push_back(tag + ":enable"); }
  void Start() override { g_log.push_back(tag + ":start"); }
  void Update() override { g_log.push_back(tag + ":update"); }
  void OnDisable() override { g_log.push_back(tag + ":disable"); }
  void OnDestroy() override { g_log.push_back(tag + ":destroy"); }
};

// Creates a child probe during its first update.
struct Spawner : Component {
  bool spawned = false;
  void Update() override {
    g_log.push_back("spawner:update");
    if (spawned) return;
    // Set before the object is made, so later frames only log and a single "late" ever exists.
    spawned = true;
    world().CreateObject("late")->AddComponent<Probe>("late");
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  // The previous test's world is torn down after its body ends and its probes still log then, so
  // clearing at the end of a test body would not be enough.
  void SetUp() override { g_log.clear(); }
  World world;
};
}  // namespace

TEST_F(Lifecycle, CreateRunsAwakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
  world.CreateObject("a")->AddComponent<Probe>("a");
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:enable"}));
  world.Step();
  world.Step();
  // Start appears once, in the first step, directly before the first update; the second step adds
  // an update alone.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateJoinsNextFrame) {
  world.CreateObject("s")->AddComponent<Spawner>();
  world.Step();
  // Awake and enable run inside the spawner's Update, but start and update are held back, although
  // the frame is still running.
  EXPECT_EQ(g_log, (std::vector<std::string>{"spawner:update", "late:awake", "late:enable"}));
  g_log.clear();
  world.Step();
  // The late start comes ahead of the spawner's update: pending starts run before any update of
  // the frame, not just before their own component's.
  EXPECT_EQ(g_log, (std::vector<std::string>{"late:start", "spawner:update", "late:update"}));
}

TEST_F(Lifecycle, DeactivateDisablesDescendantsAndReactivateEnablesWithoutSecondStart) {
  SceneObject* parent = world.CreateObject("p");
  parent->AddComponent<Probe>("p");
  SceneObject* child = world.CreateObject("c", &parent->transform);
  child->AddComponent<Probe>("c");
  world.Step();
  g_log.clear();
  // Only the parent is switched off. The child keeps its own active flag, which is why switching
  // the parent on again is enough to bring it back.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:disable", "c:disable"}));
  world.Step();  // nothing updates while inactive
  EXPECT_EQ(g_log.size(), 2u);
  g_log.clear();
  parent->SetActive(true);
  world.Step();
  // Parent before child in both phases, and no start entry, since both had started before they
  // were put away.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p:enable", "c:enable", "p:update", "c:update"}));
}

// Put away for a while, as pooled objects are, a component comes back in its old
// place among the updates, however many others left the list meanwhile.
TEST_F(Lifecycle, AnObjectPutAwayUpdatesAgainInItsPlaceAfterOthersLeft) {
  struct Still : Component {};  // never updates: leaves the list after one try
  // Makes n components that drop out of the update list, so the list shrinks a good deal between
  // putting an object away and taking it out again.
  auto stills = [this](int n) {
    for (int i = 0; i < n; ++i) world.CreateObject("still")->AddComponent<Still>();
  };
  world.CreateObject("a")->AddComponent<Probe>("a");
  SceneObject* b = world.CreateObject("b");
  b->AddComponent<Probe>("b");
  stills(100);
  SceneObject* c = world.CreateObject("c");
  c->AddComponent<Probe>("c");
  world.Step();
  // b goes away with 100 stills behind it, and 300 more come and go before c follows, so the two
  // are absent over different stretches.
  b->SetActive(false);
  stills(300);
  world.Step();
  c->SetActive(false);
  SceneObject* d = world.CreateObject("d");
  d->AddComponent<Probe>("d");
  stills(500);
  world.Step();
  b->SetActive(true);
  // This step takes b back in; the log is cleared after it so that the next one shows a plain
  // frame.
  world.Step();
  g_log.clear();
  world.Step();
  // b is back between a and d although it was reactivated after d was made: the place follows
  // creation, not activation. c is still away.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:update", "b:update", "d:update"}));
  c->SetActive(true);
  // Destroying b in the same step that brings c back checks that c finds its place while a
  // neighbour is leaving.
  world.Destroy(b);
  world.Step();
  g_log.clear();
  world.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:update", "c:update", "d:update"}));
}

TEST_F(Lifecycle, AwakeWaitsUntilTheObjectIsFirstActive) {
  SceneObject* o = world.CreateObject("o");
  o->SetActive(false);
  // On an inactive object AddComponent holds Awake back, and the first activation then runs it
  // together with OnEnable.
  o->AddComponent<Probe>("o");
  EXPECT_TRUE(g_log.empty());
  o->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"o:awake", "o:enable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Component {
    SceneObject* victim = nullptr;
    void Update() override {
      g_log.push_back("killer:update");
      // Cleared right after the call, so the next Update does not use a pointer to an object that
      // is gone by then.
      if (victim) world().Destroy(victim), victim = nullptr;
    }
  };
  // Made before the killer so that it updates first; the log then ends with killer:update,
  // v:disable, v:destroy.
  SceneObject* v = world.CreateObject("v");
  v->AddComponent<Probe>("v");
  world.CreateObject("k")->AddComponent<Killer>()->victim = v;
  world.Step();
  // The victim still updated this frame (it comes first), then was disabled and destroyed.
  std::vector<std::string> tail(g_log.end() - 2, g_log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"v:disable", "v:destroy"}));
  EXPECT_EQ(world.Find("v"), nullptr);
}

TEST_F(Lifecycle, PrefabTreeIsBuiltBeforeAnyAwake) {
  // A component's Awake sees its siblings and children that the template adds after it.
  struct Looker : Component {
    bool sawChild = false;
    void Awake() override { sawChild = transform()->Find("child") != nullptr; }
  };
  Prefab p{"test/tree", [](World& w) {
             SceneObject* root = w.CreateObject("root");
             // Added before the child exists on purpose: if Awake ran at once here, as it does
             // outside a template, Find would return null and sawChild would stay false.
             root->AddComponent<Looker>();
             w.CreateObject("child", &root->transform)->AddComponent<Probe>("child");
             return root;
           }};
  SceneObject* r = world.Instantiate(p, {3, 4, 0});
  EXPECT_TRUE(r->GetComponent<Looker>()->sawChild);
  EXPECT_EQ(r->transform.GetPosition(), Vector3(3, 4, 0));
  EXPECT_EQ(g_log, (std::vector<std::string>{"child:awake", "child:enable"}));
}

TEST_F(Lifecycle, ATemplateKeepsItsOwnPlacementUnlessAPositionIsAsked) {
  Prefab placed{"test/placed", [](World& w) {
                  SceneObject* root = w.CreateObject("placed");
                  root->transform.localPosition = {-5.5f, 1.2f, 0};
                  root->transform.localRotation = 30;
                  return root;
                }};
  SceneObject* holder = world.CreateObject("holder");
  holder->transform.localPosition = {1, 1, 0};
  struct Case {
    const char* what;
    SceneObject* made;
    Vector3 local;
    float rotation;
  };
  // All four are made here, before the loop, in one world. An asked position is in world space:
  // {3, 4} under a holder at {1, 1} gives local {2, 3}. Without one the template's placement is
  // taken as local, parent or not. Asking for the origin also replaces the template's rotation of
  // 30 with 0.
  const Case cases[] = {
      {"no position", world.Instantiate(placed), {-5.5f, 1.2f, 0}, 30},
      {"no position, a parent", world.Instantiate(placed, &holder->transform), {-5.5f, 1.2f, 0}, 30},
      {"the origin asked for", world.Instantiate(placed, Vector3{0, 0, 0}), {0, 0, 0}, 0},
      {"a position and a parent", world.Instantiate(placed, Vector3{3, 4, 0}, 10, &holder->transform), {2, 3, 0}, 10},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.made, nullptr) << c.what;
    EXPECT_EQ(c.made->transform.localPosition, c.local) << c.what;
    EXPECT_FLOAT_EQ(c.made->transform.localRotation, c.rotation) << c.what;
  }
}

TEST_F(Lifecycle, SceneLoadKeepsSurvivorsAndRebuilds) {
  int built = 0;
  world.RegisterScene("One", [&](World& w) {
    ++built;
    w.CreateObject("scene-object")->AddComponent<Probe>("s");
  });
  // Builds at once, which brings the count to 1; LoadScene below only asks for the change.
  world.LoadSceneNow("One");
  SceneObject* keeper = world.CreateObject("keeper");
  keeper->AddComponent<Probe>("k");
  world.DontDestroyOnLoad(keeper);
  world.LoadScene("One");
  EXPECT_EQ(built, 1);  // applied at the end of the frame, not at once
  world.Step();
  // The count is what proves the rebuild, as Find could not tell a new scene-object from the old
  // one.
  EXPECT_EQ(built, 2);
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_NE(world.Find("scene-object"), nullptr);
  EXPECT_EQ(world.ActiveSceneName(), "One");
}

TEST_F(Lifecycle, WorldTeardownDestroysEverything) {
  {
    // The inner scope ends this world before the check, with no step run in between.
    World w;
    w.CreateObject("x")->AddComponent<Probe>("x");
  }
  EXPECT_EQ(g_log.back(), "x:destroy");
}

// Destroying a tree takes its renderers and colliders out of the world's lists, all
// at once, and leaves everyone else's in the order they came.
TEST(Registries, DestroyingATreeTakesItsPartsOutOfTheListsAndKeepsTheRestInOrder) {
  World world;
  SceneObject* doomed = world.CreateObject("doomed");
  std::vector<SpriteRenderer*> keptRenderers;
  std::vector<Collider2D*> keptColliders;
  for (int i = 0; i < 30; ++i) {
    // Every third part goes under the doomed parent, so ten leave from between twenty that stay,
    // and a removal that swapped or reordered entries would show.
    const bool inside = i % 3 == 0;
    SceneObject* o = world.CreateObject("part", inside ? &doomed->transform : nullptr);
    auto* r = o->AddComponent<SpriteRenderer>();
    auto* c = o->AddComponent<BoxCollider2D>();
    if (!inside) {
      keptRenderers.push_back(r);
      keptColliders.push_back(c);
    }
  }
  // An inactive renderer stays in the list. It has no collider, so the lists now hold 21 and 20 to
  // keep.
  world.CreateObject("lone")->AddComponent<SpriteRenderer>()->gameObject()->SetActive(false);
  keptRenderers.push_back(world.spriteRenderers.back());
  world.Destroy(doomed);
  world.Step();
  EXPECT_EQ(world.spriteRenderers, keptRenderers);
  EXPECT_EQ(world.colliders, keptColliders);
  // One more on its own, the way a single object goes.
  world.Destroy(keptRenderers[4]->gameObject());
  world.Step();
  keptRenderers.erase(keptRenderers.begin() + 4);
  keptColliders.erase(keptColliders.begin() + 4);
  EXPECT_EQ(world.spriteRenderers, keptRenderers);
  EXPECT_EQ(world.colliders, keptColliders);
}
