// Stands in for the battle scene until its own builder lands; weak so that the real
// one wins should both exist for a moment.
#include "shell/ScenePlaceholder.h"
#include "shell/Scenes.h"
#include "shell/UiKit.h"

__attribute__((weak)) void BuildGameplayScene(World& world) {
  SceneObject* canvas = BuildPlaceholderScene(world, "战斗", {});
  Button* pause = UiKit::AddButton(&canvas->transform, "buPause", "暂停", {820, 440}, UiKit::Tone::Blue, {200, 100});
  pause->AddListener([] {
    if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::pause);
  });
}
