#pragma once
// Creates the persistent data objects of a run in a world: TheDataManager,
// TheWeaponManager and TheUpgradeManager, each on its own object marked to survive
// scene loads, with their catalogs taken from the loaded content, and runs
// TheDataManager::Init (load or create the record, bind the catalogs, tutorial).
//
// Call it after LoadContent and after templates and sprites are registered. The
// save lives in engine::AppPaths::DataDir(); preferences must be open.
// Returns the data manager (an existing instance is reused, not duplicated).
#include "core/Engine.h"
#include "progress/TheDataManager.h"

TheDataManager* CreateGameData(engine::World& world);
