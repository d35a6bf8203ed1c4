/*
 * Tests pools that lend scene objects: they are filled when the manager awakes, hand out the first
 * free object, and build a new one when none is free. Nothing is given back explicitly. An object
 * is free again once it is inactive in the hierarchy, so a caller has to activate what it receives
 * or the next request returns it again. The fixture's prefab counts its builds, which tells reuse
 * from creation. Pools keep handles, and one that no longer resolves marks a slot to be refilled.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/TheObjectPoolingManager.h"
#include "support/TestWorld.h"

namespace {

using Key = TheEnumManager::POOLING_OBJECT;

class ObjectPoolTest : public ::testing::Test {
 protected:
  testkit::TestWorld tw;
  int built = 0;
  engine::Prefab bullet{"test/bullet", [this](engine::World& w) {
                          ++built;
                          return w.CreateObject("Bullet");
                        }};

  // Configured before it awakes, as a scene builder does.
  TheObjectPoolingManager* MakePools(std::vector<TheObjectPoolingManager::PoolingObject> pools) {
    engine::SceneObject* o = tw.world.CreateObject("Pools");
    // The object stays inactive while the list is set, because the pools are filled on awaking and
    // the list must be complete by then.
    o->SetActive(false);
    auto* m = o->AddComponent<TheObjectPoolingManager>();
    m->LIST_POOLING_OBECJT = std::move(pools);
    o->SetActive(true);
    return m;
  }
};

TEST_F(ObjectPoolTest, PoolsAreFilledWhenTheManagerAwakes) {
  auto* m = MakePools({TheObjectPoolingManager::PoolingObject::Of(Key::bullet, &bullet, 3),
                       TheObjectPoolingManager::PoolingObject::Of(Key::text_blood, &bullet, 0)});
  EXPECT_EQ(TheObjectPoolingManager::Instance, m);
  // This counts pools, not objects. The empty pool is included, while built shows the 3 + 0
  // objects made.
  EXPECT_EQ(m->iTotalObjectPooling, 2);
  EXPECT_EQ(built, 3);
  auto* pool = m->GetObjectPooling(Key::bullet);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->iTotalObject, 3);
  for (engine::ObjectHandle h : pool->LIST_POOL) {
    engine::SceneObject* o = tw.world.Get(h);
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf());
    // Waiting objects are parked at this position, and one made later on request starts there as
    // well.
    EXPECT_EQ(o->transform.GetPosition(), engine::Vector3(100, 100, 0));
  }
}

TEST_F(ObjectPoolTest, AnEmptyPoolCreatesOnFirstRequestAndGrowsByOnePerBusyRequest) {
  auto* m = MakePools({TheObjectPoolingManager::PoolingObject::Of(Key::bullet, &bullet, 0)});
  auto* pool = m->GetObjectPooling(Key::bullet);
  EXPECT_EQ(built, 0);

  for (int n = 1; n <= 3; ++n) {
    engine::SceneObject* o = pool->GetObject();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->activeSelf()) << "handed out inactive";
    EXPECT_EQ(o->transform.GetPosition(), engine::Vector3(100, 100, 0));
    // Activating it makes it busy, so the next request finds nothing free and the pool grows from
    // n to n + 1.
    o->SetActive(true);  // the caller uses it
    EXPECT_EQ(pool->iTotalObject, n);
    EXPECT_EQ(static_cast<int>(pool->LIST_POOL.size()), n);
  }
  EXPECT_EQ(built, 3);
}

TEST_F(ObjectPoolTest, AnObjectThatDeactivatesItselfIsHandedOutAgain) {
  auto* m = MakePools({TheObjectPoolingManager::PoolingObject::Of(Key::exploison_bullet, &bullet, 2)});
  auto* pool = m->GetObjectPooling(Key::exploison_bullet);
  engine::SceneObject* first = pool->GetObject();
  first->SetActive(true);
  // The first object is active by now, so the search passes over it and reaches the second.
  engine::SceneObject* second = pool->GetObject();
  ASSERT_NE(second, first);
  second->SetActive(true);

  first->SetActive(false);  // its effect is over
  EXPECT_EQ(pool->GetObject(), first);
  // Reuse leaves the size at 2, although both objects had been lent out.
  EXPECT_EQ(pool->iTotalObject, 2);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedElsewhereIsReplacedInItsPlace) {
  auto* m = MakePools({TheObjectPoolingManager::PoolingObject::Of(Key::fire_of_enemies, &bullet, 2)});
  auto* pool = m->GetObjectPooling(Key::fire_of_enemies);
  engine::SceneObject* lent = pool->GetObject();
  lent->SetActive(true);
  const engine::ObjectHandle lentHandle = lent->handle();
  tw.world.Destroy(lent);  // went down with the object it was attached to
  // The frame carries out the destruction, after which the old handle resolves to null.
  tw.Frame();
  ASSERT_EQ(tw.world.Get(lentHandle), nullptr);

  // The intact second object goes out first. The lost slot is refilled only when nothing is free.
  engine::SceneObject* a = pool->GetObject();
  ASSERT_NE(a, nullptr);
  a->SetActive(true);
  engine::SceneObject* b = pool->GetObject();  // the lost one is made again
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(pool->iTotalObject, 2);
  // Two objects from the filling and one replacement. The replacement takes over the old slot, so
  // the total stays 2.
  EXPECT_EQ(built, 3);
  for (engine::ObjectHandle h : pool->LIST_POOL) EXPECT_NE(tw.world.Get(h), nullptr);
}

// Objects used and put away in every way (by themselves, with a parent they were lent
// to, destroyed with it): the pool always hands out the first free object of its list,
// as a pass over every object would find it.
TEST_F(ObjectPoolTest, TheFirstFreeObjectIsHandedOutWhateverHappenedToTheOthers) {
  auto* m = MakePools({TheObjectPoolingManager::PoolingObject::Of(Key::bullet, &bullet, 6)});
  auto* pool = m->GetObjectPooling(Key::bullet);
  engine::SceneObject* holder = tw.world.CreateObject("Zombie");
  // A fixed seed repeats the same sequence on every run, so a failing round can be reproduced.
  std::mt19937 rng(3);
  // The reference answer: a plain pass in list order. It asks activeInHierarchy, so an object that
  // is itself active under a switched-off holder counts as free.
  auto firstFree = [&]() -> engine::SceneObject* {
    for (int i = 0; i < pool->iTotalObject; ++i) {
      engine::SceneObject* o = tw.world.Get(pool->LIST_POOL[static_cast<size_t>(i)]);
      if (o && !o->IsDestroyed() && !o->activeInHierarchy()) return o;
    }
    return nullptr;
  };
  std::vector<engine::SceneObject*> inUse;
  for (int round = 0; round < 3000; ++round) {
    // Four values in ten request an object, as does any round with nothing in use. The values 4 to
    // 9 put one away.
    const unsigned what = rng() % 10;
    if (what < 4 || inUse.empty()) {
      // The expectation is worked out before GetObject, which may change both the list and its
      // size.
      engine::SceneObject* expected = firstFree();
      int lost = -1;  // where a new one goes when none is free
      for (int i = 0; i < pool->iTotalObject && lost < 0; ++i) {
        engine::SceneObject* x = tw.world.Get(pool->LIST_POOL[static_cast<size_t>(i)]);
        if (!x || x->IsDestroyed()) lost = i;
      }
      const int before = pool->iTotalObject;
      engine::SceneObject* o = pool->GetObject();
      ASSERT_NE(o, nullptr);
      if (expected) {
        ASSERT_EQ(o, expected) << "round " << round;
      } else {
        // With nothing free, the new object goes into the first lost slot and the total stays.
        // Without a lost slot it is appended: a full pool of 6 puts it at index 6 and grows to 7.
        const int at = lost >= 0 ? lost : before;
        ASSERT_EQ(pool->LIST_POOL[static_cast<size_t>(at)], o->handle()) << "round " << round;
        ASSERT_EQ(pool->iTotalObject, lost >= 0 ? before : before + 1);
      }
      if (rng() % 3 == 0) o->transform.SetParent(&holder->transform);  // lent to a zombie
      o->SetActive(true);
      // One put away with its holder is free again and may come back while listed.
      std::erase(inUse, o);
      inUse.push_back(o);
      continue;
    }
    const size_t k = rng() % inUse.size();
    engine::SceneObject* o = inUse[k];
    // Dropped from the list before it is put away, so a destroyed object's pointer is not picked
    // in a later round.
    inUse.erase(inUse.begin() + static_cast<std::ptrdiff_t>(k));
    switch (what) {
      case 4:
      case 5:
      case 6: o->SetActive(false); break;  // its effect is over
      case 7: tw.world.Destroy(o); break;  // went down with something
      case 8:                              // its holder goes away for a while
        holder->SetActive(false);
        // Half the time the holder comes straight back. Otherwise it stays off, and everything
        // lent to it counts as free until a later round switches it on.
        holder->SetActive(rng() % 2 == 0);
        break;
      case 9:
        o->transform.SetParent(nullptr);
        o->SetActive(false);
        break;
    }
    if (!holder->activeSelf() && rng() % 4 == 0) holder->SetActive(true);
    // A frame runs only now and then, so the pool meets objects marked as destroyed as well as
    // handles that no longer resolve.
    if (rng() % 50 == 0) tw.Frame();  // the destroyed ones go
  }
}

TEST_F(ObjectPoolTest, AKeyWithoutAPoolYieldsNone) {
  auto* m = MakePools({TheObjectPoolingManager::PoolingObject::Of(Key::bullet, &bullet, 1)});
  // An unknown key gives null and does not create a pool, so callers have to check the result.
  EXPECT_EQ(m->GetObjectPooling(Key::bullet_bezier_of_zombie), nullptr);
  EXPECT_EQ(m->GetObjectPooling(Key::main_exploison_small), nullptr);
}

TEST_F(ObjectPoolTest, TheFirstPoolOfAKeyIsTheOneUsed) {
  engine::Prefab other{"test/other", [](engine::World& w) { return w.CreateObject("Other"); }};
  auto* m = MakePools({TheObjectPoolingManager::PoolingObject::Of(Key::bullet, &bullet, 1),
                       TheObjectPoolingManager::PoolingObject::Of(Key::bullet, &other, 1)});
  // The addresses are compared because both entries have the same key. The result points into the
  // manager's own list.
  EXPECT_EQ(m->GetObjectPooling(Key::bullet), &m->LIST_POOLING_OBECJT[0]);
  EXPECT_EQ(m->GetObjectPooling(Key::bullet)->GetObject()->name, "Bullet");
}

}  // namespace
