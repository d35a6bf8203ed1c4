// The software renderer's compositing cut into bands of rows on several threads gives
// the very pixels of one pass: every kind of operation, each crossing band edges.
#include <gtest/gtest.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/sdl/Compositor.h"

namespace {

using engine::Compositor;

// Checks that splitting one list of drawing operations over threads changes no pixel. Picture
// makes the source image, Back the matrices that turn and scale it, and Draw gives the same
// operations to a new Compositor and returns the target it ran into. The test takes the one-thread
// result as the reference and compares the other thread counts with it bit for bit.
constexpr int kW = 320, kH = 240;

// A picture of 40 x 30 pixels, every pixel its own colour, with a see-through band.
std::vector<uint32_t> Picture() {
  std::vector<uint32_t> px(40 * 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint32_t a = y >= 10 && y < 15 ? 0x80 : 0xFF;
      // Colours are premultiplied: at x = 39 in the see-through rows red is 234 * 128 / 255 = 117,
      // below its alpha of 128.
      const uint32_t r = (x * 6) * a / 255, g = (y * 8) * a / 255, b = ((x + y) * 3) * a / 255;
      px[static_cast<size_t>(y) * 40 + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  return px;
}

// Target to picture: turned by `degrees` about (cx, cy), scaled by k, the picture's
// centre on that point.
pixman_transform_t Back(double degrees, double k, double cx, double cy) {
  // Divided by k because the matrix leads from target to picture: a picture drawn twice as large
  // moves half a source pixel per target pixel.
  const double t = degrees * 3.14159265358979 / 180, c = std::cos(t) / k, s = std::sin(t) / k;
  pixman_transform_t m;
  pixman_transform_init_identity(&m);
  m.matrix[0][0] = pixman_double_to_fixed(c);
  m.matrix[0][1] = pixman_double_to_fixed(s);
  // At (cx, cy) the c and s terms cancel and leave 20, the middle of the 40 columns; 15 does the
  // same for the 30 rows.
  m.matrix[0][2] = pixman_double_to_fixed(20 - c * cx - s * cy);
  m.matrix[1][0] = pixman_double_to_fixed(-s);
  m.matrix[1][1] = pixman_double_to_fixed(c);
  m.matrix[1][2] = pixman_double_to_fixed(15 + s * cx - c * cy);
  return m;
}

std::vector<uint32_t> Draw(int threads, bool alpha) {
  static const std::vector<uint32_t> picture = Picture();
  std::vector<uint8_t> coverage(64 * 48);
  for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint32_t> target(static_cast<size_t>(kW) * kH, 0xFF203040u);
  Compositor c(threads);
  const Compositor::Ink white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, faded{0x8000, 0x8000, 0x8000, 0x8000};
  const Compositor::Ink tint{0x2000, 0xA000, 0x4000, 0xC000};
  pixman_transform_t copy;
  pixman_transform_init_translate(&copy, pixman_int_to_fixed(-10), pixman_int_to_fixed(-20));
  c.Picture(picture.data(), 40 * 4, 40, 30, copy, {10, 20, 50, 50}, white, true);
  c.Fill({0, 25, 300, 90}, {0x1000, 0x2000, 0x3000, 0x6000});
  for (int i = 0; i < 12; ++i) {
    // The first box starts at (-20, -10) and the last ends at (344, 255), so boxes reaching
    // outside the 320 x 240 target are covered too.
    const double cx = 30 + i * 24, cy = 40 + i * 15;
    c.Picture(
        picture.data(), 40 * 4, 40, 30, Back(i * 31.0, 1 + i * 0.2, cx, cy),
        {static_cast<int>(cx) - 50, static_cast<int>(cy) - 50, static_cast<int>(cx) + 50, static_cast<int>(cy) + 50},
        i % 3 == 0   ? white
        : i % 3 == 1 ? faded
                     : tint,
        false);
  }
  // The mask would span 200..264 by 20..68; the box cuts off its first five columns and rows.
  c.Coverage(coverage.data(), 64, 200, 20, {205, 25, 264, 68}, tint);
  c.Fill({100, 100, 220, 230}, {0xFFFF, 0, 0, 0xFFFF});
  c.Coverage(coverage.data(), 64, 150, 150, {150, 150, 214, 198}, white);
  c.Run(target.data(), kW, kH, kW * 4, alpha);
  EXPECT_FALSE(c.pending());
  return target;
}

TEST(Compositor, BandsOnSeveralThreadsGiveThePixelsOfOnePass) {
  for (bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "with alpha" : "without alpha");
    const std::vector<uint32_t> one = Draw(1, alpha);
    // Without this, a compositor that drew nothing would pass every comparison below.
    EXPECT_NE(one, std::vector<uint32_t>(one.size(), 0xFF203040u)) << "something was drawn";
    for (int threads : {2, 4, 7}) EXPECT_EQ(Draw(threads, alpha), one) << threads << " threads";
  }
}

}  // namespace
