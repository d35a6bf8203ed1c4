/*
 * Ties a thrown support to its stored count in the player record and works out its effective time,
 * range and damage. Init shares one record with the player's list, so a change made through DATA()
 * reaches what is saved. The getters ask TheUpgradeManager anew on each call and leave the base
 * fields alone, so an equipped upgrade counts at once and is never applied twice.
 */
#include "progress/SupportData.h"

#include "core/Engine.h"
#include "progress/PlayerRecord.h"
#include "progress/TheUpgradeManager.h"

using SUPPORT = TheEnumManager::SUPPORT;
using UP = TheEnumManager::KIND_OF_UPGRADE;

namespace {
bool On(UP kind) { return TheUpgradeManager::IsEquiped(kind); }
}  // namespace

void SupportData::DATA(std::shared_ptr<SuData> value) {
  // A null is ignored, because DATA() dereferences m_data without a check.
  if (value) m_data = std::move(value);
}

void SupportData::Init() {
  // A copy, so that changes to the count leave ORIGINAL_DATA as the starting value for a later
  // Init.
  auto fresh = std::make_shared<SuData>(ORIGINAL_DATA);
  m_data = fresh;
  if (auto* pd = PlayerRecord()) {
    auto stored = FindStored(pd->LIST_SUPPORT, [&](const SuData& s) { return s._support == fresh->_support; });
    // A record already in the player's list wins over the fresh one; otherwise the list receives
    // the very object m_data points at.
    if (stored)
      m_data = stored;
    else
      pd->LIST_SUPPORT.push_back(fresh);
  }
}

float SupportData::GetTime() const {
  switch (m_data->_support) {
    case SUPPORT::freeze: return On(UP::freeze_time50) ? fEffectTime * 1.5f : fEffectTime;
    case SUPPORT::poison: return On(UP::poision_time25) ? fEffectTime * 1.25f : fEffectTime;
    default: return fEffectTime;
  }
}

float SupportData::GetRange() const {
  switch (m_data->_support) {
    case SUPPORT::grenade: return On(UP::grenade_range25) ? fRange * 1.25f : fRange;
    case SUPPORT::freeze: return On(UP::freeze_range25) ? fRange * 1.25f : fRange;
    case SUPPORT::poison: return On(UP::posion_range25) ? fRange * 1.25f : fRange;
    default: return fRange;
  }
}

int SupportData::GetDamage() const {
  // The cast cuts toward zero: 25 damage at 1.25 is 31.25 and gives 31.
  auto scaled = [this](float factor) {
    float v = static_cast<float>(iDamage) * factor;
    return static_cast<int>(v);
  };
  switch (m_data->_support) {
    case SUPPORT::grenade: return On(UP::grenade_damage25) ? scaled(1.25f) : iDamage;
    case SUPPORT::poison: return On(UP::posion_damage50) ? scaled(1.5f) : iDamage;
    case SUPPORT::big_bomb: return On(UP::bigbom_damage25) ? scaled(1.25f) : iDamage;
    default: return iDamage;
  }
}

void SupportData::ResolveReferences() {
  // A sprite already set is kept; while it is null, a later call looks again.
  if (!sprIcon && !refs.icon.empty()) sprIcon = SpriteAtlas::Find(refs.icon);
}
