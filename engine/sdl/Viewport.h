#pragma once
// Where the 1920 x 1080 virtual screen lands in a window: uniformly scaled to fit and
// centred, the rest left as black bars.
#include <algorithm>

namespace engine {

struct Viewport {
  float scale = 1;
  float x = 0, y = 0;  // top-left corner, window pixels
  float w = 0, h = 0;  // size, window pixels

  static constexpr float kVirtualWidth = 1920, kVirtualHeight = 1080;

  static Viewport Fit(int width, int height) {
    Viewport v;
    v.scale = std::max(0.0f, std::min(width / kVirtualWidth, height / kVirtualHeight));
    v.w = kVirtualWidth * v.scale;
    v.h = kVirtualHeight * v.scale;
    v.x = (width - v.w) * 0.5f;
    v.y = (height - v.h) * 0.5f;
    return v;
  }
  float ToWindowX(float vx) const { return x + vx * scale; }
  float ToWindowY(float vy) const { return y + vy * scale; }
};

}  // namespace engine
