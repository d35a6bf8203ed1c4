#pragma once
// The upgrade catalog: binds the twenty upgrades to the player record and answers
// the battle's questions about bought upgrades. Lives for the whole run.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"
#include "progress/UpgradeData.h"

class TheUpgradeManager : public SingletonComponent<TheUpgradeManager> {
 public:
  // Filled from the loaded content when the manager awakes with an empty list.
  std::vector<UpgradeData*> LIST_UPGRADE_IN_GAME;

  void Init();
  UpgradeData* GetUpgrade(TheEnumManager::KIND_OF_UPGRADE kind) const;
  int GetTotalStarEquied() const;

  // GetUpgrade(kind)->bEQUIPED(), false when there is no manager or no such entry.
  static bool IsEquiped(TheEnumManager::KIND_OF_UPGRADE kind);

  void Awake() override;
  void OnDestroy() override;
};
