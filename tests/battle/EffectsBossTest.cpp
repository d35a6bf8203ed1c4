// Battle effects, fliers, bosses and their projectiles.
#include "BattleFixture.h"
#include "battle/FlyingZombie.h"
#include "battle/TheEffectManager.h"
#include "battle/ZombieBullet.h"
#include "core/TheObjectPoolingManager.h"
#include "progress/SupportData.h"

namespace {
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using ZOMBIE = TheEnumManager::ZOMBIE;

int Active(World& w, const std::string& name) {
  int n = 0;
  w.ForEachObject([&](SceneObject* o) { n += o->activeInHierarchy() && o->name == name; });
  return n;
}
}  // namespace

TEST_F(BattleTest, ImpactsPerWeapon) {
  Start();
  struct Case {
    WEAPON weapon;
    int small, big;
    bool shakes;
  };
  const Case cases[] = {
      {WEAPON::shotgun, 5, 0, false}, {WEAPON::shotgun2barrel, 5, 0, false}, {WEAPON::firegun, 0, 0, false},
      {WEAPON::bazoka, 0, 1, true},   {WEAPON::ak47, 1, 0, false},           {WEAPON::stun_gun, 1, 0, false},
  };
  for (const Case& c : cases) {
    game.Seconds(1.0);  // earlier effects end
    EffectCamera::Instance->shakeDuration = 0;
    Vector2 at{6, 3};
    TheEventManager::PostEvent_OnBulletCompleted(c.weapon, at, 0.5f, 1);
    EXPECT_EQ(Active(game.world, "hit"), c.small) << EnumName(c.weapon);
    EXPECT_EQ(Active(game.world, "boom"), c.big) << EnumName(c.weapon);
    EXPECT_EQ(EffectCamera::Instance->shakeDuration > 0, c.shakes) << EnumName(c.weapon);
    game.world.ForEachObject([&](SceneObject* o) {
      if (o->activeInHierarchy() && o->name == "hit") {
        EXPECT_LE(Vector2::Distance(o->transform.GetPosition(), at), 1.0001f);
      }
    });
  }
}

TEST_F(BattleTest, ImpactsPerSupport) {
  Start();
  HitStartTarget();  // so a big bomb does not also blow up the start target
  struct Case {
    SUPPORT support;
    std::vector<std::string> sounds;
    float shake;
    const char* extra;
  };
  const Case cases[] = {
      {SUPPORT::grenade, {"sfx_explosion_grenade"}, 0.09f, nullptr},
      {SUPPORT::freeze, {"sfx_break", "sfx_explosion_freeze"}, 0.03f, "freeze_range"},
      {SUPPORT::poison, {"sfx_break"}, 0.03f, "poison_cloud"},
      {SUPPORT::big_bomb, {"sfx_explosion_bigbomb"}, 0.18f, "white_flash"},
  };
  for (const Case& c : cases) {
    game.Seconds(1.5);
    game.platform.audio().Clear();
    TheEventManager::PostEvent_OnSupportCompleted(c.support, {6, 3});
    EXPECT_EQ(Active(game.world, "boom"), 1) << EnumName(c.support);
    for (const auto& s : c.sounds) EXPECT_EQ(game.platform.audio().CountOf(s), 1) << s;
    EXPECT_FLOAT_EQ(EffectCamera::Instance->shakeDuration, c.shake) << EnumName(c.support);
    if (c.extra) {
      EXPECT_EQ(Active(game.world, c.extra), 1) << c.extra;
    }
  }
}

namespace {
constexpr float kPixels720 = 720.0f / 10.8f;  // screen pixels a world unit at 1280 x 720

// The larger side, in pixels at 1280 x 720, of what an object draws (its own
// sprite and its children's).
float DrawnPixels(const Transform* t) {
  float most = 0;
  if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>(); r && r->sprite) {
    const Vector2 b = r->Bounds(), s = t->LossyScale();
    most = std::max(std::fabs(b.x * s.x), std::fabs(b.y * s.y)) * kPixels720;
  }
  for (const Transform* c : t->children())
    if (c->gameObject()->activeSelf()) most = std::max(most, DrawnPixels(c));
  return most;
}

SceneObject* FirstActive(World& w, const std::string& name) {
  SceneObject* found = nullptr;
  w.ForEachObject([&](SceneObject* o) {
    if (!found && o->activeInHierarchy() && o->name == name) found = o;
  });
  return found;
}
}  // namespace

// Everything a shot and a landing draws, measured as a player sees it at 1280 x 720:
// the tracer, the flash at the muzzle, the hit, the blast, the freeze and the
// poison, each big enough to read at a glance; the cold is drawn over the blast it
// comes with, and the gas stays for as long as the poison works.
TEST_F(BattleTest, ShotsAndLandingsReadAtAGlanceAt720p) {
  Start();
  HitStartTarget();
  game.Seconds(0.5);
  game.PressWorld({4, 1});
  game.Frame();
  SceneObject* bullet = FirstActive(game.world, "bullet");
  ASSERT_NE(bullet, nullptr);
  EXPECT_GE(DrawnPixels(&bullet->transform), 48) << "the tracer of a shot";
  SceneObject* flash = FirstActive(game.world, "Flash");
  ASSERT_NE(flash, nullptr);
  EXPECT_GE(DrawnPixels(&flash->transform), 48) << "the flash at the muzzle";
  game.ReleaseWorld({4, 1});
  game.Seconds(1.0);

  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::ak47, {5, 0}, 0.5f, 1);
  ASSERT_NE(FirstActive(game.world, "hit"), nullptr);
  EXPECT_GE(DrawnPixels(&FirstActive(game.world, "hit")->transform), 64) << "a bullet's hit";
  game.Seconds(1.0);

  struct Landing {
    SUPPORT support;
    const char* look;
    float pixels;
  };
  for (const Landing& l : {Landing{SUPPORT::grenade, "boom", 200}, Landing{SUPPORT::freeze, "freeze_range", 200},
                           Landing{SUPPORT::poison, "poison_cloud", 200}}) {
    SCOPED_TRACE(EnumName(l.support));
    game.Seconds(1.5);
    TheEventManager::PostEvent_OnSupportCompleted(l.support, {4, -1});
    game.Seconds(0.4);  // grown to its full size
    SceneObject* o = FirstActive(game.world, l.look);
    ASSERT_NE(o, nullptr);
    EXPECT_GE(DrawnPixels(&o->transform), l.pixels);
  }
  SceneObject* cold = FirstActive(game.world, "freeze_range");
  SceneObject* boom = FirstActive(game.world, "boom");
  if (cold && boom) {
    EXPECT_GT(cold->GetComponent<SpriteRenderer>()->sortingOrder, boom->GetComponent<SpriteRenderer>()->sortingOrder);
  }
  const float poisonTime = TheWeaponManager::Instance->GetSupport(SUPPORT::poison)->GetTime();
  game.Seconds(poisonTime - 1.0);
  EXPECT_NE(FirstActive(game.world, "poison_cloud"), nullptr) << "still there while the poison works";
  game.Seconds(1.5);
  EXPECT_EQ(FirstActive(game.world, "poison_cloud"), nullptr) << "gone after it";
}

TEST_F(BattleTest, TheStrongestShakeLastsTwiceItsBudget) {
  Start();
  EffectCamera::ShakingCamera(EffectCamera::LEVEL::level_6);
  EXPECT_FLOAT_EQ(EffectCamera::Instance->shakeDuration, 0.18f);
  int frames = 0;
  while (EffectCamera::Instance->bAllowshaking && frames < 1000) {
    game.Frame();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 0.36, 2.5 / 60);
  EXPECT_EQ(game.world.MainCamera()->transform()->localPosition, EffectCamera::Instance->vOriginalPos);
}

TEST_F(BattleTest, ShakingTurnedOffKeepsTheCameraStillAndTheRandomNumbersTheSame) {
  Start();
  struct Case {
    bool shake;
    bool moves;
  };
  float after[2] = {0, 0};
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    Settings::SetScreenShake(c.shake);
    Random::Seed(11);
    EffectCamera::ShakingCamera(EffectCamera::LEVEL::level_6);
    bool moved = false;
    while (EffectCamera::Instance->bAllowshaking) {
      game.Frame();
      moved |= game.world.MainCamera()->transform()->localPosition != EffectCamera::Instance->vOriginalPos;
    }
    EXPECT_EQ(moved, c.moves) << c.shake;
    after[c.shake] = Random::Range(0.0f, 1.0f);
  }
  EXPECT_EQ(after[0], after[1]);
  Settings::SetScreenShake(true);
}

TEST_F(BattleTest, BossBloodStillWaitsWhenThereIsNoBlood) {
  Start();
  TheObjectPoolingManager::Instance->LIST_POOLING_OBECJT.erase(
      std::remove_if(
          TheObjectPoolingManager::Instance->LIST_POOLING_OBECJT.begin(),
          TheObjectPoolingManager::Instance->LIST_POOLING_OBECJT.end(),
          [](auto& p) { return p.ePoollingObject == TheEnumManager::POOLING_OBJECT::zombie_blood_exploison; }),
      TheObjectPoolingManager::Instance->LIST_POOLING_OBECJT.end());
  SceneObject* blood = engine::Instantiate(Prefabs::Find("Fx/BigBlood"), {5, 0, 0});
  int rounds = blood->GetComponent<EffectBigBlood>()->NumberOfBlood;
  game.Seconds(0.2 * rounds - 0.1);
  EXPECT_NE(game.world.Find("big_blood"), nullptr);
  game.Seconds(0.3);
  EXPECT_EQ(game.world.Find("big_blood"), nullptr);
}

TEST_F(BattleTest, FliersShootAtTheLineButNotWhileFrozen) {
  Start();
  auto* fly = dynamic_cast<FlyingZombie*>(Spawn(ZOMBIE::ruoi, {5, 1}));
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(fly->IsInvoking("Shot"));
  game.Seconds(4.1);  // the first shot comes after 2..4 s
  game.Seconds(3);
  EXPECT_GE(probe->zombieShotsLanded, 1);
  EXPECT_EQ(probe->attacks, probe->zombieShotsLanded);
  int before = probe->zombieShotsLanded;
  fly->EffectFromSupport(SUPPORT::freeze, fly->vCURRENT_POS());
  game.Seconds(2.5);
  EXPECT_EQ(probe->zombieShotsLanded, before + 0);  // nothing new fired while frozen (shots in flight may land)
}

TEST_F(BattleTest, BossBurstSizesAndEachShotHitsOnce) {
  Start();
  struct Case {
    ZOMBIE boss;
    int shots;
  };
  for (Case c : {Case{ZOMBIE::boss_mug, 2}, Case{ZOMBIE::boss_frog, 3}, Case{ZOMBIE::boss_soldier, 1}}) {
    auto* boss = dynamic_cast<ZombieBoss*>(Spawn(c.boss, {5, -2}));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->BurstSize(), c.shots);
    boss->vTargetPos = boss->vCURRENT_POS();  // arrive at once: idle, then the burst
    int attacks = probe->attacks;
    game.Frame();
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::idie);
    game.Seconds(2.35);
    EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::attack);
    game.Seconds(6);
    EXPECT_EQ(probe->attacks - attacks, c.shots) << EnumName(c.boss);
    boss->HitBullet(WEAPON::colt_python, CenterOf(boss), 1, 100000000);
    game.Seconds(3.5);
  }
}

TEST_F(BattleTest, ABossFrozenDuringItsBurstWalksAndFiresNoMore) {
  Start();
  auto* boss = dynamic_cast<ZombieBoss*>(Spawn(ZOMBIE::boss_frog, {5, -2}));
  boss->vTargetPos = boss->vCURRENT_POS();
  game.Frame();
  game.Seconds(2.0 + 0.3 + 0.05);  // the first stone is out
  std::vector<BulletBoss_Frog*> stones;
  game.world.FindObjectsOfType(stones);
  EXPECT_EQ(stones.size(), 1u);
  boss->EffectFromSupport(SUPPORT::freeze, boss->vCURRENT_POS());
  game.Seconds(0.3);
  stones.clear();
  game.world.FindObjectsOfType(stones);
  EXPECT_LE(stones.size(), 1u);
  EXPECT_EQ(boss->ebossStatus, ZombieBoss::Status::walk);
}

TEST_F(BattleTest, ADeadBossIsAnnouncedThreeSecondsLater) {
  Start();
  Zombie* boss = Spawn(ZOMBIE::boss_soldier, {6, -1});
  boss->HitBullet(WEAPON::colt_python, CenterOf(boss), 1, 100000000);
  EXPECT_FALSE(boss->ALIVE);
  EXPECT_EQ(probe->deaths, 0);
  EXPECT_TRUE(boss->gameObject()->activeSelf());
  game.Seconds(3.05);
  EXPECT_EQ(probe->deaths, 1);
  EXPECT_FALSE(boss->gameObject()->activeSelf());
}
