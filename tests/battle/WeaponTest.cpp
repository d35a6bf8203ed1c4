// The soldier's guns through the real input path: firing, reloading, walking, switching.
#include "BattleFixture.h"
#include "battle/Bullet.h"
#include "battle/Guns.h"

namespace {
using WEAPON = TheEnumManager::WEAPON;

// Presses and releases go through the pointer as a player's would, while guns are chosen directly
// on the soldier's weapon manager. The probe of the base class records the shots and landings that
// the tests compare.
class WeaponTest : public BattleTest {
 protected:
  // Equips extra guns (with their rounds) before the battle starts, then starts it.
  void StartWith(std::initializer_list<std::pair<WEAPON, int>> guns) {
    for (auto [w, rounds] : guns) {
      GunData* g = Gun(w);
      g->DATA().bUnlocked = true;
      g->DATA().bEquiped = true;
      g->DATA().iCurrentAmmo = rounds;
      auto& list = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
      // A gun already in the list is not added twice. New guns go to the back, so the colt stays
      // first, and the first gun is the one an empty gun falls back to.
      if (std::find(list.begin(), list.end(), g) == list.end()) list.push_back(g);
    }
    Start();
    game.Seconds(0.3);  // the first slot chooses its gun after 0.2 s
  }
  void Choose(WEAPON w) {
    Soldier_()->WEAPON_MANAGER.ChooseWeapon(w);
    game.Frame();
  }
  // Leaves the pointer down, so the gun goes on firing until Release is called.
  void Hold(Vector2 world, double seconds) {
    game.PressWorld(world);
    game.Seconds(seconds);
  }
  void Release(Vector2 world) {
    game.ReleaseWorld(world);
    game.Frame();
  }
};
}  // namespace

TEST_F(WeaponTest, TheFirstTouchFiresAtOnceThenOncePerInterval) {
  StartWith({});
  GunData* colt = Gun(WEAPON::colt_python);
  game.PressWorld({3, 1});
  game.Frame();
  EXPECT_EQ(probe->shots, 1);
  // One shot at the press and three more after three intervals make 4; the extra 0.05 s keeps the
  // last one from falling on the edge.
  game.Seconds(colt->fTimeloadOrBullet * 3 + 0.05);
  EXPECT_EQ(probe->shots, 4);
  Release({3, 1});
}

TEST_F(WeaponTest, TouchesLeftOfTheLineNeitherAimNorFire) {
  StartWith({});
  float before = Hand()->transform()->GetRotation();
  Hold({-7.5f, 3}, 1.0);
  EXPECT_EQ(probe->shots, 0);
  // Compared exactly: a touch out there must not turn the hand even slightly.
  EXPECT_EQ(Hand()->transform()->GetRotation(), before);
  Release({-7.5f, 3});
}

TEST_F(WeaponTest, ATapWhileTheRoundLoadsFiresNothingAndRestartsTheInterval) {
  StartWith({});
  float interval = Gun(WEAPON::colt_python)->fTimeloadOrBullet;
  game.PressWorld({3, 0});
  game.Frame();
  Release({3, 0});
  ASSERT_EQ(probe->shots, 1);
  game.PressWorld({3, 0});  // the round is still loading
  game.Frame();
  EXPECT_EQ(probe->shots, 1);
  game.Seconds(interval - 0.05);
  EXPECT_EQ(probe->shots, 1);  // the interval restarted at the refused shot
  // Brings the time since the refused press to the interval plus 0.05 s, with the pointer held
  // throughout, so the second shot is due.
  game.Seconds(0.1);
  EXPECT_EQ(probe->shots, 2);
  Release({3, 0});
}

TEST_F(WeaponTest, EmptyingTheMagazineReloadsForTwoSeconds) {
  StartWith({});
  GunData* colt = Gun(WEAPON::colt_python);
  int magazine = colt->iAmmoInMagazine;
  int owned = colt->DATA().iCurrentAmmo;
  game.platform.audio().Clear();
  game.PressWorld({3, 0});
  // Stops on the frame of the magazine's last shot, so the times below are measured from the start
  // of the reload.
  for (int i = 0; i < 600 && probe->shots < magazine; ++i) game.Frame();
  ASSERT_EQ(probe->shots, magazine);
  EXPECT_TRUE(Hand()->bLOADING_MAGAZINE());
  game.Seconds(1.9);
  EXPECT_EQ(probe->shots, magazine);
  int reloads = game.platform.audio().CountOf("sfx_reload");
  // Six or seven sounds in 1.9 s fit one about every 0.3 s, with room for where the first one
  // falls.
  EXPECT_GE(reloads, 6);
  EXPECT_LE(reloads, 7);
  // 2.1 s in all, so the reload has ended, and its closing sound must have played exactly once.
  game.Seconds(0.2);
  EXPECT_EQ(game.platform.audio().CountOf("ui_cannot"), 1);
  game.Seconds(0.5);                            // the interval restarts after the reload
  EXPECT_GT(probe->shots, magazine);            // firing again
  EXPECT_EQ(colt->DATA().iCurrentAmmo, owned);  // the default gun never spends rounds
  Release({3, 0});
}

TEST_F(WeaponTest, TheMagazineRefillsWithTheRoundsLeftWhenFewer) {
  StartWith({{WEAPON::ak47, 35}});
  Choose(WEAPON::ak47);
  GunData* ak = Gun(WEAPON::ak47);
  ASSERT_EQ(Hand()->iAmmoInMagazine, 30);
  // Long enough for 30 rounds, the 2 s reload and the last 5 rounds.
  Hold({3, 0}, 9.0);
  Release({3, 0});
  EXPECT_EQ(ak->DATA().iCurrentAmmo, 0);
  // Counts the ak47's shots only. The pointer is still down when the colt takes over, so
  // probe->shots may hold some of the colt's as well.
  EXPECT_EQ(std::count(probe->shotsBy.begin(), probe->shotsBy.end(), ak), 35);
  // The last round switched to the first equipped gun.
  EXPECT_EQ(Soldier_()->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::colt_python));
}

TEST_F(WeaponTest, AnEmptyGunFallsBackToTheFirstEquippedOnItsNextShot) {
  StartWith({{WEAPON::m16, 0}});
  Choose(WEAPON::m16);  // choosing an empty gun is allowed
  EXPECT_EQ(Soldier_()->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::m16));
  game.PressWorld({3, 0});
  // The press makes the empty gun try to fire; the refusal is reported through noBullet and the
  // soldier changes guns.
  game.Frames(2);
  EXPECT_GE(probe->noBullet, 1);
  EXPECT_EQ(Soldier_()->WEAPON_MANAGER.CURRENT_GUN_DATA, Gun(WEAPON::colt_python));
  Release({3, 0});
}

TEST_F(WeaponTest, EachHandKeepsItsMagazine) {
  StartWith({{WEAPON::ak47, 90}});
  game.PressWorld({3, 0});
  game.Frame();
  Release({3, 0});
  // The colt is one shot into its magazine here. Finding the same count after the trip to the ak47
  // shows that switching neither refills nor shares magazines.
  int colt = Hand()->iAmmoInMagazine;
  Choose(WEAPON::ak47);
  game.Seconds(0.2);
  Choose(WEAPON::colt_python);
  EXPECT_EQ(Hand()->iAmmoInMagazine, colt);
}

TEST_F(WeaponTest, WalkingAfterASecondOfFireWithinItsLimits) {
  StartWith({});
  Transform* root = Soldier_()->_tranOfSoldier;
  float y0 = root->GetPosition().y;
  game.PressWorld({3, 4.5f});
  game.Seconds(0.9);
  // Under a second of fire the soldier aims but stays where he is.
  EXPECT_FLOAT_EQ(root->GetPosition().y, y0);
  float last = y0;
  for (int i = 0; i < 700; ++i) {
    game.Frame();
    float y = root->GetPosition().y;
    // A step is at most 0.01 a frame, with a little room for rounding, so he walks up and never
    // jumps.
    EXPECT_LE(y - last, 0.0101f);
    last = y;
  }
  // The touch is at 4.5, but the walk stops at the upper limit of 1.1; the lower one, checked
  // below, is -0.8.
  EXPECT_NEAR(last, 1.1f, 1e-4);
  Release({3, 4.5f});
  game.PressWorld({3, -4});
  game.Seconds(16);
  EXPECT_NEAR(root->GetPosition().y, -0.8f, 1e-4);
  Release({3, -4});
}

TEST_F(WeaponTest, BazookaPathsAndTheRocketLandsOnTheTouch) {
  // The path depends on the number passed: the largest of the three gives path 0, the middle one 1
  // and the smallest 2. No battle is needed, since PathFor is static.
  EXPECT_EQ(Gun_Bazoka::PathFor(5.8f), 0);
  EXPECT_EQ(Gun_Bazoka::PathFor(0.4f), 2);
  EXPECT_EQ(Gun_Bazoka::PathFor(3.0f), 1);
  StartWith({{WEAPON::bazoka, 10}});
  Choose(WEAPON::bazoka);
  game.PressWorld({5.8f, 1.0f});
  game.Frame();
  Release({5.8f, 1.0f});
  game.Seconds(2);
  // Without this flag the loop would pass with no rocket landing at all.
  bool landed = false;
  for (auto& [w, p] : probe->bullets)
    if (w == WEAPON::bazoka) {
      EXPECT_NEAR(p.x, 5.8f, 0.02f);
      EXPECT_NEAR(p.y, 1.0f, 0.02f);
      landed = true;
    }
  EXPECT_TRUE(landed);
}

TEST_F(WeaponTest, SwitchingRightAfterTheBazookaTriggerCancelsTheRocket) {
  StartWith({{WEAPON::bazoka, 10}});
  Choose(WEAPON::bazoka);
  game.PressWorld({3, 0});
  game.Frame();
  Release({3, 0});
  // The press and the release took one frame each, about 0.033 s, so the rocket has not left yet.
  Soldier_()->WEAPON_MANAGER.ChooseWeapon(WEAPON::colt_python);  // within 0.05 s
  game.Seconds(2);
  EXPECT_EQ(probe->shots, 0);
  // The round is spent with the launch, not with the trigger, so a cancelled rocket costs nothing.
  EXPECT_EQ(Gun(WEAPON::bazoka)->DATA().iCurrentAmmo, 10);
}

TEST_F(WeaponTest, RocketsFreezeUnlessTimeRunsAtFullSpeedBulletsScale) {
  StartWith({{WEAPON::bazoka, 10}});
  Choose(WEAPON::bazoka);
  game.PressWorld({7.5f, 0});
  // Six frames are 0.1 s, past the 0.05 s delay, so the rocket is in the air.
  game.Frames(6);
  Release({7.5f, 0});
  std::vector<BulletBazoka*> rockets;
  game.world.FindObjectsOfType(rockets);
  ASSERT_EQ(rockets.size(), 1u);
  Vector3 at = rockets[0]->transform()->GetPosition();
  engine::Time::SetTimeScale(0.5f);
  game.Frames(10);
  // Half speed does not slow the rocket but stops it: ten frames leave it exactly where it was.
  EXPECT_EQ(rockets[0]->transform()->GetPosition(), at);
  engine::Time::SetTimeScale(1);
  game.Frame();
  EXPECT_NE(rockets[0]->transform()->GetPosition(), at);
}

TEST_F(WeaponTest, TheStunGunHitsAtOnce) {
  StartWith({{WEAPON::stun_gun, 20}});
  Choose(WEAPON::stun_gun);
  game.PressWorld({4, 0});
  game.Frame();
  ASSERT_EQ(probe->shots, 1);
  // A single frame has passed, so the hit is recorded together with the shot, with no flight
  // between them.
  ASSERT_EQ(probe->bullets.size(), 1u);
  EXPECT_EQ(probe->bullets[0].first, WEAPON::stun_gun);
  // 1.3 is the spread around the touch that the bullets test below allows too.
  EXPECT_LE(Vector2::Distance(probe->bullets[0].second, {4, 0}), 1.3f + 0.05f);
  Release({4, 0});
}

TEST_F(WeaponTest, BulletsLandWithinTheSpreadAndMoveWithScaledTime) {
  StartWith({});
  game.PressWorld({4, -1});
  game.Frame();
  Release({4, -1});
  std::vector<Bullet*> bullets;
  game.world.FindObjectsOfType(bullets);
  ASSERT_EQ(bullets.size(), 1u);
  Vector3 at = bullets[0]->transform()->GetPosition();
  engine::Time::SetTimeScale(0);
  game.Frames(5);
  // The bullet is still in flight here; with time stopped it must not move at all.
  EXPECT_EQ(bullets[0]->transform()->GetPosition(), at);
  engine::Time::SetTimeScale(1);
  game.Seconds(1);
  ASSERT_EQ(probe->bullets.size(), 1u);
  EXPECT_LE(Vector2::Distance(probe->bullets[0].second, {4, -1}), 1.3f + 1e-3f);
}
