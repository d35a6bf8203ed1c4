#pragma once
// The pause popup: back to the battle, replay the level, or leave for the map.
#include "core/Engine.h"

class Pause : public Component {
 public:
  Button* buBack = nullptr;
  Button* buReplay = nullptr;
  Button* buLevelSelection = nullptr;

  void SetButton(Button* button);

  void Start() override;
  void OnEnable() override;
};
