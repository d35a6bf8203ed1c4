// Kept world matrices: after any change to a link of the chain (its fields written
// directly, a re-parenting, a parent destroyed) a transform answers what a fresh walk
// up to the root answers, bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/World.h"

using namespace engine;

namespace {
// The product taken afresh from the fields, outermost last.
Affine2D FreshWorld(const Transform* t) {
  Affine2D m = Affine2D::FromTRS(t->localPosition, t->localRotation, t->localScale);
  for (const Transform* p = t->parent(); p; p = p->parent())
    m = Affine2D::FromTRS(p->localPosition, p->localRotation, p->localScale) * m;
  return m;
}

bool SameBits(const Affine2D& a, const Affine2D& b) {
  const float x[] = {a.a, a.b, a.c, a.d, a.tx, a.ty, a.tz, a.sz};
  const float y[] = {b.a, b.b, b.c, b.d, b.tx, b.ty, b.tz, b.sz};
  for (int i = 0; i < 8; ++i)
    if (std::bit_cast<uint32_t>(x[i]) != std::bit_cast<uint32_t>(y[i])) return false;
  return true;
}

::testing::AssertionResult MatchesFreshWalk(const Transform* t) {
  const Affine2D kept = t->WorldMatrix(), fresh = FreshWorld(t);
  if (!SameBits(kept, fresh))
    return ::testing::AssertionFailure() << t->gameObject()->name << ": kept tx " << kept.tx << " ty " << kept.ty
                                         << " a " << kept.a << ", fresh tx " << fresh.tx << " ty " << fresh.ty << " a "
                                         << fresh.a;
  const Vector3 p = t->GetPosition();
  const Vector3 q = t->parent() ? FreshWorld(t->parent()).Apply(t->localPosition) : t->localPosition;
  if (std::bit_cast<uint32_t>(p.x) != std::bit_cast<uint32_t>(q.x) ||
      std::bit_cast<uint32_t>(p.y) != std::bit_cast<uint32_t>(q.y))
    return ::testing::AssertionFailure() << t->gameObject()->name << ": position " << p.x << "," << p.y << " fresh "
                                         << q.x << "," << q.y;
  return ::testing::AssertionSuccess();
}

// `count` objects, each under a random earlier one or (one in four) a root of its own.
std::vector<Transform*> RandomForest(World& world, std::mt19937& rng, int count) {
  std::uniform_real_distribution<float> value(-3.0f, 3.0f);
  std::vector<Transform*> all;
  for (int i = 0; i < count; ++i) {
    Transform* parent = all.empty() || rng() % 4 == 0 ? nullptr : all[rng() % all.size()];
    SceneObject* o = world.CreateObject("t" + std::to_string(i), parent);
    o->transform.localPosition = {value(rng), value(rng), value(rng)};
    o->transform.localRotation = value(rng) * 60;
    o->transform.localScale = {value(rng), value(rng), 1};
    all.push_back(&o->transform);
  }
  return all;
}
}  // namespace

// root -> arm -> hand, each change made after the hand's matrix was read once.
TEST(TransformCache, AChangeAnywhereUpTheChainReachesTheChild) {
  struct Case {
    const char* what;
    void (*change)(Transform& root, Transform& arm, Transform& hand, Transform& other);
  };
  const Case cases[] = {
      {"the root moves", [](Transform& r, Transform&, Transform&, Transform&) { r.localPosition.x += 1.5f; }},
      {"the root turns", [](Transform& r, Transform&, Transform&, Transform&) { r.localRotation = 33; }},
      {"the arm scales",
       [](Transform&, Transform& a, Transform&, Transform&) {
         a.localScale = {-2, 0.5f, 1};
       }},
      {"the hand moves", [](Transform&, Transform&, Transform& h, Transform&) { h.localPosition.y = -0.25f; }},
      {"a written-through reference",
       [](Transform&, Transform& a, Transform&, Transform&) {
         Vector3& p = a.localPosition;
         p.x += 0.125f;
       }},
      {"the arm moves under another root",
       [](Transform&, Transform& a, Transform&, Transform& o) { a.SetParent(&o, false); }},
      {"the arm moves under another root, keeping its place",
       [](Transform&, Transform& a, Transform&, Transform& o) { a.SetParent(&o, true); }},
      {"the arm leaves its parent", [](Transform&, Transform& a, Transform&, Transform&) { a.SetParent(nullptr); }},
      {"a root's value changes and changes back",
       [](Transform& r, Transform& a, Transform& h, Transform&) {
         r.localPosition.x += 1;
         (void)h.WorldMatrix();
         r.localPosition.x -= 1;
         a.localRotation += 10;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    SceneObject* root = world.CreateObject("root");
    SceneObject* arm = world.CreateObject("arm", &root->transform);
    SceneObject* hand = world.CreateObject("hand", &arm->transform);
    SceneObject* other = world.CreateObject("other");
    root->transform.localPosition = {1, 2, 3};
    root->transform.localRotation = 15;
    arm->transform.localPosition = {0.3f, 0.7f, -0.1f};
    arm->transform.localScale = {1.5f, 1.5f, 1};
    hand->transform.localPosition = {0.1f, -0.4f, 0};
    hand->transform.localRotation = -70;
    other->transform.localPosition = {-4, 1, 0};
    other->transform.localRotation = 90;
    // Every matrix read once, so none is built for the first time after the change.
    ASSERT_TRUE(MatchesFreshWalk(&other->transform));
    ASSERT_TRUE(MatchesFreshWalk(&hand->transform));
    c.change(root->transform, arm->transform, hand->transform, other->transform);
    EXPECT_TRUE(MatchesFreshWalk(&hand->transform));
    EXPECT_TRUE(MatchesFreshWalk(&arm->transform));
  }
}

// A random forest, changed at random between reads: every read matches a fresh walk.
TEST(TransformCache, RandomChangesToAForestNeverLeaveAStaleMatrix) {
  World world;
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> value(-3.0f, 3.0f);
  std::vector<Transform*> all = RandomForest(world, rng, 40);
  for (int round = 0; round < 2000; ++round) {
    Transform* t = all[rng() % all.size()];
    switch (rng() % 5) {
      case 0: t->localPosition.x = value(rng); break;
      case 1: t->localRotation = value(rng) * 60; break;
      case 2: t->localScale.y = value(rng); break;
      case 3: t->SetParent(rng() % 3 == 0 ? nullptr : all[rng() % all.size()], rng() % 2 == 0); break;
      case 4: t->SetPosition({value(rng), value(rng), 0}); break;
    }
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(MatchesFreshWalk(all[rng() % all.size()])) << "round " << round;
  }
  for (Transform* t : all) EXPECT_TRUE(MatchesFreshWalk(t));
}

// Inside a read-only pass each chain is checked once; changes made between passes
// still reach every reader, whichever order the pass reads parents and children in.
TEST(TransformCache, ReadsInsideAReadOnlyPassMatchAFreshWalk) {
  World world;
  std::mt19937 rng(777);
  std::uniform_real_distribution<float> value(-3.0f, 3.0f);
  std::vector<Transform*> all = RandomForest(world, rng, 30);
  for (int round = 0; round < 300; ++round) {
    for (int k = 0; k < 3; ++k) {
      Transform* t = all[rng() % all.size()];
      switch (rng() % 4) {
        case 0: t->localPosition.y = value(rng); break;
        case 1: t->localRotation = value(rng) * 60; break;
        case 2: t->localScale.x = value(rng); break;
        case 3: t->SetParent(rng() % 3 == 0 ? nullptr : all[rng() % all.size()], rng() % 2 == 0); break;
      }
    }
    std::vector<Transform*> order = all;
    std::shuffle(order.begin(), order.end(), rng);
    const Transform::ReadOnlyPass pass;
    for (Transform* t : order) {
      const Transform::ReadOnlyPass inner;  // a nested pass changes nothing
      ASSERT_TRUE(MatchesFreshWalk(t)) << "round " << round;
    }
  }
}
