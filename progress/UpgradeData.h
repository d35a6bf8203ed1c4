#pragma once
// One passive upgrade of the upgrade board, bought with stars.
//
// bEQUIPED reads and writes the stored record of this kind in the player record,
// never the local copy m_Data (which is the stored record itself only when Init
// had to seed it).
#include <memory>
#include <string>

#include "core/TheEnumManager.h"
#include "engine/Sprite.h"

class UpgradeData {
 public:
  struct Updata {
    TheEnumManager::KIND_OF_UPGRADE eUpgrade = TheEnumManager::KIND_OF_UPGRADE::freeze_time50;
    bool bEquiped = false;
    bool operator==(const Updata&) const = default;
  };

  Updata ORIGINAL_DATA;
  std::shared_ptr<Updata> m_Data = std::make_shared<Updata>();
  int iStar = 0;
  std::string strName;
  std::string strContent;
  const engine::Sprite* sprIcon = nullptr;
  const engine::Sprite* sprIcon_gray = nullptr;

  Updata& DATA() { return *m_Data; }
  const Updata& DATA() const { return *m_Data; }
  void DATA(std::shared_ptr<Updata> value);

  // Without a player record (or a stored record of this kind) these use m_Data.
  bool bEQUIPED() const;
  void bEQUIPED(bool value);

  void Init();
  void Upgrade() { bEQUIPED(true); }
  void Remove() { bEQUIPED(false); }

  struct Refs {
    std::string icon, iconGray;
  } refs;
  void ResolveReferences();
};
