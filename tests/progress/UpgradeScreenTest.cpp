// The upgrade board on a whole game: buying upgrades with stars and taking them back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "progress/ButtonUpgrade.h"
#include "progress/MainCode_Upgrade.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"
#include "shell/Note.h"
#include "shell/TheUiManager.h"
#include "support/GameWorld.h"

namespace {

using UPGRADE = TheEnumManager::KIND_OF_UPGRADE;
using SCENE = TheUiManager::SCENE;
using POP_UP = TheUiManager::POP_UP;

// A game on the upgrade board, the board opened on its first upgrade.
class Board {
 public:
  // The game has to exist before the body runs, since the record and the upgrades are reached
  // through its managers. The stars are per level, and their sum is what the board counts as
  // earned.
  explicit Board(const std::string& mode = "release", std::vector<int> stars = {}) : g(mode) {
    Record().LIST_STAR = std::move(stars);
    // The board's sums on prices of its own, whatever the content's balance asks.
    for (auto [k, price] : {std::pair{UPGRADE::weapon_damage5, 3}, std::pair{UPGRADE::freeze_range25, 3},
                            std::pair{UPGRADE::posion_damage50, 5}, std::pair{UPGRADE::zombie_all_speed10, 8},
                            std::pair{UPGRADE::zombie_damage20, 12}})
      Upgrade(k)->iStar = price;
  }

  testkit::GameWorld g;

  static TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  // Null unless the upgrade scene is up, so Info() may be used only after Enter().
  static MainCode_Upgrade* Screen() { return MainCode_Upgrade::Instance; }
  static MainCode_Upgrade::BoardInfo& Info() { return Screen()->m_BoardInfo; }
  static UpgradeData* Upgrade(UPGRADE k) { return TheUpgradeManager::Instance->GetUpgrade(k); }

  void Enter() {
    TheUiManager::Instance->LoadScene(SCENE::Upgrade);
    // Gives the scene change time to finish before the board is looked at.
    g.Seconds(0.8);
    // A fatal check leaves only this function; the calling test runs on.
    ASSERT_NE(Screen(), nullptr);
  }
  // Buttons are found by the enum name of their upgrade. Null means there is no such object, or
  // that it has no ButtonUpgrade.
  ButtonUpgrade* ButtonOf(UPGRADE k) const {
    SceneObject* o = g.world.Find(EnumName(k));
    return o ? o->GetComponent<ButtonUpgrade>() : nullptr;
  }
  void Select(UPGRADE k) { g.TapObject(ButtonOf(k)->gameObject()); }
  void Tap(Button* b) { g.TapObject(b->gameObject()); }
  // Counts from the last Clear(), so a test clears just before the tap it wants to hear.
  int Played(const char* clip) { return g.platform.audio().CountOf(clip); }
  void Buy(UPGRADE k) {
    // The buy and reset buttons act on the upgrade shown on the board, so it has to be selected
    // first.
    Select(k);
    Tap(Info().buUpgrade);
  }
  void TakeBack(UPGRADE k) {
    Select(k);
    Tap(Info().buReset);
  }
  // Reads the save back from disk, apart from the record in memory, so a change that was never
  // saved shows up.
  std::unique_ptr<TheDataManager::ThePlayerData> Saved() const {
    return TheDataManager::Instance->DeserialzerPlayerData();
  }
  static Color Tint(Button* b) { return b->targetGraphic->color; }
};

TEST(UpgradeScreen, OpensOnTheFirstUpgradeAndShowsEveryButton) {
  Board b("release", {3, 2});
  // Set before the scene opens, so the board is first drawn with this upgrade already owned.
  b.Record().GetUpgarde(UPGRADE::weapon_damage5)->bEquiped = true;
  b.Enter();

  // The owned upgrade reserves its price of 3; the two levels earned 3 + 2 = 5.
  EXPECT_EQ(b.Screen()->txtStar_Yellow->text, "3/5") << "reserved / earned";
  // The board opens by itself on the all-zombie slowdown, ring and all.
  UpgradeData* first = b.Upgrade(UPGRADE::zombie_all_speed10);
  EXPECT_EQ(b.Info().DATA, first);
  EXPECT_EQ(b.Info().txtName->text, first->strName);
  EXPECT_EQ(b.Info().txtContent->text, first->strContent);
  EXPECT_EQ(b.Info().txtValueStar->text, std::to_string(first->iStar));
  EXPECT_EQ(b.Info().imaIcon->sprite, first->sprIcon_gray);
  EXPECT_EQ(b.Info().imaStar->sprite, b.Screen()->sprStar);
  EXPECT_EQ(b.Screen()->tranOfYellowCirle->GetPosition(),
            b.ButtonOf(UPGRADE::zombie_all_speed10)->transform()->GetPosition());

  for (UpgradeData* u : TheUpgradeManager::Instance->LIST_UPGRADE_IN_GAME) {
    const UPGRADE k = u->DATA().eUpgrade;
    SCOPED_TRACE(EnumName(k));
    ButtonUpgrade* button = b.ButtonOf(k);
    ASSERT_NE(button, nullptr) << "every upgrade has its button";
    EXPECT_EQ(button->txtValue->text, std::to_string(u->iStar));
    // Only the owned upgrade has its coloured icon; the others are gray.
    EXPECT_EQ(button->GetComponent<Image>()->sprite, k == UPGRADE::weapon_damage5 ? u->sprIcon : u->sprIcon_gray);
    // Two missing sprites would compare equal above, so a real one is asked for as well.
    EXPECT_NE(button->GetComponent<Image>()->sprite, nullptr);
    EXPECT_EQ(button->imaStar->sprite, b.Screen()->sprStar);
  }

  // A click moves the board and the ring.
  b.Select(UPGRADE::weapon_damage5);
  EXPECT_EQ(b.Info().DATA, b.Upgrade(UPGRADE::weapon_damage5));
  EXPECT_EQ(b.Info().imaIcon->sprite, b.Upgrade(UPGRADE::weapon_damage5)->sprIcon);
  EXPECT_EQ(b.Tint(b.Info().buUpgrade), Color::Gray()) << "already bought";
  EXPECT_EQ(b.Tint(b.Info().buReset), Color::White());
  EXPECT_EQ(b.Screen()->tranOfYellowCirle->GetPosition(),
            b.ButtonOf(UPGRADE::weapon_damage5)->transform()->GetPosition());
}

TEST(UpgradeScreen, FreeStarsLimitBuyingAndTakingBackFreesThem) {
  // 10 earned; 3 + 5 reserved leaves 2, too few for an upgrade of 3.
  Board b("release", {3, 3, 2, 2});
  b.Record().GetUpgarde(UPGRADE::freeze_range25)->bEquiped = true;
  b.Record().GetUpgarde(UPGRADE::posion_damage50)->bEquiped = true;
  b.Enter();
  // The sums below rest on these prices, so the test stops here if they are not in force.
  ASSERT_EQ(b.Upgrade(UPGRADE::weapon_damage5)->iStar, 3);
  ASSERT_EQ(b.Upgrade(UPGRADE::freeze_range25)->iStar, 3);
  EXPECT_EQ(b.Screen()->txtStar_Yellow->text, "8/10");

  // Selected by hand instead of through Buy(), so that the sounds are cleared between the
  // selection and the purchase and only the purchase is counted.
  b.Select(UPGRADE::weapon_damage5);
  b.g.platform.audio().Clear();
  b.Tap(b.Info().buUpgrade);
  EXPECT_FALSE(b.Upgrade(UPGRADE::weapon_damage5)->bEQUIPED());
  EXPECT_EQ(b.Played("ui_cannot"), 1);
  EXPECT_EQ(b.Played("ui_click_next"), 0);
  EXPECT_TRUE(TheUiManager::Instance->isShowing(POP_UP::note));
  EXPECT_EQ(Note::NOTE_CONTENT, "no_enought_star_to_upgrade");
  EXPECT_EQ(b.Screen()->txtStar_Yellow->text, "8/10");
  // The note is closed before the next taps, which are meant for the board beneath it.
  TheUiManager::Instance->HidePopup(POP_UP::note);

  // Frees 3 stars: 8 - 3 leaves 5 reserved, so 5 of the 10 are free and the upgrade refused above
  // can now be bought.
  b.TakeBack(UPGRADE::freeze_range25);
  EXPECT_FALSE(b.Upgrade(UPGRADE::freeze_range25)->bEQUIPED());
  EXPECT_EQ(b.Screen()->txtStar_Yellow->text, "5/10");
  EXPECT_EQ(b.ButtonOf(UPGRADE::freeze_range25)->GetComponent<Image>()->sprite,
            b.Upgrade(UPGRADE::freeze_range25)->sprIcon_gray);

  b.Buy(UPGRADE::weapon_damage5);
  EXPECT_TRUE(b.Upgrade(UPGRADE::weapon_damage5)->bEQUIPED());
  EXPECT_TRUE(TheUpgradeManager::IsEquiped(UPGRADE::weapon_damage5)) << "the next battle sees it";
  // 5 still reserved plus the new 3.
  EXPECT_EQ(b.Screen()->txtStar_Yellow->text, "8/10");
  EXPECT_EQ(b.Info().imaIcon->sprite, b.Upgrade(UPGRADE::weapon_damage5)->sprIcon);
  EXPECT_EQ(b.Tint(b.Info().buUpgrade), Color::Gray());
  EXPECT_EQ(b.Tint(b.Info().buReset), Color::White());
  EXPECT_EQ(b.ButtonOf(UPGRADE::weapon_damage5)->GetComponent<Image>()->sprite,
            b.Upgrade(UPGRADE::weapon_damage5)->sprIcon);
  EXPECT_EQ(b.Record().GetTotalStar(), 10) << "stars are reserved, never spent";

  // Both changes are on disk at once.
  auto saved = b.Saved();
  ASSERT_NE(saved, nullptr);
  // All three are checked: the one bought, the one taken back, and the one left alone, which must
  // survive both saves.
  EXPECT_TRUE(saved->GetUpgarde(UPGRADE::weapon_damage5)->bEquiped);
  EXPECT_FALSE(saved->GetUpgarde(UPGRADE::freeze_range25)->bEquiped);
  EXPECT_TRUE(saved->GetUpgarde(UPGRADE::posion_damage50)->bEquiped);
}

TEST(UpgradeScreen, RefusedChoicesChangeNothing) {
  struct Case {
    const char* name;
    const char* mode;
    bool bought;
    bool buy;  // else take back
    bool changes;
    // No stars are earned in these cases, so the second number is 0; the first is 8, the price of
    // the upgrade, when it is owned at the end.
    const char* header;  // afterwards
  } cases[] = {
      {"buy again", "release", true, true, false, "8/0"},
      {"take back what is not bought", "release", false, false, false, "0/0"},
      // Debug buys anything: reserved may exceed earned.
      {"debug buys without stars", "debug", false, true, true, "8/0"},
      {"release needs stars", "release", false, true, false, "0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so no purchase or sound carries over.
    Board b(c.mode);
    b.Record().GetUpgarde(UPGRADE::zombie_all_speed10)->bEquiped = c.bought;
    b.Enter();
    b.g.platform.audio().Clear();
    // No selection is needed, because the board opens on zombie_all_speed10, the upgrade under
    // test.
    b.Tap(c.buy ? b.Info().buUpgrade : b.Info().buReset);
    // The tap flips the state only when a change is expected. Buying again: true != false, still
    // owned. A debug purchase: false != true, now owned.
    EXPECT_EQ(b.Upgrade(UPGRADE::zombie_all_speed10)->bEQUIPED(), c.bought != c.changes);
    // Exactly one of the two sounds plays: the refusal when nothing changed, the click when
    // something did.
    EXPECT_EQ(b.Played("ui_cannot"), c.changes ? 0 : 1);
    EXPECT_EQ(b.Played("ui_click_next"), c.changes ? 1 : 0);
    EXPECT_EQ(b.Screen()->txtStar_Yellow->text, c.header);
  }
}

TEST(UpgradeScreen, BackGoesToTheMapWithTheBoardSaved) {
  Board b("release", {3, 3, 3});
  b.Enter();
  b.Buy(UPGRADE::zombie_damage20);
  ASSERT_FALSE(b.Upgrade(UPGRADE::zombie_damage20)->bEQUIPED()) << "12 stars needed, 9 earned";
  // The refused purchase left its note up; it is closed so the next taps reach the board.
  TheUiManager::Instance->HidePopup(POP_UP::note);
  // 8 of the 9 stars are enough, where 12 were not.
  b.Buy(UPGRADE::zombie_all_speed10);
  ASSERT_TRUE(b.Upgrade(UPGRADE::zombie_all_speed10)->bEQUIPED());
  // Drops the sounds of both purchases, so the one click counted below is the back button's.
  b.g.platform.audio().Clear();
  b.Tap(b.Screen()->buBack);
  EXPECT_EQ(b.Played("ui_click_next"), 1);
  b.g.Seconds(0.8);
  EXPECT_EQ(b.g.world.ActiveSceneName(), "LevelSelection");
  // The screen lets go of its Instance when its scene is left, so nothing can reach a board that
  // is gone.
  EXPECT_EQ(MainCode_Upgrade::Instance, nullptr);
  auto saved = b.Saved();
  ASSERT_NE(saved, nullptr);
  // The purchase is on disk after the scene change, and the refused one left no trace there.
  EXPECT_TRUE(saved->GetUpgarde(UPGRADE::zombie_all_speed10)->bEquiped);
  EXPECT_FALSE(saved->GetUpgarde(UPGRADE::zombie_damage20)->bEquiped);
}

}  // namespace
