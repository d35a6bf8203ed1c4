// The notice band shows what the data manager tells the player about their files.
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "shell/PlayerNotice.h"

using namespace shelltest;

TEST(PlayerNotice, ShowsOverEveryPopupWithoutBlockingAndGoesAfterItsTime) {
  ShellWorld w;
  w.tw.platform.recordDraws = true;
  w.ui->ShowPopup(POP_UP::pause);
  w.tw.Seconds(0.5);
  TheEventManager::PostEvent_OnPlayerNotice("进度未能保存到 /data/PlayerData.xml（No space left on device）。");
  w.tw.Frame();
  EXPECT_TRUE(w.tw.platform.HasText("No space left on device")) << "drawn";
  ASSERT_NE(PlayerNotice::Instance, nullptr);
  EXPECT_EQ(PlayerNotice::Instance->SHOWN_SO_FAR.size(), 1u);
  // The band takes no taps: the popup under it still answers.
  SceneObject* band = w.tw.world.Find("Band");
  ASSERT_NE(band, nullptr);
  EXPECT_FALSE(band->GetComponent<Image>()->raycastTarget);

  // Newer notices join it; the band goes a while after the last one, paused or not.
  TheEventManager::PostEvent_OnPlayerNotice("second");
  w.tw.Seconds(PlayerNotice::kSeconds - 1);
  EXPECT_TRUE(w.tw.platform.HasText("second"));
  w.tw.Seconds(1.5);
  EXPECT_FALSE(w.tw.platform.HasText("second"));
  EXPECT_FALSE(band->activeSelf());
  EXPECT_EQ(PlayerNotice::Instance->SHOWN_SO_FAR.size(), 2u);

  // It survives a scene change.
  w.Enter(SCENE::LevelSelection);
  TheEventManager::PostEvent_OnPlayerNotice("third");
  w.tw.Frame();
  EXPECT_TRUE(w.tw.platform.HasText("third"));
}
