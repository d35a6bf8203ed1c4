#pragma once
// One defense line of the armory, with its stored record (DeData) shared with the
// player record after Init (see GunData.h for the ownership rule).
#include <memory>
#include <optional>
#include <string>

#include "core/TheEnumManager.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

class DefenseData {
 public:
  struct DeData {
    TheEnumManager::DEFENSE eDefense = TheEnumManager::DEFENSE::home;
    TheEnumManager::ITEM_LEVEL eLevel = TheEnumManager::ITEM_LEVEL::level_1;
    bool bDefault = false;
    bool bUnlocked = false;
    bool bEquiped = false;
    bool operator==(const DeData&) const = default;
  };

  DeData ORIGINAL_DATA;
  std::shared_ptr<DeData> m_Data = std::make_shared<DeData>();
  std::string strName;
  const engine::Prefab* bjPrefab = nullptr;  // "Defenses/<defense>"
  const engine::Sprite* sprIcon = nullptr;
  int iBaseDefense = 0;  // hit points at level_1
  bool bIsOnlyCoinUnlock = false;
  int iLevelToUnlock = 0;
  int iPriteToUnlock = 0;

  DeData& DATA() { return *m_Data; }
  const DeData& DATA() const { return *m_Data; }
  void DATA(std::shared_ptr<DeData> value);

  bool bUNLOCKED() const { return m_Data->bUnlocked; }
  void bUNLOCKED(bool value);

  int GetDefense(TheEnumManager::ITEM_LEVEL level) const;
  int GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const;
  void CheckUnlockWithLevel();
  void Init();

  // metal and thorn have an unlock reward; home has none.
  static std::optional<TheEnumManager::REWARD> UnlockReward(TheEnumManager::DEFENSE defense);

  struct Refs {
    std::string prefabPath, icon;
  } refs;
  void ResolveReferences();
};
