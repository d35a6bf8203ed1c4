/*
 * Pairs an enum value with a sprite renderer for each of the three items. The SetItem overloads
 * are picked by enum type, and the Has tests read the enum alone, so the two must change together.
 */
#pragma once
// Shows a zombie's hat, weapon and shield and drops the hat and shield when lost.
#include "core/TheEnumManager.h"

class Zombie;
namespace engine {
class SpriteRenderer;
class SceneObject;
}  // namespace engine

class ItemsSystem {
 public:
  // Leaves the renderers null, so SetItem would store the NO_ value for whatever it is given.
  ItemsSystem() = default;
  explicit ItemsSystem(Zombie* zombie);

  Zombie* ZOMBIE = nullptr;
  TheEnumManager::HAT_OF_ZOMBIE eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
  TheEnumManager::WEAPON_OF_ZOMBIE eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON;
  TheEnumManager::SHIELD_OF_ZOMBIE eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
  engine::SpriteRenderer* sprItem_Hat = nullptr;
  engine::SpriteRenderer* sprItem_Shield = nullptr;
  engine::SpriteRenderer* sprItem_Weapon = nullptr;
  engine::SceneObject* _effect = nullptr;

  void SetItem(TheEnumManager::HAT_OF_ZOMBIE hat);
  void SetItem(TheEnumManager::WEAPON_OF_ZOMBIE weapon);
  void SetItem(TheEnumManager::SHIELD_OF_ZOMBIE shield);
  void RemoveHat();
  void RemoveShield();
  bool HasHat() const { return eHat != TheEnumManager::HAT_OF_ZOMBIE::NO_HAT; }
  bool HasWeapon() const { return eWeapon != TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON; }
  bool HasShield() const { return eShield != TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD; }

 private:
  // Shared by both removals; the renderer must not be null.
  void DropItem(engine::SpriteRenderer* renderer);
};
