/*
 * Gives battle code plain structs of pointers into a character's built object tree, plus lookups
 * for its animation clips. The structs only point at the parts and do not delete them.
 */
#pragma once
// The painted look of zombies, the soldier and the guns, as the battle templates use it.
#include <string_view>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

// Pointers start null, so a part the rig does not supply stays null here.
struct ZombieLook {
  Transform* center = nullptr;
  Transform* freezeAnchor = nullptr;
  Transform* hpBarFill = nullptr;
  SpriteRenderer* hat = nullptr;
  SpriteRenderer* weapon = nullptr;
  SpriteRenderer* shield = nullptr;
  Transform* muzzle = nullptr;
  // This radius and the offset below are replaced by the rig's values in BuildZombieLook.
  float colliderRadius = 0.35f;
  Vector2 colliderOffset{0, 0.6f};
};
ZombieLook BuildZombieLook(World& world, Transform* root, TheEnumManager::ZOMBIE kind);
const AnimationClip* ZombieLookClip(TheEnumManager::ZOMBIE kind, std::string_view state);

// BuildSoldierLook fills this by position; reordering members means changing it too.
struct SoldierLook {
  Transform* body = nullptr;
  SceneObject* throwArm = nullptr;
  SpriteRenderer* throwItem = nullptr;
};
SoldierLook BuildSoldierLook(World& world, Transform* root);
const AnimationClip* SoldierLookClip(std::string_view name);

struct GunLook {
  Transform* muzzle = nullptr;
  SceneObject* flash = nullptr;
};
GunLook BuildGunLook(World& world, Transform* handRoot, TheEnumManager::WEAPON weapon);
const AnimationClip* GunLookClip(std::string_view name);
