#pragma once
// The title screen: a loading bar fills for a few seconds, then the logo shows. The
// play button works from the first frame and opens the level map.
#include "core/Engine.h"

class MainCode_Menu : public Component {
 public:
  float fTimeToloading = 5;
  float fCountTime = 0;
  Image* imaLoadingRender = nullptr;
  SceneObject* objLogoGame = nullptr;
  SceneObject* objLoadingPopup = nullptr;
  Button* buPlay = nullptr;

  void SetButton(Button* button);

  void Start() override;
  void Update() override;

 private:
  bool bLoaded_ = false;
};
