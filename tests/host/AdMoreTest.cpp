// The publisher's panel: daily sign-in, the lucky-draw wheel, stamina and its coins,
// all kept in preferences.
#include <cmath>

#include "core/MyHelper.h"
#include "host/AdMore.h"
#include "host/DesktopHost.h"
#include "host/HostFixture.h"
#include "host/PublisherPanel.h"

namespace {

namespace K = AdMoreKeys;
using hosttest::HostTest;

// Its day of the month, 5, is what the tests compare with the stored K::Day: a stored 4 makes this
// start a new day, a stored 5 makes it a day already claimed.
constexpr LocalDateTime kMarch5{2027, 3, 5, 10, 0, 0};

// The panel as the game makes it, on a menu, with preferences already as given.
struct PanelWorld {
  testkit::TestWorld tw;
  AdMore* panel = nullptr;

  // The panel reads preferences and the clock as it starts, so a test must store its values before
  // constructing this. The clock and the random seed are set before CreateAdMore for the same
  // reason, and the last Frame lets the opened panel settle before the first check.
  explicit PanelWorld(LocalDateTime now = kMarch5) {
    Clock::Set(now);
    Random::Seed(11);
    tw.world.RegisterScene("Menu", [](World&) {});
    tw.world.RegisterScene("LevelSelection", [](World&) {});
    tw.world.LoadSceneNow("Menu");
    panel = CreateAdMore(tw.world);
    panel->isShow(true);
    tw.Frame();
  }
  // The clock is global, so it is given back here. Two of these must not overlap, or the first to
  // go would take the fixed time from the other.
  ~PanelWorld() { Clock::UseSystemClock(); }

  // The first segment is looked up from the panel by MyHelper::FindChild, the rest as a path below
  // it by Find. "签到/Panel/buOk" thus looks for "签到", then "Panel/buOk" under it. A path without a
  // slash is the first step alone, and a first segment that isn't found gives null.
  Transform* Part(const std::string& path) const {
    Transform* t = MyHelper::FindChild(panel->transform(), path.substr(0, path.find('/')));
    return path.find('/') == std::string::npos || !t ? t : t->Find(path.substr(path.find('/') + 1));
  }
  // Needs every ancestor active too. A path that names nothing also answers false, so an
  // EXPECT_FALSE on it proves something only if the same path is seen showing elsewhere.
  bool Shows(const std::string& path) const {
    Transform* t = Part(path);
    return t && t->gameObject()->activeInHierarchy();
  }
  // A failed ASSERT here leaves only Tap, not the test that called it: the test goes on without
  // the tap and its later checks may fail as a result.
  void Tap(Transform* t) {
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << t->gameObject()->name;
    tw.TapObject(t->gameObject());
  }
  void Tap(const std::string& path) { Tap(Part(path)); }
  Transform* Slot(int i) const { return panel->主签到->GetChild(i); }
  // Reads the mark's own flag, not its ancestors', so the week can be checked even while the
  // calendar is closed. The slot must have a child of that name, as the result of Find is used
  // unchecked.
  bool SlotShows(int i, const char* mark) const { return Slot(i)->Find(mark)->gameObject()->activeSelf(); }
  int Claimed() const {
    int n = 0;
    for (int i = 0; i < 7; ++i) n += SlotShows(i, "ylq");
    return n;
  }
  // The first slot with the "guang" mark, counted from 0, or -1 when none has it, which is how a
  // day already claimed looks.
  int Highlighted() const {
    for (int i = 0; i < 7; ++i)
      if (SlotShows(i, "guang")) return i;
    return -1;
  }
  // Opens a sub-panel from the hub, as the player does.
  void Open(const std::string& part) { Part(part)->gameObject()->SetActive(true); }
  // A claim box's button: the sign-in's or the draw's.
  Transform* ClaimButton(Transform* box, const char* which) const { return MyHelper::FindChild(box, which); }
};

// AdMore::onceGame is static and outlives a world, so it is set before each test body and again
// after it. Otherwise a test's outcome would depend on which ones ran before it in the same
// process.
class AdMoreTest : public HostTest {
 protected:
  AdMoreTest() { AdMore::onceGame = true; }
  ~AdMoreTest() override { AdMore::onceGame = true; }
  static int Coin() { return Preferences::GetInt(K::Coin); }
  static int TiLi() { return Preferences::GetInt(K::TiLi); }
};

// ---- sign-in

TEST_F(AdMoreTest, TheFirstSignInPaysDayOneOnceADay) {
  PanelWorld p;
  EXPECT_TRUE(p.Shows("签到")) << "the calendar opens on the run's first start";
  EXPECT_EQ(p.Highlighted(), 0);
  EXPECT_EQ(p.Claimed(), 0);
  EXPECT_TRUE(Log::Contains("isNewDay"));

  p.Tap(p.Slot(0));
  Transform* box = p.panel->签到->Find("领取");
  EXPECT_TRUE(box->gameObject()->activeSelf());
  EXPECT_EQ(Log::Count("一次"), 1);
  // The double button pays 10 where the single one pays 5 for the same day. The claim also stores
  // the day of the month (5) and raises the count of claimed days from 0 to 1.
  p.Tap(p.ClaimButton(box, "双倍领取"));
  EXPECT_EQ(Coin(), 10);
  EXPECT_EQ(Preferences::GetInt(K::Week), 1);
  EXPECT_EQ(Preferences::GetInt(K::Day), 5);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_TRUE(p.Shows("签到/签到成功"));
  EXPECT_EQ(p.Highlighted(), -1);
  EXPECT_EQ(p.Claimed(), 1);
  EXPECT_EQ(p.panel->金币Txt->text, "10");
  EXPECT_EQ(Log::Count("签到成功，奖励处理"), 1);

  // Today's slot opens nothing more, and a claim box reached anyway pays nothing.
  p.Tap("签到/签到成功/Panel/buOk");
  p.Tap(p.Slot(0));
  EXPECT_FALSE(box->gameObject()->activeSelf());
  // Forcing the box open goes round the slot's own check, so this shows that the claim itself
  // refuses a second payment.
  box->gameObject()->SetActive(true);
  p.Tap(p.ClaimButton(box, "单倍领取"));
  EXPECT_EQ(Coin(), 10);
  EXPECT_EQ(Preferences::GetInt(K::Week), 1);
}

TEST_F(AdMoreTest, ANewStartShowsWhereTheWeekStands) {
  // The stored week is the number of days claimed, so on a new day it is also the index of the
  // slot to highlight: with 3 claimed, slots 0 to 2 are marked and slot 3 is lit. A finished week
  // of 7 is written back as 0, while 99 is shown as an empty week but left as stored.
  struct Case {
    const char* what;
    int day, week;  // stored
    LocalDateTime now;
    int highlighted, claimed, weekAfter;
  } cases[] = {
      {"a new day", 4, 3, kMarch5, 3, 3, 3},
      {"the same day", 5, 3, kMarch5, -1, 3, 3},
      {"the same day of the next month", 5, 3, {2027, 4, 5, 9, 0, 0}, -1, 3, 3},
      {"a week done: a new cycle", 4, 7, kMarch5, 0, 0, 0},
      {"a hand-edited week", 4, 99, kMarch5, 0, 0, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Recording starts anew for each case. An "oldDay" line left from the same-day cases would
    // fail the check in the later ones, which expect none.
    Log::StartRecording();
    Preferences::ResetInMemory();
    Preferences::SetInt(K::Day, c.day);
    Preferences::SetInt(K::Week, c.week);
    PanelWorld p(c.now);
    EXPECT_EQ(p.Highlighted(), c.highlighted);
    EXPECT_EQ(p.Claimed(), c.claimed);
    EXPECT_EQ(Preferences::GetInt(K::Week), c.weekAfter);
    EXPECT_EQ(Log::Contains("oldDay"), c.highlighted < 0);
  }
}

// Six days claimed leave slot 6 as today's. The single button is used, so 35 is the plain amount
// for the seventh day.
TEST_F(AdMoreTest, TheSeventhDayPaysMostAndEndsTheWeek) {
  Preferences::SetInt(K::Day, 4);
  Preferences::SetInt(K::Week, 6);
  PanelWorld p;
  p.Tap(p.Slot(6));
  p.Tap(p.ClaimButton(p.panel->签到->Find("领取"), "单倍领取"));
  EXPECT_EQ(Coin(), 35);
  EXPECT_EQ(Preferences::GetInt(K::Week), 7);
  EXPECT_EQ(p.Claimed(), 7);
  EXPECT_TRUE(Log::Contains("之前累计签到的天数 7"));
}

// ---- stamina

TEST_F(AdMoreTest, StaminaRefillsOneEveryTwoMinutesUpToTen) {
  // The clock is fixed before it is read, and PanelWorld sets the same moment again, so the times
  // stored below lie an exact distance from what the panel sees.
  const int64_t now = [] {
    Clock::Set(kMarch5);
    return Clock::MillisecondsSinceEpoch();
  }();
  const std::string untouched = "untouched";
  // Only whole two-minute steps count: 270 seconds are two steps, so 5 becomes 7, and an hour is
  // thirty, so 3 stops at the cap of 10. When no step has passed or stamina is full, the stored
  // time stays; a missing or unreadable time fills up to 10 and stores now.
  struct Case {
    const char* what;
    bool first;
    int tiLi;
    std::string before;  // stored "beforeTime"
    int expected;
    bool moved;  // "beforeTime" becomes now
  } cases[] = {
      {"the very first run", true, 0, untouched, 10, false},
      {"an hour away with 3", false, 3, std::to_string(now - 3600 * 1000), 10, true},
      {"four and a half minutes with 5", false, 5, std::to_string(now - 270 * 1000), 7, true},
      {"a minute with 9", false, 9, std::to_string(now - 60 * 1000), 9, false},
      {"full for an hour", false, 10, std::to_string(now - 3600 * 1000), 10, false},
      {"never refilled", false, 2, untouched, 10, true},
      {"an unreadable time", false, 2, "12abc", 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Preferences::ResetInMemory();
    if (!c.first) {
      Preferences::SetInt(K::TiLiFirst, 1);
      Preferences::SetInt(K::TiLi, c.tiLi);
    }
    // "untouched" is never stored. It is also the default in the read below, so getting it back
    // means the panel wrote no time at all.
    if (c.before != untouched) Preferences::SetString(K::BeforeTime, c.before);
    PanelWorld p;
    EXPECT_EQ(TiLi(), c.expected);
    EXPECT_EQ(Preferences::GetInt(K::TiLiFirst), 1);
    const std::string stored = Preferences::GetString(K::BeforeTime, untouched);
    EXPECT_EQ(stored, c.moved ? std::to_string(now) : c.before);
    EXPECT_EQ(p.panel->体力Txt->text, std::to_string(c.expected));
  }
}

TEST_F(AdMoreTest, TheRefillRunsEveryTwoMinutes) {
  Clock::Set(kMarch5);
  Preferences::SetInt(K::TiLiFirst, 1);
  Preferences::SetInt(K::TiLi, 5);
  // Storing the present moment means the start itself has nothing to refill, and the one point
  // gained later must come from the timer.
  Preferences::SetString(K::BeforeTime, std::to_string(Clock::MillisecondsSinceEpoch()));
  PanelWorld p;
  EXPECT_EQ(TiLi(), 5);
  // The wall clock says how much is owed and the frames drive the timer that pays it, so both have
  // to move. After 110 seconds of frames the 120-second timer hasn't fired; 11 more carry it past,
  // and 121 seconds on the clock are one step.
  Clock::Advance(121);
  p.tw.Seconds(110);
  EXPECT_EQ(TiLi(), 5) << "not before the timer";
  p.tw.Seconds(11);
  EXPECT_EQ(TiLi(), 6);
  EXPECT_EQ(p.panel->体力Txt->text, "6");
}

// The amounts can be followed through the test: a trade takes 10 coins for 1 stamina (19 to 9, 10
// to 11), a coin video gives 10 coins, and a stamina video gives 5, so two of them lead from 11 to
// 16 to 21. The starting 10 stamina is the first run's gift.
TEST_F(AdMoreTest, CoinsAndStaminaButtons) {
  Preferences::SetInt(K::Coin, 9);
  PanelWorld p;
  p.panel->签到->gameObject()->SetActive(false);
  p.Open("体力");

  p.Tap("金币体力");
  EXPECT_TRUE(p.Shows("金币不足")) << "9 coins buy nothing";
  EXPECT_EQ(Coin(), 9);
  EXPECT_EQ(TiLi(), 10);
  p.Tap("金币不足/Panel/金币激励");
  EXPECT_EQ(Coin(), 19);
  EXPECT_FALSE(p.Shows("金币不足"));

  p.Tap("金币体力");
  EXPECT_EQ(Coin(), 9);
  EXPECT_EQ(TiLi(), 11);
  EXPECT_TRUE(p.Shows("获得体力"));
  p.Tap("获得体力/Panel/buOk");

  p.Tap("视频体力");
  EXPECT_EQ(TiLi(), 16) << "videos add beyond the refill's cap";
  p.panel->体力->gameObject()->SetActive(false);
  p.Tap("主页/体力/体力激励");
  p.Tap("主页/金币/金币激励");
  EXPECT_EQ(TiLi(), 21);
  EXPECT_EQ(Coin(), 19);
  EXPECT_EQ(p.panel->金币Txt->text, "19");
  EXPECT_EQ(p.panel->体力Txt->text, "21");
}

TEST_F(AdMoreTest, SpendingStaminaStopsAtZeroAndOffersMore) {
  Clock::Set(kMarch5);
  Preferences::SetInt(K::TiLiFirst, 1);
  Preferences::SetInt(K::TiLi, 1);
  // A refill time an hour ahead means no step has passed, so the single point stored is all there
  // is to spend.
  Preferences::SetString(K::BeforeTime, std::to_string(Clock::MillisecondsSinceEpoch() + 1000 * 3600));
  PanelWorld p;
  EXPECT_TRUE(p.panel->judgeHaveTiLi());
  EXPECT_EQ(TiLi(), 0);
  EXPECT_FALSE(p.Shows("体力"));
  EXPECT_FALSE(p.panel->judgeHaveTiLi());
  EXPECT_EQ(TiLi(), 0);
  EXPECT_TRUE(p.Shows("体力"));
}

TEST_F(AdMoreTest, TheStaminaHomeButtonLeavesThePanel) {
  {
    PanelWorld p;
    p.Open("体力");
    // The button is reached by position, as the first child three levels down, so reordering the
    // children of "体力" would make this tap something else.
    Transform* home = p.panel->体力->GetChild(0)->GetChild(0)->GetChild(0);
    p.Tap(home);
    EXPECT_FALSE(p.panel->transform()->GetChild(0)->gameObject()->activeSelf())
        << "no publisher home: back to the game";
  }
  PanelWorld p;
  // Registered after the panel was made: whether there is a home scene is decided when the button
  // is tapped, not when the panel starts.
  p.tw.world.RegisterScene("Home", [](World&) {});
  p.Open("体力");
  p.Tap(p.panel->体力->GetChild(0)->GetChild(0)->GetChild(0));
  EXPECT_EQ(p.tw.world.ActiveSceneName(), "Home");
}

// ---- lucky draw

TEST(AdMoreDraw, EveryDrawLandsOnItsSector) {
  // The ranges cover 0 to 100 with both ends included, 101 numbers without a gap or overlap. They
  // are far from equal: sector 7 takes 45 of them (11 to 55), sector 3 only 4 (0 to 3).
  struct Case {
    int from, to, sector;
  } cases[] = {{96, 100, 1}, {86, 95, 0}, {76, 85, 6}, {66, 75, 5}, {56, 65, 2}, {11, 55, 7}, {4, 10, 4}, {0, 3, 3}};
  for (const Case& c : cases)
    for (int n = c.from; n <= c.to; ++n) EXPECT_EQ(AdMore::SectorOf(n), c.sector) << n;
}

TEST_F(AdMoreTest, ASpinStopsOnItsSectorAndPaysOnce) {
  PanelWorld p;
  p.panel->签到->gameObject()->SetActive(false);
  p.Open("抽奖");
  Transform* wheel = p.Part("主抽奖/wheelVideo");
  // Two objects share the name "领取": this one, directly under "抽奖", is the claim box, while the
  // one under "主抽奖" is the button that starts the spin.
  Transform* box = p.panel->抽奖->Find("领取");
  p.Tap("主抽奖/领取");
  ASSERT_TRUE(p.panel->bSpinning);
  // The sector is drawn when the spin starts, not where the wheel happens to stop, so the prize
  // text can be checked while it still turns. Reading it from the panel keeps the test free of
  // what the seed yields.
  const int sector = p.panel->iSector;
  const int coins = p.panel->抽奖金币[static_cast<size_t>(sector)];
  EXPECT_EQ(MyHelper::FindChild<Text>(p.panel->抽奖, "Text金币")->text, std::to_string(coins) + "金币");
  p.Tap("主抽奖/领取");  // pressed again while it turns
  int draws = 0;
  // rfind from position 0 matches only at the start of the line, so this counts the lines that
  // announce a draw.
  for (const std::string& line : Log::Recorded()) draws += line.rfind("随机到 ", 0) == 0;
  EXPECT_EQ(draws, 1);

  // It turns for a while, then stops inside the sector, and the claim box follows.
  float seconds = 0;
  float last = wheel->localRotation;
  float turned = 0;
  // The limit of 30 seconds turns a wheel that never stops into a failed check instead of an
  // endless loop.
  while (p.panel->a && seconds < 30) {
    p.tw.Frame();
    seconds += 1.0f / 60;
    // DeltaAngle gives the shortest way between two angles, so the sum grows correctly when the
    // rotation wraps at 360. This holds as long as one frame turns the wheel by less than half a
    // circle.
    turned += std::fabs(Mathf::DeltaAngle(last, wheel->localRotation));
    last = wheel->localRotation;
  }
  EXPECT_GT(seconds, 8.0f);
  EXPECT_LT(seconds, 13.0f) << "the slow end still reaches the sector";
  EXPECT_GT(turned, 3 * 360.0f);
  // Eight sectors of 45 degrees are centred on multiples of 45, so half a sector is 22.5. Sector
  // 6, for example, is centred on 270 and accepts 247.5 to 292.5.
  EXPECT_LT(std::fabs(Mathf::DeltaAngle(wheel->localRotation, sector * 45.0f)), 22.5f);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  p.tw.Seconds(2.1);
  ASSERT_TRUE(box->gameObject()->activeSelf());

  p.Tap(p.ClaimButton(box, "双倍领取"));
  EXPECT_EQ(Coin(), 2 * coins);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_TRUE(p.Shows("抽奖/领取成功"));
  EXPECT_EQ(p.panel->金币Txt->text, std::to_string(2 * coins));
  box->gameObject()->SetActive(true);  // however the box comes back, one spin pays once
  p.Tap(p.ClaimButton(box, "单倍领取"));
  EXPECT_EQ(Coin(), 2 * coins);

  // A new spin only once the wheel was closed; draws are not limited.
  box->gameObject()->SetActive(false);
  p.Tap("抽奖/领取成功/Panel/buOk");
  p.panel->StartSpin();
  EXPECT_FALSE(p.panel->a);
  p.Tap("主抽奖/关闭");
  EXPECT_FALSE(p.Shows("抽奖"));
  p.Open("抽奖");
  p.Tap("主抽奖/领取");
  EXPECT_TRUE(p.panel->a);
}

// ---- the panel in the game

TEST_F(AdMoreTest, OnePanelForTheWholeRun) {
  PanelWorld p;
  // The id is kept because the object is gone by the time it is looked for, when a pointer to it
  // could no longer be read.
  const uint64_t first = p.panel->gameObject()->Id();
  p.tw.world.LoadScene("LevelSelection");
  p.tw.Frame();
  EXPECT_EQ(CreateAdMore(p.tw.world), p.panel) << "kept across scene changes";

  // A scene bringing its own panel replaces the old one; the calendar does not pop
  // up again in the same run.
  SceneObject* second = p.tw.world.Instantiate(Prefabs::Find("Host/AdMore"));
  p.tw.Frame();
  int firstLeft = 0;
  p.tw.world.ForEachObject([&](SceneObject* o) { firstLeft += o->Id() == first; });
  EXPECT_EQ(firstLeft, 0);
  EXPECT_EQ(p.tw.world.Find(AdMore::kObjectName), second);
  AdMore* now = second->GetComponent<AdMore>();
  EXPECT_FALSE(now->签到->gameObject()->activeSelf());
  EXPECT_TRUE(second->survivesSceneLoad());
}

TEST_F(AdMoreTest, TheHostOpensThePanelFromTheMenusGiftButton) {
  PanelWorld p;
  p.panel->isShow(false);
  p.tw.Frame();
  Transform* gift = p.panel->transform()->Find("buAdMore");
  EXPECT_TRUE(gift->gameObject()->activeSelf()) << "on the menu";

  p.Tap(gift);
  // The whole list is compared, so this also shows that isShow, called twice before, makes no call
  // to the host.
  EXPECT_EQ(host.calls, std::vector<std::string>{"ShowAD_Panel"});
  EXPECT_FALSE(p.Shows("Panel")) << "the null host shows nothing";

  DesktopHost desktop;
  HostBridge::Install(&desktop);
  p.Tap(gift);
  EXPECT_TRUE(p.Shows("Panel"));
  EXPECT_TRUE(p.Shows("签到")) << "the run's first opening shows the calendar";
  p.tw.Frame();
  EXPECT_FALSE(gift->gameObject()->activeSelf()) << "not over the open panel";
  p.Tap("签到/Panel/buClose");
  p.Tap("Hub/Panel/buClose");
  EXPECT_FALSE(p.Shows("Panel"));
  p.tw.Frame();
  EXPECT_TRUE(gift->gameObject()->activeSelf());

  p.tw.world.LoadScene("LevelSelection");
  p.tw.Frames(2);
  EXPECT_FALSE(gift->gameObject()->activeSelf()) << "the menu's only";
  // The bridge was given the address of a local, so the fixture's host goes back in before desktop
  // is destroyed. The test uses only EXPECT checks in its own body, so a failed one doesn't skip
  // this line.
  HostBridge::Install(&host);
}

TEST_F(AdMoreTest, TheHubOpensEachPart) {
  PanelWorld p;
  p.panel->签到->gameObject()->SetActive(false);
  // Each part is closed before the next tile is tapped, by its own button. The draw's is found
  // through "主抽奖", the part that holds the wheel.
  struct Case {
    const char *tile, *part, *close;
  } cases[] = {{"buSignIn", "签到", "签到/Panel/buClose"},
               {"buDraw", "抽奖", "主抽奖/关闭"},
               {"buTiLi", "体力", "体力/Box/Frame/buClose"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    p.Tap(std::string("Hub/Panel/") + c.tile);
    EXPECT_TRUE(p.Shows(c.part));
    p.Tap(c.close);
    EXPECT_FALSE(p.Shows(c.part));
  }
}

// One Esc closes one layer: the success box, then the calendar, then the panel. The claim box is
// the exception and stays until a button is pressed. The final 5 coins are one single claim for
// day one, so no Esc paid or lost anything.
TEST_F(AdMoreTest, EscClosesTheTopBoxThenThePanelButKeepsAPrize) {
  PanelWorld p;
  auto esc = [&] {
    p.tw.Key(Key::Escape);
    p.tw.Frame();
  };
  p.Tap(p.Slot(0));
  esc();
  EXPECT_TRUE(p.Shows("签到/领取")) << "the day's coins wait to be claimed";
  p.Tap(p.ClaimButton(p.panel->签到->Find("领取"), "单倍领取"));
  ASSERT_TRUE(p.Shows("签到/签到成功"));
  esc();
  EXPECT_FALSE(p.Shows("签到/签到成功"));
  EXPECT_TRUE(p.Shows("签到"));
  esc();
  EXPECT_FALSE(p.Shows("签到"));
  EXPECT_TRUE(p.Shows("Panel"));
  esc();
  EXPECT_FALSE(p.Shows("Panel"));
  EXPECT_EQ(Coin(), 5);
}

}  // namespace
