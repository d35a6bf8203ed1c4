// The desktop game's host on a whole game: a video pays once its break has run.
#include "engine/Clock.h"
#include "host/DesktopHost.h"
#include "host/VideoBreak.h"
#include "progress/ResultFixture.h"

namespace {

// Wins a level with DesktopHost installed, presses the doubling button and checks that text and
// payout change once the video break has run.
TEST(DesktopHost, DoublingTheVictoryGemsPaysAfterTheVideo) {
  engine::Clock::Set({2025, 6, 1, 9, 0, 0});
  ResultGame g;
  DesktopHost desktop;
  HostBridge::Install(&desktop);
  g.UseAdsManager(true);
  g.StartLevel(1, DIFFICUFT::normal);
  g.WinNow();
  g.WaitForReward();
  VictoryReward* r = g.RewardPopup();
  const std::string once = r->txtContent->text;
  const int before = g.Record().iGem;
  ASSERT_NE(r->REWARD, nullptr);
  // The single amount is read before doubling, as the yardstick for the payout: a reward of 20
  // must pay 40.
  const int single = r->REWARD->GetVictoryGem();

  g.Click(r->buX2Gem);
  EXPECT_EQ(r->txtContent->text, once) << "not before the video has run";
  ASSERT_TRUE(VideoBreak::Instance && VideoBreak::Instance->IsPlaying());
  g.Seconds(15.1);
  EXPECT_NE(r->txtContent->text, once);
  EXPECT_FALSE(g.Visible(r->buX2Gem)) << "doubled once";
  g.Click(r->buReceive);
  EXPECT_EQ(g.Record().iGem - before, 2 * single);
  engine::Clock::UseSystemClock();
}

}  // namespace
