/*
 * Holds the upgrade entries and answers whether one is equipped. Awake takes them from the
 * content, TheDataManager calls Init once the record is loaded, and the getters then read each
 * entry's bound data.
 */
#include "progress/TheUpgradeManager.h"

#include "progress/Amounts.h"
#include "progress/ContentLoader.h"

void TheUpgradeManager::Awake() {
  if (!TakeInstance()) return;
  const GameContent& c = GameContent::Current();
  if (LIST_UPGRADE_IN_GAME.empty() && c.loaded) LIST_UPGRADE_IN_GAME = GameContent::Pointers(c.upgrades);
}

void TheUpgradeManager::OnDestroy() { ReleaseInstance(); }

void TheUpgradeManager::Init() {
  // The list may contain nulls, so every loop here checks for them.
  for (UpgradeData* u : LIST_UPGRADE_IN_GAME)
    if (u) u->Init();
}

UpgradeData* TheUpgradeManager::GetUpgrade(TheEnumManager::KIND_OF_UPGRADE kind) const {
  for (UpgradeData* u : LIST_UPGRADE_IN_GAME)
    if (u && u->DATA().eUpgrade == kind) return u;
  return nullptr;
}

int TheUpgradeManager::GetTotalStarEquied() const {
  int total = 0;
  for (UpgradeData* u : LIST_UPGRADE_IN_GAME)
    if (u && u->bEQUIPED()) total = AddClamped(total, u->iStar);
  return total;
}

bool TheUpgradeManager::IsEquiped(TheEnumManager::KIND_OF_UPGRADE kind) {
  // Without a manager every upgrade counts as not equipped, so callers such as
  // SupportData::GetTime fall back to base values.
  UpgradeData* u = Instance ? Instance->GetUpgrade(kind) : nullptr;
  return u && u->bEQUIPED();
}
