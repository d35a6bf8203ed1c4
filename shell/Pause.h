#pragma once
// The pause popup: back to the battle, replay the level, the settings (over the
// pause, which stays), or leave for the map.
#include "core/Engine.h"

class Pause : public Component {
 public:
  Button* buBack = nullptr;
  Button* buReplay = nullptr;
  Button* buLevelSelection = nullptr;
  Button* buSetting = nullptr;

  void SetButton(Button* button);

  void Start() override;
  void OnEnable() override;
};
