#include "app/Bootstrap.h"

#include <thread>

#include "art/Art.h"
#include "art/Characters.h"
#include "audio/AudioManagers.h"
#include "audio/GameSounds.h"
#include "battle/BattlePrefabs.h"
#include "battle/BattleReport.h"
#include "core/TheEventManager.h"
#include "host/TheAdsManager.h"
#include "progress/ContentLoader.h"
#include "progress/GameData.h"
#include "shell/Scenes.h"
#include "shell/TheUiManager.h"

namespace {

std::thread g_preparing;

// Art and sounds: pure computation on their own state, so it may run beside anything
// but the rest of PrepareGameResources.
void PrepareArtAndSounds(const ResourceOptions& o) {
  // Sounds are synthesized on other cores while the art is painted: start-up waits
  // for the slower of the two instead of both.
  std::thread sounds([synth = o.synthesizeSound] { PrepareGameSounds(synth); });
  art::PrepareArt(o.paintArt);
  art::PrepareCharacterArt(o.paintArt);
  sounds.join();
}

}  // namespace

void StartPreparingGameResources(const ResourceOptions& o) {
  if (g_preparing.joinable()) return;
  g_preparing = std::thread([o] { PrepareArtAndSounds(o); });
}

bool FinishPreparingGameResources() {
  if (!g_preparing.joinable()) return false;
  g_preparing.join();
  return true;
}

bool PrepareGameResources(const ResourceOptions& o, std::string& error) {
  FinishPreparingGameResources();
  PrepareArtAndSounds(o);  // nothing left to do when begun with the same options
  RegisterGameSounds(o.synthesizeSound);
  if (!o.contentLoaded && !LoadContent(ContentDir(o.contentDir), error)) return false;
  RegisterBattlePrefabs(GameContent::Current().TOTAL_LEVEL_IN_GAME);
  ResolveContentReferences();
  RegisterBattleReport();
  return true;
}

void CreatePersistentObjects(World& world, const std::string& mode) {
  RegisterShellScenes(world);
  CreateUiManager(world);
  CreateAudioManagers(world);
  CreateAdsManager(world);
  TheDataManager* data = CreateGameData(world);
  if (data && mode == "debug") data->eMode = TheDataManager::MODE::Debug;
  if (data && mode == "release") data->eMode = TheDataManager::MODE::Release;
}

void StartAtLevel(World& world, int levelNumber, TheEnumManager::DIFFICUFT difficulty) {
  if (TheDataManager* d = TheDataManager::Instance) {
    d->THE_DATA_PLAYER().iCurrentLevel = levelNumber - 1;
    d->THE_DATA_PLAYER().CURRENT_DIFFICUFT = difficulty;
    d->SaveDataPlayer();
  }
  if (TheUiManager::Instance) TheUiManager::Instance->CURRENT_SCENE = TheUiManager::SCENE::Gameplay;
  world.LoadSceneNow("Gameplay");
  // As after a scene change through the UI manager (a new player's first battle
  // shows its tutorial step).
  TheEventManager::PostEvent_OnStartNewScene();
}

void StartAtMenu(World& world) {
  if (TheUiManager::Instance) TheUiManager::Instance->CURRENT_SCENE = TheUiManager::SCENE::Menu;
  world.LoadSceneNow("Menu");
}
