/*
 * Implements the player record: independent copies, comparison by value, lookups by kind, stars
 * per level and the daily check-in. The lists hold shared objects that catalog entries also point
 * at, so copying and comparing go through the pointers to the records themselves. Nothing here
 * writes to disk; a change lasts only once TheDataManager saves.
 */
#include "core/Engine.h"
#include "progress/Amounts.h"
#include "progress/TheDataManager.h"

using PlayerData = TheDataManager::ThePlayerData;

namespace {
// Makes a new object for each record, since copying the vector alone would leave both lists
// sharing them. The entries must not be null.
template <class T>
std::vector<std::shared_ptr<T>> DeepCopy(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<std::shared_ptr<T>> out;
  out.reserve(list.size());
  for (const auto& p : list) out.push_back(std::make_shared<T>(*p));
  return out;
}
// Compares by position, so the same records in another order count as different.
template <class T>
bool SameRecords(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(*a[i] == *b[i])) return false;
  return true;
}
}  // namespace

// The copy constructor is deleted, so the fields are copied by hand. A new field has to be added
// both here and in operator==, or a clone loses it and a comparison overlooks it.
PlayerData PlayerData::Clone() const {
  PlayerData d;
  d.CURRENT_DIFFICUFT = CURRENT_DIFFICUFT;
  d.bFirstGame = bFirstGame;
  d.iCurrentLevel = iCurrentLevel;
  d.iGem = iGem;
  d.LIST_STAR = LIST_STAR;
  d.LIST_WEAPON = DeepCopy(LIST_WEAPON);
  d.LIST_DEFENSE = DeepCopy(LIST_DEFENSE);
  d.LIST_UPGRADE = DeepCopy(LIST_UPGRADE);
  d.LIST_SUPPORT = DeepCopy(LIST_SUPPORT);
  d.iCurrentDay = iCurrentDay;
  d.iCheckInDay = iCheckInDay;
  d.iCheckInMonth = iCheckInMonth;
  d.iCheckInYear = iCheckInYear;
  return d;
}

bool PlayerData::operator==(const PlayerData& o) const {
  return CURRENT_DIFFICUFT == o.CURRENT_DIFFICUFT && bFirstGame == o.bFirstGame && iCurrentLevel == o.iCurrentLevel &&
         iGem == o.iGem && LIST_STAR == o.LIST_STAR && SameRecords(LIST_WEAPON, o.LIST_WEAPON) &&
         SameRecords(LIST_DEFENSE, o.LIST_DEFENSE) && SameRecords(LIST_UPGRADE, o.LIST_UPGRADE) &&
         SameRecords(LIST_SUPPORT, o.LIST_SUPPORT) && iCurrentDay == o.iCurrentDay && iCheckInDay == o.iCheckInDay &&
         iCheckInMonth == o.iCheckInMonth && iCheckInYear == o.iCheckInYear;
}

// A level without an entry gives -1, which keeps it apart from a stored 0.
int PlayerData::GetStar(int level) const {
  if (level < 0 || level >= static_cast<int>(LIST_STAR.size())) return -1;
  return LIST_STAR[static_cast<size_t>(level)];
}

// Keeps the best result: a stored 3 stays when 1 is won, and a stored 1 becomes 3. With two
// entries, level 2 is added as the third.
void PlayerData::SetStar(int level, int star) {
  if (level < 0) return;
  // A level past the end is appended whatever its number: levels are won in order.
  if (level >= static_cast<int>(LIST_STAR.size())) {
    LIST_STAR.push_back(star);
    return;
  }
  int& stored = LIST_STAR[static_cast<size_t>(level)];
  if (star > stored) stored = star;
}

int PlayerData::GetTotalStar() const {
  int total = 0;
  // Entries of zero or below add nothing, so a negative one cannot lower the total.
  for (int s : LIST_STAR)
    if (s > 0) total = AddClamped(total, s);
  return total;
}

// A level counts as soon as it has an entry, whatever its stars.
int PlayerData::GetTotalPlayerLevel() const { return static_cast<int>(LIST_STAR.size()); }

// Gives the first match, or null. As in the three lookups below, the list keeps ownership, so the
// pointer should not be held across a load or a reset, which replace the record.
GunData::WeData* PlayerData::GetWeapon(TheEnumManager::WEAPON weapon) const {
  for (const auto& w : LIST_WEAPON)
    if (w->eWeapon == weapon) return w.get();
  return nullptr;
}

DefenseData::DeData* PlayerData::GetDefense(TheEnumManager::DEFENSE defense) const {
  for (const auto& d : LIST_DEFENSE)
    if (d->eDefense == defense) return d.get();
  return nullptr;
}

SupportData::SuData* PlayerData::GetSupport(TheEnumManager::SUPPORT support) const {
  for (const auto& s : LIST_SUPPORT)
    if (s->_support == support) return s.get();
  return nullptr;
}

UpgradeData::Updata* PlayerData::GetUpgarde(TheEnumManager::KIND_OF_UPGRADE upgrade) const {
  for (const auto& u : LIST_UPGRADE)
    if (u->eUpgrade == upgrade) return u.get();
  return nullptr;
}

// More than a question: a true result also moves the calendar on and stores today's date, so a
// second call on the same day gives false. iCurrentDay starts at -1, so the first check-in makes
// it 0; at 35 the next would be 36, and the answer stays false.
bool PlayerData::IsReadyToGetCheckIn() {
  // Stop at the last day of the calendar: the check-in popup has no day beyond it.
  if (iCurrentDay + 1 >= kCheckInDays) return false;
  const int y = GetCurrentYear(), m = GetCurrentMonth(), d = GetCurrentDay();
  // Compared one component at a time, not as a date.
  if (!(y > iCheckInYear || m > iCheckInMonth || d > iCheckInDay)) return false;
  iCurrentDay += 1;
  iCheckInDay = d;
  iCheckInMonth = m;
  iCheckInYear = y;
  return true;
}

int PlayerData::GetCurrentDay() { return engine::Clock::Now().day; }
int PlayerData::GetCurrentMonth() { return engine::Clock::Now().month; }
int PlayerData::GetCurrentYear() { return engine::Clock::Now().year; }
