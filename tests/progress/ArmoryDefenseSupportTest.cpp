// The armory's defense and explosives tabs: defense lines unlocked, upgraded and put
// into their slots; supports bought up to their cap.
#include "battle/Soldier.h"
#include "progress/ArmoryFixture.h"
#include "progress/ArmoryKit.h"

namespace {

using namespace armory_test;

// Buys, equips and upgrades through the armory's own buttons, then checks the player's record, the
// panel and the sounds against each other. A click on a track selects it as CURRENT_TRACK, and the
// panel's buttons then act on that track, so selection has to come before buying or upgrading.
// Defense lines also take a place in the equipped slots, which are carried into the battle when it
// starts. Supports are counted goods with a cap, and a refused purchase must leave both gems and
// count alone.
TEST(ArmoryDefenses, LinesAreBoughtEquippedAndTakenOutOfTheirSlots) {
  ArmoryGame g;
  g.Record().iGem = 1000;
  g.Open();
  g.OpenTab(PANEL::defense);
  MainCode_Weapon::MainPanelDefense& p = g.Defenses();
  DefenseData *home = g.Defense(DEFENSE::home), *metal = g.Defense(DEFENSE::metal);
  ASSERT_EQ(p.LIST_TRACK.size(), TheWeaponManager::Instance->LIST_DEFENSE.size());
  EXPECT_EQ(p.CURRENT_TRACK, g.Track(DEFENSE::home));
  EXPECT_EQ(p.txtUnlockState->text, "状态：已解锁");
  EXPECT_EQ(g.DefenseSlot(0)._data, home);
  EXPECT_EQ(g.DefenseSlot(0)._button->targetGraphic->sprite, home->sprIcon);
  EXPECT_EQ(armory::ChildImage(g.DefenseSlot(0)._button, "Close")->color, armory::kTransparent);

  // metal: locked until level 8, or bought now.
  TrackDefense* metalTrack = g.Track(DEFENSE::metal);
  EXPECT_TRUE(metalTrack->imaLock->activeSelf());
  EXPECT_FALSE(g.Visible(metalTrack->buEquip));
  g.Quiet();
  g.Click(metalTrack->buThis);
  EXPECT_EQ(g.Played("ui_wood_board"), 1);
  EXPECT_EQ(p.txtUnlockState->text, "按级别解锁 8");
  EXPECT_EQ(p.txtPriteToUnlock->text, "800");
  EXPECT_FALSE(g.Visible(p.buUpgrade));
  // The price of 800 comes out of the 1000 gems set above, and the 200 left over are too few for
  // the next line.
  g.Click(p.buUnlockNow);
  EXPECT_TRUE(metal->bUNLOCKED());
  EXPECT_EQ(g.Record().iGem, 200);
  EXPECT_EQ(g.Played("ui_purchase"), 1);
  EXPECT_TRUE(g.Ui()->isShowing(POP_UP::reward));
  EXPECT_EQ(VictoryReward::Instance->REWARD, TheDataManager::Instance->GetReward(REWARD::unlock_defense_metal));
  EXPECT_TRUE(g.SavedRecord().GetDefense(DEFENSE::metal)->bUnlocked) << "saved at once";
  EXPECT_EQ(g.SavedRecord().iGem, 200);
  EXPECT_FALSE(metalTrack->imaLock->activeSelf());
  EXPECT_TRUE(g.Visible(p.buUpgrade));
  EXPECT_FALSE(g.Visible(p.buUnlockNow));
  g.Ui()->HidePopup(POP_UP::reward);

  // thorn costs more than is left.
  g.Defenses().ShowTrack(g.Track(DEFENSE::thorn));
  g.Click(p.buUnlockNow);
  EXPECT_TRUE(g.NoGemNoteShown());
  EXPECT_FALSE(g.Defense(DEFENSE::thorn)->bUNLOCKED());
  EXPECT_EQ(g.Record().iGem, 200);
  g.CloseNote();

  g.Quiet();
  g.Click(metalTrack->buEquip);
  EXPECT_TRUE(metal->DATA().bEquiped);
  EXPECT_EQ(metalTrack->buEquip->targetGraphic->sprite, metalTrack->sprButtonEquiped);
  EXPECT_EQ(g.DefenseSlot(1)._data, metal);
  EXPECT_EQ(g.DefenseSlot(1)._button->targetGraphic->sprite, metal->sprIcon);
  EXPECT_EQ(armory::ChildImage(g.DefenseSlot(1)._button, "Close")->color, Color::White());
  // A second press on a line that is already equipped still plays the sound but must not fill
  // another slot.
  g.Click(metalTrack->buEquip);
  EXPECT_EQ(g.Played("ui_equiped"), 2);
  EXPECT_EQ(g.DefenseSlot(2)._data, nullptr) << "one slot per line";

  // The default line stays; another goes back out.
  g.Quiet();
  g.Click(g.DefenseSlot(0)._button);
  EXPECT_EQ(g.Played("ui_cannot"), 1);
  EXPECT_EQ(g.DefenseSlot(0)._data, home);
  EXPECT_TRUE(home->DATA().bEquiped);
  g.Click(g.DefenseSlot(1)._button);
  // Taking a line out plays the same sound as being refused, so the sound cannot tell the two
  // apart; the equipped flag and the slot's data do.
  EXPECT_EQ(g.Played("ui_cannot"), 2);
  EXPECT_FALSE(metal->DATA().bEquiped);
  EXPECT_EQ(g.DefenseSlot(1)._data, nullptr);
  EXPECT_EQ(g.DefenseSlot(1)._button->targetGraphic->sprite, g.Armory()->m_mainEquitpedDefense.sprEmpty);
  EXPECT_EQ(metalTrack->buEquip->targetGraphic->sprite, metalTrack->sprButtonGray);

  // Equipped again, it stands in the battle behind the default line.
  g.Click(metalTrack->buEquip);
  g.Click(g.Armory()->buStart);
  g.Seconds(1.0);
  ASSERT_EQ(g.world.ActiveSceneName(), "Gameplay");
  ASSERT_NE(Soldier::Instance, nullptr);
  const auto& units = Soldier::Instance->DEFENSE_MANAGER.LIST_DEFENSE;
  // The default line and metal make two units, in slot order, so metal is at index 1.
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[1]._defense, DEFENSE::metal);
  ASSERT_NE(units[1].objDefense, nullptr);
  const SpriteRenderer* picture = units[1].objDefense->GetComponentInChildren<SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  EXPECT_LT(picture->transform()->GetPosition().x, -4.5f) << "on the line, not out in the field";
  EXPECT_TRUE(g.SavedRecord().GetDefense(DEFENSE::metal)->bEquiped);
}

TEST(ArmoryDefenses, UpgradesArePricedByTheLinesStrength) {
  ArmoryGame g;
  g.Open();
  g.OpenTab(PANEL::defense);
  MainCode_Weapon::MainPanelDefense& p = g.Defenses();
  DefenseData* home = g.Defense(DEFENSE::home);
  const int price = home->GetPriceToUpgrade(ITEM_LEVEL::level_1);
  // The price is 1.2 times the strength with the fraction cut off: a strength of 52 gives 62.4 and
  // so costs 62.
  ASSERT_EQ(price, static_cast<int>(1.2f * static_cast<float>(home->GetDefense(ITEM_LEVEL::level_1))));
  EXPECT_EQ(p.txtPriceToUpgrade->text, std::to_string(price));
  // A full bar stands for a strength of 400, so 100 would fill a quarter of it. The second bar
  // shows the strength after the next upgrade.
  EXPECT_NEAR(p.imaBarOfDefense->fillAmount, home->GetDefense(ITEM_LEVEL::level_1) / 400.0f, 1e-5f);
  EXPECT_NEAR(p.imaBarOfDefenseNextLevel->fillAmount, home->GetDefense(ITEM_LEVEL::level_2) / 400.0f, 1e-5f);
  BoardSpy board;
  g.Quiet();

  g.Click(p.buUpgrade);
  EXPECT_EQ(home->DATA().eLevel, ITEM_LEVEL::level_2);
  EXPECT_EQ(g.Record().iGem, 200 - price);
  EXPECT_EQ(g.Played("ui_upgrade"), 1);
  EXPECT_GE(board.posts, 1);
  EXPECT_EQ(p.imaLevelOfDefense->sprite, SpriteAtlas::Find("ui/level_stars_2"));

  // The first upgrade was paid from the 200 gems a new player starts with; what remains does not
  // cover the next price, so the level must stay.
  g.Click(p.buUpgrade);
  EXPECT_TRUE(g.NoGemNoteShown());
  EXPECT_EQ(home->DATA().eLevel, ITEM_LEVEL::level_2);
  g.CloseNote();

  home->DATA().eLevel = ITEM_LEVEL::level_7;
  // The level was written straight into the record, past the panel, so the track has to be shown
  // again for the button and bars to follow. At the top level there is no next strength and the
  // second bar is empty.
  p.ShowTrack(p.CURRENT_TRACK);
  EXPECT_EQ(g.Label(p.buUpgrade), "满级");
  EXPECT_EQ(g.Tint(p.buUpgrade), Color::Gray());
  EXPECT_EQ(p.imaBarOfDefenseNextLevel->fillAmount, 0.0f);
  g.Quiet();
  g.Click(p.buUpgrade);
  EXPECT_EQ(g.Played("ui_cannot"), 1);
  EXPECT_EQ(home->DATA().eLevel, ITEM_LEVEL::level_7);
}

TEST(ArmorySupports, SupportsAreSoldOneByOneUpToTheirCap) {
  // The grenade costs 25 gems and the player may hold 20.
  struct Case {
    const char* name;
    int held, gems;
    int heldAfter, gemsAfter;
    const char* sound;
    // The \"+1\" is shown while one more can be held: 4 of 20 reads \"4+1\", and from 20 on the
    // bare number stands.
    const char* value;  // the detail panel's count after the press
    const char* label;
  } cases[] = {
      {"one more", 3, 200, 4, 175, "ui_purchase", "4+1", "购买"},
      {"the last one", 19, 200, 20, 175, "ui_purchase", "20", "满级"},
      {"at the cap", 20, 200, 20, 200, "ui_cannot", "20", "满级"},
      {"over the cap after a reward", 25, 200, 25, 200, "ui_cannot", "25", "满级"},
      {"too few gems", 3, 10, 3, 10, "ui_click_next", "3+1", "购买"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArmoryGame g;
    SupportData* grenade = g.Support(SUPPORT::grenade);
    // Count and gems are set before the armory opens, so the panel draws them from the start.
    grenade->DATA().iCurrentValue = c.held;
    g.Record().iGem = c.gems;
    g.Open();
    g.OpenTab(PANEL::exploisives);
    MainCode_Weapon::MainPanelSupport& p = g.Supports();
    TrackSupport* track = g.Track(SUPPORT::grenade);
    ASSERT_EQ(p.CURRENT_TRACK, track) << "the first entry is shown";
    EXPECT_EQ(p.txtPriceToBuy->text, std::to_string(grenade->iPrice));
    EXPECT_EQ(p.txtContent->text, grenade->strContent);
    g.Quiet();
    g.Click(p.buBuy);
    // A count above the cap is kept as it is: 25 neither sells another nor drops back to 20.
    EXPECT_EQ(grenade->DATA().iCurrentValue, c.heldAfter);
    EXPECT_EQ(g.Record().iGem, c.gemsAfter);
    EXPECT_EQ(g.Played(c.sound), 1);
    EXPECT_EQ(p.txtValue->text, c.value);
    EXPECT_EQ(g.Label(p.buBuy), c.label);
    // Grey means the cap is reached, not that gems are short. With 10 gems the button stays white
    // and can be pressed, and the press brings up the note.
    EXPECT_EQ(g.Tint(p.buBuy), std::string(c.label) == "购买" ? Color::White() : Color::Gray());
    EXPECT_EQ(track->txtCurrentValue->text, std::to_string(c.heldAfter) + "/" + std::to_string(grenade->iMaxValue));
    // In the table the plain click sound belongs to the case with too few gems, so it also tells
    // whether the note is expected.
    EXPECT_EQ(g.NoGemNoteShown(), std::string(c.sound) == "ui_click_next");
  }
}

TEST(ArmorySupports, EachEntryShowsItsSupportAndTheUpgradeButtonOnlyClicks) {
  ArmoryGame g;
  g.Open();
  g.OpenTab(PANEL::exploisives);
  MainCode_Weapon::MainPanelSupport& p = g.Supports();
  ASSERT_EQ(p.LIST_TRACK.size(), 4u);
  for (TrackSupport* t : p.LIST_TRACK) {
    SCOPED_TRACE(EnumName(t->eSupport));
    SupportData* s = g.Support(t->eSupport);
    EXPECT_EQ(t->SUPPORT_DATA, s);
    EXPECT_EQ(t->txtName->text, s->strName);
    g.Quiet();
    g.Click(t->buThis);
    EXPECT_EQ(g.Played("ui_wood_board"), 1);
    EXPECT_EQ(p.CURRENT_TRACK, t);
    EXPECT_EQ(p.txtName->text, s->strName);
    EXPECT_EQ(p.imaMainIcon->sprite, s->sprIcon);
    // The \"+1\" holds for each entry because a new player's counts are below their caps.
    EXPECT_EQ(p.txtValue->text, std::to_string(s->DATA().iCurrentValue) + "+1");
    EXPECT_EQ(t->GetComponent<Image>()->color, Color::White());
  }
  const int gems = g.Record().iGem;
  g.Quiet();
  g.Click(p.buUpgrade);
  EXPECT_EQ(g.Played("ui_click_next"), 1);
  // Exactly one sound in total rules out a purchase or upgrade sound behind the click.
  EXPECT_EQ(g.platform.audio().played.size(), 1u);
  EXPECT_EQ(g.Record().iGem, gems);
}

}  // namespace
