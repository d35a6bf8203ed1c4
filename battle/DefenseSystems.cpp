/*
 * Keeps the defense line's health as a list of units. Init builds the list from the equipped
 * defenses and records the full total; Reduce then spends damage along the list, refreshes the
 * current total, and from it drives the health bar, the fires and the game over.
 * HandleZombieAttack passes damage to the list owned by the current Soldier.
 */
#include "battle/DefenseSystems.h"

#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "core/TheObjectPoolingManager.h"
#include "progress/DefenseData.h"
#include "progress/TheWeaponManager.h"

void DefenseSystems::Init() {
  LIST_DEFENSE.clear();
  iIndexOfFireOfHome = 1;
  if (TheWeaponManager::Instance) {
    for (DefenseData* d : TheWeaponManager::Instance->LIST_DEFENSE) {
      const auto& rec = d->DATA();
      if (!rec.bEquiped) continue;
      UnitDefense u;
      u._defense = rec.eDefense;
      u.fDefenseValue = static_cast<float>(d->GetDefense(rec.eLevel));
      // Default defenses get no object of their own, so objDefense stays null for them.
      if (!rec.bDefault) u.objDefense = Instantiate(d->bjPrefab);
      LIST_DEFENSE.push_back(u);
    }
  }
  iTotalDefenseUnit = static_cast<int>(LIST_DEFENSE.size());
  // Taken before any damage, this is the fixed full value. The call also sets fCurrentDefense,
  // which HpText needs on the next line.
  fTotalDefense = GetCurrentDefense();
  if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->ShowHpBar(1, HpText());
}

float DefenseSystems::GetCurrentDefense() {
  float sum = 0;
  for (const auto& u : LIST_DEFENSE) sum += u.fDefenseValue;
  fCurrentDefense = sum;
  return sum;
}

// The pointer refers into LIST_DEFENSE, so it is valid only until Init rebuilds the list.
DefenseSystems::UnitDefense* DefenseSystems::GetDefense(TheEnumManager::DEFENSE kind) {
  for (auto& u : LIST_DEFENSE)
    if (u._defense == kind) return &u;
  return nullptr;
}

std::string DefenseSystems::HpText() const {
  return std::to_string(static_cast<int>(fCurrentDefense)) + "/" + std::to_string(static_cast<int>(fTotalDefense));
}

float DefenseSystems::GetFactorDefense() const {
  // With no equipped defense there is nothing left to share: the line counts as gone.
  return fTotalDefense > 0 ? fCurrentDefense / fTotalDefense : 0.0f;
}

// Damage flows from the first unit to the next. With units of 100 and 50, a hit of 120 empties the
// first, carries 20 over and leaves the second at 30.
void DefenseSystems::Reduce(float damage) {
  for (auto& u : LIST_DEFENSE) {
    if (damage <= u.fDefenseValue) {
      u.fDefenseValue -= damage;
      damage = 0;
    } else if (u.fDefenseValue > 0) {
      damage -= u.fDefenseValue;
      u.fDefenseValue = 0;
    }
  }
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  // This call also refreshes fCurrentDefense, so it must come before GetFactorDefense and HpText
  // below.
  if (GetCurrentDefense() <= 0) {
    fCurrentDefense = 0;
    if (game) game->SetGameStartus(MainCode_Gameplay::GAME_STATUS::gameover);
  }
  float f = GetFactorDefense();
  if (game) game->ShowHpBar(f, HpText());
  TheObjectPoolingManager* pools = TheObjectPoolingManager::Instance;
  auto fire = [&](const Prefab* p) {
    if (pools) Instantiate(p);  // each fire has its own place on the line
  };
  // The index lets each fire appear once per battle. The checks run in sequence, so one hit that
  // drops the factor from 1 to 0.25 lights all three.
  if (f < 0.6f && iIndexOfFireOfHome == 1) {
    fire(pools ? pools->preabFireOfHome_level1 : nullptr);
    iIndexOfFireOfHome = 2;
  }
  if (f < 0.4f && iIndexOfFireOfHome == 2) {
    fire(pools ? pools->preabFireOfHome_level2 : nullptr);
    iIndexOfFireOfHome = 3;
  }
  if (f < 0.3f && iIndexOfFireOfHome == 3) {
    fire(pools ? pools->preabFireOfHome_level3 : nullptr);
    iIndexOfFireOfHome = 4;
  }
}

void DefenseSystems::HandleZombieAttack(float _damage) {
  if (Soldier::Instance) Soldier::Instance->DEFENSE_MANAGER.Reduce(_damage);
}
