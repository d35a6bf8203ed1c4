#include "shell/Scenes.h"

#include "shell/ScenePlaceholder.h"
#include "shell/UiKit.h"

using SCENE = TheUiManager::SCENE;

void RegisterShellScenes(World& world) {
  world.RegisterScene("Menu", BuildMenuScene);
  world.RegisterScene("Gameplay", BuildGameplayScene);
  world.RegisterScene("Weapon", BuildWeaponScene);
  world.RegisterScene("LevelSelection", BuildLevelSelectionScene);
  world.RegisterScene("Upgrade", BuildUpgradeScene);
}

void BuildMenuScene(World& world) {
  SceneObject* canvas =
      BuildPlaceholderScene(world, "坚守防线", {{"关卡选择", SCENE::LevelSelection}, {"开始战斗", SCENE::Gameplay}}, true);
  // The game's name in Latin letters under the Chinese title.
  UiKit::AddText(&canvas->transform, "Subtitle", "HOLD THE LINE", {0, 240}, {900, 70}, 52)->outlineWidth =
      UiKit::kButtonOutline;
}

void BuildLevelSelectionScene(World& world) {
  BuildPlaceholderScene(world, "关卡选择",
                        {{"开始战斗", SCENE::Gameplay},
                         {"武器库", SCENE::Weapon},
                         {"升级", SCENE::Upgrade},
                         {"返回", SCENE::Menu}});
}

void BuildWeaponScene(World& world) {
  BuildPlaceholderScene(world, "武器库", {{"开始战斗", SCENE::Gameplay}, {"返回", SCENE::Menu}});
}

void BuildUpgradeScene(World& world) {
  BuildPlaceholderScene(world, "升级", {{"开始战斗", SCENE::Gameplay}, {"返回", SCENE::Menu}});
}
