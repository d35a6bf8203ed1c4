#pragma once
// The settings popup: music and sound effects on or off. The social, report, about
// and more-games buttons have no behaviour yet; the builder keeps them hidden.
#include "core/Engine.h"

class Setting : public Component {
 public:
  Button* buBack = nullptr;
  Button* buMusic = nullptr;
  Button* buSound = nullptr;
  Button* buFacebook = nullptr;
  Button* buLikeUs = nullptr;
  Button* buReport = nullptr;
  Button* buAbout = nullptr;
  Button* buMoregame = nullptr;

  void SetButton(Button* button);

  void Start() override;
  void OnEnable() override;

 private:
  void UpdateButtons();
};
