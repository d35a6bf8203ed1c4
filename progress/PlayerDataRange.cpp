// The ranges of the player record's values, applied to every record a load reads.
#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "progress/TheDataManager.h"

using PlayerData = TheDataManager::ThePlayerData;

namespace {

// Each value that has to change adds one line to the caller's list, and an in-range value adds
// none. That matters beyond the log: DeserialzerPlayerData refreshes the backup only when the list
// stays empty.
class Ranges {
 public:
  explicit Ranges(TheDataManager::Repairs& repairs) : repairs_(repairs) {}

  // Needs lo <= hi, as std::clamp is undefined otherwise. LIST_STAR[2] holding 7 with bounds 0 and
  // 3 becomes 3, noted as "LIST_STAR[2] 7 set to 3".
  void Clamp(const std::string& what, int& v, int lo, int hi) {
    const int before = v;
    v = std::clamp(v, lo, hi);
    if (v != before) repairs_.push_back(what + " " + std::to_string(before) + " set to " + std::to_string(v));
  }
  void AtLeast(const std::string& what, int& v, int lo) { Clamp(what, v, lo, std::numeric_limits<int>::max()); }

  // Lookups take the first record of a kind, so later ones were never used.
  template <class T, class KindOf>
  void OnePerKind(const char* list, std::vector<std::shared_ptr<T>>& records, KindOf kindOf) {
    std::set<int> seen;
    std::vector<std::shared_ptr<T>> kept;
    std::map<int, int> dropped;
    // The kind is read before the pointer is moved out. For kinds A, B, A, A the first A and the B
    // are kept in order and dropped[A] ends at 2, giving one note, "2 more records of A dropped".
    for (auto& r : records) {
      const int k = ToInt(kindOf(*r));
      if (seen.insert(k).second)
        kept.push_back(std::move(r));
      else
        ++dropped[k];
    }
    for (const auto& [k, n] : dropped)
      repairs_.push_back(std::string(list) + ": " + std::to_string(n) + " more record" + (n > 1 ? "s" : "") + " of " +
                         std::string(EnumName(static_cast<decltype(kindOf(*kept[0]))>(k))) + " dropped");
    records = std::move(kept);
  }

 private:
  TheDataManager::Repairs& repairs_;
};

}  // namespace

void TheDataManager::BringIntoRange(ThePlayerData& d, int levels, Repairs& repairs) {
  Ranges r(repairs);
  r.AtLeast("iGem", d.iGem, 0);
  // A count of 0 or less sets no upper limit. With 30 levels the last valid index is 29.
  const int lastLevel = levels > 0 ? levels - 1 : std::numeric_limits<int>::max();
  r.Clamp("iCurrentLevel", d.iCurrentLevel, 0, lastLevel);
  if (levels > 0 && d.LIST_STAR.size() > static_cast<size_t>(levels)) {
    repairs.push_back("LIST_STAR: " + std::to_string(d.LIST_STAR.size()) + " entries for " + std::to_string(levels) +
                      " levels, the rest dropped");
    // Cut before the loop below, so entries that go anyway add no notes of their own.
    d.LIST_STAR.resize(static_cast<size_t>(levels));
  }
  for (size_t i = 0; i < d.LIST_STAR.size(); ++i) r.Clamp("LIST_STAR[" + std::to_string(i) + "]", d.LIST_STAR[i], 0, 3);

  // Duplicates go before the amounts are checked, so a dropped record's ammo is never reported.
  r.OnePerKind("LIST_WEAPON", d.LIST_WEAPON, [](const GunData::WeData& w) { return w.eWeapon; });
  r.OnePerKind("LIST_DEFENSE", d.LIST_DEFENSE, [](const DefenseData::DeData& e) { return e.eDefense; });
  r.OnePerKind("LIST_UPGRADE", d.LIST_UPGRADE, [](const UpgradeData::Updata& u) { return u.eUpgrade; });
  r.OnePerKind("LIST_SUPPORT", d.LIST_SUPPORT, [](const SupportData::SuData& s) { return s._support; });
  for (auto& w : d.LIST_WEAPON) {
    const std::string at = "LIST_WEAPON (" + std::string(EnumName(w->eWeapon)) + ") ";
    r.AtLeast(at + "iCurrentAmmo", w->iCurrentAmmo, 0);
    r.AtLeast(at + "iCurrentAmmoInMagazin", w->iCurrentAmmoInMagazin, 0);
  }
  for (auto& s : d.LIST_SUPPORT)
    r.AtLeast("LIST_SUPPORT (" + std::string(EnumName(s->_support)) + ") iCurrentValue", s->iCurrentValue, 0);

  // -1 is a valid day here, and 0 passes for each part of the check-in date.
  r.Clamp("iCurrentDay", d.iCurrentDay, -1, ThePlayerData::kCheckInDays - 1);
  r.Clamp("iCheckInDay", d.iCheckInDay, 0, 31);
  r.Clamp("iCheckInMonth", d.iCheckInMonth, 0, 12);
  r.AtLeast("iCheckInYear", d.iCheckInYear, 0);
}
