#pragma once
// The game-over popup: the shop, the map or another try. A lost level records and
// pays nothing.
#include "core/Engine.h"

class Gameover : public Component {
 public:
  Button* buShop = nullptr;
  Button* buLevelSelection = nullptr;
  Button* buReplay = nullptr;

  void SetButton(Button* button);

  void Start() override;
  void OnEnable() override;
};
