/*
 * Holds the guns, defenses and supports and binds them to the player record. Awake fills the lists
 * from the content; TheDataManager calls Init after each load, and the lookups then match on the
 * bound data.
 */
#include "progress/TheWeaponManager.h"

#include "progress/ContentLoader.h"
#include "progress/PlayerRecord.h"

void TheWeaponManager::Awake() {
  if (!TakeInstance()) return;
  world().DontDestroyOnLoad(gameObject());
  const GameContent& c = GameContent::Current();
  // Without loaded content the lists stay as they were, and Init binds whatever they hold.
  if (!c.loaded) return;
  if (LIST_WEAPON.empty()) LIST_WEAPON = GameContent::Pointers(c.guns);
  if (LIST_DEFENSE.empty()) LIST_DEFENSE = GameContent::Pointers(c.defenses);
  if (LIST_SUPPORT.empty()) LIST_SUPPORT = GameContent::Pointers(c.supports);
}

void TheWeaponManager::OnDestroy() { ReleaseInstance(); }

void TheWeaponManager::Init() {
  // Init runs again on a reset, and guns equipped before it must not carry over.
  LIST_EQUIPED_WEAPON.clear();
  for (GunData* g : LIST_WEAPON)
    if (g) g->Init();
  for (DefenseData* d : LIST_DEFENSE)
    if (d) d->Init();
  for (SupportData* s : LIST_SUPPORT)
    if (s) s->Init();
  // Binding can add records the player did not have yet, as SupportData::Init does, so the save
  // comes after all three loops.
  SavePlayerRecord();
}

// Null when no entry is of this kind; the same holds for the two lookups below.
GunData* TheWeaponManager::GetWeapon(TheEnumManager::WEAPON weapon) const {
  for (GunData* g : LIST_WEAPON)
    if (g && g->DATA().eWeapon == weapon) return g;
  return nullptr;
}

DefenseData* TheWeaponManager::GetDefense(TheEnumManager::DEFENSE defense) const {
  for (DefenseData* d : LIST_DEFENSE)
    if (d && d->DATA().eDefense == defense) return d;
  return nullptr;
}

SupportData* TheWeaponManager::GetSupport(TheEnumManager::SUPPORT support) const {
  for (SupportData* s : LIST_SUPPORT)
    if (s && s->DATA()._support == support) return s;
  return nullptr;
}
