/*
 * Fills in whichever of the two audio singletons is missing, under a new persistent root.
 */
#include "audio/AudioManagers.h"

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"

SceneObject* CreateAudioManagers(World& world) {
  if (TheSoundManager::Instance && MusicManager::Instance)
    return TheSoundManager::Instance->gameObject()->transform.root()->gameObject();
  SceneObject* root = world.CreateObject("AudioManagers");
  world.DontDestroyOnLoad(root);
  if (!TheSoundManager::Instance) {
    SceneObject* sound = world.CreateObject("TheSoundManager", &root->transform);
    sound->AddComponent<AudioSource>();
    sound->AddComponent<TheSoundManager>();
  }
  if (!MusicManager::Instance) {
    SceneObject* music = world.CreateObject("MusicManager", &root->transform);
    // The source is added before the manager because MusicManager::Awake uses one already on its
    // object and adds its own otherwise.
    music->AddComponent<AudioSource>();
    music->AddComponent<MusicManager>();
  }
  return root;
}
