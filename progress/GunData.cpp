/*
 * Runs one gun entry: binding it to the player record, unlocking it, and looking up its damage and
 * upgrade price by level. Init ties m_data to the record and enters an equipped gun in
 * TheWeaponManager's list, so that manager must exist beforehand. Unlocking by level passes
 * through bUNLOCKED, which opens the reward popup and hands the matching reward to a hook before
 * the flag changes.
 */
#include "progress/GunData.h"

#include <algorithm>
#include <cstdio>

#include "core/Engine.h"
#include "core/GameUi.h"
#include "progress/PlayerRecord.h"
#include "progress/RewardData.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

using WEAPON = TheEnumManager::WEAPON;
using REWARD = TheEnumManager::REWARD;

void GunData::DATA(std::shared_ptr<WeData> value) {
  if (value) m_data = std::move(value);
}

void GunData::bUNLOCKED(bool value) {
  // Setting true again on an unlocked gun opens no second popup.
  if (!m_data->bUnlocked && value) {
    if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::reward);
    RewardData* reward =
        TheDataManager::Instance ? TheDataManager::Instance->GetReward(UnlockReward(m_data->eWeapon)) : nullptr;
    // The hook also runs with null when there is no data manager, so it has to accept that.
    if (RewardData::SetRewardHook) RewardData::SetRewardHook(reward);
  }
  m_data->bUnlocked = value;
}

int GunData::GetDamage(TheEnumManager::ITEM_LEVEL level) const {
  const int i = ToInt(level);
  // A level beyond the designer's list gives 0 damage instead of reading past its end.
  if (i < 0 || i >= static_cast<int>(LIST_DAMAGE.size())) return 0;
  int d = LIST_DAMAGE[static_cast<size_t>(i)];
  // Each factor in single precision, truncated before the next: 100 -> 104 -> 114.
  if (TheUpgradeManager::IsEquiped(TheEnumManager::KIND_OF_UPGRADE::weapon_damage5)) {
    float f = static_cast<float>(d) * 1.05f;
    d = static_cast<int>(f);
  }
  if (TheUpgradeManager::IsEquiped(TheEnumManager::KIND_OF_UPGRADE::weapon_damage_10)) {
    float f = static_cast<float>(d) * 1.1f;
    d = static_cast<int>(f);
  }
  char line[32];
  // The text needs at most 20 bytes with its terminator, so n is always the length really written.
  int n = std::snprintf(line, sizeof line, "DAMAGE: %d", d);
  Log::Info(std::string_view(line, static_cast<size_t>(n)));
  return d;
}

int GunData::GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const {
  // level_7 is the top level and costs 0 even if the list holds an entry for it. Other levels use
  // their own index: the price at index 2 is paid to leave that level.
  if (level == TheEnumManager::ITEM_LEVEL::level_7) return 0;
  const int i = ToInt(level);
  if (i < 0 || i >= static_cast<int>(LIST_UPGRADE_PRICE.size())) return 0;
  return LIST_UPGRADE_PRICE[static_cast<size_t>(i)];
}

void GunData::CheckUnlockWithLevel() {
  auto* pd = PlayerRecord();
  // Guns sold only for coins never unlock by level, however high the player's total is.
  if (!pd || m_data->bUnlocked || bIsOnlyCoinUnlock) return;
  if (pd->GetTotalPlayerLevel() < iLevelToUnlock) return;
  // The flag has to be set before saving, or the unlock would be missing from the saved record.
  bUNLOCKED(true);
  SavePlayerRecord();
}

void GunData::Init() {
  auto fresh = std::make_shared<WeData>();
  fresh->eWeapon = ORIGINAL_DATA.eWeapon;
  fresh->eLevel = ORIGINAL_DATA.eLevel;
  fresh->bUnlocked = ORIGINAL_DATA.bUnlocked;
  fresh->bEquiped = ORIGINAL_DATA.bEquiped;
  fresh->iCurrentAmmo = ORIGINAL_DATA.iCurrentAmmo;
  fresh->bIsDefaultGun = ORIGINAL_DATA.bIsDefaultGun;
  m_data = fresh;
  if (auto* pd = PlayerRecord()) {
    // Matching is by weapon kind. A stored record replaces the fresh one completely, so saved
    // level and ammo win over the catalog values; a kind not yet stored is added and shared from
    // then on.
    auto stored = FindStored(pd->LIST_WEAPON, [&](const WeData& w) { return w.eWeapon == fresh->eWeapon; });
    if (stored)
      m_data = stored;
    else
      pd->LIST_WEAPON.push_back(fresh);
  }
  // Read after the record is bound, so a saved equipped flag decides. The search keeps a repeated
  // Init from listing the gun twice, and the list holds this raw pointer, so the entry must not
  // move.
  if (m_data->bEquiped && TheWeaponManager::Instance) {
    auto& equipped = TheWeaponManager::Instance->LIST_EQUIPED_WEAPON;
    if (std::find(equipped.begin(), equipped.end(), this) == equipped.end()) equipped.push_back(this);
  }
}

REWARD GunData::UnlockReward(WEAPON weapon) {
  switch (weapon) {
    case WEAPON::colt_python: return REWARD::unlock_gun_glock;
    case WEAPON::shotgun: return REWARD::unlock_gun_shotgun;
    case WEAPON::shotgun2barrel: return REWARD::unlock_gun_double_shotgun;
    case WEAPON::fn_p90: return REWARD::unlock_gun_ar15;
    case WEAPON::ak47: return REWARD::unlock_gun_ak47;
    case WEAPON::m16: return REWARD::unlock_gun_m16;
    case WEAPON::m134: return REWARD::unlock_gun_minigun;
    case WEAPON::firegun: return REWARD::unlock_gun_firegun;
    case WEAPON::bazoka: return REWARD::unlock_gun_bazoka;
    case WEAPON::stun_gun: return REWARD::unlock_gun_electric;
  }
  // Reached only by a value outside the cases above.
  return REWARD::unlock_gun_glock;
}

void GunData::ResolveReferences() {
  // Pointers already set are kept, so calling this again only fills the gaps.
  if (!objPrefabHand && !refs.handPath.empty()) objPrefabHand = Prefabs::Find(refs.handPath);
  auto sprite = [](const Sprite*& s, const std::string& name) {
    if (!s && !name.empty()) s = SpriteAtlas::Find(name);
  };
  sprite(sprIcon, refs.icon);
  sprite(sprIcon_gray, refs.iconGray);
  sprite(spriteOfWeaponShell, refs.shell);
  sprite(sprBullet, refs.bullet);
}
