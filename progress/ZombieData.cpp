/*
 * Turns a zombie's base numbers into speed, damage and hit points, using the equipped upgrades and
 * the player's difficulty.
 */
#include "progress/ZombieData.h"

#include "core/Engine.h"
#include "progress/PlayerRecord.h"
#include "progress/TheUpgradeManager.h"

using UP = TheEnumManager::KIND_OF_UPGRADE;
using DIFFICUFT = TheEnumManager::DIFFICUFT;

float ZombieData::GetSpeed() const {
  float s = fSpeed;
  // The two reductions multiply: a speed of 10 with both equipped gives 10 * 0.9 * 0.8 = 7.2.
  if (TheUpgradeManager::IsEquiped(UP::zombie_all_speed10)) s *= 0.9f;
  if (TheUpgradeManager::IsEquiped(bIsFlying ? UP::zombie_airforce_speed20 : UP::zombie_infantry_speed20)) s *= 0.8f;
  return s;
}

float ZombieData::GetDamage() const {
  return TheUpgradeManager::IsEquiped(UP::zombie_damage20) ? fDamage * 0.8f : fDamage;
}

int ZombieData::GetHp(int _currenLevel, int _currentWave) {
  auto* pd = PlayerRecord();
  const DIFFICUFT difficulty = pd ? pd->CURRENT_DIFFICUFT : DIFFICUFT::easy;
  // Bosses ignore level and wave. On normal the fraction is cut off: a base of 101 gives 151.
  if (bIsBoss) {
    switch (difficulty) {
      case DIFFICUFT::easy: return iHpBase;
      case DIFFICUFT::normal: {
        float v = static_cast<float>(iHpBase) * 1.5f;
        return static_cast<int>(v);
      }
      case DIFFICUFT::nightmare: return iHpBase * 2;
    }
    return iHpBase;
  }
  switch (difficulty) {
    case DIFFICUFT::easy: fBienThien = BienThien_EASY, fDistanceBaseHp = fDistanceBaseHp_Easy; break;
    case DIFFICUFT::normal: fBienThien = BienThien_NORMAL, fDistanceBaseHp = fDistanceBaseHp_Normal; break;
    case DIFFICUFT::nightmare: fBienThien = BienThien_HARD, fDistanceBaseHp = fDistanceBaseHp_Nightmare; break;
  }
  // Normal difficulty, level 3, wave 2 and a base of 100 give 3 * 2 + 8 * 3 + 1.5 * 100 = 180.
  // Both factors stay in the fields after the call, so this method cannot be const.
  float hp = fBienThien * static_cast<float>(_currentWave) + static_cast<float>(8 * _currenLevel) +
             fDistanceBaseHp * static_cast<float>(iHpBase);
  return static_cast<int>(hp);
}

std::string ZombieData::PrefabPath() const { return "Zombies/" + std::string(EnumName(eZombie)); }

void ZombieData::ResolveReferences() {
  if (!objPrefab) objPrefab = Prefabs::Find(PrefabPath());
}
