#include "shell/Scenes.h"

#include "shell/ScenePlaceholder.h"

using SCENE = TheUiManager::SCENE;

void BuildUpgradeScene(World& world) {
  BuildPlaceholderScene(world, "升级", {{"开始战斗", SCENE::Gameplay}, {"返回", SCENE::Menu}});
}
