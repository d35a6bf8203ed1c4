// The desktop game's host on a whole game: a video asked for counts as watched.
#include "host/DesktopHost.h"
#include "progress/ResultFixture.h"

namespace {

TEST(DesktopHost, DoublingTheVictoryGemsPaysAtOnce) {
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
  const int single = r->REWARD->GetVictoryGem();

  g.Click(r->buX2Gem);
  EXPECT_NE(r->txtContent->text, once);
  EXPECT_FALSE(g.Visible(r->buX2Gem)) << "doubled once";
  g.Click(r->buReceive);
  EXPECT_EQ(g.Record().iGem - before, 2 * single);
}

}  // namespace
