/*
 * Declares a singleton that holds lists of kind and sprite pairs, with the three zombie item lists
 * grouped in one struct and the supports kept apart. The item getters return a whole entry,
 * GetSpriteOfSupport just the sprite.
 */
#pragma once
// The sprites of zombie items and of supports, looked up by kind.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class TheSpriteManager : public SingletonComponent<TheSpriteManager> {
 public:
  struct HatItemForZombie {
    TheEnumManager::HAT_OF_ZOMBIE eHat;
    const Sprite* sprSprite = nullptr;
  };
  struct WeaponItemForZombie {
    TheEnumManager::WEAPON_OF_ZOMBIE eWeapon;
    const Sprite* sprSprite = nullptr;
  };
  struct ShieldItemForZombie {
    TheEnumManager::SHIELD_OF_ZOMBIE eShield;
    const Sprite* sprSprite = nullptr;
  };
  struct ItemsForZombie {
    std::vector<HatItemForZombie> LIST_HAT_FOR_ZOMBIE;
    std::vector<WeaponItemForZombie> LIST_WEAPON_FOR_ZOMBIE;
    std::vector<ShieldItemForZombie> LIST_SHIELD_FOR_ZOMBIE;
    // The result points into the list, so it is valid only until that list is refilled or grows;
    // null means the kind isn't listed.
    const HatItemForZombie* GetHat(TheEnumManager::HAT_OF_ZOMBIE k) const;
    const WeaponItemForZombie* GetWeapon(TheEnumManager::WEAPON_OF_ZOMBIE k) const;
    const ShieldItemForZombie* GetShield(TheEnumManager::SHIELD_OF_ZOMBIE k) const;
  };
  struct SpriteOfSupport {
    TheEnumManager::SUPPORT eSupport;
    const Sprite* spriSprite = nullptr;
  };

  ItemsForZombie ITEM_FOR_ZOMBIE;
  std::vector<SpriteOfSupport> SPRITE_OF_SUPPORT;

  // Null can mean a missing entry or an entry without a sprite; the caller can't tell which.
  const Sprite* GetSpriteOfSupport(TheEnumManager::SUPPORT s) const;
  // Fills the lists from the art's names ("item/hat/<kind>", "item/<support>").
  void FillFromArt();

  void Awake() override;
  void OnDestroy() override;
};
