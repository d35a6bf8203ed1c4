#pragma once
// The about popup: the game's emblem, address and contact, a reset of all progress
// (asked again through a note) and the more-games link.
#include "core/Engine.h"

class AboutUs : public Component {
 public:
  Button* buBack = nullptr;
  Button* buResetGame = nullptr;
  Button* buMoregame = nullptr;
  Text* txtContent = nullptr;
  Image* imaLogo = nullptr;

  void SetButton(Button* button);

  void Start() override;
};
