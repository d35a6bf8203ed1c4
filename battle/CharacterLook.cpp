/*
 * Connects battle code to the art builders. Each Build function has the art side construct the
 * parts under the given transform, then copies the resulting pointers into a battle struct; the
 * clip functions forward the lookup unchanged.
 */
#include "battle/CharacterLook.h"

#include "art/Characters.h"

ZombieLook BuildZombieLook(World& world, Transform* root, TheEnumManager::ZOMBIE kind) {
  art::ZombieRig r = art::BuildZombieRig(world, root, kind);
  ZombieLook l;
  l.center = r.center;
  l.freezeAnchor = r.freezeAnchor;
  l.hpBarFill = r.hpBarFill;
  l.hat = r.hat;
  l.weapon = r.weapon;
  l.shield = r.shield;
  l.muzzle = r.muzzle;
  l.colliderRadius = r.colliderRadius;
  l.colliderOffset = r.colliderOffset;
  return l;
}

const AnimationClip* ZombieLookClip(TheEnumManager::ZOMBIE kind, std::string_view state) {
  return art::ZombieClip(kind, state);
}

SoldierLook BuildSoldierLook(World& world, Transform* root) {
  art::SoldierRig r = art::BuildSoldierRig(world, root);
  // Filled by position, so the order must match the members of SoldierLook: body, throwArm,
  // throwItem.
  return {r.body, r.throwArm, r.throwItem};
}

const AnimationClip* SoldierLookClip(std::string_view name) { return art::SoldierClip(name); }

GunLook BuildGunLook(World& world, Transform* handRoot, TheEnumManager::WEAPON weapon) {
  art::GunRig r = art::BuildGunHand(world, handRoot, weapon);
  // Also positional: muzzle first, then flash, as GunLook declares them.
  return {r.muzzle, r.flash};
}

const AnimationClip* GunLookClip(std::string_view name) { return art::GunClip(name); }
