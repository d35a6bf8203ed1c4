#pragma once
// Sprites: rectangles of atlas pages painted at start-up. Page pixels are 32-bit
// premultiplied ARGB in native byte order (the layout cairo paints).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Page pixels, zero when made. The memory comes zeroed from the system, so a page
// costs nothing until it is painted: start-up does not clear a hundred megabytes.
class PixelBuffer {
 public:
  PixelBuffer() = default;
  explicit PixelBuffer(size_t count) { Reset(count); }
  PixelBuffer(const PixelBuffer& o) { *this = o; }
  PixelBuffer& operator=(const PixelBuffer& o);
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;

  void Reset(size_t count);  // count zero pixels
  void clear() { Reset(0); }
  uint32_t* data() { return data_.get(); }
  const uint32_t* data() const { return data_.get(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  uint32_t& operator[](size_t i) { return data_[i]; }
  uint32_t operator[](size_t i) const { return data_[i]; }
  uint32_t* begin() { return data(); }
  uint32_t* end() { return data() + size_; }
  const uint32_t* begin() const { return data(); }
  const uint32_t* end() const { return data() + size_; }

 private:
  struct Free {
    void operator()(uint32_t* p) const;
  };
  std::unique_ptr<uint32_t[], Free> data_;
  size_t size_ = 0;
};

struct AtlasPage {
  int width = 0, height = 0;  // in page pixels
  // Page pixels per sprite pixel: art painted for a smaller window holds fewer
  // pixels than its sprites' own sizes say (sprite rectangles stay in sprite pixels).
  float scale = 1;
  PixelBuffer pixels;    // empty when painting is off (headless)
  uint32_t version = 0;  // bumped when pixels change; back ends re-upload
  // Pixels kept elsewhere until a back end needs them (the atlas cache on disk):
  // fills `pixels`, false when it cannot. Empty when the pixels are here.
  std::function<bool(AtlasPage&)> fetch;
  // The pixels, fetched first if they are elsewhere; false when there are none.
  bool EnsurePixels();
  // While set and true the pixels are being read elsewhere (the atlas cache being
  // written on another thread): a back end keeps them rather than freeing them.
  std::shared_ptr<const std::atomic<bool>> inUse;
  bool InUse() const { return inUse && inUse->load(); }
  // Painted pixels that a cache file being written will hold (set when `saved` turns
  // true): `refetch` reads them back from it.
  std::function<bool(AtlasPage&)> refetch;
  std::shared_ptr<const std::atomic<bool>> saved;
  // Frees the pixels when the cache file holds them, to be read back when drawn;
  // false (kept) otherwise.
  bool ReleaseToCache();
};

struct Sprite {
  std::string name;
  int page = -1;       // -1: the built-in solid white sprite
  float x = 0, y = 0;  // rectangle in the page, pixels
  float w = 1, h = 1;
  float pivotX = 0.5f, pivotY = 0.5f;  // 0..1, from the bottom-left
  float pixelsPerUnit = 100.0f;
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top (for sliced images)
  // Fully transparent page pixels at each side (left, bottom, right, top) that world
  // drawing leaves out: less to fill. Zero until painted; sizes and pivots keep the
  // whole rectangle.
  float trim[4] = {0, 0, 0, 0};
  // Every pixel of the rectangle is opaque: with an opaque colour it is drawn without
  // blending. False until painted.
  bool opaque = false;
  // A see-through rectangle inside the picture (x, y, w, h in the page, sprite pixels,
  // as x and y are): a quad drawn upright leaves it out. Empty for most sprites; zero
  // until painted.
  float hole[4] = {0, 0, 0, 0};
  float WorldWidth() const { return w / pixelsPerUnit; }
  float WorldHeight() const { return h / pixelsPerUnit; }
};

// Sprite pixels to page pixels at a page's scale; a painted rectangle is at least one
// pixel.
inline int PagePixels(float spritePixels, float scale) {
  const float v = spritePixels * scale + 0.5f;
  return v < 1 ? 1 : static_cast<int>(v);
}
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};
// Where a sprite's pixels are in its page (the page's own pixels).
PixelRect PageRect(const Sprite& sprite);

class SpriteAtlas {
 public:
  // Painting can be turned off (headless runs); sprites then carry sizes only.
  static void SetPaintingEnabled(bool on);
  static bool PaintingEnabled();
  // width x height page pixels, painted at scale (page pixels per sprite pixel).
  static int AddPage(int width, int height, float scale = 1);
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
