/*
 * Rolls the optional gear of a level's zombies and finds the level's sprites and boss by name. The
 * three gear checks share one chance roll, and each call rolls afresh, so a caller should keep the
 * answer.
 */
#include "progress/LevelData.h"

#include "core/Engine.h"

namespace {
// A chance of exactly 1 never draws, so a level's random sequence does not move.
bool Draw(float chance, float& last) {
  if (chance == 1.0f) return true;
  last = Random::Value();
  return last <= chance;
}
}  // namespace

bool LevelData::Zombie::IsHat() {
  // The kind is tested first, so a zombie without a hat uses up no random number.
  return eHat != TheEnumManager::HAT_OF_ZOMBIE::NO_HAT && Draw(fPercent_HasHat, _randomValue);
}

bool LevelData::Zombie::IsWeapon() {
  return eWeapon != TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON && Draw(fPercent_HasWeapon, _randomValue);
}

bool LevelData::Zombie::IsShield() {
  return eShield != TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD && Draw(fPercent_HasShield, _randomValue);
}

LevelData::Zombie* LevelData::GetZombie(TheEnumManager::ZOMBIE kind) {
  for (Zombie& z : LIST_ZOMBIE_IN_LEVEL)
    if (z.ZOMBIE == kind) return &z;
  return nullptr;
}

void LevelData::ResolveReferences() {
  // Pointers already set are kept, so a repeated call fills only the gaps.
  if (!sprBackground && !refs.background.empty()) sprBackground = SpriteAtlas::Find(refs.background);
  if (!sprBackgroundFrame && !refs.backgroundFrame.empty())
    sprBackgroundFrame = SpriteAtlas::Find(refs.backgroundFrame);
  if (!prefabBoss && !refs.bossPath.empty()) prefabBoss = Prefabs::Find(refs.bossPath);
}
