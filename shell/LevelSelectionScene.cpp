#include "shell/Scenes.h"

#include "shell/ScenePlaceholder.h"

using SCENE = TheUiManager::SCENE;

void BuildLevelSelectionScene(World& world) {
  BuildPlaceholderScene(world, "关卡选择",
                        {{"开始战斗", SCENE::Gameplay},
                         {"武器库", SCENE::Weapon},
                         {"升级", SCENE::Upgrade},
                         {"返回", SCENE::Menu}});
}
