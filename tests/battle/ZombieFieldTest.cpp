// Landings reach zombies through the field: exactly the zombies a landing would hit
// if every zombie heard it, in the order they came onto the field.
#include <random>

#include "BattleFixture.h"
#include "battle/ZombieField.h"

namespace {
using ZOMBIE = TheEnumManager::ZOMBIE;
using WEAPON = TheEnumManager::WEAPON;

// Listens to the landings before the field does and writes down whom each should hit.
struct Judge {
  std::vector<Zombie*>* zombies = nullptr;
  std::vector<Zombie*> expected;
  void Landing(WEAPON, Vector2 at, float range, int) {
    expected.clear();
    for (Zombie* z : *zombies) {
      if (!z->ALIVE || !z->gameObject()->activeInHierarchy()) continue;
      Vector3 c = z->_tranOfCenter->GetPosition();
      if (Vector2::Distance({c.x, c.y}, at) <= (z->IsBoss() ? 1.5f * range : range)) expected.push_back(z);
    }
  }
};

struct Deaths {
  std::vector<Zombie*> order;
  void Die(Zombie* z) { order.push_back(z); }
};
}  // namespace

// Every kind on the field, walking, knocked back and lunging at the line, some at
// one and a half times their size: landings all over the field hit exactly whom
// every zombie measuring itself would.
TEST_F(BattleTest, ALandingHitsExactlyTheZombiesWithinItsRange) {
  Start();
  const ZOMBIE kinds[] = {ZOMBIE::zombie_1,    ZOMBIE::zombie_3, ZOMBIE::zombie_5, ZOMBIE::dog,
                          ZOMBIE::spdier_blue, ZOMBIE::ruoi,     ZOMBIE::muoi,     ZOMBIE::boss_mug};
  std::vector<ZombieData*> data;
  for (ZOMBIE k : kinds) data.push_back(TheZombieManager::Instance->GetZombie(k));
  TheZombieManager::Instance->InitPool(data);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(-6.0f, 9.0f), y(-4.5f, 2.5f);
  std::vector<Zombie*> zombies;
  for (int i = 0; i < 120; ++i) {
    Zombie* z = Spawn(kinds[i % std::size(kinds)], {x(rng), y(rng)});
    if (i % 7 == 0) z->Init(CenterOf(z), true);  // a special one: bigger and faster
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 100000;
    zombies.push_back(z);
  }
  Judge judge;
  judge.zombies = &zombies;
  TheEventManager::OnBulletCompleted.Subscribe<&Judge::Landing>(&judge);
  std::uniform_real_distribution<float> range(0.2f, 2.5f);
  int hits = 0;
  for (int frame = 0; frame < 240; ++frame) {
    game.Frame();
    for (int k = 0; k < 4; ++k) {
      std::vector<float> before;
      for (Zombie* z : zombies) before.push_back(z->HEALTH->iHP);
      const Vector2 at{x(rng), y(rng)};
      TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, at, range(rng), 1);
      std::vector<Zombie*> hit;
      for (size_t i = 0; i < zombies.size(); ++i)
        if (zombies[i]->HEALTH->iHP != before[i]) hit.push_back(zombies[i]);
      std::sort(judge.expected.begin(), judge.expected.end());
      std::sort(hit.begin(), hit.end());
      ASSERT_EQ(hit, judge.expected) << "frame " << frame << " landing at " << at.x << "," << at.y;
      hits += static_cast<int>(hit.size());
    }
  }
  TheEventManager::OnBulletCompleted.Unsubscribe<&Judge::Landing>(&judge);
  EXPECT_GT(hits, 200) << "the landings found zombies";
}

TEST_F(BattleTest, ZombiesHitByOneLandingAreHitInTheOrderTheyCameOn) {
  Start();
  // Away from the start target, so the landing starts no wave.
  Zombie* late = Spawn(ZOMBIE::zombie_1, {-2, 0});
  Zombie* early = Spawn(ZOMBIE::zombie_2, {-1.8f, 0});
  Zombie* third = Spawn(ZOMBIE::zombie_3, {-2.1f, 0.1f});
  late->gameObject()->SetActive(false);  // off the field and back: now the last to come on
  late->gameObject()->SetActive(true);
  for (Zombie* z : {late, early, third}) z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1;
  Deaths deaths;
  TheEventManager::OnZombieDie.Subscribe<&Deaths::Die>(&deaths);
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, CenterOf(early), 3.0f, 50);
  TheEventManager::OnZombieDie.Unsubscribe<&Deaths::Die>(&deaths);
  EXPECT_EQ(deaths.order, (std::vector<Zombie*>{early, third, late}));
  EXPECT_EQ(ZombieField::Count(), 0u);
}

// A zombie placed somewhere new within a step is hit where it now stands.
TEST_F(BattleTest, AZombiePlacedAgainWithinAStepIsHitWhereItNowStands) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {-3, 0});
  z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1000;
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, {8, 0}, 0.5f, 1);  // files the field
  z->Init({7, 1}, false);
  z->HEALTH->iHP = 1000;
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, CenterOf(z), 0.5f, 10);
  EXPECT_FLOAT_EQ(z->HEALTH->iHP, 990);
}
