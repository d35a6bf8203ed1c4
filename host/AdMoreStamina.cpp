// Stamina of the publisher's panel: refills one every two minutes up to ten, and can
// be topped up with videos or bought with coins.
#include <algorithm>
#include <charconv>

#include "host/AdMore.h"

namespace K = AdMoreKeys;

namespace {
// An unreadable time counts as never: the next refill fills up.
int64_t StoredMs() {
  const std::string text = Preferences::GetString(K::BeforeTime, "0");
  int64_t ms = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), ms);
  // The whole text must be a number: "12x" gives 0, as does an empty text.
  return err == std::errc() && end == text.data() + text.size() ? ms : 0;
}
}  // namespace

void AdMore::InitTiLi() {
  // Runs once per set of preferences, so a later start keeps the stamina the player has left.
  if (Preferences::GetInt(K::TiLiFirst) == 0) {
    Preferences::SetInt(K::TiLiFirst, 1);
    Preferences::SetInt(K::TiLi, defaultTiLi);
    Preferences::Save();
  }
  Wire(Part(Part(transform(), "主页"), "体力/体力激励"), [this] { AddTiLi(5); });
  Transform* box = 体力 && 体力->ChildCount() > 0 ? 体力->GetChild(0) : nullptr;
  Wire(Part(box, "视频体力"), [this] { AddTiLi(5); });
  Wire(Part(体力, "金币体力"), [this] { BuyTiLi(); });
  Transform* home = box && box->ChildCount() > 0 ? box->GetChild(0) : nullptr;
  if (home && home->ChildCount() > 0) Wire(home->GetChild(0), [this] { GoHome(); });
}

void AdMore::addTiLi() {
  const int64_t now = Clock::MillisecondsSinceEpoch();
  // Whole intervals only: 250000 ms gives 2, so a stamina of 4 becomes 6. A clock set back gives
  // zero or less and changes nothing.
  const int64_t gained = (now - StoredMs()) / kRefillMs;
  Log::Info("增加的体力" + std::to_string(gained));
  const int tiLi = Preferences::GetInt(K::TiLi);
  // Stamina can stand above ten after a video or a purchase; the refill then leaves it alone
  // rather than cutting it down.
  if (gained > 0 && tiLi <= kMaxTiLi - 1) {
    // The sum is capped in 64 bits before the cast, since a stored time of 0 yields a gain far
    // above ten.
    Preferences::SetInt(K::TiLi, static_cast<int>(std::min<int64_t>(tiLi + gained, kMaxTiLi)));
    Preferences::SetString(K::BeforeTime, std::to_string(now));
    Preferences::Save();
  }
  RefreshTiLi();
}

void AdMore::RefreshTiLi() {
  if (体力Txt) 体力Txt->text = std::to_string(Preferences::GetInt(K::TiLi));
}

// Spends one stamina as well as checking for it, so call it once for each use. With none left it
// opens the stamina panel and returns false.
bool AdMore::judgeHaveTiLi() {
  const int tiLi = Preferences::GetInt(K::TiLi);
  if (tiLi <= 0) {
    if (体力) 体力->gameObject()->SetActive(true);
    return false;
  }
  Preferences::SetInt(K::TiLi, tiLi - 1);
  Preferences::Save();
  RefreshTiLi();
  return true;
}

void AdMore::AddTiLi(int stamina) {
  // No cap applies here: 9 plus 5 gives 14.
  Preferences::SetInt(K::TiLi, Preferences::GetInt(K::TiLi) + stamina);
  Preferences::Save();
  RefreshTiLi();
}

void AdMore::BuyTiLi() {
  const int coins = Preferences::GetInt(K::Coin);
  // Checked before anything is written, so a purchase cannot take the coins below zero.
  if (coins < 10) {
    Show(transform(), "金币不足", true);
    return;
  }
  Preferences::SetInt(K::Coin, coins - 10);
  Preferences::SetInt(K::TiLi, Preferences::GetInt(K::TiLi) + 1);
  Preferences::Save();
  coinTxtUpdate(0);
  RefreshTiLi();
  Show(transform(), "获得体力", true);
}

void AdMore::GoHome() {
  // The desktop game has no publisher home: back to the game instead.
  if (world().HasScene("Home"))
    world().LoadScene("Home");
  else
    isShow(false);
}
