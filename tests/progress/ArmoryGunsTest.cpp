// The armory's gun tab: the list, the detail panel, unlocking, upgrades, ammunition,
// the gun slots and the way on to the battle.
#include <cmath>

#include "battle/Soldier.h"
#include "progress/ArmoryFixture.h"
#include "progress/ArmoryKit.h"

namespace {

using namespace armory_test;

// The fixture has raised the shotgun's unlock level to 3 and the record has no stars, so this
// visit unlocks nothing and the panel opens on the default gun.
TEST(ArmoryGuns, OpensOnTheGunTabWithEveryGunAndTheEquippedOnes) {
  ArmoryGame g;
  g.Open();
  MainCode_Weapon* a = g.Armory();

  // The sizes are asserted first because the loop below indexes both lists with one counter.
  ASSERT_EQ(g.Guns().LIST_TRACK.size(), TheWeaponManager::Instance->LIST_WEAPON.size());
  for (size_t i = 0; i < g.Guns().LIST_TRACK.size(); ++i)
    EXPECT_EQ(g.Guns().LIST_TRACK[i]->GUN_DATA, TheWeaponManager::Instance->LIST_WEAPON[i]) << "catalog order";
  for (size_t i = 0; i < a->LIST_PANEL_MANAGER.size(); ++i) {
    const MainCode_Weapon::PanelManager& tab = a->LIST_PANEL_MANAGER[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(tab.objPanel->activeSelf(), i == 0);
    EXPECT_EQ(g.Tint(tab.buPanel), i == 0 ? Color::White() : armory::kTabGray);
    // A tab button that is not selected sits 0.15 above its original position and the selected one
    // sits exactly on it, so the expected height depends on the index alone.
    EXPECT_NEAR(tab.buPanel->transform()->GetPosition().y, tab.vOriginalPosOfButton.y + (i == 0 ? 0.0f : 0.15f), 1e-4f);
    EXPECT_TRUE(tab.buPanel->interactable);
  }

  // The default gun is shown first and sits in the first slot for good.
  GunData* colt = g.Gun(WEAPON::colt_python);
  EXPECT_EQ(g.Guns().CURRENT_TRACK, g.Track(WEAPON::colt_python));
  EXPECT_EQ(g.Guns().txtWeaponName->text, colt->strNAME);
  EXPECT_EQ(g.Guns().txtAmmo->text, "") << "the default gun shows no ammunition";
  EXPECT_EQ(g.Guns().txtUnlocked->text, "状态：已解锁");
  EXPECT_EQ(g.Equipped(), std::vector<GunData*>{colt});
  auto& slot = g.GunSlot(0);
  EXPECT_EQ(slot._gundata, colt);
  EXPECT_EQ(armory::ChildImage(slot._button, "Icon")->sprite, colt->sprIcon);
  EXPECT_EQ(armory::ChildImage(slot._button, "Icon")->color, Color::White());
  // The first slot's Close image is transparent because the default gun cannot be taken out; a
  // slot with another gun shows it in white.
  EXPECT_EQ(armory::ChildImage(slot._button, "Close")->color, armory::kTransparent);
  EXPECT_EQ(slot.txtAmmo->text, "");
  EXPECT_EQ(g.GunSlot(1)._gundata, nullptr);

  // A locked gun: grey icon, lock on, no equip button; its detail offers the unlock.
  TrackWeapon* p90 = g.Track(WEAPON::fn_p90);
  EXPECT_EQ(p90->imaLock->color, Color::White());
  EXPECT_EQ(p90->imaIcon->sprite, p90->GUN_DATA->sprIcon_gray);
  EXPECT_FALSE(g.Visible(p90->buEquip));
  EXPECT_EQ(g.Track(WEAPON::colt_python)->imaLock->color, armory::kTransparent);
  // Clearing the sound list here makes the count below cover the tap alone and not the sounds of
  // opening the scene.
  g.Quiet();
  g.Select(p90);
  EXPECT_EQ(g.Played("ui_wood_board"), 1);
  EXPECT_EQ(g.Guns().CURRENT_TRACK, p90);
  // The row's own Image carries the selection: white for the shown entry and gray for the one that
  // was shown before.
  EXPECT_EQ(p90->GetComponent<Image>()->color, Color::White());
  EXPECT_EQ(g.Track(WEAPON::colt_python)->GetComponent<Image>()->color, Color::Gray());
  // The label ends with the level at which the gun unlocks, 6 for this one. A gun that levels
  // never unlock gets the gems-only text checked at the end.
  EXPECT_EQ(g.Guns().txtUnlocked->text, "按级别解锁 6");
  EXPECT_EQ(g.Guns().txtPriceToUnlock->text, std::to_string(p90->GUN_DATA->iPriceToUnlock));
  EXPECT_EQ(g.Guns().imaWeaponIcon->sprite, p90->GUN_DATA->sprIcon_gray);
  EXPECT_TRUE(g.Visible(g.Guns().buUnlockNow));
  // Upgrading and buying ammunition are offered only after the unlock, so a locked gun shows just
  // the unlock button.
  EXPECT_FALSE(g.Visible(g.Guns().buUpgrade));
  EXPECT_FALSE(g.Visible(g.Guns().buBuyAmmo));
  // ShowTrack fills the detail panel without a tap, so this row does not have to be visible and
  // uncovered as Select would require.
  g.Guns().ShowTrack(g.Track(WEAPON::stun_gun));
  EXPECT_EQ(g.Guns().txtUnlocked->text, "仅使用宝石解锁");
}

// Opening the armory is what triggers the unlock. Nothing is bought or tapped here, and the reward
// popup and the save are both results of Open.
TEST(ArmoryGuns, AGunUnlocksByItselfOnceEnoughLevelsAreWon) {
  ArmoryGame g;
  g.Record().LIST_STAR = {1, 1, 3};  // the shotgun opens at three levels
  g.Open();
  EXPECT_TRUE(g.Gun(WEAPON::shotgun)->bUNLOCKED());
  // Three won levels meet the shotgun's 3 but not the 6 of this gun, which must stay locked.
  EXPECT_FALSE(g.Gun(WEAPON::fn_p90)->bUNLOCKED());
  EXPECT_TRUE(g.Ui()->isShowing(POP_UP::reward));
  EXPECT_EQ(VictoryReward::Instance->REWARD, TheDataManager::Instance->GetReward(REWARD::unlock_gun_shotgun));
  EXPECT_TRUE(g.Visible(g.Track(WEAPON::shotgun)->buEquip));
  // The file is read while the armory is still open, so the unlock by level has to save by itself
  // and not wait for the player to leave.
  EXPECT_TRUE(g.SavedRecord().GetWeapon(WEAPON::shotgun)->bUnlocked);
}

// Follows one set of guns from the equip buttons through the slots and the equipped list to the
// save file and the battle's buttons. The steps build on each other, so their order matters.
TEST(ArmoryGuns, EquippingFillsTheFirstFreeSlotAndTheBattleTakesThoseGuns) {
  ArmoryGame g;
  // Writing bUnlocked straight into the record bypasses bUNLOCKED(true), which would raise an
  // unlock reward for each of these guns. It is done before Open so that the rows are built with
  // the guns already unlocked.
  for (WEAPON w : {WEAPON::shotgun, WEAPON::fn_p90, WEAPON::shotgun2barrel, WEAPON::ak47})
    g.Gun(w)->DATA().bUnlocked = true;
  g.Open();
  GunData *colt = g.Gun(WEAPON::colt_python), *shotgun = g.Gun(WEAPON::shotgun), *p90 = g.Gun(WEAPON::fn_p90),
          *barrel = g.Gun(WEAPON::shotgun2barrel), *ak = g.Gun(WEAPON::ak47);
  g.Quiet();

  TrackWeapon* shotgunTrack = g.Track(WEAPON::shotgun);
  g.Click(shotgunTrack->buEquip);
  // The equipped list keeps the order of equipping, with the default gun in front, and the
  // comparison is by pointer to the catalog entries.
  EXPECT_EQ(g.Equipped(), (std::vector<GunData*>{colt, shotgun}));
  EXPECT_TRUE(shotgun->DATA().bEquiped);
  EXPECT_EQ(g.Guns().CURRENT_TRACK, shotgunTrack);
  EXPECT_EQ(shotgunTrack->buEquip->targetGraphic->sprite, shotgunTrack->sprButtonEquiped);
  EXPECT_EQ(g.GunSlot(1)._gundata, shotgun);
  EXPECT_EQ(armory::ChildImage(g.GunSlot(1)._button, "Icon")->sprite, shotgun->sprIcon);
  EXPECT_EQ(armory::ChildImage(g.GunSlot(1)._button, "Close")->color, Color::White());
  EXPECT_EQ(g.GunSlot(1).txtAmmo->text, std::to_string(shotgun->DATA().iCurrentAmmo));
  // Both sounds are expected for an equip that succeeds, so hearing ui_cannot does not by itself
  // mean a refusal.
  EXPECT_EQ(g.Played("ui_cannot"), 1);
  EXPECT_EQ(g.Played("ui_equiped"), 1);

  // Four slots: the fifth gun stays out.
  g.Click(g.Track(WEAPON::fn_p90)->buEquip);
  // After this tap colt, shotgun, p90 and barrel fill all four slots.
  g.Click(g.Track(WEAPON::shotgun2barrel)->buEquip);
  g.Quiet();
  g.Click(g.Track(WEAPON::ak47)->buEquip);
  // The refused press plays the same two sounds as an accepted one. Only the unchanged list and
  // the flag show that the fifth gun was turned away.
  EXPECT_EQ(g.Equipped(), (std::vector<GunData*>{colt, shotgun, p90, barrel}));
  EXPECT_FALSE(ak->DATA().bEquiped);
  EXPECT_EQ(g.Played("ui_cannot"), 1);
  EXPECT_EQ(g.Played("ui_equiped"), 1);

  // The default gun's slot does nothing; another slot gives its gun back.
  g.Quiet();
  // The default gun's slot ignores the tap without a sound, so there is always one gun to take
  // into battle.
  g.Click(g.GunSlot(0)._button);
  EXPECT_EQ(g.GunSlot(0)._gundata, colt);
  EXPECT_TRUE(colt->DATA().bEquiped);
  EXPECT_EQ(g.Played("ui_cannot"), 0);
  g.Click(g.GunSlot(1)._button);
  // Removing a gun closes the gap in the list but not in the slots: the list shrinks to three
  // entries while slot 1 stays empty. From here on a slot's index and a list index may point to
  // different guns.
  EXPECT_EQ(g.Equipped(), (std::vector<GunData*>{colt, p90, barrel}));
  EXPECT_FALSE(shotgun->DATA().bEquiped);
  EXPECT_EQ(g.GunSlot(1)._gundata, nullptr);
  EXPECT_EQ(armory::ChildImage(g.GunSlot(1)._button, "Icon")->color, armory::kTransparent);
  EXPECT_EQ(g.GunSlot(1).txtAmmo->text, "");
  EXPECT_EQ(shotgunTrack->buEquip->targetGraphic->sprite, shotgunTrack->sprButtonGray);
  EXPECT_EQ(g.Played("ui_cannot"), 1);

  g.Click(g.Track(WEAPON::ak47)->buEquip);
  // The ak47 takes slot 1 on screen but goes to the end of the list, so the slots read colt, ak47,
  // p90, barrel while the list reads colt, p90, barrel, ak47.
  EXPECT_EQ(g.GunSlot(1)._gundata, ak) << "the freed slot is the first free one";
  EXPECT_EQ(g.Equipped(), (std::vector<GunData*>{colt, p90, barrel, ak}));

  g.Quiet();
  g.Click(g.Armory()->buStart);
  EXPECT_EQ(g.Played("ui_click_next"), 1);
  EXPECT_EQ(g.Played("sfx_zombie_gruzz_boss"), 1);
  // The scene change takes time, so the game runs for a second before the active scene is checked.
  g.Seconds(1.0);
  ASSERT_EQ(g.world.ActiveSceneName(), "Gameplay");
  // Pressing start has to save the equipment: the file must show the last state, with the ak47 in
  // and the shotgun out.
  TheDataManager::ThePlayerData saved = g.SavedRecord();
  EXPECT_TRUE(saved.GetWeapon(WEAPON::ak47)->bEquiped);
  EXPECT_FALSE(saved.GetWeapon(WEAPON::shotgun)->bEquiped);
  // The battle's gun buttons follow the equip order.
  std::vector<ButtonChooseWeapon*> buttons;
  g.world.FindObjectsOfType(buttons);
  std::vector<GunData*> shown;
  // The guns are collected in the order FindObjectsOfType returns the buttons, so the comparison
  // below depends on that order as well as on the guns.
  for (ButtonChooseWeapon* b : buttons) shown.push_back(b->GUN_DATA);
  EXPECT_EQ(shown, (std::vector<GunData*>{colt, p90, barrel, ak}));
}

// A full pack costs a flat price, while a smaller remainder is charged per round and rounded up.
// At 170 of 180 rounds, 10 are missing: 20 / 30 * 10 = 6.67, so the player pays 7 and keeps 193 of
// 200 gems. At 150 exactly one pack fits, and the price is the plain 20.
TEST(ArmoryGuns, AmmunitionSellsByThePackAndTheLastPackByTheRound) {
  // The shotgun holds at most 180 rounds and sells packs of 30 for 20 gems.
  struct Case {
    const char* name;
    WEAPON gun;
    int ammo, gems;
    int ammoAfter, gemsAfter;
    const char* sound;
    bool note;
  } cases[] = {
      {"a full pack", WEAPON::shotgun, 100, 200, 130, 180, "ui_purchase", false},
      {"the pack that fills it", WEAPON::shotgun, 150, 200, 180, 180, "ui_purchase", false},
      {"the last rounds, priced up", WEAPON::shotgun, 170, 200, 180, 193, "ui_purchase", false},
      {"full", WEAPON::shotgun, 180, 200, 180, 200, "ui_cannot", false},
      {"too few gems", WEAPON::shotgun, 100, 10, 100, 10, "ui_click_next", true},
      {"the default gun sells none", WEAPON::colt_python, 30, 200, 30, 200, "ui_cannot", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own game, because gems, ammunition and the equipped list are all changed
    // along the way.
    ArmoryGame g;
    GunData* gun = g.Gun(c.gun);
    gun->DATA().bUnlocked = gun->DATA().bEquiped = true;
    // Setting bEquiped alone does not put the gun into the equipped list, so it is added by hand,
    // before Open lets the slots show it. The default gun is in the list from the start and would
    // otherwise stand there twice.
    if (!gun->DATA().bIsDefaultGun) g.Equipped().push_back(gun);
    gun->DATA().iCurrentAmmo = c.ammo;
    g.Record().iGem = c.gems;
    // Declared after the game, so it is destroyed first and unsubscribes while the game still
    // exists.
    BoardSpy board;
    g.Open();
    g.Select(g.Track(c.gun));
    g.Quiet();
    // Refreshes posted during opening and selecting are dropped, leaving those of the purchase.
    board.posts = 0;
    g.Click(g.Guns().buBuyAmmo);
    EXPECT_EQ(gun->DATA().iCurrentAmmo, c.ammoAfter);
    EXPECT_EQ(g.Record().iGem, c.gemsAfter);
    EXPECT_EQ(g.Played(c.sound), 1);
    EXPECT_EQ(g.NoGemNoteShown(), c.note);
    // The gem counter is refreshed exactly once when gems are spent and not at all when the
    // purchase is refused.
    EXPECT_EQ(board.posts, c.gemsAfter != c.gems ? 1 : 0);
    // The default gun has no ammunition text or full label to compare, so these checks apply to
    // the other guns.
    if (!gun->DATA().bIsDefaultGun) {
      EXPECT_EQ(g.Guns().txtAmmo->text, std::to_string(c.ammoAfter));
      auto* slot = g.Armory()->m_mainEquitpedWeapon.GetSubWeapon(gun);
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->txtAmmo->text, std::to_string(c.ammoAfter));
      // Full is judged after the purchase: buying the last rounds turns the button gray at once,
      // as it is for a gun that was already full.
      const bool full = c.ammoAfter == gun->iMaxAmmo;
      EXPECT_EQ(g.Label(g.Guns().buBuyAmmo), full ? "满级" : "购买弹药");
      EXPECT_EQ(g.Tint(g.Guns().buBuyAmmo), full ? Color::Gray() : Color::White());
    }
  }
}

// Entry 0 of the price list is the step from level_1 to level_2, so the price shown belongs to the
// level the player would get next.
TEST(ArmoryGuns, UpgradesCostTheNextLevelsPriceUpToTheTopLevel) {
  ArmoryGame g;
  GunData* gun = g.Gun(WEAPON::shotgun);
  gun->DATA().bUnlocked = true;
  g.Open();
  TrackWeapon* track = g.Track(WEAPON::shotgun);
  g.Select(track);
  MainCode_Weapon::MainPanelWeapon& p = g.Guns();
  EXPECT_EQ(p.txtPriceToUpgrade->text, std::to_string(gun->LIST_UPGRADE_PRICE[0]));
  EXPECT_EQ(g.Label(p.buUpgrade), "升级");
  // Created after Open and Select, so their refreshes are not counted.
  BoardSpy board;
  g.Quiet();

  g.Click(p.buUpgrade);
  EXPECT_EQ(gun->DATA().eLevel, ITEM_LEVEL::level_2);
  // A new record starts with 200 gems, which covers the first upgrade.
  EXPECT_EQ(g.Record().iGem, 200 - gun->LIST_UPGRADE_PRICE[0]);
  EXPECT_EQ(g.Played("ui_upgrade"), 1);
  // At least one refresh is required; the exact number is left open here, unlike for ammunition.
  EXPECT_GE(board.posts, 1);
  EXPECT_EQ(p.txtPriceToUpgrade->text, std::to_string(gun->LIST_UPGRADE_PRICE[1]));
  EXPECT_EQ(p.imaLevelOfWeapon->sprite, SpriteAtlas::Find("ui/level_stars_2"));
  // The bars show damage as a share of 420. At level_2 the current bar uses entry 1 and the
  // next-level bar entry 2.
  EXPECT_NEAR(p.imaBarOfDamage->fillAmount, gun->LIST_DAMAGE[1] / 420.0f, 1e-5f);
  EXPECT_NEAR(p.imaBarOfDamage_NextLevel->fillAmount, gun->LIST_DAMAGE[2] / 420.0f, 1e-5f);

  // Too few gems for the next one: the note, nothing spent.
  g.Record().iGem = gun->LIST_UPGRADE_PRICE[1] - 1;
  // The player is one gem short of the price, the closest case that must still be refused.
  g.Click(p.buUpgrade);
  EXPECT_TRUE(g.NoGemNoteShown());
  EXPECT_EQ(gun->DATA().eLevel, ITEM_LEVEL::level_2);
  // The note has to go before the next tap, since Click fails when something covers the button.
  // Its text is cleared too, because NoGemNoteShown compares it.
  g.CloseNote();

  // To the top: the label says so, the next-level bar is empty, another press is refused.
  gun->DATA().eLevel = ITEM_LEVEL::level_6;
  g.Record().iGem = 5000;
  // The level and gems were written past the panel, so it is shown again to match them before the
  // tap.
  p.ShowTrack(track);
  g.Click(p.buUpgrade);
  EXPECT_EQ(gun->DATA().eLevel, ITEM_LEVEL::level_7);
  EXPECT_EQ(g.Label(p.buUpgrade), "最高等级");
  EXPECT_EQ(g.Tint(p.buUpgrade), Color::Gray());
  EXPECT_EQ(p.txtPriceToUpgrade->text, "0");
  EXPECT_EQ(p.imaBarOfDamage_NextLevel->fillAmount, 0.0f);
  // Kept to show that the refused press costs nothing and, further down, that the file holds the
  // same sum.
  const int gems = g.Record().iGem;
  g.Quiet();
  g.Click(p.buUpgrade);
  EXPECT_EQ(g.Played("ui_cannot"), 1);
  EXPECT_EQ(g.Record().iGem, gems);

  // Leaving the armory writes what was bought.
  g.Quiet();
  g.Click(g.Armory()->buBack);
  EXPECT_EQ(g.Played("ui_click_back"), 1);
  g.Seconds(1.0);
  EXPECT_EQ(g.world.ActiveSceneName(), "LevelSelection");
  TheDataManager::ThePlayerData saved = g.SavedRecord();
  EXPECT_EQ(saved.GetWeapon(WEAPON::shotgun)->eLevel, ITEM_LEVEL::level_7);
  EXPECT_EQ(saved.iGem, gems);
}

// The last two cases mark the limit: gems equal to the price are enough, and one gem less buys
// nothing.
TEST(ArmoryGuns, BuyingAGunUnlocksItAndSavesAtOnce) {
  struct Case {
    const char* name;
    WEAPON gun;
    // Given relative to the price, so the cases stay valid when the catalog's prices change.
    int gemsOverPrice;  // the player's gems less the gun's price
    bool unlocks;
    // The reward's name need not match the gun's: fn_p90 brings unlock_gun_ar15 and stun_gun
    // brings unlock_gun_electric.
    REWARD reward;
  } cases[] = {
      {"before its level", WEAPON::fn_p90, 400, true, REWARD::unlock_gun_ar15},
      {"only sold for gems", WEAPON::stun_gun, 1000, true, REWARD::unlock_gun_electric},
      {"just enough", WEAPON::fn_p90, 0, true, REWARD::unlock_gun_ar15},
      {"too few gems", WEAPON::fn_p90, -1, false, REWARD::unlock_gun_ar15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArmoryGame g;
    GunData* gun = g.Gun(c.gun);
    const int price = gun->iPriceToUnlock;
    const int gems = price + c.gemsOverPrice;
    g.Record().iGem = gems;
    g.Open();
    TrackWeapon* track = g.Track(c.gun);
    g.Guns().ShowTrack(track);
    g.Quiet();
    g.Click(g.Guns().buUnlockNow);

    EXPECT_EQ(gun->bUNLOCKED(), c.unlocks);
    EXPECT_EQ(g.Record().iGem, c.unlocks ? gems - price : gems);
    EXPECT_EQ(g.Ui()->isShowing(POP_UP::reward), c.unlocks);
    EXPECT_EQ(g.NoGemNoteShown(), !c.unlocks);
    EXPECT_EQ(g.Played("ui_purchase"), c.unlocks ? 1 : 0);
    if (c.unlocks) {
      EXPECT_EQ(VictoryReward::Instance->REWARD, TheDataManager::Instance->GetReward(c.reward));
      // On disk already, gems and gun together.
      TheDataManager::ThePlayerData saved = g.SavedRecord();
      // The file is read before anything leaves the armory, so the purchase itself must have saved
      // both the gun and the price paid.
      EXPECT_TRUE(saved.GetWeapon(c.gun)->bUnlocked);
      EXPECT_EQ(saved.iGem, gems - price);
      EXPECT_EQ(track->imaLock->color, armory::kTransparent);
      EXPECT_TRUE(g.Visible(track->buEquip));
      EXPECT_EQ(g.Guns().txtUnlocked->text, "状态：已解锁");
      EXPECT_FALSE(g.Visible(g.Guns().buUnlockNow));
      EXPECT_TRUE(g.Visible(g.Guns().buUpgrade));
    } else {
      // A refused purchase leaves the row and the panel as they were, with the lock on and the
      // unlock button still offered.
      EXPECT_EQ(track->imaLock->color, Color::White());
      EXPECT_TRUE(g.Visible(g.Guns().buUnlockNow));
    }
  }
}

TEST(ArmoryGuns, TheArmoryTutorialKeepsThePlayerOnTheGunList) {
  ArmoryGame g(/*keepTutorial=*/true);
  ASSERT_NE(TheTutorialManager::Instance, nullptr) << "a record without stars has the tutorial";
  TheTutorialManager::Tutorial* weapon =
      TheTutorialManager::Instance->GetTutorial(TheTutorialManager::TUTORIAL::weapon);
  ASSERT_NE(weapon, nullptr);
  ASSERT_FALSE(weapon->bCompleted);
  // Not begun (a player back after a restart, the first visit's gun already given):
  // nothing is locked.
  g.Open();
  // An incomplete tutorial is not enough to lock the tabs; it must also have been started.
  EXPECT_TRUE(g.Armory()->LIST_PANEL_MANAGER[1].buPanel->interactable);
  EXPECT_TRUE(g.Guns().m_ScrollRect->vertical);
  g.Leave(SCENE::LevelSelection);

  // It is started while the armory is closed, and the locks are checked on the opening that
  // follows.
  TheTutorialManager::Instance->StartTutorial(TheTutorialManager::TUTORIAL::weapon);
  g.Open();
  // This reference belongs to the armory of this visit. After leaving and opening again, the list
  // is fetched anew through Armory().
  auto& tabs = g.Armory()->LIST_PANEL_MANAGER;
  EXPECT_TRUE(tabs[0].buPanel->interactable);
  EXPECT_FALSE(tabs[1].buPanel->interactable);
  EXPECT_FALSE(tabs[2].buPanel->interactable);
  EXPECT_FALSE(g.Guns().m_ScrollRect->vertical);
  // A plain tap on the locked tab; what counts is that the panels do not change.
  g.Tap(g.CenterOf(tabs[1].buPanel->transform()));
  EXPECT_TRUE(tabs[0].objPanel->activeSelf());
  EXPECT_FALSE(tabs[1].objPanel->activeSelf());

  weapon->SetCompleted(true);
  g.Leave(SCENE::LevelSelection);
  g.Open();
  // Completing the tutorial frees the tabs and the scrolling on the next visit.
  EXPECT_TRUE(g.Armory()->LIST_PANEL_MANAGER[1].buPanel->interactable);
  EXPECT_TRUE(g.Guns().m_ScrollRect->vertical);
  g.OpenTab(PANEL::defense);
  EXPECT_TRUE(g.Armory()->LIST_PANEL_MANAGER[1].objPanel->activeSelf());
}

TEST(ArmoryGuns, ATapOutsideTheTutorialsTargetIsIgnored) {
  ArmoryGame g;
  g.Gun(WEAPON::shotgun)->DATA().bUnlocked = true;
  g.Open();
  g.Select(g.Track(WEAPON::shotgun));
  // Installed only after the gun is selected, so the selection goes through and every later tap is
  // rejected. The fixture's destructor removes the test again.
  SetTutorialInputTest([] { return false; });
  g.Quiet();
  g.Click(g.Guns().buUpgrade);
  g.Click(g.Guns().buBuyAmmo);
  g.Click(g.Track(WEAPON::shotgun)->buEquip);
  g.Click(g.Armory()->buStart);
  // A second is enough for the scene change in the other tests, so still being in the armory
  // afterwards means the start button did nothing.
  g.Seconds(1.0);
  EXPECT_EQ(g.Gun(WEAPON::shotgun)->DATA().eLevel, ITEM_LEVEL::level_1);
  EXPECT_FALSE(g.Gun(WEAPON::shotgun)->DATA().bEquiped);
  EXPECT_EQ(g.Record().iGem, 200);
  EXPECT_EQ(g.world.ActiveSceneName(), "Weapon");
  // An ignored tap makes no sound at all, not even the one for a refusal.
  EXPECT_TRUE(g.platform.audio().played.empty());
}

}  // namespace
