#pragma once
// Scales a picture drawn for 1080 x 1920 to the screen's shape, with 5 % to spare
// so no edge shows.
#include "core/Engine.h"

class SpriteStretch : public Component {
 public:
  void Start() override;
  // The scale for a screen of w x h pixels.
  static float ScaleFor(int w, int h);
};
