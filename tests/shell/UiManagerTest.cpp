// Popups shown and hidden through the UI manager, and scene switching.
#include <gtest/gtest.h>

#include "shell/Loading.h"
#include "ShellWorld.h"

using namespace shelltest;

namespace {
// Drives the UI manager through popup requests and scene changes, then reads the outcome from the
// manager, from the world's active scene and from a spy that records popup and scene events. The
// spy keeps gathering through a test, so it is cleared where only later events matter. Scene
// changes, fades and delayed popups take time, so the tests step the clock to moments before and
// after the expected switch.
class UiManager : public ::testing::Test, public ShellWorld {};
}  // namespace

TEST_F(UiManager, BattlePopupsShowOnlyDuringGameplay) {
  struct Case {
    POP_UP popup;
    SCENE scene;
    bool shows;
  };
  const Case cases[] = {
      {POP_UP::pause, SCENE::LevelSelection, false}, {POP_UP::victory, SCENE::Menu, false},
      {POP_UP::gameover, SCENE::Weapon, false},      {POP_UP::pause, SCENE::Gameplay, true},
      {POP_UP::victory, SCENE::Gameplay, true},      {POP_UP::gameover, SCENE::Gameplay, true},
      {POP_UP::setting, SCENE::Upgrade, true},       {POP_UP::shop, SCENE::Gameplay, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.popup)) + " in " + std::string(EnumName(c.scene)));
    // Entering a scene is skipped when it is already current, so the consecutive Gameplay rows
    // share one load.
    if (ui->CURRENT_SCENE != c.scene) Enter(c.scene);
    ASSERT_EQ(tw.world.ActiveSceneName(), EnumName(c.scene));
    spy.Clear();
    ui->ShowPopup(c.popup);
    EXPECT_EQ(ui->isShowing(c.popup), c.shows);
    // Without an argument isShowing leaves out the loading cover, so a cover still up after Enter
    // can't turn an expected false into true.
    EXPECT_EQ(ui->isShowing(), c.shows);
    EXPECT_EQ(spy.shown, c.shows ? std::vector<PopupId>{c.popup} : std::vector<PopupId>{});
    ui->HideAll();
  }
}

TEST_F(UiManager, LoadingPostsNoPopupEventsAndDoesNotCountAsShowing) {
  ui->ShowPopup(POP_UP::loading);
  EXPECT_TRUE(ui->isShowing(POP_UP::loading));
  EXPECT_FALSE(ui->isShowing());
  ui->HidePopup(POP_UP::loading);
  EXPECT_FALSE(ui->isShowing(POP_UP::loading));

  // A scene change shows the cover twice and closes open popups silently.
  ui->ShowPopup(POP_UP::setting);
  // Drops the event from opening the setting popup, so the empty lists below speak for the scene
  // change alone.
  spy.Clear();
  Enter(SCENE::Weapon);
  EXPECT_TRUE(spy.shown.empty());
  EXPECT_TRUE(spy.hidden.empty());
  EXPECT_FALSE(ui->isShowing(POP_UP::setting));
  EXPECT_EQ(spy.newScenes, 1);
}

TEST_F(UiManager, HidingOneOfTwoPopupsLeavesTheOtherShown) {
  ui->ShowPopup(POP_UP::setting);
  ui->ShowPopup(POP_UP::shop);
  ui->HidePopup(POP_UP::setting);
  EXPECT_FALSE(ui->isShowing(POP_UP::setting));
  EXPECT_TRUE(ui->isShowing(POP_UP::shop));
  EXPECT_TRUE(ui->isShowing());
  ui->HidePopup(POP_UP::shop);
  EXPECT_FALSE(ui->isShowing());
  EXPECT_EQ(spy.shown, (std::vector<PopupId>{POP_UP::setting, POP_UP::shop}));
  EXPECT_EQ(spy.hidden, (std::vector<PopupId>{POP_UP::setting, POP_UP::shop}));
}

TEST_F(UiManager, ALaterPopupIsDrawnAboveEarlierOnesAndAboveTheCover) {
  auto index = [&](POP_UP p) { return Popup(p)->transform.GetSiblingIndex(); };
  // The popups are siblings, one for each enum name, so the topmost has index count minus one.
  const int last = static_cast<int>(std::size(EnumNames<PopupId>::names)) - 1;
  ui->ShowPopup(POP_UP::setting);
  ui->ShowPopup(POP_UP::shop);
  EXPECT_EQ(index(POP_UP::shop), last);
  EXPECT_LT(index(POP_UP::setting), index(POP_UP::shop));

  // After a scene change the transparent cover stays up; popups go above it.
  Enter(SCENE::Weapon);
  ASSERT_TRUE(ui->isShowing(POP_UP::loading));
  ui->ShowPopup(POP_UP::note);
  EXPECT_EQ(index(POP_UP::note), last);
  EXPECT_GT(index(POP_UP::note), index(POP_UP::loading));
}

TEST_F(UiManager, OnlyTheFirstOfOverlappingSceneChangesLoads) {
  // CURRENT_SCENE changes as soon as a load is accepted, while the world's active scene follows
  // only once the screen is covered. That is why the dropped requests are checked against
  // CURRENT_SCENE first.
  ui->LoadScene(SCENE::Weapon);
  ui->LoadScene(SCENE::Upgrade);
  EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Weapon);
  EXPECT_TRUE(ui->bLoadingScene);
  tw.Seconds(0.3);
  ui->LoadScene(SCENE::LevelSelection);  // still covering: dropped as well
  EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Weapon);
  tw.Seconds(0.5);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Weapon");
  EXPECT_EQ(ui->CURRENT_SCENE, SCENE::Weapon);
  EXPECT_FALSE(ui->bLoadingScene);
  EXPECT_EQ(spy.newScenes, 1);
  // A further second shows that the dropped requests were not queued to run after the first load.
  tw.Seconds(1);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Weapon");

  // Once idle again the next change goes through.
  Enter(SCENE::Upgrade);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Upgrade");
}

TEST_F(UiManager, SceneChangeRunsInRealTimeAndUnpauses) {
  Time::SetTimeScale(0);
  ui->LoadScene(SCENE::Gameplay);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  tw.Seconds(0.4);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Menu");  // still covering
  Time::SetTimeScale(0);                          // paused again mid-cover
  // With the time scale at 0 a scaled timer would stand still, so reaching Gameplay at 0.4 + 0.3 =
  // 0.7 seconds proves the cover runs on real time.
  tw.Seconds(0.3);
  EXPECT_EQ(tw.world.ActiveSceneName(), "Gameplay");
  EXPECT_FALSE(ui->bLoadingScene);
  EXPECT_EQ(spy.newScenes, 1);
}

TEST_F(UiManager, DelayedPopupStillWaitingIsCancelledBySceneChange) {
  struct Case {
    SCENE from, to;
    POP_UP popup;
    float delay;
  };
  // The first row reloads the same scene: victory may show in Gameplay before and after, so only
  // the cancelling can keep it hidden.
  const Case cases[] = {
      {SCENE::Gameplay, SCENE::Gameplay, POP_UP::victory, 1.5f},
      {SCENE::Menu, SCENE::Weapon, POP_UP::reward, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.popup));
    if (ui->CURRENT_SCENE != c.from) Enter(c.from);
    // Without a scene change the popup shows after its delay, not before.
    ui->ShowPopup(c.popup, c.delay);
    // For a delay of 1.5 the checks fall at 1.4 seconds, still hidden, and at 1.6, shown.
    tw.Seconds(c.delay - 0.1);
    EXPECT_FALSE(ui->isShowing(c.popup));
    tw.Seconds(0.2);
    EXPECT_TRUE(ui->isShowing(c.popup));
    ui->HideAll();

    ui->ShowPopup(c.popup, c.delay);
    Enter(c.to);
    tw.Seconds(c.delay + 1);
    EXPECT_FALSE(ui->isShowing(c.popup));
  }
}

TEST(UiManagerScreens, OneBackgroundCameraOnScreensThatAreNot16By9) {
  struct Case {
    int width, height, cameras;
  };
  // The first two sizes are exactly 16:9. The others are narrower (1600/1200 = 1.33), wider
  // (2340/1080 = 2.17) and upright (1080/1920 = 0.56), and each needs one background camera.
  const Case cases[] = {{1920, 1080, 0}, {1280, 720, 0}, {1600, 1200, 1}, {2340, 1080, 1}, {1080, 1920, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    ShellWorld s(c.width, c.height);
    EXPECT_EQ(s.CountNamed("BlackCamera"), c.cameras);
    // Gameplay comes twice in a row so that reloading the current scene is covered too; the camera
    // count must neither grow nor drop.
    for (SCENE scene : {SCENE::Weapon, SCENE::LevelSelection, SCENE::Gameplay, SCENE::Gameplay, SCENE::Menu}) {
      s.Enter(scene);
      s.ui->SetCameraForPopupCanvas(Camera::main());  // a second controller asking again
      EXPECT_EQ(s.CountNamed("BlackCamera"), c.cameras) << EnumName(scene);
      // The popup canvas follows the scene's own camera, never the background one.
      Canvas* canvas = s.ui->m_CanvasOfPopup;
      ASSERT_NE(canvas->worldCamera, nullptr);
      EXPECT_EQ(canvas->worldCamera->gameObject()->tag, "MainCamera");
      EXPECT_EQ(canvas->sortingOrder, 200);
    }
  }
}

TEST_F(UiManager, CoverFadesInRealTimeAndEndsExactlyClear) {
  ui->ShowPopup(POP_UP::loading);
  auto* loading = Popup(POP_UP::loading)->GetComponent<Loading>();
  Image* cover = loading->imaLoading;
  ASSERT_NE(cover, nullptr);
  Time::SetTimeScale(0);

  loading->Setup(Loading::FADE::fade_in);
  EXPECT_EQ(cover->color.a, 0.0f);
  // The cover is still fully transparent here, so holding taps back depends on the fade's
  // direction and not on its alpha.
  EXPECT_EQ(tw.world.ui().HitTest({960, 540}), cover);  // covering holds taps back
  tw.Seconds(0.5);
  EXPECT_NEAR(cover->color.a, 0.5f, 0.05f);
  // This makes 1.1 seconds in all, past the end of the fade, and the exact comparison needs alpha
  // to stop at 1 and not overshoot.
  tw.Seconds(0.6);
  EXPECT_EQ(cover->color.a, 1.0f);
  EXPECT_FALSE(loading->bAllowAnimation);

  loading->Setup(Loading::FADE::face_out);
  EXPECT_EQ(cover->color.a, 1.0f);
  tw.Seconds(1.1);
  EXPECT_EQ(cover->color.a, 0.0f);
  EXPECT_FALSE(loading->bAllowAnimation);
  // Uncovering, and left up clear afterwards, the cover lets taps through.
  EXPECT_NE(tw.world.ui().HitTest({960, 540}), cover);
}

TEST(UiManagerScenes, ShellScenesAreRegisteredAndTheirButtonsSwitchScenes) {
  World world;
  RegisterShellScenes(world);
  for (std::string_view name : EnumNames<SCENE>::names) EXPECT_TRUE(world.HasScene(std::string(name))) << name;

  ShellWorld s(1920, 1080, true);
  // A failed ASSERT returns from this lambda only, so the test goes on and the scene name checks
  // after each tap still report.
  auto tapButton = [&](const char* name) {
    SceneObject* b = s.tw.world.Find(name);
    ASSERT_NE(b, nullptr) << name;
    s.tw.TapObject(b);
  };
  ASSERT_EQ(s.tw.world.ActiveSceneName(), "Menu");
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->gameObject()->tag, "MainCamera");
  EXPECT_FLOAT_EQ(cam->orthographicSize, 5.4f);

  // Each tap lands on the new scene through the cover uncovering it; play shows
  // once the loading bar is full.
  s.tw.Seconds(5.2);
  tapButton("buPlay");
  s.tw.Seconds(0.7);
  EXPECT_EQ(s.tw.world.ActiveSceneName(), "LevelSelection");
  tapButton("buUpgrade");
  s.tw.Seconds(0.7);
  EXPECT_EQ(s.tw.world.ActiveSceneName(), "Upgrade");
  tapButton("buBack");
  s.tw.Seconds(0.7);
  EXPECT_EQ(s.tw.world.ActiveSceneName(), "LevelSelection");
  tapButton("buHome");
  s.tw.Seconds(0.7);
  EXPECT_EQ(s.tw.world.ActiveSceneName(), "Menu");
  // Four taps give four events; the Menu the world starts in is not counted.
  EXPECT_EQ(s.spy.newScenes, 4);
}

TEST_F(UiManager, ReportsProblemsAndPopupsByName) {
  EXPECT_EQ(ui->ReportEmail(), "[Android]-Hold the Line[-ver" + AppPaths::Version() + "]  Bug Report");

  ui->ShowPopup(POP_UP::setting);
  ui->ShowPopup(POP_UP::shop);
  ui->HidePopup(POP_UP::setting);
  // The report keeps two lists: "showing" is what is open now, while "shown" also keeps popups
  // that have since been hidden.
  nlohmann::json r = tw.runner.Report()["popups"];
  EXPECT_EQ(r["showing"], nlohmann::json::array({"shop"}));
  EXPECT_EQ(r["shown"], nlohmann::json::array({"setting", "shop"}));

  // The cleared cover left after a scene change is not reported as showing.
  Enter(SCENE::Weapon);
  tw.Seconds(1);
  r = tw.runner.Report()["popups"];
  EXPECT_EQ(r["showing"], nlohmann::json::array());
  // A scene change shows the cover twice, yet "loading" is listed once, after the names that were
  // shown before it.
  EXPECT_EQ(r["shown"], nlohmann::json::array({"setting", "shop", "loading"}));
}
