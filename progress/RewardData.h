#pragma once
// One reward the game grants: rewarded-video gifts, unlock notices, victory gems and
// check-in days. GetReward is the one place where a granted reward changes the
// player record.
#include <functional>
#include <string>

#include "core/TheEnumManager.h"
#include "engine/Sprite.h"

class RewardData {
 public:
  TheEnumManager::REWARD eReward = TheEnumManager::REWARD::ads_free_gem;
  const engine::Sprite* sprIcon = nullptr;
  int iValue = 0;
  std::string strContent;

  // Applies the reward to the player record and saves.
  void GetReward();
  // Gems of a victory reward: the remaining share of the defense line times iValue,
  // truncated, at least 10 (before any doubling).
  int GetVictoryGem() const;

  // Connections to screens and battle code that live elsewhere; each is optional.
  // Shows a reward in the reward popup (the result screens set it to
  // VictoryReward::SetReward). Called with null for an unlock without a reward.
  static inline std::function<void(RewardData*)> SetRewardHook;
  // The remaining share of the defense line, 0..1 (DefenseSystems::GetFactorDefense,
  // set by the soldier); 1 when unset.
  static inline std::function<float()> FactorDefenseHook;
  // Whether the victory gems on show are to be doubled (VictoryReward::bX2Gem);
  // false when unset.
  static inline std::function<bool()> X2GemHook;

  struct Refs {
    std::string icon;
  } refs;
  void ResolveReferences();
};
