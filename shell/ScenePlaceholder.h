#pragma once
// Stand-in scenes: a camera, a background, a title and buttons that switch scenes
// through the UI manager, until each scene's own screen is built (tests use them as
// bare scenes).
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "shell/TheUiManager.h"

// Gives the popup canvas this scene's camera, as every scene controller does.
class ScenePlaceholder : public Component {
 public:
  bool bPlayMusic = false;
  void Start() override;
};

struct PlaceholderButton {
  std::string label;
  TheUiManager::SCENE target;
};

// Returns the scene's canvas (sorting order 0).
SceneObject* BuildPlaceholderScene(World& world, const std::string& title,
                                   const std::vector<PlaceholderButton>& buttons, bool playMusic = false);
