#pragma once
// Adds the battle's state to the run report (--report): status, wave, defense and
// zombies spawned, alive and killed.
void RegisterBattleReport();
