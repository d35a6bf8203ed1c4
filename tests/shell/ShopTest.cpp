// The gem shop, the free-gem button and the video-reward gifts: each offer asks the
// host for a video and pays only when the host reports it watched.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ShellWorld.h"
#include "engine/Clock.h"
#include "host/ADSS.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"
#include "host/TheAdsManager.h"
#include "host/VideoAllowance.h"
#include "host/VideoBreak.h"
#include "host/VideoTexts.h"
#include "host/VideosLeft.h"
#include "progress/Board.h"
#include "progress/ContentLoader.h"
#include "progress/GameData.h"
#include "progress/TheDataManager.h"
#include "progress/VictoryReward.h"
#include "shell/FreeGem.h"
#include "shell/PlayerNotice.h"
#include "shell/Shop.h"
#include "shell/VideoReward.h"

using namespace shelltest;

namespace {

using REWARD = TheEnumManager::REWARD;
using SUPPORT = TheEnumManager::SUPPORT;

// The shipped content and a temporary save, ready before the popups are built.
struct Prepared {
  // Working folder of one fixture, used for both the save and the preferences. It is filled from
  // mkdtemp's result and deleted again by the destructor.
  std::string dir;
  Prepared() {
    // A static local, so the content is loaded once per test process and every later fixture
    // reuses the result.
    static const bool loaded = [] {
      std::string error;
      const bool ok = LoadContent(ContentDir(), error);
      EXPECT_TRUE(ok) << error;
      return ok;
    }();
    // Repeated for every fixture: after a failed load each test reports it, not just the one that
    // happened to run first.
    EXPECT_TRUE(loaded);
    // mkdtemp replaces the six X's in place, so it needs a writable string, and tmpl holds the
    // real folder name afterwards. A fresh folder per fixture keeps one test's save and
    // preferences out of the next.
    std::string tmpl = (std::filesystem::temp_directory_path() / "holdline-shop-XXXXXX").string();
    dir = mkdtemp(tmpl.data()) ? tmpl : std::string();
    engine::AppPaths::SetDataDir(dir);
    engine::AppPaths::SetConfigDir(dir);
    // The day-change test reopens this file as ConfigDir() + "/prefs.json", so the folder set
    // above and the file name here must stay in step with it.
    engine::Preferences::Open(dir + "/prefs.json");
    engine::Log::SetEnabled(false);
  }
  // Prepared is the first base of ShopGame, so this runs after ShellWorld has been destroyed: the
  // preferences and the folder go only once the world is gone. The error_code overload reports a
  // failed delete through ec instead of throwing out of a destructor.
  ~Prepared() {
    engine::Log::SetEnabled(true);
    engine::Preferences::ResetInMemory();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// The UI manager with the real popups, the data and ads managers, a recorded host.
class ShopGame : private Prepared, public ShellWorld {
 public:
  // The base order matters: Prepared is constructed before ShellWorld, so content, folders and
  // preferences are in place when the popups are built. With ads false no ads manager is created,
  // which is how tests reach the paths where a watched video has nobody to pay it out.
  explicit ShopGame(bool ads = true) : ShellWorld(1920, 1080, false, true) {
    if (ads) CreateAdsManager(tw.world);
    CreateGameData(tw.world);
    // From here on, requests to the host land in host.calls, which VideoRequests() counts.
    HostBridge::Install(&host);
    // A static that outlives the world. Without this reset, packs claimed by one test would still
    // count as claimed in the next; the destructor resets it as well for tests that do not use
    // this fixture.
    VideoReward::iIndex = 1;
    // The event keeps a pointer to this object, so the destructor has to unsubscribe with the same
    // method.
    TheEventManager::OnUpdatedBoard.Subscribe<&ShopGame::CountBoard>(this);
    tw.Frame();
  }
  ~ShopGame() {
    TheEventManager::OnUpdatedBoard.Unsubscribe<&ShopGame::CountBoard>(this);
    // The bridge points at a member of this object, so it is cleared in the destructor's body,
    // before the members are destroyed.
    HostBridge::Install(nullptr);
    VideoReward::iIndex = 1;
  }

  RecordingHost host;
  // Counts from the end of construction, so an update posted by merely opening a popup shows up
  // here too.
  int boardUpdates = 0;
  void CountBoard() { ++boardUpdates; }

  // Gives the live record by reference. Tests copy iGem into an int first, as the value read
  // through here changes with each payment.
  static TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  // Shows the popup and lets one frame pass before handing out its component. Hiding does not
  // destroy the popup, so tests go on using the returned pointer after closing and reopening the
  // shop.
  Shop* OpenShop() {
    ui->ShowPopup(POP_UP::shop);
    tw.Frame();
    return Popup(POP_UP::shop)->GetComponent<Shop>();
  }
  VideoReward* OpenGifts() {
    ui->ShowPopup(POP_UP::video_reward);
    tw.Frame();
    return Popup(POP_UP::video_reward)->GetComponent<VideoReward>();
  }
  void Tap(const Component* c) { tw.TapObject(c->gameObject()); }
  // The host's answer that the video was watched.
  void VideoWatched() { ASSERT_TRUE(tw.world.SendMessage("ADSS", "RVCallBack", "")); }
  // Counts the video requests since the fixture was built. Nothing clears host.calls, so tests
  // compare with an earlier count or expect a running total.
  int VideoRequests() const {
    int n = 0;
    // The comparison adds 1 for a video request and 0 for any other call to the host.
    for (const std::string& c : host.calls) n += c == "ShowAD_JL";
    return n;
  }
  int Played(const char* clip) { return tw.platform.audio().CountOf(clip); }
  static VictoryReward* RewardPopup() { return VictoryReward::Instance; }
  // Reads the save back from disk instead of trusting the record in memory. A missing save gives
  // -1, which cannot be mistaken for a real gem count.
  int SavedGems() const {
    auto saved = TheDataManager::Instance->DeserialzerPlayerData();
    return saved ? saved->iGem : -1;
  }
};

TEST(Shop, EveryPackRowShowsItsNameValueAndSale) {
  ShopGame s;
  Shop* shop = s.OpenShop();
  ASSERT_EQ(shop->LIST_IAP_GEM.size(), 6u);
  // A row without a sale has a null txtSale. The flag proves that the else branch ran at least
  // once; otherwise a sale label on all six rows would go unnoticed.
  bool sawRowWithoutSale = false;
  for (const Shop::IAP_GEM& row : shop->LIST_IAP_GEM) {
    // Asserted ahead of the trace, which already reads the product name through DATA.
    ASSERT_NE(row.DATA, nullptr);
    SCOPED_TRACE(row.DATA->strProductName);
    EXPECT_EQ(row.txtName->text, row.DATA->strProductName);
    EXPECT_EQ(row.txtPrice->text, "获取") << "no prices: packs are earned with videos";
    EXPECT_EQ(row.txtValue->text, "+" + std::to_string(row.DATA->iValueToAdd));
    if (row.txtSale) {
      EXPECT_EQ(row.txtSale->text, "+" + std::to_string(row.DATA->iPrecentSale) + "%");
    } else {
      sawRowWithoutSale = true;
    }
  }
  EXPECT_TRUE(sawRowWithoutSale) << "the first pack has no sale";
}

TEST(Shop, APackPaysOnlyForTheLastWatchedVideo) {
  ShopGame s;
  Shop* shop = s.OpenShop();
  const Shop::IAP_GEM& small = shop->LIST_IAP_GEM[0];
  const Shop::IAP_GEM& big = shop->LIST_IAP_GEM[2];
  const int gems = s.Record().iGem;
  // Drops the sounds of opening the shop, so the counts below belong to the purchases alone.
  s.tw.platform.audio().Clear();

  s.Tap(small.buBuy);
  EXPECT_EQ(s.VideoRequests(), 1);
  s.tw.Seconds(1);
  EXPECT_EQ(s.Record().iGem, gems) << "no answer from the host, no gems";
  EXPECT_EQ(s.Played("ui_purchase"), 0);

  // A second offer replaces the first before any video is reported.
  s.Tap(big.buBuy);
  EXPECT_EQ(s.VideoRequests(), 2);
  s.VideoWatched();
  // Only the second offer's value is added, not the sum of both: there is one pending grant, and
  // the later tap overwrote it.
  EXPECT_EQ(s.Record().iGem, gems + big.DATA->iValueToAdd);
  EXPECT_EQ(s.SavedGems(), s.Record().iGem);
  EXPECT_EQ(s.Played("ui_purchase"), 1);
  // One sound and one board update show that a single answer pays once, and that opening the shop
  // posted no update of its own.
  EXPECT_EQ(s.boardUpdates, 1);
  EXPECT_EQ(shop->gameObject()->GetComponentInChildren<Board>()->txtValue->text, std::to_string(s.Record().iGem))
      << "the shop's own counter follows";
  EXPECT_TRUE(s.ui->isShowing(POP_UP::shop)) << "the shop stays open for another pack";
}

TEST(Shop, BackClosesTheShop) {
  ShopGame s;
  Shop* shop = s.OpenShop();
  // Clears what the opening left in the spy and the audio record, so that the one hidden popup and
  // the one click below can come only from the tap on Back.
  s.spy.Clear();
  s.tw.platform.audio().Clear();
  s.Tap(shop->buBack);
  EXPECT_FALSE(s.ui->isShowing(POP_UP::shop));
  EXPECT_EQ(s.spy.hidden, std::vector<PopupId>{POP_UP::shop});
  EXPECT_EQ(s.Played("ui_click_back"), 1);
  // Neither opening nor closing the shop asks the host for anything.
  EXPECT_TRUE(s.host.calls.empty());
}

TEST(Shop, FreeGemButtonHidesItselfButItsVideoGrantsTheFreeGems) {
  // The fixture is built anew inside the loop, so the case without an ads manager does not inherit
  // a reward popup or a host call from the first one.
  for (bool ads : {true, false}) {
    SCOPED_TRACE(ads ? "with an ads manager" : "without an ads manager");
    ShopGame s(ads);
    s.OpenShop();
    // The true includes inactive objects. It is needed because the button may already have hidden
    // itself during the frame OpenShop() runs.
    FreeGem* free = s.Popup(POP_UP::shop)->GetComponentInChildren<FreeGem>(true);
    ASSERT_NE(free, nullptr);
    s.tw.Frames(2);
    EXPECT_FALSE(free->gameObject()->activeSelf());
    s.ui->HidePopup(POP_UP::shop);
    s.OpenShop();
    EXPECT_FALSE(free->gameObject()->activeSelf()) << "nothing shows it again";

    // Called directly, since a hidden button cannot be tapped.
    free->SetButton();
    EXPECT_EQ(s.VideoRequests(), 1);
    s.VideoWatched();
    // The request goes out either way, but the answer leads to a reward popup only when an ads
    // manager exists.
    EXPECT_EQ(s.ui->isShowing(POP_UP::reward), ads);
    if (ads) {
      EXPECT_EQ(s.RewardPopup()->REWARD, TheDataManager::Instance->GetReward(REWARD::ads_free_gem));
    }
  }
}

// Button k's face and video mark: lit for the pack to claim next, else grey and hidden;
// the packs before it (claimed this run) stamped.
void ExpectLit(VideoReward* v, int lit) {
  // The array counts from 0 and the packs from 1, hence buttons[k - 1] below.
  Button* buttons[] = {v->buWacthAds1, v->buWacthAds2, v->buWacthAds3, v->buWacthAds4};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    Button* b = buttons[k - 1];
    EXPECT_EQ(b->targetGraphic->color, k == lit ? Color::White() : Color::Gray());
    // Depends on the order in which the card's children are built: anything inserted before the
    // video mark would be checked in its place.
    Image* mark = b->transform()->children().front()->gameObject()->GetComponent<Image>();
    ASSERT_NE(mark, nullptr) << "the first child is the video mark";
    // A dark card's mark is not deactivated but drawn with alpha 0, so its color is what tells.
    EXPECT_EQ(mark->color, k == lit ? Color::White() : Color(1, 1, 1, 0));
    // The stamp follows iIndex and not the lit argument. ExpectLit(v, 0) therefore expects four
    // stamps when iIndex is 5, and none when it is 1, as in the test without an ads manager.
    EXPECT_EQ(b->transform()->Find("Claimed")->gameObject()->activeSelf(), k < VideoReward::iIndex);
  }
}

TEST(VideoRewardGifts, PacksAreClaimedInOrderOncePerRun) {
  ShopGame s;
  // Taken before the first claim, so the check after the loop covers all four payments together.
  const int bombs = s.Record().GetSupport(SUPPORT::big_bomb)->iCurrentValue;
  const REWARD packs[] = {REWARD::ads_gift_pack_1, REWARD::ads_gift_pack_2, REWARD::ads_gift_pack_3,
                          REWARD::ads_gift_pack_4};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    VideoReward* v = s.OpenGifts();
    ExpectLit(v, k);
    Button* buttons[] = {v->buWacthAds1, v->buWacthAds2, v->buWacthAds3, v->buWacthAds4};
    // Any other card only clicks.
    const int requests = s.VideoRequests();
    // The modulo picks the next card and wraps at the end: for k = 1 it taps card 2, which is not
    // yet due, and for k = 4 it taps card 1, which is already claimed. Both must be refused.
    s.Tap(buttons[k % 4]);
    EXPECT_EQ(s.VideoRequests(), requests);
    EXPECT_EQ(VideoReward::iIndex, k);

    s.Tap(buttons[k - 1]);
    EXPECT_EQ(s.VideoRequests(), requests + 1);
    EXPECT_TRUE(s.ui->isShowing(POP_UP::video_reward)) << "open until the video is watched";
    s.VideoWatched();
    // The index moves on the watched answer and not on the tap. After the fourth round it is 5,
    // past the last card, which is why no card is lit when the gifts are opened again.
    EXPECT_EQ(VideoReward::iIndex, k + 1);
    EXPECT_FALSE(s.ui->isShowing(POP_UP::video_reward));
    ASSERT_TRUE(s.ui->isShowing(POP_UP::reward));
    EXPECT_EQ(s.RewardPopup()->REWARD, TheDataManager::Instance->GetReward(packs[k - 1]));
    // Dismisses the reward through its own button, as a player would, before the gifts are opened
    // for the next round.
    s.Tap(s.RewardPopup()->buReceive);
  }
  // Two more over all four rounds, so a bomb pack paid twice or skipped would show here.
  EXPECT_EQ(s.Record().GetSupport(SUPPORT::big_bomb)->iCurrentValue, bombs + 2) << "packs 3 and 4 were paid";

  // All four claimed: every card grey, none asks for a video.
  VideoReward* v = s.OpenGifts();
  ExpectLit(v, 0);
  const int requests = s.VideoRequests();
  for (Button* b : {v->buWacthAds1, v->buWacthAds2, v->buWacthAds3, v->buWacthAds4}) s.Tap(b);
  EXPECT_EQ(s.VideoRequests(), requests);
}

TEST(VideoRewardGifts, WithoutAnAdsManagerNothingCanBeClaimed) {
  ShopGame s(false);
  VideoReward* v = s.OpenGifts();
  // All cards are grey although iIndex is still 1, and for the same reason none is stamped.
  ExpectLit(v, 0);
  // The first card still asks for its video, but a watched one pays nothing.
  s.Tap(v->buWacthAds1);
  s.VideoWatched();
  // The answer still closes the gift popup, but the pack stays unclaimed and no reward appears.
  EXPECT_EQ(VideoReward::iIndex, 1);
  EXPECT_FALSE(s.ui->isShowing(POP_UP::reward));
  EXPECT_FALSE(s.ui->isShowing(POP_UP::video_reward));
}

TEST(VideoRewardGifts, CloseHidesThePopup) {
  ShopGame s;
  VideoReward* v = s.OpenGifts();
  s.tw.platform.audio().Clear();
  s.Tap(v->buClose);
  EXPECT_FALSE(s.ui->isShowing(POP_UP::video_reward));
  // This close button plays the ordinary click, unlike the shop's Back button, which plays
  // ui_click_back.
  EXPECT_EQ(s.Played("ui_click_next"), 1);
  EXPECT_TRUE(s.host.calls.empty());
}

// ---- the desktop host's videos: a countdown break that pays only at its end, so many a day

class DesktopVideos : public ShopGame {
 public:
  DesktopVideos() {
    // A fixed evening hour makes the daily count repeatable and leaves midnight four hours away
    // for the next-day test.
    engine::Clock::Set({2025, 3, 10, 20, 0, 0});
    // Replaces the recorder that the base constructor installed. Requests no longer reach
    // host.calls, so these tests watch VideoBreak instead of VideoRequests().
    HostBridge::Install(&desktop);
  }
  // The clock is global; left fixed, it would hold time still for the tests that follow.
  ~DesktopVideos() { engine::Clock::UseSystemClock(); }

  DesktopHost desktop;
  // Gives false when there is no VideoBreak at all, so it can be asked at any time.
  static bool Playing() { return VideoBreak::Instance && VideoBreak::Instance->IsPlaying(); }
  static bool BreakShown() { return VideoBreak::Instance && VideoBreak::Instance->objBreak->activeInHierarchy(); }
  // The history of messages shown to the player. Tests assert that it is not empty before they
  // take back().
  static const std::vector<std::string>& Notices() { return PlayerNotice::Instance->SHOWN_SO_FAR; }
  // The "videos left today" line of an open popup, or "" while it is hidden.
  std::string LeftLine(POP_UP popup) {
    // Includes inactive objects, since a hidden line is one of the states to report.
    VideosLeft* line = Popup(popup)->GetComponentInChildren<VideosLeft>(true);
    EXPECT_NE(line, nullptr);
    return line && line->objShow->activeInHierarchy() ? line->txtValue->text : "";
  }
  // Presses the first gem pack and sits through the whole video.
  void WatchPack(Shop* shop, int seconds) {
    Tap(shop->LIST_IAP_GEM[0].buBuy);
    // The extra tenth of a second carries the countdown past its end, whatever frame the last
    // second falls on.
    tw.Seconds(seconds + 0.1);
  }
};

TEST(DesktopVideos, AVideoPaysOnlyWhenItRunsToItsEnd) {
  enum class End { watched, closeButton, escape };
  // One fixture per ending, so each starts with a full day's allowance.
  for (End end : {End::watched, End::closeButton, End::escape}) {
    SCOPED_TRACE(static_cast<int>(end));
    DesktopVideos s;
    Shop* shop = s.OpenShop();
    // The third pack, so that its payment can be told from the first pack's, which is tapped later
    // in this test.
    const Shop::IAP_GEM& pack = shop->LIST_IAP_GEM[2];
    const int gems = s.Record().iGem;
    EXPECT_EQ(s.LeftLine(POP_UP::shop), "今日剩余视频 10/10");
    s.tw.platform.audio().Clear();

    s.Tap(pack.buBuy);
    ASSERT_TRUE(s.Playing());
    EXPECT_TRUE(s.BreakShown());
    EXPECT_EQ(VideoBreak::Instance->txtSeconds->text, VideoTexts::SecondsLeft(15));
    s.tw.Seconds(14.5);
    EXPECT_TRUE(s.Playing()) << "15 seconds by default";
    // The countdown rounds up: after 14.5 of 15 seconds half a second is left, and it reads 1 and
    // not 0.
    EXPECT_EQ(VideoBreak::Instance->txtSeconds->text, VideoTexts::SecondsLeft(1));
    EXPECT_EQ(s.Record().iGem, gems) << "nothing before the end";
    // A press that would reach the shop below hits the break instead.
    s.Tap(shop->LIST_IAP_GEM[0].buBuy);
    EXPECT_EQ(s.Record().iGem, gems);

    if (end == End::closeButton) s.Tap(VideoBreak::Instance->buClose);
    if (end == End::escape) {
      s.tw.Key(Key::Escape);
      s.tw.Frames(2);
    }
    // For the watched case this passes the end, as 14.5 + 1 is more than 15. For the other two it
    // leaves time in which a late payment would show.
    s.tw.Seconds(1);
    EXPECT_FALSE(s.Playing());
    EXPECT_FALSE(s.BreakShown());
    EXPECT_TRUE(s.ui->isShowing(POP_UP::shop)) << "Esc leaves the video, not the shop under it";
    if (end == End::watched) {
      // Still the third pack's value: the tap on the first pack during the break did not replace
      // the pending grant.
      EXPECT_EQ(s.Record().iGem, gems + pack.DATA->iValueToAdd);
      EXPECT_EQ(s.SavedGems(), s.Record().iGem);
      EXPECT_EQ(s.LeftLine(POP_UP::shop), "今日剩余视频 9/10");
      EXPECT_EQ(VideoAllowance::LeftToday(), 9);
    } else {
      EXPECT_EQ(s.Record().iGem, gems) << "closed early pays nothing";
      EXPECT_EQ(s.Played("ui_purchase"), 0);
      EXPECT_EQ(s.LeftLine(POP_UP::shop), "今日剩余视频 10/10") << "and uses up none of the day";
      ASSERT_FALSE(s.Notices().empty());
      EXPECT_EQ(s.Notices().back(), VideoTexts::kClosedEarly);
      // The stored grant is not paid later by another answer of the host either.
      s.Tap(shop->LIST_IAP_GEM[0].buBuy);
      // A full second video. The total rises by the first pack alone, so nothing of the abandoned
      // grant is added to it.
      s.tw.Seconds(15.1);
      EXPECT_EQ(s.Record().iGem, gems + shop->LIST_IAP_GEM[0].DATA->iValueToAdd);
    }
  }
}

TEST(DesktopVideos, OnlySoManyVideosPayInADayAndTheNextDayPaysAgain) {
  struct Case {
    const char* name;
    int seconds, perDay;  // the settings; 0 leaves them unset
    int expectSeconds, expectPerDay;
  };
  const Case cases[] = {
      {"the defaults", 0, 0, 15, 10},
      {"settings of 2 s and 3 a day", 2, 3, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopVideos s;
    // Set before the shop opens and only when not 0, so the first case really runs on the defaults
    // and not on a stored copy of them.
    if (c.seconds) engine::Preferences::SetInt("VideoSeconds", c.seconds);
    if (c.perDay) engine::Preferences::SetInt("VideosPerDay", c.perDay);
    Shop* shop = s.OpenShop();
    const int pack = shop->LIST_IAP_GEM[0].DATA->iValueToAdd;
    int gems = s.Record().iGem;
    for (int k = 1; k <= c.expectPerDay; ++k) {
      s.WatchPack(shop, c.expectSeconds);
      // The expected total grows inside the check, which is sound because gtest evaluates each
      // argument once. With 3 a day, gems ends three packs above the start.
      EXPECT_EQ(s.Record().iGem, gems += pack) << "video " << k;
    }
    EXPECT_EQ(s.LeftLine(POP_UP::shop), "今日视频奖励已领完");

    // One more: no video, nothing paid, and the player is told why.
    s.Tap(shop->LIST_IAP_GEM[0].buBuy);
    EXPECT_FALSE(s.Playing());
    // Waits longer than a video lasts, so a payment that was merely delayed would be caught.
    s.tw.Seconds(c.expectSeconds + 1);
    EXPECT_EQ(s.Record().iGem, gems);
    ASSERT_FALSE(s.Notices().empty());
    EXPECT_EQ(s.Notices().back(), VideoTexts::NoneLeftToday(c.expectPerDay));

    // Quitting and starting again the same day keeps the count.
    engine::Preferences::Save();
    // The count is saved first and then dropped from memory, so the 0 left after reopening can
    // only have come from the file.
    engine::Preferences::ResetInMemory();
    engine::Preferences::Open(engine::AppPaths::ConfigDir() + "/prefs.json");
    EXPECT_EQ(VideoAllowance::LeftToday(), 0);

    // The next day, a minute past midnight, pays again.
    engine::Clock::Set({2025, 3, 11, 0, 1, 0});
    // Reopened before the line is read: the test asks that opening shows the new day's count, not
    // that a shop left open changes at midnight.
    s.ui->HidePopup(POP_UP::shop);
    s.OpenShop();
    EXPECT_EQ(s.LeftLine(POP_UP::shop),
              "今日剩余视频 " + std::to_string(c.expectPerDay) + "/" + std::to_string(c.expectPerDay));
    s.WatchPack(shop, c.expectSeconds);
    // gems still holds the total after the first day's last paid video, so this is exactly one
    // pack more.
    EXPECT_EQ(s.Record().iGem, gems + pack);
  }
}

TEST(DesktopVideos, TheGiftScreenSaysHowManyAreLeftAndItsPackPaysAfterTheVideo) {
  DesktopVideos s;
  VideoReward* v = s.OpenGifts();
  EXPECT_EQ(s.LeftLine(POP_UP::video_reward), "今日剩余视频 10/10");
  s.Tap(v->buWacthAds1);
  EXPECT_TRUE(s.Playing());
  // Starting the video pays nothing yet; the reward popup has to wait for the countdown.
  EXPECT_FALSE(s.ui->isShowing(POP_UP::reward));
  s.tw.Seconds(15.1);
  ASSERT_TRUE(s.ui->isShowing(POP_UP::reward));
  EXPECT_EQ(s.RewardPopup()->REWARD, TheDataManager::Instance->GetReward(REWARD::ads_gift_pack_1));
  EXPECT_EQ(VideoReward::iIndex, 2);
  s.Tap(s.RewardPopup()->buReceive);
  s.OpenGifts();
  // Videos from the gift screen use up the day's allowance as well.
  EXPECT_EQ(s.LeftLine(POP_UP::video_reward), "今日剩余视频 9/10");
}

TEST(DesktopVideos, WithoutALimitingHostTheOffersSayNothingOfVideosLeft) {
  ShopGame s;  // a recorded host, as on Android or with --host none
  s.OpenShop();
  // -1 stands for a host without a limit. It is distinct from 0, which means that today's videos
  // are used up.
  EXPECT_EQ(HostBridge::VideosLeft(), -1);
  VideosLeft* line = s.Popup(POP_UP::shop)->GetComponentInChildren<VideosLeft>(true);
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->objShow->activeInHierarchy());
}

}  // namespace
