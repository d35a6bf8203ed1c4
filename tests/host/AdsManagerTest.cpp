// The ads manager: rewarded videos granted through the reward popup, and the host
// asked for its ads.
#include "progress/ResultFixture.h"
#include "shell/Pause.h"

namespace {

// Plays rewarded videos through the ads manager inside a whole ResultGame and follows each reward
// from the popup to the player's record. WatchRewardedVideo opens the reward popup with the record
// that fits the video kind, and the gems and supports move when buReceive is clicked, not before.
// The later tests turn to the manager itself: one static Instance that outlives scene loads, an
// opening event that listeners can count, and a request to the host when a battle is left from the
// pause.
TEST(AdsManager, EachVideoShowsItsRewardAndReceivePaysIt) {
  struct Case {
    RV kind;
    REWARD reward;
    int gems, grenade, freeze, poison, bomb;
  } cases[] = {
      {RV::free_gem, REWARD::ads_free_gem, 30, 0, 0, 0, 0},
      {RV::gift_1, REWARD::ads_gift_pack_1, 0, 1, 0, 0, 0},
      {RV::gift_2, REWARD::ads_gift_pack_2, 0, 0, 1, 1, 0},
      {RV::gift_3, REWARD::ads_gift_pack_3, 0, 1, 0, 1, 1},  // no freeze
      {RV::gift_4, REWARD::ads_gift_pack_4, 0, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind));
    ResultGame g;
    g.UseAdsManager(true);
    g.StartLevel(1);
    // Stock is read before the video so the checks below compare differences and do not depend on
    // what a new player owns. For gift_3 the grenade, poison and bomb counts must each rise by 1
    // while gems and freeze rise by 0.
    const int gems = g.Record().iGem, grenade = g.Support(SUPPORT::grenade), freeze = g.Support(SUPPORT::freeze),
              poison = g.Support(SUPPORT::poison), bomb = g.Support(SUPPORT::big_bomb);

    TheAdsManager::Instance->WatchRewardedVideo(c.kind);
    ASSERT_TRUE(g.Shows(POP_UP::reward));
    VictoryReward* r = g.RewardPopup();
    RewardData* record = g.RewardOf(c.reward);
    EXPECT_EQ(r->REWARD, record);
    EXPECT_EQ(r->txtContent->text, record->strContent);
    EXPECT_FALSE(g.Visible(r->buX2Gem)) << "only victory gems can be doubled";
    EXPECT_EQ(g.results.rewards, std::vector<REWARD>{c.reward});
    EXPECT_EQ(g.Record().iGem, gems) << "paid on receive, not before";

    g.Click(r->buReceive);
    EXPECT_FALSE(g.Shows(POP_UP::reward));
    EXPECT_EQ(g.Record().iGem - gems, c.gems);
    EXPECT_EQ(g.Support(SUPPORT::grenade) - grenade, c.grenade);
    EXPECT_EQ(g.Support(SUPPORT::freeze) - freeze, c.freeze);
    EXPECT_EQ(g.Support(SUPPORT::poison) - poison, c.poison);
    EXPECT_EQ(g.Support(SUPPORT::big_bomb) - bomb, c.bomb);
    // Comparing the stored copy with the live record shows that receiving also saves; a payout
    // kept in memory alone would fail here.
    TheDataManager::ThePlayerData saved = g.SavedRecord();
    EXPECT_EQ(saved.iGem, g.Record().iGem);
    EXPECT_EQ(saved.GetSupport(SUPPORT::grenade)->iCurrentValue, g.Support(SUPPORT::grenade));
  }
}

TEST(AdsManager, AVideoOfNothingShowsTheEmptyPopupAndGrantsNothing) {
  ResultGame g;
  g.UseAdsManager(true);
  g.StartLevel(1);
  const int gems = g.Record().iGem;
  TheAdsManager::Instance->WatchRewardedVideo(RV::Null);
  ASSERT_TRUE(g.Shows(POP_UP::reward));
  VictoryReward* r = g.RewardPopup();
  EXPECT_EQ(r->REWARD, nullptr);
  EXPECT_EQ(r->txtContent->text, "");
  EXPECT_FALSE(g.Visible(r->imaIcon));
  EXPECT_FALSE(g.Visible(r->buX2Gem));
  EXPECT_TRUE(g.results.rewards.empty());
  g.Click(r->buReceive);
  EXPECT_FALSE(g.Shows(POP_UP::reward));
  EXPECT_EQ(g.Record().iGem, gems);

  // A collected reward is not paid a second time by a later empty popup.
  TheAdsManager::Instance->WatchRewardedVideo(RV::free_gem);
  // The popup pointer fetched for the first video is used again, so these steps run on one
  // VictoryReward whose old state could leak from one showing into the next.
  g.Click(r->buReceive);
  EXPECT_EQ(g.Record().iGem, gems + 30);
  TheAdsManager::Instance->WatchRewardedVideo(RV::Null);
  EXPECT_EQ(r->txtContent->text, "");
  g.Click(r->buReceive);
  EXPECT_EQ(g.Record().iGem, gems + 30);
  // Nor doubled by a late answer from the host.
  TheAdsManager::Instance->WatchRewardedVideo(RV::x2Gem);
  // The popup last showed an empty reward, so a doubling answer finds nothing to double and must
  // leave both the flag and the text as they were.
  EXPECT_FALSE(r->bX2Gem);
  EXPECT_EQ(r->txtContent->text, "");
}

TEST(AdsManager, OneManagerSurvivesSceneChangesAndDuplicates) {
  ResultGame g;
  SceneObject* first = CreateAdsManager(g.world);
  EXPECT_EQ(CreateAdsManager(g.world), first);
  TheAdsManager* manager = TheAdsManager::Instance;
  ASSERT_NE(manager, nullptr);

  // A second manager made by hand removes itself and leaves the first in charge.
  SceneObject* extra = g.world.CreateObject("TheAdsManager");
  // The id is copied now because the object should be destroyed during the next frame, after which
  // its pointer must not be read.
  const uint64_t extraId = extra->Id();
  extra->AddComponent<TheAdsManager>();
  g.Frame();
  EXPECT_EQ(TheAdsManager::Instance, manager);
  bool extraAlive = false;
  g.world.ForEachObject([&](SceneObject* o) { extraAlive |= o->Id() == extraId; });
  EXPECT_FALSE(extraAlive);

  g.StartLevel(1);
  g.Ui()->LoadScene(SCENE::LevelSelection);
  g.Seconds(0.8);
  EXPECT_EQ(TheAdsManager::Instance, manager);
  EXPECT_TRUE(manager->isReadyRewardedVideoAd());
}

TEST(AdsManager, NetworkOpeningHandlersAnnounceTheAd) {
  ResultGame g;
  g.UseAdsManager(true);
  struct Counter {
    int n = 0;
    void On() { ++n; }
  } opened;
  TheEventManager::OnAdsOpening.Subscribe<&Counter::On>(&opened);
  TheAdsManager::Instance->HandleRewardBasedVideoOpening();
  TheAdsManager::Instance->HandleOnAdOpening();
  // The event holds a pointer to a local variable, so it has to be let go before this test
  // returns.
  TheEventManager::OnAdsOpening.Unsubscribe<&Counter::On>(&opened);
  EXPECT_EQ(opened.n, 2);
}

TEST(AdsManager, LeavingABattleFromThePauseAsksTheHostForItsAd) {
  ResultGame g;
  g.StartLevel(1);
  g.Ui()->ShowPopup(POP_UP::pause);
  g.Frame();
  Transform* leave = g.Ui()->PopupObject(POP_UP::pause)->transform.Find("Panel/buLevelSelection");
  ASSERT_NE(leave, nullptr);
  // Cleared once the popup is up, so the exact comparison below sees just what the tap caused and
  // also fails if the ad is asked for twice.
  g.host.calls.clear();
  g.TapObject(leave->gameObject());
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"});
  g.Seconds(0.8);
  EXPECT_EQ(g.world.ActiveSceneName(), "LevelSelection");
}

}  // namespace
