#pragma once
// The health of the defense line in a battle: one unit per equipped defense, worn
// down in order by zombie attacks; fires show as it weakens; at zero the battle is lost.
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

class DefenseSystems {
 public:
  struct UnitDefense {
    TheEnumManager::DEFENSE _defense{};
    float fDefenseValue = 0;
    SceneObject* objDefense = nullptr;
  };

  int iTotalDefenseUnit = 0;
  std::vector<UnitDefense> LIST_DEFENSE;
  int iIndexOfFireOfHome = 1;
  float fTotalDefense = 0;
  float fCurrentDefense = 0;

  void Init();
  float GetCurrentDefense();
  UnitDefense* GetDefense(TheEnumManager::DEFENSE kind);
  void Reduce(float _damage);
  float GetFactorDefense() const;
  void HandleZombieAttack(float _damage);
  // "350/350": both totals truncated toward zero.
  std::string HpText() const;
};
