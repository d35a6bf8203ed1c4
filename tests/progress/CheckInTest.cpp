// The daily check-in popup on a whole game: its pages, today's cell, and collecting
// a day through the reward popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostBridge.h"
#include "progress/CheckIn.h"
#include "progress/TheDataManager.h"
#include "progress/VictoryReward.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"
#include "support/GameWorld.h"

namespace {

using POP_UP = TheUiManager::POP_UP;
using REWARD = TheEnumManager::REWARD;
using SUPPORT = TheEnumManager::SUPPORT;

// Tests hold this as a local object instead of deriving from it through gtest, so a single test
// can build several fresh games, as the page test does once per case.
class CheckInGame : public testkit::GameWorld {
 public:
  CheckInGame() {
    // The first-run walk-through would hold the taps these tests make.
    if (TheTutorialManager::Instance) world.Destroy(TheTutorialManager::Instance->gameObject());
    // The bridge receives the address of a member, so the destructor has to install nullptr before
    // host is destroyed.
    HostBridge::Install(&host);
    // Recording starts before any tap, so a later Log::Count covers everything a test has done so
    // far.
    Log::StartRecording();
    Frame();
  }
  ~CheckInGame() {
    HostBridge::Install(nullptr);
    Log::StopRecording();
  }

  RecordingHost host;

  static TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  static TheUiManager* Ui() { return TheUiManager::Instance; }
  static CheckIn* Popup() { return Ui()->PopupObject(POP_UP::check_in)->GetComponent<CheckIn>(); }
  // The four cells are reused by every page, so i is a position on the page shown, not a day. Day
  // index 5 sits in cell 1 of the second page.
  static CheckIn::Track& Cell(int i) { return Popup()->LIST_TRACK[static_cast<size_t>(i)]; }
  // Opens the popup on that day index, as the map does after a new day.
  void Open(int day) {
    // The index counts from 0 and is written straight into the record, so no date check runs. It
    // is set before the popup opens because opening picks the page from it.
    Record().iCurrentDay = day;
    Ui()->ShowPopup(POP_UP::check_in);
    Frame();
  }
  // The cells marked as today.
  std::vector<int> Today() const {
    // A list rather than one index, so a page with no marked cell and a page with two both show up
    // in a comparison.
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (Cell(i).objNote->activeSelf()) out.push_back(i);
    return out;
  }
  std::vector<std::string> DayTexts() const {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) out.push_back(Cell(i).txtDay->text);
    return out;
  }
  void Click(const Component* c) { TapObject(c->gameObject()); }
  bool Shows(POP_UP p) const { return Ui()->isShowing(p); }
  int Support(SUPPORT s) const { return Record().GetSupport(s)->iCurrentValue; }
};

TEST(CheckIn, TheCalendarHoldsThirtySixDaysInOrder) {
  CheckInGame g;
  const std::vector<RewardData*>& days = g.Popup()->LIST_REWARD;
  ASSERT_EQ(days.size(), 36u);
  for (size_t d = 0; d < days.size(); ++d) {
    // The check-in members of REWARD have to be consecutive: list index 0 must be check_in_d1_gem
    // and each later index one member further on.
    EXPECT_EQ(static_cast<int>(days[d]->eReward), static_cast<int>(REWARD::check_in_d1_gem) + static_cast<int>(d));
    EXPECT_GT(days[d]->iValue, 0) << "day " << d + 1;
  }
  // A calendar missing a day stops before it rather than skipping it.
  std::vector<RewardData*> some = {days[0], days[1], days[3]};
  // Days 1, 2 and 4 go in, so the list ends after day 2.
  EXPECT_EQ(CheckIn::CalendarOf(some), (std::vector<RewardData*>{days[0], days[1]}));
}

TEST(CheckIn, OpensOnThePageOfTodayAndMarksItsCellAndThePastDays) {
  // Four days to a page make 36 / 4 = 9 pages. Day index 5 gives page 5 / 4 + 1 = 2 and cell 5 % 4
  // = 1; index 35 gives page 9 and cell 3. Indexes outside 0..35 show the nearest page with no
  // cell marked.
  struct Case {
    int day;
    const char* page;
    std::vector<int> today;
    std::vector<std::string> days;
  } cases[] = {
      {0, "1/9", {0}, {"天数 1", "天数 2", "天数 3", "天数 4"}},
      {5, "2/9", {1}, {"天数 5", "天数 6", "天数 7", "天数 8"}},
      {35, "9/9", {3}, {"天数 33", "天数 34", "天数 35", "天数 36"}},
      // Before the first check-in, and a day past the calendar from an old save.
      {-1, "1/9", {}, {"天数 1", "天数 2", "天数 3", "天数 4"}},
      {40, "9/9", {}, {"天数 33", "天数 34", "天数 35", "天数 36"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    CheckInGame g;
    g.Open(c.day);
    CheckIn* ci = g.Popup();
    // Only the page is limited to the calendar; the popup keeps the day itself as given, even -1
    // or 40.
    EXPECT_EQ(ci->iCurrentDay, c.day);
    EXPECT_EQ(ci->txtCountPage->text, c.page);
    EXPECT_EQ(g.Today(), c.today);
    EXPECT_EQ(g.DayTexts(), c.days);
    for (int i = 0; i < 4; ++i) {
      const CheckIn::Track& t = g.Cell(i);
      const bool today = !c.today.empty() && c.today[0] == i;
      EXPECT_EQ(t.objRay->activeSelf(), today);
      // Days gone by carry their mark.
      EXPECT_EQ(t.objPast->activeSelf(), t.iDay < c.day) << "day index " << t.iDay;
      EXPECT_FLOAT_EQ(t.buGetReward->transform()->localScale.x, today ? 1.1f : 0.98f);
      EXPECT_EQ(t.imaIcon->color, today ? Color::White() : Color::Gray());
      // This stops the test on null because the next two checks read through the pointer.
      ASSERT_NE(t.m_reward, nullptr);
      EXPECT_EQ(t.txtValue->text, "+" + std::to_string(t.m_reward->iValue));
      EXPECT_EQ(t.imaIcon->sprite, t.m_reward->sprIcon);
    }
  }
}

TEST(CheckIn, PagesWrapAtBothEnds) {
  CheckInGame g;
  g.Open(35);
  CheckIn* ci = g.Popup();
  g.Click(ci->buNextPage);
  EXPECT_EQ(ci->txtCountPage->text, "1/9");
  EXPECT_EQ(g.DayTexts()[0], "天数 1");
  // Today is cell 3 of page 9, so the same cell must lose its mark while it shows day 4.
  EXPECT_TRUE(g.Today().empty());
  g.Click(ci->buBackPage);
  EXPECT_EQ(ci->txtCountPage->text, "9/9");
  EXPECT_EQ(g.DayTexts()[3], "天数 36");
  EXPECT_EQ(g.Today(), std::vector<int>{3});
  g.Click(ci->buBackPage);
  EXPECT_EQ(ci->txtCountPage->text, "8/9");
}

TEST(CheckIn, OnlyTodaysCellPaysAndOnlyThroughTheRewardPopup) {
  CheckInGame g;
  // Day index 2: day 3, grenades.
  g.Open(2);
  const int grenades = g.Support(SUPPORT::grenade), gems = g.Record().iGem;
  // The pointer is kept because the reward popup must later carry this very entry, not an equal
  // copy.
  RewardData* day3 = g.Cell(2).m_reward;
  ASSERT_EQ(day3->eReward, REWARD::check_in_d3_grenade);

  // Another day's cell does nothing.
  g.Click(g.Cell(1).buGetReward);
  EXPECT_TRUE(g.Shows(POP_UP::check_in));
  EXPECT_FALSE(g.Shows(POP_UP::reward));

  // Earlier calls are dropped so the list compared below holds just what this tap causes.
  g.host.calls.clear();
  g.Click(g.Cell(2).buGetReward);
  EXPECT_FALSE(g.Shows(POP_UP::check_in));
  ASSERT_TRUE(g.Shows(POP_UP::reward));
  VictoryReward* reward = g.Ui()->PopupObject(POP_UP::reward)->GetComponent<VictoryReward>();
  EXPECT_EQ(reward->REWARD, day3);
  EXPECT_EQ(reward->imaIcon->sprite, day3->sprIcon);
  EXPECT_EQ(g.Support(SUPPORT::grenade), grenades) << "nothing is paid before receive";
  // The earlier tap on cell 1 was recorded too, so a count of one shows it never reached the
  // reward step.
  EXPECT_EQ(Log::Count("Get reward me!"), 1);
  EXPECT_EQ(g.host.calls, std::vector<std::string>{"ShowAD_YS"});

  g.Click(reward->buReceive);
  EXPECT_EQ(g.Support(SUPPORT::grenade), grenades + day3->iValue);
  EXPECT_EQ(g.Record().iGem, gems);
  // The test never saves by itself, so the grenades can be in the file only if receiving them
  // wrote it.
  auto saved = TheDataManager::Instance->DeserialzerPlayerData();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetSupport(SUPPORT::grenade)->iCurrentValue, grenades + day3->iValue);
}

TEST(CheckIn, ADayClosedUnclaimedIsLostAndTheNextDayOffersTheFollowingOne) {
  CheckInGame g;
  // A true answer also moves the record on: iCurrentDay goes from -1 to 0, which is day 1.
  ASSERT_TRUE(g.Record().IsReadyToGetCheckIn());
  g.Open(g.Record().iCurrentDay);
  const int gems = g.Record().iGem;
  g.Click(g.Popup()->buClose);
  EXPECT_FALSE(g.Shows(POP_UP::check_in));
  EXPECT_FALSE(g.Shows(POP_UP::reward));
  EXPECT_EQ(g.Record().iGem, gems);

  // Readiness depends on the date, so the clock has to move before the second ask can succeed and
  // raise the index to 1.
  Clock::Set({2027, 3, 2, 8, 0, 0});
  ASSERT_TRUE(g.Record().IsReadyToGetCheckIn());
  g.Open(g.Record().iCurrentDay);
  EXPECT_EQ(g.Today(), std::vector<int>{1});
  EXPECT_EQ(g.Cell(1).txtDay->text, "天数 2");
  g.Click(g.Cell(1).buGetReward);
  g.Click(g.Ui()->PopupObject(POP_UP::reward)->GetComponent<VictoryReward>()->buReceive);
  // The gain is day 2's value alone; day 1 is not added afterwards.
  EXPECT_EQ(g.Record().iGem, gems + g.Cell(1).m_reward->iValue);
}

}  // namespace
