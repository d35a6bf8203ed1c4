#pragma once
// The live player record, or null when no data manager exists (tests of one part,
// tools). Shared by the catalog records' bindings.
#include "progress/TheDataManager.h"

inline TheDataManager::ThePlayerData* PlayerRecord() {
  return TheDataManager::Instance ? &TheDataManager::Instance->THE_DATA_PLAYER() : nullptr;
}

inline void SavePlayerRecord() {
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

// The stored record of a kind in one of the record's lists, shared; null if none.
template <class T, class Pred>
std::shared_ptr<T> FindStored(const std::vector<std::shared_ptr<T>>& list, Pred pred) {
  for (const auto& p : list)
    if (pred(*p)) return p;
  return nullptr;
}
