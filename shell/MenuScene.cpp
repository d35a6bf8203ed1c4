#include "shell/Scenes.h"

#include "shell/ScenePlaceholder.h"
#include "shell/UiKit.h"

using SCENE = TheUiManager::SCENE;

void BuildMenuScene(World& world) {
  SceneObject* canvas =
      BuildPlaceholderScene(world, "坚守防线", {{"关卡选择", SCENE::LevelSelection}, {"开始战斗", SCENE::Gameplay}}, true);
  // The game's name in Latin letters under the Chinese title.
  UiKit::AddText(&canvas->transform, "Subtitle", "HOLD THE LINE", {0, 240}, {900, 70}, 52)->outlineWidth =
      UiKit::kButtonOutline;
}
