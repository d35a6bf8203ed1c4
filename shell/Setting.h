#pragma once
// The settings popup: music and sound effects on or off and their volumes, fullscreen,
// screen shake, pausing in the background and the language. Every change is applied
// and stored at once (engine::Settings). The social, report, about and more-games
// buttons have no behaviour yet; the builder keeps them hidden.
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
  Slider* sldMusic = nullptr;
  Slider* sldSound = nullptr;
  Text* txtMusicVolume = nullptr;
  Text* txtSoundVolume = nullptr;
  Text* txtVersion = nullptr;
  Button* buFullscreen = nullptr;
  Button* buShake = nullptr;
  Button* buFocusPause = nullptr;
  Button* buChinese = nullptr;
  Button* buEnglish = nullptr;

  void SetButton(Button* button);
  // A volume slider moved (value 0..1); stored when the pointer lets go.
  void SetVolume(Slider* slider, float value, bool released);

  void Start() override;
  void OnEnable() override;

 private:
  void UpdateButtons();
};
