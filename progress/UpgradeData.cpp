/*
 * Keeps an upgrade's equipped flag tied to the player record, falling back to the local copy when
 * no stored record is found. Init must run once the player record exists, or nothing is seeded
 * into it.
 */
#include "progress/UpgradeData.h"

#include "core/Engine.h"
#include "progress/PlayerRecord.h"

// Null is ignored, because DATA() dereferences m_Data without a check.
void UpgradeData::DATA(std::shared_ptr<Updata> value) {
  if (value) m_Data = std::move(value);
}

bool UpgradeData::bEQUIPED() const {
  auto* pd = PlayerRecord();
  if (auto* stored = pd ? pd->GetUpgarde(m_Data->eUpgrade) : nullptr) return stored->bEquiped;
  return m_Data->bEquiped;
}

void UpgradeData::bEQUIPED(bool value) {
  auto* pd = PlayerRecord();
  if (auto* stored = pd ? pd->GetUpgarde(m_Data->eUpgrade) : nullptr)
    stored->bEquiped = value;
  else
    m_Data->bEquiped = value;
}

void UpgradeData::Init() {
  // A fresh copy, so later changes to the flag leave ORIGINAL_DATA as it was.
  m_Data = std::make_shared<Updata>(ORIGINAL_DATA);
  auto* pd = PlayerRecord();
  if (!pd) return;
  if (auto* stored = pd->GetUpgarde(m_Data->eUpgrade))
    m_Data->bEquiped = stored->bEquiped;
  else
    pd->LIST_UPGRADE.push_back(m_Data);
}

void UpgradeData::ResolveReferences() {
  if (!sprIcon && !refs.icon.empty()) sprIcon = SpriteAtlas::Find(refs.icon);
  if (!sprIcon_gray && !refs.iconGray.empty()) sprIcon_gray = SpriteAtlas::Find(refs.iconGray);
}
