/*
 * Ties each scene name to its builder and registers the tutorial system; it must run before a
 * scene is loaded by name.
 */
#include "shell/Scenes.h"

#include "shell/TutorialSystem.h"

void RegisterShellScenes(World& world) {
  world.RegisterScene("Menu", BuildMenuScene);
  world.RegisterScene("Gameplay", BuildGameplayScene);
  world.RegisterScene("Weapon", BuildWeaponScene);
  world.RegisterScene("LevelSelection", BuildLevelSelectionScene);
  world.RegisterScene("Upgrade", BuildUpgradeScene);
  RegisterTutorialSystem();
}
