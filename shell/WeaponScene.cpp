#include "shell/Scenes.h"

#include "shell/ScenePlaceholder.h"

using SCENE = TheUiManager::SCENE;

void BuildWeaponScene(World& world) {
  BuildPlaceholderScene(world, "武器库", {{"开始战斗", SCENE::Gameplay}, {"返回", SCENE::Menu}});
}
