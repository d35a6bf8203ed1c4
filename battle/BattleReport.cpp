/*
 * Adds a "battle" section to the run report, filled by a callback that reads the battle's
 * singletons when it runs and keeps no state of its own.
 */
#include "battle/BattleReport.h"

#include <string>

#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheLevel.h"
#include "battle/TheZombieManager.h"
#include "engine/Runner.h"

void RegisterBattleReport() {
  engine::Runner::AddReportSection("battle", [] {
    nlohmann::json j = nullptr;
    MainCode_Gameplay* game = MainCode_Gameplay::Instance;
    // Without a battle the section is null rather than an empty object.
    if (!game) return j;
    j = nlohmann::json::object();
    j["status"] = std::string(EnumName(game->eGameStatus));
    j["speed"] = game->bDoubleSpeed ? 2 : 1;
    if (TheLevel* level = TheLevel::Instance) {
      j["wave"] = level->iCurrentWave;
      j["waves"] = level->LEVEL_DATA ? level->LEVEL_DATA->iTotalWave : 0;
      // The boss is not part of iCountZombie, so it is added to both counts by hand. With 12
      // zombies and the boss spawned, and 4 zombies and the boss alive, this gives 13 - 5 = 8
      // killed.
      int spawned = level->iCountZombie + (level->IsBossComming ? 1 : 0);
      int alive = TheZombieManager::Instance ? TheZombieManager::Instance->CountAlive() : 0;
      if (level->_boss && level->_boss->ALIVE) ++alive;
      j["zombies_spawned"] = spawned;
      j["zombies_alive"] = alive;
      j["zombies_killed"] = spawned - alive;
      j["zombies_total"] = level->iTotalZombie;
    }
    if (Soldier* s = Soldier::Instance) {
      j["defense"] = s->DEFENSE_MANAGER.fCurrentDefense;
      j["defense_total"] = s->DEFENSE_MANAGER.fTotalDefense;
    }
    return j;
  });
}
