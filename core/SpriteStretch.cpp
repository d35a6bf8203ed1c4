/*
 * Scales x and y alike by the screen's width over its height: 1920 x 1080 gives 1.05.
 */
#include "core/SpriteStretch.h"

float SpriteStretch::ScaleFor(int w, int h) {
  // Keeps a zero height out of the division.
  if (h <= 0) return 1.05f;
  return static_cast<float>(w) * 1080.0f / (static_cast<float>(h) * 1920.0f) * 1.05f;
}

void SpriteStretch::Start() {
  const float s = ScaleFor(Screen::width(), Screen::height());
  transform()->localScale = {s, s, 1.05f};
}
