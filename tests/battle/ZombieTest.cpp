// Zombie behaviour: hit points with items, hits by distance, burning, freezing, poison.
#include "BattleFixture.h"
#include "progress/SupportData.h"

namespace {
using ZOMBIE = TheEnumManager::ZOMBIE;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;

// Gives a zombie exact hit points: body, hat and shield.
void SetHealth(Zombie* z, float body, float hat, float shield) {
  // The items go on first because NewHealth works out hat and shield points from what is worn. The
  // numbers it computes are then overwritten, leaving the items and the chosen points in step.
  z->ITEM_SYSTEM->SetItem(hat > 0 ? TheEnumManager::HAT_OF_ZOMBIE::Hat_Ong : TheEnumManager::HAT_OF_ZOMBIE::NO_HAT);
  z->ITEM_SYSTEM->SetItem(shield > 0 ? TheEnumManager::SHIELD_OF_ZOMBIE::shield_wood
                                     : TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD);
  z->NewHealth();
  z->HEALTH->iHP = body;
  z->HEALTH->iItemHat_Hp = hat;
  z->HEALTH->iItemShield_Hp = shield;
  // The full and the current total start equal, so the bar starts at 1. For 100, 30 and 50 both
  // are 180.
  z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = body + hat + shield;
}
}  // namespace

// Damage is used up from the outside in: a hit of 100 takes 50 from the shield and 30 from the
// hat, and the last 20 bring the body from 100 to 80.
TEST_F(BattleTest, ShieldThenHatThenBody) {
  Start();
  struct Case {
    float hit;
    float body, hat, shield;  // after the hit
    bool shieldDropped, hatDropped;
  };
  const Case cases[] = {
      {50, 100, 30, 0, true, false},  // exactly the shield: shield gone, hat and body untouched
      {60, 100, 20, 0, true, false},  // shield gone, the rest dents the hat
      {80, 100, 0, 0, true, true},    // shield and hat gone exactly
      {100, 80, 0, 0, true, true},    // through both into the body
      {20, 100, 30, 30, false, false},
  };
  for (const Case& c : cases) {
    // Each case needs an undamaged zombie, since ReduceHp changes the points and takes items off.
    Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
    SetHealth(z, 100, 30, 50);
    z->HEALTH->ReduceHp(c.hit);
    EXPECT_FLOAT_EQ(z->HEALTH->iHP, c.body) << c.hit;
    EXPECT_FLOAT_EQ(z->HEALTH->iItemHat_Hp, c.hat) << c.hit;
    EXPECT_FLOAT_EQ(z->HEALTH->iItemShield_Hp, c.shield) << c.hit;
    // An item comes off exactly when its points reach zero. The hit of 20 leaves the shield 30
    // points, so it is still worn.
    EXPECT_EQ(!z->ITEM_SYSTEM->HasShield(), c.shieldDropped) << c.hit;
    EXPECT_EQ(!z->ITEM_SYSTEM->HasHat(), c.hatDropped) << c.hit;
    // Finishes the zombie off so that it does not stay on the field while the next case runs.
    z->HEALTH->ReduceHp(1e6f);
    game.Frame();
  }
}

TEST_F(BattleTest, TheBarFollowsTheTotalAndItemsCountAtSpawn) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
  SetHealth(z, 100, 30, 50);
  EXPECT_FLOAT_EQ(z->HEALTH->GetFactorOfHp(), 1.0f);
  z->HEALTH->ReduceHp(60);
  // The total covers body and items together: 180 - 60 = 120, and the bar is scaled to 120 / 180 =
  // 0.667.
  EXPECT_FLOAT_EQ(z->HEALTH->iCurrentTotalHeath, 120);
  EXPECT_NEAR(z->_tranOfHpBar->localScale.x, 0.667f, 1e-3);
  // Items add 30 % (hat) and 50 % (shield) of the body, truncated, when the health is made.
  z->ITEM_SYSTEM->SetItem(TheEnumManager::HAT_OF_ZOMBIE::Hat_Viking);
  z->ITEM_SYSTEM->SetItem(TheEnumManager::SHIELD_OF_ZOMBIE::shield_steel);
  z->NewHealth();
  // The body is read after NewHealth because the item points derive from this new value, not from
  // the 100 set above. A body of 105, for example, would give a hat of 31 and a shield of 52.
  float body = z->HEALTH->iHP;
  EXPECT_FLOAT_EQ(z->HEALTH->iItemHat_Hp, static_cast<float>(static_cast<int>(body * 0.3f)));
  EXPECT_FLOAT_EQ(z->HEALTH->iItemShield_Hp, static_cast<float>(static_cast<int>(body * 0.5f)));
}

TEST_F(BattleTest, DeathReturnsTheZombieToItsPool) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
  // The bullet lands on the zombie's own centre, so distance cannot spare it, and the damage is
  // far above any health it could have here.
  z->HitBullet(WEAPON::colt_python, CenterOf(z), 0.5f, 1000000);
  EXPECT_FALSE(z->ALIVE);
  EXPECT_FALSE(z->gameObject()->activeSelf());
  EXPECT_EQ(probe->deaths, 1);
  EXPECT_EQ(TheZombieManager::Instance->GetZombieInPool(ZOMBIE::zombie_1), z);  // handed out again
}

TEST_F(BattleTest, BurningDealsFifteenTicksOnce) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
  SetHealth(z, 1000, 0, 0);
  z->HitBullet(WEAPON::firegun, CenterOf(z), 0.5f, 100);
  // A short wait puts the second hit inside the burn that the first one started.
  game.Seconds(0.1);
  z->HitBullet(WEAPON::firegun, CenterOf(z), 0.5f, 100);  // already burning: nothing
  game.Seconds(5);
  // The division drops its remainder, so 100 damage gives 15 ticks of 6, or 90 in all. A second
  // burn, or direct damage from either hit, would leave less than 910.
  EXPECT_FLOAT_EQ(z->HEALTH->iHP, 1000 - 90);  // 100 / 15 = 6 per tick
  // Five seconds outlast the burn, and the flag has to be cleared by then.
  EXPECT_FALSE(z->_hitFire);
}

TEST_F(BattleTest, HitsByDistanceBossesReachFurther) {
  Start();
  Zombie* walker = Spawn(ZOMBIE::zombie_1, {3, -2});
  SetHealth(walker, 500, 0, 0);
  // Offsets are measured from the centre, not from the transform's position, so that 1.01 and 0.99
  // lie just outside and just inside the range of 1.
  Vector2 c = CenterOf(walker);
  walker->HitBullet(WEAPON::colt_python, c + Vector2{1.01f, 0}, 1.0f, 10);
  EXPECT_FLOAT_EQ(walker->HEALTH->iHP, 500);
  walker->HitBullet(WEAPON::colt_python, c + Vector2{0.99f, 0}, 1.0f, 10);
  EXPECT_FLOAT_EQ(walker->HEALTH->iHP, 490);

  Zombie* boss = Spawn(ZOMBIE::boss_mug, {6, -2});
  SetHealth(boss, 500, 0, 0);
  Vector2 b = CenterOf(boss);
  // With the same range of 1 a boss is still hit at 1.4 but no longer at 1.51. The second shot
  // must therefore leave the 490 unchanged.
  boss->HitBullet(WEAPON::colt_python, b + Vector2{1.4f, 0}, 1.0f, 10);
  EXPECT_FLOAT_EQ(boss->HEALTH->iHP, 490);
  boss->HitBullet(WEAPON::colt_python, b + Vector2{1.51f, 0}, 1.0f, 10);
  EXPECT_FLOAT_EQ(boss->HEALTH->iHP, 490);
}

TEST_F(BattleTest, ADisabledZombieReceivesNoHits) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
  SetHealth(z, 500, 0, 0);
  // The centre is taken while the zombie is still active, and both shots use the same point, so
  // only the active state differs between them.
  Vector2 c = CenterOf(z);
  z->gameObject()->SetActive(false);
  // The shot is posted as an event instead of calling HitBullet, because the test is about whether
  // the zombie reacts to the broadcast.
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, c, 1.0f, 50);
  EXPECT_FLOAT_EQ(z->HEALTH->iHP, 500);
  z->gameObject()->SetActive(true);
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::colt_python, c, 1.0f, 50);
  EXPECT_FLOAT_EQ(z->HEALTH->iHP, 450);
}

TEST_F(BattleTest, FreezingStopsAndASecondFreezeDoesNothing) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
  SupportData* freeze = TheWeaponManager::Instance->GetSupport(SUPPORT::freeze);
  // The speed is kept from before the freeze. If the second freeze stored the current speed of 0
  // as the one to restore, the last check would fail.
  float speed = z->fSpeedMove;
  // With a speed of 0 from the start, the checks for stopping and for moving again would prove
  // nothing.
  ASSERT_GT(speed, 0);
  z->EffectFromSupport(SUPPORT::freeze, z->vCURRENT_POS());
  EXPECT_TRUE(z->IsFreezing);
  EXPECT_EQ(z->fSpeedMove, 0);
  z->EffectFromSupport(SUPPORT::freeze, z->vCURRENT_POS());  // already frozen
  Vector3 before = z->transform()->GetPosition();
  // The two waits end 0.2 s before and 0.2 s after the freeze runs out, which leaves room for
  // frame steps on either side.
  game.Seconds(freeze->GetTime() - 0.2f);
  EXPECT_EQ(z->transform()->GetPosition(), before);
  game.Seconds(0.4);
  EXPECT_FALSE(z->IsFreezing);
  EXPECT_FLOAT_EQ(z->fSpeedMove, speed);
}

TEST_F(BattleTest, AFrozenZombieDoesNotAttack) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
  z->SetStatus(TheEnumManager::ZOMBIE_STATUS::attack);
  game.Seconds(z->fReloadAttackTime + 0.05f);
  // The count so far is the baseline, as the wait guarantees at least one attack but not an exact
  // number.
  int attacks = probe->attacks;
  EXPECT_GE(attacks, 1);
  z->EffectFromSupport(SUPPORT::freeze, z->vCURRENT_POS());
  // Two reload times are long enough for an unfrozen zombie to attack again.
  game.Seconds(z->fReloadAttackTime * 2);
  EXPECT_EQ(probe->attacks, attacks);
}

TEST_F(BattleTest, PoisonTicksStackAndSupportsMissOutsideTheirRange) {
  Start();
  Zombie* z = Spawn(ZOMBIE::zombie_1, {3, 0});
  SetHealth(z, 5000, 0, 0);
  SupportData* poison = TheWeaponManager::Instance->GetSupport(SUPPORT::poison);
  // The support lands 0.1 beyond its range. The second waited afterwards is longer than the 0.85 s
  // in which a tick shows below, so a wrong hit would be seen.
  z->EffectFromSupport(SUPPORT::poison, z->vCURRENT_POS() + Vector2{poison->GetRange() + 0.1f, 0});
  game.Seconds(1);
  EXPECT_FLOAT_EQ(z->HEALTH->iHP, 5000);
  z->EffectFromSupport(SUPPORT::poison, z->vCURRENT_POS());
  z->EffectFromSupport(SUPPORT::poison, z->vCURRENT_POS());
  game.Seconds(0.85);
  // A tick is 1 % of 5000, which is 50, plus the support's damage. Both ticks are reckoned from
  // 5000, not from what the first one left.
  float tick = 5000 * 0.01f + static_cast<float>(poison->GetDamage());
  EXPECT_FLOAT_EQ(z->HEALTH->iHP, 5000 - 2 * tick);
}

namespace {
// The highest and lowest world y of everything a zombie draws.
void Extent(const Transform* t, float& top, float& bottom) {
  // Returning here skips the children too, so nothing below a switched-off object counts.
  if (!t->gameObject()->activeSelf()) return;
  if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>(); r && r->sprite) {
    const Vector2 b = r->Bounds();
    // The corners are taken relative to the pivot: a pivot of 0.5 gives -0.5 and 0.5 times the
    // size. All four go through TransformPoint, so scale and rotation are included.
    for (float fx : {-r->sprite->pivotX, 1 - r->sprite->pivotX})
      for (float fy : {-r->sprite->pivotY, 1 - r->sprite->pivotY}) {
        const Vector3 w = t->TransformPoint({fx * b.x, fy * b.y, 0});
        top = std::max(top, w.y);
        bottom = std::min(bottom, w.y);
      }
  }
  // The recursion only widens top and bottom, so the caller must seed them with values beyond any
  // real extent, such as -99 and 99.
  for (const Transform* c : t->children()) Extent(c, top, bottom);
}

float BottomOf(const char* hudElement) {
  SceneObject* o = engine::World::Current().Find(hudElement);
  // A missing element answers 99, which never wins the minimum taken by the caller.
  if (!o) return 99;
  ClipRect r;
  UiSystem::VirtualRect(&o->transform, r);
  // Virtual y runs downwards with 540 at world 0, and 100 virtual units make one world unit: an
  // edge at 140 lies at world y 4.0.
  return (540 - r.y1) / 100;  // world y of its lower edge
}
}  // namespace

// Every kind, plain and special, in the highest and the lowest row it can start in,
// wearing its tallest hat: all of it stays under the HUD's top strip and below the
// top edge, and a walker stays on the field, below the horizon and above the bottom
// edge (fliers hover where they like).
TEST_F(BattleTest, EveryZombieWalksOnTheFieldClearOfTheHud) {
  Start(1);
  float hud = 99;
  for (const char* e : {"buPause", "DefenseBar", "WaveText", "ZombieProgress", "BossBar"})
    hud = std::min(hud, BottomOf(e));
  // Fails if none of the names was found, since hud would still be 99 and every zombie would pass.
  ASSERT_LT(hud, 5.4f);
  constexpr float kHorizon = 2.9f;  // where every battlefield's ground begins
  for (int k = 0; k < static_cast<int>(std::size(EnumNames<ZOMBIE>::names)); ++k) {
    const auto kind = static_cast<ZOMBIE>(k);
    for (bool special : {false, true}) {
      for (float drawn : {TheLevel::kLaneTop, TheLevel::kLaneBottom}) {
        SCOPED_TRACE(std::string(EnumName(kind)) + (special ? " special" : "") + " drawn at " + std::to_string(drawn));
        SceneObject* o = engine::Instantiate(Prefabs::Find("Zombies/" + std::string(EnumName(kind))), {10, 0, 0});
        ASSERT_NE(o, nullptr);
        o->SetActive(false);  // waiting in its pool, as the waves find it
        Zombie* z = o->GetComponent<Zombie>();
        // Lane turns the drawn height into the row this kind really starts in, so the checks below
        // use that row and not the drawn value.
        const float row = TheLevel::Lane(*z, drawn, special);
        o->SetActive(true);
        z->Init({10, row}, special);
        z->NewHealth();
        float top = -99, bottom = 99;
        for (int h = 0; h < static_cast<int>(std::size(EnumNames<TheEnumManager::HAT_OF_ZOMBIE>::names)); ++h) {
          z->ITEM_SYSTEM->SetItem(static_cast<TheEnumManager::HAT_OF_ZOMBIE>(h));
          // The extent is gathered over all hats without a reset, so top ends up as the height of
          // the tallest one.
          Extent(z->transform(), top, bottom);
        }
        EXPECT_LE(top, hud) << "reaches into the HUD";
        EXPECT_LE(top, 5.4f) << "cut by the top edge";
        if (!z->IsFlying()) {
          EXPECT_LE(row, kHorizon - 0.3f) << "walks on the horizon";
          EXPECT_GE(bottom, -5.4f) << "cut by the bottom edge";
        }
        game.world.Destroy(o);
      }
    }
  }
}
