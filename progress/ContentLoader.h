#pragma once
// The designer data in content/*.json: read and validated at start-up, before the
// first frame. The loaded catalogs live for the whole run (entries keep their
// addresses; a reload keeps the previous entries alive for whoever still holds them).
//
//   std::string error;
//   if (!LoadContent(ContentDir(cliDir), error)) { print error; exit 2; }
//
// Level configurations are registered in engine::Resources under
// "Levels/Configs/Level_<n>" and "Levels/Configs/Level_default" (LevelData).
// Templates ("Zombies/<kind>", "Guns/<gun>", "Defenses/<defense>") and sprites are
// looked up by name; what is not registered yet stays null until
// ResolveContentReferences() runs again (TheDataManager::Init does).
#include <memory>
#include <string>
#include <vector>

#include "progress/DefenseData.h"
#include "progress/GunData.h"
#include "progress/InfoGame.h"
#include "progress/LevelData.h"
#include "progress/PriceUnitConfig.h"
#include "progress/RewardData.h"
#include "progress/ShopData.h"
#include "progress/SupportData.h"
#include "progress/TheDataManager.h"
#include "progress/UpgradeData.h"
#include "progress/ZombieData.h"

class GameContent {
 public:
  std::vector<std::unique_ptr<ZombieData>> zombies;
  std::vector<std::unique_ptr<GunData>> guns;
  std::vector<std::unique_ptr<DefenseData>> defenses;
  std::vector<std::unique_ptr<SupportData>> supports;
  std::vector<std::unique_ptr<UpgradeData>> upgrades;
  std::vector<std::unique_ptr<RewardData>> rewards;
  std::vector<std::unique_ptr<ShopData>> shop;
  std::vector<std::unique_ptr<InfoGame>> infoGames;
  PriceUnitConfig price;
  int TOTAL_LEVEL_IN_GAME = 0;
  TheDataManager::MODE eMode = TheDataManager::MODE::Release;
  std::vector<std::shared_ptr<LevelData>> levels;  // index n - 1 is Level_<n>
  std::shared_ptr<LevelData> levelDefault;
  bool loaded = false;

  // The content in use (empty until LoadContent succeeds).
  static GameContent& Current();

  template <class T>
  static std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& p : list) out.push_back(p.get());
    return out;
  }
  ZombieData* GetZombie(TheEnumManager::ZOMBIE kind) const;
};

// --content-dir, else env HOLDLINE_CONTENT_DIR, else the content installed beside the
// program (share/holdline), else the source tree's content/.
std::string ContentDir(const std::string& commandLineDir = "");

// Reads and validates every file; on success the content becomes current and the
// level configurations are registered. On failure nothing changes and error is one
// line naming the file, the entry and the field.
bool LoadContent(const std::string& dir, std::string& error);

// Validates without making the content current (holdline --check-content). On
// success message lists warnings (sprites the atlas does not know), if any.
bool CheckContent(const std::string& dir, std::string& message);

// Fills template and sprite pointers that are still null from their names.
void ResolveContentReferences();
