// The seven-day sign-in calendar of the publisher's panel.
#include "host/AdMore.h"

namespace K = AdMoreKeys;

namespace {
int Today() { return Clock::Now().day; }

// A hand-edited preference must not index past the calendar.
int WeekOf(int stored) { return stored < 0 || stored > 7 ? 0 : stored; }
}  // namespace

Transform* AdMore::Slot(int index) const {
  // An index without a child gives null, which Show and Wire accept.
  if (!主签到 || index < 0 || index >= 主签到->ChildCount()) return nullptr;
  return 主签到->GetChild(index);
}

bool AdMore::SignedInToday() const { return Preferences::GetInt(K::Day) == Today(); }

int AdMore::GetWeekDay() {
  const int week = WeekOf(Preferences::GetInt(K::Week));
  Log::Info("之前累计签到的天数 " + std::to_string(week));
  // The stored count is also the index of the next slot: a count of 3 ticks slots 0, 1 and 2.
  for (int i = 0; i < week; ++i) Show(Slot(i), "ylq", true);
  return week;
}

void AdMore::InitSign() {
  Wire(Part(Part(签到, "领取"), "双倍领取"), [this] { ClaimSignIn(true); });
  Wire(Part(Part(签到, "领取"), "单倍领取"), [this] { ClaimSignIn(false); });
  JudgeSign();
}

void AdMore::JudgeSign() {
  if (SignedInToday()) {
    Log::Info("oldDay");
    GetWeekDay();
    return;
  }
  Log::Info("isNewDay");
  int week = WeekOf(Preferences::GetInt(K::Week));
  // A full calendar starts over only on a new day, so all seven ticks stay visible on the day of
  // the last claim.
  if (week > 6) {
    week = 0;
    Preferences::SetInt(K::Week, 0);
    Preferences::Save();
  }
  for (int i = 0; i < week; ++i) {
    Show(Slot(i), "guang", false);
    Show(Slot(i), "ylq", true);
  }
  Transform* today = Slot(week);
  if (!today) return;
  Show(today, "guang", true);
  Wire(today, [this] {
    // Once signed in, today's slot opens nothing more.
    if (SignedInToday()) return;
    Log::Info("一次");
    Show(签到, "领取", true);
  });
}

void AdMore::ClaimSignIn(bool twice) {
  // One claim a day, however often the claim box is reached.
  if (SignedInToday()) return;
  const int week = WeekOf(Preferences::GetInt(K::Week));
  // Also keeps the index into the seven rewards within 0 to 6.
  if (week > 6) return;
  Show(Slot(week), "guang", false);
  Preferences::SetInt(K::Day, Today());
  Preferences::SetInt(K::Week, week + 1);
  // Reads the count back, so it must follow the line that stores it; only then is today's slot
  // ticked too.
  GetWeekDay();
  Log::Info("签到成功，奖励处理");
  Show(签到, "签到成功", true);
  // With two days already claimed, week is 2 and the reward 15, or 30 when doubled.
  const int coins = 签到金币[static_cast<size_t>(week)] * (twice ? 2 : 1);
  Preferences::SetInt(K::Coin, Preferences::GetInt(K::Coin) + coins);
  // One save covers the day, the count and the coins.
  Preferences::Save();
  Show(签到, "领取", false);
  coinTxtUpdate(0);
}
