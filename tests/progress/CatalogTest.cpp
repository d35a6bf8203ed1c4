/*
 * Checks the numbers the catalog computes: damage, defense points, prices, support effects, zombie
 * strength, and what rewards add to the record. Most tests build a bare data object with round
 * base values, set the owned upgrades with Buy and compare the result with figures worked out by
 * hand. The upgrades live in the player's record, so the game is started before each test even
 * when the data object is not from the catalog. Fractions are cut off and not rounded, which many
 * of the expected values are chosen to show.
 */
#include "ProgressFixture.h"

namespace progress_test {
namespace {

using UP = TheEnumManager::KIND_OF_UPGRADE;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using SUPPORT = TheEnumManager::SUPPORT;
using WEAPON = TheEnumManager::WEAPON;
using REWARD = TheEnumManager::REWARD;

class CatalogTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    StartGame();
  }
  // Leaves exactly the given upgrades owned: all are removed first, so nothing carries over from
  // an earlier case and an empty list means none.
  void Buy(std::initializer_list<UP> kinds) {
    for (UP k : TheEnumManager_AllUpgrades()) TheUpgradeManager::Instance->GetUpgrade(k)->Remove();
    for (UP k : kinds) TheUpgradeManager::Instance->GetUpgrade(k)->Upgrade();
  }
  // Builds the list by casting 0 up to the count, which requires the enum's values to run without
  // gaps from 0.
  static std::vector<UP> TheEnumManager_AllUpgrades() {
    std::vector<UP> all;
    for (int i = 0; i < EnumCount<UP>(); ++i) all.push_back(static_cast<UP>(i));
    return all;
  }
  int Support(SUPPORT s) { return Record().GetSupport(s)->iCurrentValue; }
};

// The cut after each step matters. With both upgrades, 100 becomes 104 and then 114.4, which gives
// 114; multiplying by both factors at once would give 115.
TEST_F(CatalogTest, GunDamageAppliesEachUpgradeWithATruncation) {
  GunData gun;
  gun.LIST_DAMAGE = {100, 110, 120, 130, 140, 150, 160};
  struct Case {
    std::initializer_list<UP> bought;
    ITEM_LEVEL level;
    int damage;
  } cases[] = {
      {{}, ITEM_LEVEL::level_1, 100},
      {{UP::weapon_damage5}, ITEM_LEVEL::level_1, 104},  // 100 * 1.05f is just below 105
      {{UP::weapon_damage_10}, ITEM_LEVEL::level_1, 110},
      {{UP::weapon_damage5, UP::weapon_damage_10}, ITEM_LEVEL::level_1, 114},
      {{UP::weapon_damage5, UP::weapon_damage_10}, ITEM_LEVEL::level_7, 184},  // 160 -> 168 -> 184
  };
  for (const auto& c : cases) {
    Buy(c.bought);
    EXPECT_EQ(gun.GetDamage(c.level), c.damage) << EnumName(c.level) << ", " << c.bought.size() << " upgrades";
    EXPECT_TRUE(engine::Log::Contains("DAMAGE: " + std::to_string(c.damage)));
  }
}

// The price sits at the index of the current level, so level_1 reads 10 and level_6 reads 60. The
// seventh entry, 70, is there to show that the top level does not use it.
TEST_F(CatalogTest, GunUpgradePriceIsTheNextLevelsAndNothingAtTheTop) {
  GunData gun;
  gun.LIST_UPGRADE_PRICE = {10, 20, 30, 40, 50, 60, 70};
  EXPECT_EQ(gun.GetPriceToUpgrade(ITEM_LEVEL::level_1), 10);
  EXPECT_EQ(gun.GetPriceToUpgrade(ITEM_LEVEL::level_6), 60);
  EXPECT_EQ(gun.GetPriceToUpgrade(ITEM_LEVEL::level_7), 0);
}

// Points grow with the level first and the upgrades are applied afterwards. Home at level_3 has
// 140; with both of its upgrades that is 140 * 1.15 = 161 and 161 * 1.25 = 201.25, cut to 201. A
// defense kind outside the enum has 0 points.
TEST_F(CatalogTest, DefensePointsGrowPerLevelAndWithUpgrades) {
  using D = TheEnumManager::DEFENSE;
  struct Case {
    D defense;
    ITEM_LEVEL level;
    std::initializer_list<UP> bought;
    int points;
  } cases[] = {
      {D::home, ITEM_LEVEL::level_1, {}, 100},
      {D::home, ITEM_LEVEL::level_3, {}, 140},
      {D::home, ITEM_LEVEL::level_3, {UP::home_defense15}, 161},
      {D::home, ITEM_LEVEL::level_3, {UP::home_defense25}, 175},
      {D::home, ITEM_LEVEL::level_3, {UP::home_defense15, UP::home_defense25}, 201},
      {D::home, ITEM_LEVEL::level_3, {UP::metal_defense15, UP::thorn_defense25}, 140},  // not its upgrades
      {D::metal, ITEM_LEVEL::level_2, {UP::metal_defense25}, 168},                      // 135 * 1.25
      {D::thorn, ITEM_LEVEL::level_7, {UP::thorn_defense15}, 322},                      // 280 * 1.15
      {static_cast<D>(9), ITEM_LEVEL::level_3, {}, 0},
  };
  for (const auto& c : cases) {
    DefenseData d;
    d.iBaseDefense = 100;
    // The kind decides both the growth per level and which upgrades count, so it is set before the
    // points are asked for.
    d.DATA().eDefense = c.defense;
    Buy(c.bought);
    EXPECT_EQ(d.GetDefense(c.level), c.points) << EnumName(c.defense) << " " << EnumName(c.level);
  }
}

TEST_F(CatalogTest, DefenseUpgradePriceFollowsThePointsOfThatLevel) {
  // The kind is left at its default, which the home upgrades below apply to.
  DefenseData home;
  home.iBaseDefense = 100;
  TheDataManager::Instance->PRICE_CONFIG.fUnitPriceGem_Defense = 1.5f;
  Buy({});
  EXPECT_EQ(home.GetPriceToUpgrade(ITEM_LEVEL::level_3), 210);  // 1.5 * 140
  Buy({UP::home_defense15, UP::home_defense25});
  // The price is based on the points after upgrades, so owning them makes the next level dearer:
  // 1.5 * 201 = 301.5, cut to 301.
  EXPECT_EQ(home.GetPriceToUpgrade(ITEM_LEVEL::level_3), 301);  // 1.5 * 201
  EXPECT_EQ(home.GetPriceToUpgrade(ITEM_LEVEL::level_7), 0);
}

// Each support reacts only to upgrades of its own kind. The damage of 101 makes the cut visible:
// 101 * 1.25 = 126.25 gives 126, and 101 * 1.5 = 151.5 gives 151. In the last case freeze owns two
// upgrades of other supports and keeps its base values.
TEST_F(CatalogTest, SupportValuesFollowTheirOwnUpgrades) {
  struct Case {
    SUPPORT support;
    std::initializer_list<UP> bought;
    float time, range;
    int damage;
  } cases[] = {
      // fEffectTime 4, fRange 2, iDamage 101 for every support
      {SUPPORT::grenade, {}, 4, 2, 101},
      {SUPPORT::grenade, {UP::grenade_range25, UP::grenade_damage25}, 4, 2.5f, 126},
      {SUPPORT::freeze, {UP::freeze_time50, UP::freeze_range25}, 6, 2.5f, 101},
      {SUPPORT::poison, {UP::poision_time25, UP::posion_range25, UP::posion_damage50}, 5, 2.5f, 151},
      {SUPPORT::big_bomb, {UP::bigbom_damage25, UP::grenade_range25, UP::freeze_time50}, 4, 2, 126},
      {SUPPORT::freeze, {UP::grenade_damage25, UP::posion_damage50}, 4, 2, 101},
  };
  for (const auto& c : cases) {
    SupportData s;
    s.DATA()._support = c.support;
    // The same base values for each support, so differences in the results come from the kind and
    // the upgrades alone.
    s.fEffectTime = 4, s.fRange = 2, s.iDamage = 101;
    Buy(c.bought);
    SCOPED_TRACE(std::string(EnumName(c.support)) + " with " + std::to_string(c.bought.size()) + " upgrades");
    EXPECT_FLOAT_EQ(s.GetTime(), c.time);
    EXPECT_FLOAT_EQ(s.GetRange(), c.range);
    EXPECT_EQ(s.GetDamage(), c.damage);
  }
}

TEST_F(CatalogTest, ZombieNumbersFollowUpgradesAndDifficulty) {
  ZombieData walker;
  walker.fSpeed = 1.0f, walker.fDamage = 10.0f, walker.iHpBase = 100;
  // Copied after the base values are set, so the two differ only in flying.
  ZombieData flier = walker;
  flier.bIsFlying = true;
  Buy({UP::zombie_all_speed10, UP::zombie_infantry_speed20, UP::zombie_damage20});
  // The general and the infantry upgrade multiply: 1.0 * 0.9 * 0.8 = 0.72. The flier takes only
  // the first.
  EXPECT_FLOAT_EQ(walker.GetSpeed(), 0.72f);
  EXPECT_FLOAT_EQ(flier.GetSpeed(), 0.9f) << "the infantry upgrade is not for fliers";
  EXPECT_FLOAT_EQ(walker.GetDamage(), 8.0f);
  // Buy drops the three earlier upgrades, which is why the walker is back at its full speed below.
  Buy({UP::zombie_airforce_speed20});
  EXPECT_FLOAT_EQ(flier.GetSpeed(), 0.8f);
  EXPECT_FLOAT_EQ(walker.GetSpeed(), 1.0f);

  ZombieData boss;
  boss.bIsBoss = true, boss.iHpBase = 1001;
  using D = TheEnumManager::DIFFICUFT;
  // A walker's health is step * 2 + 8 * 3 + share * base. On normal that is 6 + 24 + 150 = 180, on
  // nightmare 10 + 24 + 200 = 234. A boss gets only share * base, so 1001 * 1.5 = 1501.5 becomes
  // 1501.
  struct Case {
    D difficulty;
    int walkerHp, bossHp;
    float step, share;
  } cases[] = {
      {D::easy, 128, 1001, 2, 1},  // 2*2 + 8*3 + 100
      {D::normal, 180, 1501, 3, 1.5f},
      {D::nightmare, 234, 2002, 5, 2},
  };
  for (const auto& c : cases) {
    Record().CURRENT_DIFFICUFT = c.difficulty;
    EXPECT_EQ(walker.GetHp(3, 2), c.walkerHp) << EnumName(c.difficulty);
    // GetHp stores the step and the share of the current difficulty in the object, so both are
    // read after the call.
    EXPECT_FLOAT_EQ(walker.fBienThien, c.step);
    EXPECT_FLOAT_EQ(walker.fDistanceBaseHp, c.share);
    EXPECT_EQ(boss.GetHp(3, 2), c.bossHp) << EnumName(c.difficulty);
  }
}

TEST_F(CatalogTest, ItemChancesDrawOnlyWhenNeeded) {
  LevelData::Zombie z;
  z.eHat = TheEnumManager::HAT_OF_ZOMBIE::Hat_Viking;
  z.fPercent_HasHat = 1.0f;
  // A value no draw can give, so that it shows whether a draw took place.
  z._randomValue = -1;
  EXPECT_TRUE(z.IsHat());
  EXPECT_EQ(z._randomValue, -1) << "a certain hat draws nothing";
  z.fPercent_HasHat = 0.0f;
  int hats = 0;
  for (int i = 0; i < 200; ++i) hats += z.IsHat();
  // With a chance of 0 a single hat in 200 draws is tolerated, since a draw may land exactly on
  // the limit.
  EXPECT_LE(hats, 1);
  EXPECT_GE(z._randomValue, 0.0f);
  z.eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
  z.fPercent_HasHat = 1.0f;
  // Without a hat configured, even a chance of 1 gives none.
  EXPECT_FALSE(z.IsHat());
  EXPECT_FALSE(z.IsWeapon()) << "no weapon configured";
  EXPECT_FALSE(z.IsShield());
}

// The floor comes before the doubling: with 0.05 of the defense left, 100 * 0.05 = 5 is raised to
// 10 and then doubled to 20. Doubling first would leave only 10.
TEST_F(CatalogTest, VictoryGemsFollowTheDefenseLeftWithAFloorOfTen) {
  struct Case {
    float defenseLeft;
    bool doubled;
    int gems;
  } cases[] = {{0.4f, false, 40}, {0.4f, true, 80}, {0.05f, false, 10}, {0.05f, true, 20}, {1.0f, false, 100}};
  RewardData victory;
  victory.eReward = REWARD::victory_gem_normal;
  victory.iValue = 100;
  for (const auto& c : cases) {
    // The two hooks supply the share of defense left and the doubling, so no battle has to be
    // played.
    RewardData::FactorDefenseHook = [&] { return c.defenseLeft; };
    RewardData::X2GemHook = [&] { return c.doubled; };
    // Gems add up over the cases, so each one is measured by its difference.
    const int before = Record().iGem;
    victory.GetReward();
    EXPECT_EQ(Record().iGem - before, c.gems) << c.defenseLeft << (c.doubled ? " doubled" : "");
    EXPECT_EQ(SavedRecord().iGem, Record().iGem);
  }
}

// The unlock rewards carry a value of 5 but add nothing, which shows that the value counts only
// for kinds that hand something out.
TEST_F(CatalogTest, EachRewardKindChangesTheRecordAsListedAndSaves) {
  struct Case {
    REWARD reward;
    int value;
    int gems, grenade, freeze, poison, bomb;
  } cases[] = {
      {REWARD::ads_free_gem, 30, 30, 0, 0, 0, 0},       {REWARD::ads_gift_pack_1, 0, 0, 1, 0, 0, 0},
      {REWARD::ads_gift_pack_2, 0, 0, 0, 1, 1, 0},      {REWARD::ads_gift_pack_3, 0, 0, 1, 0, 1, 1},  // no freeze
      {REWARD::ads_gift_pack_4, 0, 0, 1, 1, 1, 1},      {REWARD::unlock_gun_ak47, 5, 0, 0, 0, 0, 0},
      {REWARD::unlock_defense_thorn, 5, 0, 0, 0, 0, 0}, {REWARD::check_in_d1_gem, 50, 50, 0, 0, 0, 0},
      {REWARD::check_in_d36_gem, 300, 300, 0, 0, 0, 0}, {REWARD::check_in_d3_grenade, 3, 0, 3, 0, 0, 0},
      {REWARD::check_in_d5_freeze, 2, 0, 0, 2, 0, 0},   {REWARD::check_in_d16_poison, 2, 0, 0, 0, 2, 0},
      {REWARD::check_in_d31_bigbomb, 2, 0, 0, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.reward));
    RewardData r;
    r.eReward = c.reward;
    r.iValue = c.value;
    // Taken before the reward because the record keeps what earlier cases added.
    const int gems = Record().iGem, g = Support(SUPPORT::grenade), f = Support(SUPPORT::freeze),
              p = Support(SUPPORT::poison), b = Support(SUPPORT::big_bomb);
    // Starts the log anew for each case, so that the count below covers the saves of this reward
    // alone.
    engine::Log::StartRecording();
    r.GetReward();
    EXPECT_EQ(Record().iGem - gems, c.gems);
    EXPECT_EQ(Support(SUPPORT::grenade) - g, c.grenade);
    EXPECT_EQ(Support(SUPPORT::freeze) - f, c.freeze);
    EXPECT_EQ(Support(SUPPORT::poison) - p, c.poison);
    EXPECT_EQ(Support(SUPPORT::big_bomb) - b, c.bomb);
    // Exactly one save, also for packs that add several supports and for rewards that change
    // nothing.
    EXPECT_EQ(engine::Log::Count("SERIALZER: SAVE DONE!!!!"), 1);
    EXPECT_TRUE(SavedRecord() == Record());
  }
}

TEST_F(CatalogTest, UpgradesReadTheStoredRecordAndCountTheirStars) {
  TheUpgradeManager* m = TheUpgradeManager::Instance;
  UpgradeData* speed = m->GetUpgrade(UP::zombie_all_speed10);
  UpgradeData* damage = m->GetUpgrade(UP::zombie_damage20);
  // Both are used through their pointers from here on, so a missing upgrade ends the test at this
  // line.
  ASSERT_TRUE(speed && damage);
  EXPECT_EQ(m->GetTotalStarEquied(), 0);
  speed->Upgrade();
  damage->Upgrade();
  // The sum covers owned upgrades only, and removing one takes its stars out again.
  EXPECT_EQ(m->GetTotalStarEquied(), speed->iStar + damage->iStar);
  EXPECT_TRUE(Record().GetUpgarde(UP::zombie_damage20)->bEquiped) << "bought into the record";
  damage->Remove();
  EXPECT_EQ(m->GetTotalStarEquied(), speed->iStar);

  // A stored record that exists before binding stays the one that counts.
  Record().GetUpgarde(UP::zombie_damage20)->bEquiped = true;
  // The flag was set in the record and not through Upgrade(), so the catalog entry and the static
  // query must both read the record and keep no copy.
  EXPECT_TRUE(damage->bEQUIPED());
  EXPECT_TRUE(TheUpgradeManager::IsEquiped(UP::zombie_damage20));
  EXPECT_EQ(m->GetUpgrade(static_cast<UP>(40)), nullptr);
}

}  // namespace
}  // namespace progress_test
