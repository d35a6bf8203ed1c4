#pragma once
// Sprites: rectangles of atlas pages painted at start-up. Page pixels are 32-bit
// premultiplied ARGB in native byte order (the layout cairo paints).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasPage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // empty when painting is off (headless)
  uint32_t version = 0;          // bumped when pixels change; back ends re-upload
};

struct Sprite {
  std::string name;
  int page = -1;        // -1: the built-in solid white sprite
  float x = 0, y = 0;   // rectangle in the page, pixels
  float w = 1, h = 1;
  float pivotX = 0.5f, pivotY = 0.5f;  // 0..1, from the bottom-left
  float pixelsPerUnit = 100.0f;
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top (for sliced images)
  float WorldWidth() const { return w / pixelsPerUnit; }
  float WorldHeight() const { return h / pixelsPerUnit; }
};

class SpriteAtlas {
 public:
  // Painting can be turned off (headless runs); sprites then carry sizes only.
  static void SetPaintingEnabled(bool on);
  static bool PaintingEnabled();
  static int AddPage(int width, int height);
  static AtlasPage& Page(int index);
  static int PageCount();
  // Sprites keep their address for the whole run.
  static Sprite* AddSprite(Sprite sprite);
  static const Sprite* Find(std::string_view name);
  static const Sprite* White();
  static void ForEachSprite(void (*fn)(const Sprite&, void*), void* user);
  static size_t SpriteCount();
  static void Clear();
};

}  // namespace engine
