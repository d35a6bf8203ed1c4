/*
 * Runs one defense entry: binding it to the player record, unlocking it, and working out its hit
 * points and upgrade price. Init comes first, because it points m_Data at the record's own object,
 * so later changes through m_Data are what SavePlayerRecord sees. CheckUnlockWithLevel goes
 * through bUNLOCKED, which announces the unlock, and GetPriceToUpgrade builds on GetDefense.
 */
#include "progress/DefenseData.h"

#include "core/Engine.h"
#include "core/GameUi.h"
#include "progress/ContentLoader.h"
#include "progress/PlayerRecord.h"
#include "progress/RewardData.h"
#include "progress/TheUpgradeManager.h"

using DEFENSE = TheEnumManager::DEFENSE;
using UP = TheEnumManager::KIND_OF_UPGRADE;

// A null is ignored because the accessors dereference m_Data without a check.
void DefenseData::DATA(std::shared_ptr<DeData> value) {
  if (value) m_Data = std::move(value);
}

void DefenseData::bUNLOCKED(bool value) {
  // Only the change from locked to unlocked is announced; repeating true, or passing false, just
  // stores the flag.
  if (!m_Data->bUnlocked && value) {
    // The popup opens even for a defense without an unlock reward.
    if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::reward);
    RewardData* reward = nullptr;
    if (auto kind = UnlockReward(m_Data->eDefense); kind && TheDataManager::Instance)
      reward = TheDataManager::Instance->GetReward(*kind);
    if (RewardData::SetRewardHook) RewardData::SetRewardHook(reward);
  }
  m_Data->bUnlocked = value;
}

int DefenseData::GetDefense(TheEnumManager::ITEM_LEVEL level) const {
  int step = 0;
  UP up15{}, up25{};
  switch (m_Data->eDefense) {
    case DEFENSE::home: step = 20, up15 = UP::home_defense15, up25 = UP::home_defense25; break;
    case DEFENSE::metal: step = 35, up15 = UP::metal_defense15, up25 = UP::metal_defense25; break;
    case DEFENSE::thorn: step = 30, up15 = UP::thorn_defense15, up25 = UP::thorn_defense25; break;
    default: return 0;
  }
  // v stays a float through both factors and is cut once at the end. Metal with base 100 and
  // ToInt(level) 2 gives 170, then about 195.5, then 244; cutting in between would give 243.
  float v = static_cast<float>(iBaseDefense + ToInt(level) * step);
  if (TheUpgradeManager::IsEquiped(up15)) v = v * 1.15f;
  if (TheUpgradeManager::IsEquiped(up25)) v = v * 1.25f;
  return static_cast<int>(v);
}

int DefenseData::GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const {
  if (level == TheEnumManager::ITEM_LEVEL::level_7) return 0;
  const PriceUnitConfig& price =
      TheDataManager::Instance ? TheDataManager::Instance->PRICE_CONFIG : GameContent::Current().price;
  // The price follows the boosted hit points, so equipped defense upgrades raise it too: 244
  // points at 0.5 gems each cost 122.
  float p = price.fUnitPriceGem_Defense * static_cast<float>(GetDefense(level));
  return static_cast<int>(p);
}

void DefenseData::CheckUnlockWithLevel() {
  auto* pd = PlayerRecord();
  if (!pd || m_Data->bUnlocked || bIsOnlyCoinUnlock) return;
  if (pd->GetTotalPlayerLevel() < iLevelToUnlock) return;
  bUNLOCKED(true);
  SavePlayerRecord();
}

void DefenseData::Init() {
  // A copy, so play never alters ORIGINAL_DATA. A stored record wins over it; otherwise the copy
  // itself joins the list and stays shared.
  auto fresh = std::make_shared<DeData>(ORIGINAL_DATA);
  m_Data = fresh;
  if (auto* pd = PlayerRecord()) {
    auto stored = FindStored(pd->LIST_DEFENSE, [&](const DeData& d) { return d.eDefense == fresh->eDefense; });
    if (stored)
      m_Data = stored;
    else
      pd->LIST_DEFENSE.push_back(fresh);
  }
}

std::optional<TheEnumManager::REWARD> DefenseData::UnlockReward(DEFENSE defense) {
  switch (defense) {
    case DEFENSE::metal: return TheEnumManager::REWARD::unlock_defense_metal;
    case DEFENSE::thorn: return TheEnumManager::REWARD::unlock_defense_thorn;
    default: return std::nullopt;
  }
}

void DefenseData::ResolveReferences() {
  if (!bjPrefab && !refs.prefabPath.empty()) bjPrefab = Prefabs::Find(refs.prefabPath);
  if (!sprIcon && !refs.icon.empty()) sprIcon = SpriteAtlas::Find(refs.icon);
}
