#pragma once
// One thrown support, with its stored count (SuData) shared with the player record
// after Init (see GunData.h for the ownership rule).
#include <memory>
#include <string>

#include "core/TheEnumManager.h"
#include "engine/Sprite.h"

class SupportData {
 public:
  struct SuData {
    TheEnumManager::SUPPORT _support = TheEnumManager::SUPPORT::grenade;
    int iCurrentValue = 0;
    bool operator==(const SuData&) const = default;
  };

  SuData ORIGINAL_DATA;
  std::shared_ptr<SuData> m_data = std::make_shared<SuData>();
  std::string strName;
  std::string strContent;
  int iPrice = 0;
  const engine::Sprite* sprIcon = nullptr;
  int iMaxValue = 0;
  float fEffectTime = 0;
  float fRange = 0;
  int iDamage = 0;

  SuData& DATA() { return *m_data; }
  const SuData& DATA() const { return *m_data; }
  void DATA(std::shared_ptr<SuData> value);

  void Init();
  float GetTime() const;
  float GetRange() const;
  int GetDamage() const;

  struct Refs {
    std::string icon;
  } refs;
  void ResolveReferences();
};
