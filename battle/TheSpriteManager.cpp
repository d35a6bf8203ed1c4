/*
 * Pairs each hat, weapon, shield and support kind with its sprite and finds entries by kind. Awake
 * fills the lists from the atlas only when the hat list is empty, so lists set up beforehand are
 * kept. The lookups share one linear search, which gives null for a kind that isn't listed.
 */
#include "battle/TheSpriteManager.h"

#include <string>

// The member pointer m names the field to compare, so one search serves entry types whose kind
// fields have different names. The first match wins.
template <class List, class Kind, class Member>
static auto FirstOf(const List& list, Kind k, Member m) -> decltype(&list[0]) {
  for (const auto& e : list)
    if (e.*m == k) return &e;
  return nullptr;
}

const TheSpriteManager::HatItemForZombie* TheSpriteManager::ItemsForZombie::GetHat(
    TheEnumManager::HAT_OF_ZOMBIE k) const {
  return FirstOf(LIST_HAT_FOR_ZOMBIE, k, &HatItemForZombie::eHat);
}
const TheSpriteManager::WeaponItemForZombie* TheSpriteManager::ItemsForZombie::GetWeapon(
    TheEnumManager::WEAPON_OF_ZOMBIE k) const {
  return FirstOf(LIST_WEAPON_FOR_ZOMBIE, k, &WeaponItemForZombie::eWeapon);
}
const TheSpriteManager::ShieldItemForZombie* TheSpriteManager::ItemsForZombie::GetShield(
    TheEnumManager::SHIELD_OF_ZOMBIE k) const {
  return FirstOf(LIST_SHIELD_FOR_ZOMBIE, k, &ShieldItemForZombie::eShield);
}

const Sprite* TheSpriteManager::GetSpriteOfSupport(TheEnumManager::SUPPORT s) const {
  auto* e = FirstOf(SPRITE_OF_SUPPORT, s, &SpriteOfSupport::eSupport);
  return e ? e->spriSprite : nullptr;
}

void TheSpriteManager::FillFromArt() {
  using E = TheEnumManager;
  // Both tables are emptied first, so a repeated call doesn't leave duplicates.
  ITEM_FOR_ZOMBIE = {};
  SPRITE_OF_SUPPORT.clear();
  // Starts at 1, so the hat kind with value 0 gets no entry and GetHat returns null for it.
  // Weapons and shields do the same; supports start at 0.
  for (int i = 1; i < EnumCount<E::HAT_OF_ZOMBIE>(); ++i) {
    auto k = static_cast<E::HAT_OF_ZOMBIE>(i);
    ITEM_FOR_ZOMBIE.LIST_HAT_FOR_ZOMBIE.push_back({k, SpriteAtlas::Find("item/hat/" + std::string(EnumName(k)))});
  }
  for (int i = 1; i < EnumCount<E::WEAPON_OF_ZOMBIE>(); ++i) {
    auto k = static_cast<E::WEAPON_OF_ZOMBIE>(i);
    ITEM_FOR_ZOMBIE.LIST_WEAPON_FOR_ZOMBIE.push_back({k, SpriteAtlas::Find("item/weapon/" + std::string(EnumName(k)))});
  }
  for (int i = 1; i < EnumCount<E::SHIELD_OF_ZOMBIE>(); ++i) {
    auto k = static_cast<E::SHIELD_OF_ZOMBIE>(i);
    ITEM_FOR_ZOMBIE.LIST_SHIELD_FOR_ZOMBIE.push_back({k, SpriteAtlas::Find("item/shield/" + std::string(EnumName(k)))});
  }
  for (int i = 0; i < EnumCount<E::SUPPORT>(); ++i) {
    auto k = static_cast<E::SUPPORT>(i);
    SPRITE_OF_SUPPORT.push_back({k, SpriteAtlas::Find("item/" + std::string(EnumName(k)))});
  }
}

void TheSpriteManager::Awake() {
  TakeInstanceIfFree();
  if (ITEM_FOR_ZOMBIE.LIST_HAT_FOR_ZOMBIE.empty()) FillFromArt();
}

void TheSpriteManager::OnDestroy() { ReleaseInstance(); }
