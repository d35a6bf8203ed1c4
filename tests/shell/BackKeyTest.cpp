/*
 * Runs the game in a simulated world and checks what the back and pause keys do to popups, battles
 * and scenes. Each case builds a fresh BackKeyGame, brings up a scene or battle, opens popups
 * through TheUiManager and injects a key or pad press. Frames are run between the steps, because
 * input and popup changes are checked only after the game has had time to act on them.
 */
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
    // The tutorial manager may not exist, hence the null check. A frame runs after its removal,
    // before the test adds anything.
    if (TheTutorialManager::Instance) world.Destroy(TheTutorialManager::Instance->gameObject());
    Frame();
  }
  // Esc, or the pad's B, which is the same back key.
  void Escape(bool pad = false) {
    if (pad)
      Pad(PadButton::B);
    else
      Key(Key::Escape);
    Frames(2);
  }
  void Pad(PadButton b) {
    // The hook can be called again in later frames, so sent limits it to one press, and b is
    // captured by value because the hook outlives this call. Down and up arrive in the same frame;
    // the next Pad call installs a new hook with sent false again.
    runner.inputHook = [b, sent = false](World&, std::vector<InputEvent>& ev) mutable {
      if (sent) return;
      sent = true;
      InputEvent e;
      e.type = InputEvent::Type::PadDown;
      e.button = b;
      ev.push_back(e);
      e.type = InputEvent::Type::PadUp;
      ev.push_back(e);
    };
    runner.Frame();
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
    for (bool pad : {false, true}) {
      SCOPED_TRACE(std::string(EnumName(c.popup)) + (pad ? " with B" : " with Esc"));
      // A new world for each popup and key, so nothing left open by one case reaches the next.
      BackKeyGame g;
      StartAtMenu(g.world);
      g.Frames(2);
      BackKeyGame::Ui()->ShowPopup(c.popup);
      g.Frame();
      g.Escape(pad);
      EXPECT_EQ(BackKeyGame::Ui()->isShowing(c.popup), !c.closes);
    }
  }
}

TEST(BackKey, OnlyTheTopPopupCloses) {
  BackKeyGame g;
  StartAtMenu(g.world);
  g.Frames(2);
  // The order matters: the note is shown last, so it is the one on top.
  BackKeyGame::Ui()->ShowPopup(POP_UP::shop);
  BackKeyGame::Ui()->ShowPopup(POP_UP::note);
  g.Frame();
  g.Escape();
  EXPECT_FALSE(BackKeyGame::Ui()->isShowing(POP_UP::note));
  EXPECT_TRUE(BackKeyGame::Ui()->isShowing(POP_UP::shop));
}

// Esc and B, P and Start: each pauses a battle and closes the pause again. P and
// Start leave other popups to their own buttons.
TEST(BackKey, PausesARunningBattleAndResumesIt) {
  struct Case {
    const char* name;
    // Each case uses one device: Key::Unknown selects the pad button, and PadButton::Count only
    // fills the field for keyboard cases.
    Key key;
    PadButton pad;
    bool closesOthers;
  } cases[] = {
      {"Esc", Key::Escape, PadButton::Count, true},
      {"B", Key::Unknown, PadButton::B, true},
      {"P", Key::P, PadButton::Count, false},
      {"Start", Key::Unknown, PadButton::Start, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackKeyGame g;
    g.StartLevel(1);
    MainCode_Gameplay* game = MainCode_Gameplay::Instance;
    ASSERT_NE(game, nullptr);
    game->SetGameStartus(MainCode_Gameplay::GAME_STATUS::playing);
    g.Frame();
    auto press = [&] {
      if (c.key != Key::Unknown) {
        g.Key(c.key);
        g.Frame();
      } else {
        // Pad runs a frame itself, so only the keyboard branch adds one.
        g.Pad(c.pad);
      }
      g.Frame();
    };
    press();
    EXPECT_TRUE(BackKeyGame::Ui()->isShowing(POP_UP::pause));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    BackKeyGame::Ui()->ShowPopup(POP_UP::setting);  // over the pause, as its button opens it
    g.Frame();
    press();
    EXPECT_EQ(BackKeyGame::Ui()->isShowing(POP_UP::setting), !c.closesOthers);
    // After P or Start the settings popup is still open. Hiding it here lets the last press meet
    // the pause alone in all four cases.
    BackKeyGame::Ui()->HidePopup(POP_UP::setting);
    g.Frame();
    press();
    EXPECT_FALSE(BackKeyGame::Ui()->isShowing(POP_UP::pause));
    EXPECT_EQ(Time::timeScale(), 1.0f);
  }
}

// The armory and the upgrade board go back to the map, as their back buttons do, the
// map to the menu; a popup open over them closes first.
TEST(BackKey, GoesBackFromTheScreensWithABackButton) {
  using SCENE = TheUiManager::SCENE;
  for (SCENE from : {SCENE::Weapon, SCENE::Upgrade, SCENE::LevelSelection})
    for (bool pad : {false, true}) {
      SCOPED_TRACE(std::string(EnumName(from)) + (pad ? " with B" : " with Esc"));
      BackKeyGame g;
      TheDataManager::Instance->THE_DATA_PLAYER().SetStar(0, 1);
      BackKeyGame::Ui()->LoadScene(from);
      g.Seconds(1.5);
      // Clears whatever the scene opened by itself, so that the shop is the only popup the first
      // press can close.
      BackKeyGame::Ui()->HideAll();
      BackKeyGame::Ui()->ShowPopup(POP_UP::shop);
      g.Frame();
      g.Escape(pad);
      EXPECT_FALSE(BackKeyGame::Ui()->isShowing(POP_UP::shop));
      g.Seconds(1.0);
      // Fatal on failure, since a second press from the wrong scene would prove nothing.
      ASSERT_EQ(g.world.ActiveSceneName(), EnumName(from)) << "the first Esc only closes the popup";
      g.Escape(pad);
      g.Seconds(1.0);
      // The map leads to Menu; the other two screens lead to LevelSelection.
      EXPECT_EQ(g.world.ActiveSceneName(), from == SCENE::LevelSelection ? "Menu" : "LevelSelection");
    }
}

}  // namespace
