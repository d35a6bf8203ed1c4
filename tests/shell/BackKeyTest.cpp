#include <gtest/gtest.h>

#include "battle/MainCode_Gameplay.h"
#include "progress/TheDataManager.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"
#include "support/GameWorld.h"

namespace {

using POP_UP = TheUiManager::POP_UP;

class BackKeyGame : public testkit::GameWorld {
 public:
  BackKeyGame() {
    if (TheTutorialManager::Instance) world.Destroy(TheTutorialManager::Instance->gameObject());
    Frame();
  }
  void Escape() {
    Key(Key::Escape);
    Frames(2);
  }
  static TheUiManager* Ui() { return TheUiManager::Instance; }
};

TEST(BackKey, ClosesThePopupOnTopButNotResultsOrRewards) {
  struct Case {
    POP_UP popup;
    bool closes;
  };
  for (Case c : {Case{POP_UP::setting, true}, Case{POP_UP::shop, true}, Case{POP_UP::note, true},
                 Case{POP_UP::check_in, true}, Case{POP_UP::reward, false}}) {
    SCOPED_TRACE(std::string(EnumName(c.popup)));
    BackKeyGame g;
    StartAtMenu(g.world);
    g.Frames(2);
    BackKeyGame::Ui()->ShowPopup(c.popup);
    g.Frame();
    g.Escape();
    EXPECT_EQ(BackKeyGame::Ui()->isShowing(c.popup), !c.closes);
  }
}

TEST(BackKey, OnlyTheTopPopupCloses) {
  BackKeyGame g;
  StartAtMenu(g.world);
  g.Frames(2);
  BackKeyGame::Ui()->ShowPopup(POP_UP::shop);
  BackKeyGame::Ui()->ShowPopup(POP_UP::note);
  g.Frame();
  g.Escape();
  EXPECT_FALSE(BackKeyGame::Ui()->isShowing(POP_UP::note));
  EXPECT_TRUE(BackKeyGame::Ui()->isShowing(POP_UP::shop));
}

TEST(BackKey, PausesARunningBattleAndResumesIt) {
  BackKeyGame g;
  g.StartLevel(1);
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  ASSERT_NE(game, nullptr);
  game->SetGameStartus(MainCode_Gameplay::GAME_STATUS::playing);
  g.Frame();
  g.Escape();
  EXPECT_TRUE(BackKeyGame::Ui()->isShowing(POP_UP::pause));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  g.Escape();
  EXPECT_FALSE(BackKeyGame::Ui()->isShowing(POP_UP::pause));
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The armory and the upgrade board go back to the map, as their back buttons do, the
// map to the menu; a popup open over them closes first.
TEST(BackKey, GoesBackFromTheScreensWithABackButton) {
  using SCENE = TheUiManager::SCENE;
  for (SCENE from : {SCENE::Weapon, SCENE::Upgrade, SCENE::LevelSelection}) {
    SCOPED_TRACE(std::string(EnumName(from)));
    BackKeyGame g;
    TheDataManager::Instance->THE_DATA_PLAYER().SetStar(0, 1);
    BackKeyGame::Ui()->LoadScene(from);
    g.Seconds(1.5);
    BackKeyGame::Ui()->HideAll();
    BackKeyGame::Ui()->ShowPopup(POP_UP::shop);
    g.Frame();
    g.Escape();
    EXPECT_FALSE(BackKeyGame::Ui()->isShowing(POP_UP::shop));
    g.Seconds(1.0);
    ASSERT_EQ(g.world.ActiveSceneName(), EnumName(from)) << "the first Esc only closes the popup";
    g.Escape();
    g.Seconds(1.0);
    EXPECT_EQ(g.world.ActiveSceneName(), from == SCENE::LevelSelection ? "Menu" : "LevelSelection");
  }
}

}  // namespace
