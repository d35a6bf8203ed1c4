/*
 * Renders draw lists without a window and turns the result into pixels that tests can measure. A
 * test opens a platform, builds commands with Quad and Text, and hands both to Draw, which
 * presents the list before reading the frame back. The returned Frame owns its pixels, so it can
 * be compared after a later draw or after the platform is gone. Sprites live in the static
 * SpriteAtlas, which the fixture clears before and after each test.
 */
#pragma once
// Shared by the SDL rendering tests: an off-screen platform, draw-list builders and
// a frame read back as RGB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/sdl/SdlPlatform.h"

namespace sdltest {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::TextAlign;
using engine::Vector2;

struct Rgb {
  int r, g, b;
};

class Frame {
 public:
  Frame(std::vector<uint8_t> px, int w, int h) : px_(std::move(px)), w_(w), h_(h) {}
  Rgb At(int x, int y) const {
    // Rows follow one another with four bytes per pixel: in a frame 1280 wide, pixel (2,1) starts
    // at byte (1280 + 2) * 4 = 5128. There is no bounds check, so x and y must lie inside the
    // frame.
    const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Pixels in [x0,x1) x [y0,y1) further than tolerance from colour c.
  int CountUnlike(int x0, int y0, int x1, int y1, Rgb c, int tolerance = 6) const {
    int n = 0;
    // Clamping lets a caller pass a rectangle that reaches past the frame; an empty one counts
    // zero.
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) {
        Rgb p = At(x, y);
        // One channel out of tolerance is enough, and the limit itself still matches: against red
        // 51 with tolerance 6, 57 is alike and 58 is not.
        n += std::abs(p.r - c.r) > tolerance || std::abs(p.g - c.g) > tolerance || std::abs(p.b - c.b) > tolerance;
      }
    return n;
  }
  // Bounding box of the pixels unlike c; false if there are none.
  bool Box(Rgb c, int& x0, int& y0, int& x1, int& y1) const {
    // The box starts inside out, so the first unlike pixel sets all four edges. The edges are
    // inclusive, and x1 still at -1 means nothing was found.
    x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x)
        if (CountUnlike(x, y, x + 1, y + 1, c) > 0) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    return x1 >= 0;
  }
  bool operator==(const Frame& o) const { return w_ == o.w_ && h_ == o.h_ && px_ == o.px_; }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  std::vector<uint8_t> px_;
  int w_, h_;
};

inline void ExpectColor(const Frame& f, int x, int y, Rgb want, int tolerance = 3) {
  Rgb got = f.At(x, y);
  EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
              std::abs(got.b - want.b) <= tolerance)
      << "at " << x << "," << y << ": got " << got.r << "," << got.g << "," << got.b << " want " << want.r << ","
      << want.g << "," << want.b;
}

// These two must stay equal: one paints the background, the other is what the pixels are compared
// with.
inline constexpr Rgb kBg{51, 77, 102};
inline const Color kBgColor = Color::Bytes(51, 77, 102);

inline DrawCommand Quad(float x0, float y0, float x1, float y1, Color color, const engine::Sprite* s = nullptr) {
  DrawCommand c;
  // The sprite is settled first because the u and v lines below read through it.
  c.sprite = s ? s : engine::SpriteAtlas::White();
  c.color = color;
  c.u0 = c.sprite->x;
  c.u1 = c.sprite->x + c.sprite->w;
  c.v0 = c.sprite->y;
  c.v1 = c.sprite->y + c.sprite->h;
  // bottom-left, bottom-right, top-right, top-left (y grows downwards)
  c.p[0] = {x0, y1};
  c.p[1] = {x1, y1};
  c.p[2] = {x1, y0};
  c.p[3] = {x0, y0};
  return c;
}

inline DrawCommand Text(const std::string* text, float x0, float y0, float x1, float y1, float size, Color color,
                        TextAlign align = TextAlign::MiddleCenter) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = text;
  c.fontSize = size;
  c.color = color;
  c.align = align;
  // Only two corners are set, top-left in p[0] and bottom-right in p[2], unlike Quad, where p[0]
  // is bottom-left. The command holds a pointer to the string, which must outlive the draw.
  c.p[0] = {x0, y0};
  c.p[2] = {x1, y1};
  return c;
}

class SdlRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::SpriteAtlas::Clear();
    engine::SpriteAtlas::SetPaintingEnabled(true);
  }
  void TearDown() override { engine::SpriteAtlas::Clear(); }

  // 1280 x 720 unless told: virtual pixels map to window pixels times 2/3.
  std::unique_ptr<engine::SdlPlatform> Open(int w = 1280, int h = 720, bool releaseAtlasPixels = false) {
    engine::SdlConfig cfg;
    cfg.releaseAtlasPixels = releaseAtlasPixels;
    cfg.width = w;
    cfg.height = h;
    cfg.offscreen = true;
    cfg.audio = false;
    auto p = std::make_unique<engine::SdlPlatform>(cfg);
    EXPECT_TRUE(p->ok()) << p->error();
    EXPECT_TRUE(p->offscreen());
    EXPECT_TRUE(p->hasFont());
    return p;
  }
  static Frame Draw(engine::SdlPlatform& p, const DrawList& list) {
    p.Present(list);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    std::string error;
    // A failed read is reported but does not stop the test, since ASSERT macros need a function
    // returning void.
    EXPECT_TRUE(p.ReadFrame(px, w, h, &error)) << error;
    return Frame(std::move(px), w, h);
  }
  // A 64 x 64 page: opaque red top half, half-transparent green (premultiplied) bottom half.
  static const engine::Sprite* TwoToneSprite() {
    int page = engine::SpriteAtlas::AddPage(64, 64);
    auto& pg = engine::SpriteAtlas::Page(page);
    // Pixels are 0xAARRGGBB. Row 31 is the last red one; from row 32 on, alpha and green are both
    // 0x80, which is full green already multiplied by its alpha.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) pg.pixels[static_cast<size_t>(y) * 64 + x] = y < 32 ? 0xFFFF0000u : 0x80008000u;
    ++pg.version;
    engine::Sprite s;
    s.name = "two-tone";
    s.page = page;
    s.w = 64;
    s.h = 64;
    return engine::SpriteAtlas::AddSprite(s);
  }
};

}  // namespace sdltest
