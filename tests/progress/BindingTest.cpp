/*
 * Checks how the catalog's guns, defenses and supports are tied to the player's record when the
 * game starts. A test first writes a save file if it needs one, then starts the game, which loads
 * the record, adds what is missing and lets the catalog entries work on the record's own objects.
 * Later changes go through the catalog and are looked for in the record, in the file or after a
 * restart. Unlock rewards are caught by a hook that notes their names.
 */
#include "ProgressFixture.h"

namespace progress_test {
namespace {

using WEAPON = TheEnumManager::WEAPON;
using DEFENSE = TheEnumManager::DEFENSE;
using REWARD = TheEnumManager::REWARD;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using PlayerData = TheDataManager::ThePlayerData;

// Runs each test with a hook in place of the reward display. StartGame is left to the tests, so
// that they can prepare a save file or the content beforehand.
class BindingTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    engine::Preferences::SetInt("firsttime", 1);
    RewardData::SetRewardHook = [this](RewardData* r) {
      // An item without an unlock reward calls the hook with null, which is noted as "none" so
      // that the call still shows up in the list.
      shown.push_back(r ? std::string(EnumName(r->eReward)) : std::string("none"));
    };
  }
  // Names of the rewards shown so far, in order; a test clears it to start a new count.
  std::vector<std::string> shown;
  GunData* Gun(WEAPON w) { return TheWeaponManager::Instance->GetWeapon(w); }

  // Must run before StartGame, which reads the file.
  void WriteSave(const PlayerData& d) { WriteFile(SavePath(), TheDataManager::EncodeSaveFile(d)); }
};

TEST_F(BindingTest, AStoredRecordKeepsItsValuesAndMissingOnesAreSeeded) {
  PlayerData d;
  d.LIST_WEAPON.push_back(
      std::make_shared<GunData::WeData>(GunData::WeData{WEAPON::ak47, ITEM_LEVEL::level_4, true, false, 77, 5, false}));
  WriteSave(d);
  // A designer record with a magazine count: the seeded record still starts at 0.
  GunData* shotgunAsset = GameContent::Current().guns[1].get();
  // The index into the content is fixed, so this makes sure that entry 1 is still the shotgun
  // before it is changed.
  ASSERT_EQ(shotgunAsset->ORIGINAL_DATA.eWeapon, WEAPON::shotgun);
  shotgunAsset->ORIGINAL_DATA.iCurrentAmmoInMagazin = 9;
  StartGame();
  // Put back once the record has been seeded, so the changed count does not stay in the content.
  shotgunAsset->ORIGINAL_DATA.iCurrentAmmoInMagazin = 0;

  EXPECT_EQ(Gun(WEAPON::ak47)->DATA(), (GunData::WeData{WEAPON::ak47, ITEM_LEVEL::level_4, true, false, 77, 5, false}));
  GunData::WeData seeded = shotgunAsset->ORIGINAL_DATA;
  seeded.iCurrentAmmoInMagazin = 0;
  EXPECT_EQ(Gun(WEAPON::shotgun)->DATA(), seeded);
  // One stored record plus nine seeded ones.
  EXPECT_EQ(Record().LIST_WEAPON.size(), 10u);
  EXPECT_EQ(Record().LIST_WEAPON[0]->eWeapon, WEAPON::ak47) << "stored records stay first, in their order";
}

// The addresses are compared, not the values: a catalog entry that held an equal copy would pass a
// value check, but its changes would never reach the save.
TEST_F(BindingTest, CatalogEntriesAndTheRecordShareTheStoredObjects) {
  StartGame();
  for (GunData* g : TheWeaponManager::Instance->LIST_WEAPON)
    EXPECT_EQ(&g->DATA(), Record().GetWeapon(g->DATA().eWeapon));
  for (DefenseData* e : TheWeaponManager::Instance->LIST_DEFENSE)
    EXPECT_EQ(&e->DATA(), Record().GetDefense(e->DATA().eDefense));
  for (SupportData* s : TheWeaponManager::Instance->LIST_SUPPORT)
    EXPECT_EQ(&s->DATA(), Record().GetSupport(s->DATA()._support));

  // A change through the catalog is what the next save writes, and survives a restart.
  Gun(WEAPON::m16)->DATA().iCurrentAmmo = 123;
  Gun(WEAPON::m16)->DATA().eLevel = ITEM_LEVEL::level_6;
  TheWeaponManager::Instance->GetSupport(TheEnumManager::SUPPORT::poison)->DATA().iCurrentValue = 9;
  TheDataManager::Instance->SaveDataPlayer();
  EXPECT_EQ(SavedRecord().GetWeapon(WEAPON::m16)->iCurrentAmmo, 123);

  Restart();
  EXPECT_EQ(Gun(WEAPON::m16)->DATA().iCurrentAmmo, 123);
  EXPECT_EQ(Gun(WEAPON::m16)->DATA().eLevel, ITEM_LEVEL::level_6);
  EXPECT_EQ(TheWeaponManager::Instance->GetSupport(TheEnumManager::SUPPORT::poison)->DATA().iCurrentValue, 9);
}

// The save lists only the ak47, and the default gun is seeded as equipped behind it. The battle
// list still begins with the default gun, since it follows the catalog and not the record.
TEST_F(BindingTest, EquippedGunsEnterTheBattleListInCatalogOrder) {
  PlayerData d;  // ak47 equipped in the save; the default gun not saved yet
  d.LIST_WEAPON.push_back(
      std::make_shared<GunData::WeData>(GunData::WeData{WEAPON::ak47, ITEM_LEVEL::level_1, true, true, 30, 0, false}));
  WriteSave(d);
  StartGame();
  // A reference to the live list, so the size read after the second Init is the current one.
  const auto& equipped = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
  ASSERT_EQ(equipped.size(), 2u);
  EXPECT_EQ(equipped[0], Gun(WEAPON::colt_python));
  EXPECT_EQ(equipped[1], Gun(WEAPON::ak47));

  TheWeaponManager::Instance->Init();  // binding again does not list a gun twice
  EXPECT_EQ(equipped.size(), 2u);
}

// The cast numbers match no entry, and each lookup must answer with null and not with some default
// item.
TEST_F(BindingTest, LookupsOfAbsentItemsAreNull) {
  StartGame();
  EXPECT_EQ(TheWeaponManager::Instance->GetWeapon(static_cast<WEAPON>(42)), nullptr);
  EXPECT_EQ(TheDataManager::Instance->GetReward(static_cast<REWARD>(99)), nullptr);
  EXPECT_EQ(TheDataManager::Instance->GetInfoGame(static_cast<TheEnumManager::PLATFROM>(9)), nullptr);
  EXPECT_EQ(TheDataManager::Instance->GAME_INFO().NAME_GAME, "Hold the Line");
  EXPECT_NE(TheDataManager::Instance->GetIAPConfigFile(TheEnumManager::KIND_OF_IAP::watch_ad_to_free_gem), nullptr);
}

TEST_F(BindingTest, UnlockingShowsTheUnlockRewardOnlyForALockedItem) {
  StartGame();
  GunData* shotgun = Gun(WEAPON::shotgun);
  ASSERT_FALSE(shotgun->bUNLOCKED());
  shotgun->bUNLOCKED(true);
  shotgun->bUNLOCKED(true);  // already unlocked: only stored
  // Two calls leave one name, because the second finds the gun already unlocked.
  EXPECT_EQ(shown, (std::vector<std::string>{"unlock_gun_shotgun"}));
  EXPECT_TRUE(Record().GetWeapon(WEAPON::shotgun)->bUnlocked);

  shown.clear();
  Gun(WEAPON::stun_gun)->bUNLOCKED(true);
  TheWeaponManager::Instance->GetDefense(DEFENSE::metal)->bUNLOCKED(true);
  DefenseData* home = TheWeaponManager::Instance->GetDefense(DEFENSE::home);
  // Locked directly in the record, since the home defense starts unlocked and would otherwise not
  // reach the hook.
  home->DATA().bUnlocked = false;
  home->bUNLOCKED(true);
  EXPECT_EQ(shown, (std::vector<std::string>{"unlock_gun_electric", "unlock_defense_metal", "none"}));
}

TEST_F(BindingTest, GunsAndDefensesUnlockByPlayerLevelUnlessOnlyBought) {
  StartGame();
  GunData* p90 = Gun(WEAPON::fn_p90);
  GunData* stun = Gun(WEAPON::stun_gun);
  DefenseData* metal = TheWeaponManager::Instance->GetDefense(DEFENSE::metal);
  ASSERT_TRUE(stun->bIsOnlyCoinUnlock);

  // Wins one level fewer than the gun needs: for a gun that unlocks at 6, levels 0 to 4 get a star
  // and the total of 5 is not enough.
  for (int level = 0; level < p90->iLevelToUnlock - 1; ++level) Record().SetStar(level, 1);
  p90->CheckUnlockWithLevel();
  EXPECT_FALSE(p90->bUNLOCKED());

  while (Record().GetTotalPlayerLevel() < metal->iLevelToUnlock) Record().SetStar(Record().GetTotalPlayerLevel(), 1);
  // The loop above gives a star to the next unwon level until the metal defense's level is
  // reached. The gun unlocks here too, which relies on its own level not being higher than that
  // one.
  p90->CheckUnlockWithLevel();
  metal->CheckUnlockWithLevel();
  stun->CheckUnlockWithLevel();
  EXPECT_TRUE(p90->bUNLOCKED());
  EXPECT_TRUE(metal->bUNLOCKED());
  // The player's level does not matter for an item that is only bought.
  EXPECT_FALSE(stun->bUNLOCKED());
  EXPECT_EQ(shown, (std::vector<std::string>{"unlock_gun_ar15", "unlock_defense_metal"}));
  // No save is requested in this test, so the level check must write the file itself.
  EXPECT_TRUE(SavedRecord().GetWeapon(WEAPON::fn_p90)->bUnlocked);
  EXPECT_TRUE(SavedRecord().GetDefense(DEFENSE::metal)->bUnlocked);
}

}  // namespace
}  // namespace progress_test
