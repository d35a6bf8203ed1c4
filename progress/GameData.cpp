/*
 * Creates whichever managers have no Instance yet, and takes an empty PATH_OF_PLAYER_DATA_XML to
 * mean that Init still has to run.
 */
#include "progress/GameData.h"

#include "progress/ContentLoader.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

TheDataManager* CreateGameData(engine::World& world) {
  if (!GameContent::Current().loaded) Log::Warning("game data created before the content was loaded");
  auto make = [&world](const char* name) {
    SceneObject* o = world.CreateObject(name);
    world.DontDestroyOnLoad(o);
    return o;
  };
  // Needed before Init: GunData::Init skips the equipped list when TheWeaponManager::Instance is
  // null.
  if (!TheWeaponManager::Instance) make("TheWeaponManager")->AddComponent<TheWeaponManager>();
  if (!TheUpgradeManager::Instance) make("TheUpgradeManager")->AddComponent<TheUpgradeManager>();
  TheDataManager* dm = TheDataManager::Instance;
  if (!dm) dm = make("TheDataManager")->AddComponent<TheDataManager>();
  if (dm->PATH_OF_PLAYER_DATA_XML.empty()) dm->Init();
  return dm;
}
