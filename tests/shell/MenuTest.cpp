// The title screen: the loading bar, the logo and the play button.
#include <gtest/gtest.h>

#include "MenuGame.h"
#include "audio/MusicManager.h"
#include "shell/MainCode_Menu.h"

using namespace menutest;

namespace {
// Follows the title screen in simulated time through its five-second loading bar, then checks that
// play opens the level map and that the menu and its popups have a sprite for each image. MenuGame
// opens the menu and runs two frames, so clocks here start near 0.03 s. The helper finds the
// controller by object name and gives null once the menu scene is gone.
MainCode_Menu* Menu(testkit::TestWorld& tw) {
  SceneObject* o = tw.world.Find("MainCode_Menu");
  return o ? o->GetComponent<MainCode_Menu>() : nullptr;
}
}  // namespace

TEST(MenuScene, LoadingBarFillsForFiveSecondsThenTheLogoAndThePlayButtonShow) {
  MenuGame g;
  MainCode_Menu* menu = Menu(g);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->imaLoadingRender, nullptr);
  EXPECT_TRUE(MusicManager::Instance->m_audioSource->isPlaying());
  EXPECT_EQ(g.ui->m_CanvasOfPopup->worldCamera, Camera::main());

  struct Step {
    double at;  // seconds since the scene started, about
    float fill;
    bool logo;
  };
  const Step steps[] = {
      {0.03, 0.0f, false}, {2.5, 0.5f, false}, {4.9, 0.98f, false}, {5.1, 1.0f, true}, {8, 1.0f, true}};
  double now = 0.03;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    // Steps are absolute times, so only the difference is run. The fill is time over five, as 4.9
    // / 5 = 0.98, and the tolerance absorbs whole-frame steps.
    g.Seconds(s.at - now);
    now = s.at;
    EXPECT_NEAR(menu->imaLoadingRender->fillAmount, s.fill, 0.02f);
    EXPECT_EQ(menu->objLogoGame->activeInHierarchy(), s.logo);
    EXPECT_EQ(menu->objLoadingPopup->activeInHierarchy(), !s.logo);
    EXPECT_EQ(menu->buPlay->gameObject()->activeInHierarchy(), s.logo);
  }
}

TEST(MenuScene, PlayOpensTheLevelMapOnceTheBarIsFull) {
  MenuGame g;
  g.Seconds(1.0);
  // Where the button will be: nothing answers yet.
  g.Tap(testkit::TestWorld::CenterOf(Menu(g)->buPlay->transform()));
  // Long enough for a scene change, so an accepted tap would have shown.
  g.Seconds(0.7);
  EXPECT_EQ(g.world.ActiveSceneName(), "Menu");
  EXPECT_TRUE(g.host.calls.empty());
  // Brings the total to about 6.7 s, past the full bar.
  g.Seconds(5.0);
  g.platform.audio().Clear();
  g.TapObject(Menu(g)->buPlay->gameObject());
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"StartGame"});
  EXPECT_EQ(g.Played("ui_click_next"), 1);
  g.Seconds(0.7);
  EXPECT_EQ(g.world.ActiveSceneName(), "LevelSelection");
}

TEST(MenuScene, TheMenuAndItsPopupsDrawTheirOwnArt) {
  MenuGame g;
  std::vector<Image*> images;
  // Passing true takes in inactive objects, as the logo and play button are still hidden.
  g.world.Find("Canvas")->GetComponentsInChildren(images, true);
  for (POP_UP p : {POP_UP::setting, POP_UP::note, POP_UP::rate, POP_UP::about_us, POP_UP::pause})
    g.ui->PopupObject(p)->transform.Find("Panel")->gameObject()->GetComponentsInChildren(images, true);
  // Keeps the loop below from passing on an almost empty list.
  ASSERT_GT(images.size(), 20u);
  // A name the art lacks would leave a flat rectangle in its place.
  for (Image* img : images) EXPECT_NE(img->sprite, nullptr) << img->gameObject()->name;
}
