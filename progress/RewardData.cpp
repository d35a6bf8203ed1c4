/*
 * Applies a granted reward to the live player record, then saves once. GetReward chooses by
 * eReward: gems are added to iGem, and support items go through AddSupport, which creates a record
 * when the list has none. Victory gems come from GetVictoryGem and may then be doubled by a hook.
 * Check-in rewards are told apart by the ending of their enum name, so those names are part of the
 * logic. Without a player record nothing happens, not even the sound.
 */
#include "progress/RewardData.h"

#include "audio/TheSoundManager.h"
#include "core/Engine.h"
#include "progress/Amounts.h"
#include "progress/PlayerRecord.h"

using REWARD = TheEnumManager::REWARD;
using SUPPORT = TheEnumManager::SUPPORT;

namespace {
bool EndsWith(std::string_view s, std::string_view tail) {
  // The length is compared first because substr throws when its start lies past the end.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void AddSupport(TheDataManager::ThePlayerData& pd, SUPPORT kind, int n) {
  SupportData::SuData* s = pd.GetSupport(kind);
  if (!s) {
    // No catalog has bound this support yet; keep the reward in a record of its own.
    auto rec = std::make_shared<SupportData::SuData>();
    rec->_support = kind;
    // The list shares ownership, so the raw pointer taken next outlives rec.
    pd.LIST_SUPPORT.push_back(rec);
    s = rec.get();
  }
  s->iCurrentValue = AddClamped(s->iCurrentValue, n);
}

void Purchase() { TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_purchase); }
}  // namespace

void RewardData::GetReward() {
  auto* pd = PlayerRecord();
  if (!pd) return;
  switch (eReward) {
    case REWARD::ads_free_gem:
      Purchase();
      pd->iGem = AddClamped(pd->iGem, iValue);
      break;
    case REWARD::ads_gift_pack_1:
      Purchase();
      AddSupport(*pd, SUPPORT::grenade, 1);
      break;
    case REWARD::ads_gift_pack_2:
      Purchase();
      AddSupport(*pd, SUPPORT::poison, 1);
      AddSupport(*pd, SUPPORT::freeze, 1);
      break;
    case REWARD::ads_gift_pack_3:
      Purchase();
      AddSupport(*pd, SUPPORT::big_bomb, 1);
      AddSupport(*pd, SUPPORT::poison, 1);
      AddSupport(*pd, SUPPORT::grenade, 1);
      break;
    case REWARD::ads_gift_pack_4:
      Purchase();
      AddSupport(*pd, SUPPORT::big_bomb, 1);
      AddSupport(*pd, SUPPORT::poison, 1);
      AddSupport(*pd, SUPPORT::freeze, 1);
      AddSupport(*pd, SUPPORT::grenade, 1);
      break;
    case REWARD::victory_gem_easy:
    case REWARD::victory_gem_normal:
    case REWARD::victory_gem_nightmate: {
      Purchase();
      // Calling an empty std::function throws, hence the test before the call.
      const bool doubled = X2GemHook && X2GemHook();
      // Doubling follows the minimum: a share of 0.25 with iValue 100 gives 25, doubled to 50,
      // while a result raised to 10 becomes 20.
      pd->iGem = AddClamped(pd->iGem, MulClamped(GetVictoryGem(), doubled ? 2 : 1));
      break;
    }
    default: {
      const std::string_view name = EnumName(eReward);
      // Both breaks leave only the switch, so the record is still saved.
      if (name.starts_with("unlock_")) break;  // the popup's notice only
      if (!name.starts_with("check_in_")) break;
      Purchase();
      if (EndsWith(name, "_gem"))
        pd->iGem = AddClamped(pd->iGem, iValue);
      else if (EndsWith(name, "_grenade"))
        AddSupport(*pd, SUPPORT::grenade, iValue);
      else if (EndsWith(name, "_freeze"))
        AddSupport(*pd, SUPPORT::freeze, iValue);
      else if (EndsWith(name, "_bigbomb"))
        AddSupport(*pd, SUPPORT::big_bomb, iValue);
      else if (EndsWith(name, "_poison"))
        AddSupport(*pd, SUPPORT::poison, iValue);
      break;
    }
  }
  SavePlayerRecord();
}

int RewardData::GetVictoryGem() const {
  const float factor = FactorDefenseHook ? FactorDefenseHook() : 1.0f;
  const float f = factor * static_cast<float>(iValue);
  const int n = ToIntClamped(f);
  return n > 10 ? n : 10;
}

void RewardData::ResolveReferences() {
  // A sprite already set is kept, so repeated calls do no new lookup.
  if (!sprIcon && !refs.icon.empty()) sprIcon = SpriteAtlas::Find(refs.icon);
}
