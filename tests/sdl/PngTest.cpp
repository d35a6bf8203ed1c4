// The screenshot encoder, read back with libpng's own reader.
#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Png.h"

namespace {

// Round-trips images through the encoder: Image makes repeatable pixels, EncodePng or WritePng
// turns them into a PNG, and Decode reads that back for an exact comparison. The second test
// covers refusals, which must come with an error text. A Decoded keeps size 0 x 0 and no pixels
// when libpng rejects the header.
struct Decoded {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

// Decodes to 8-bit RGBA; fails the test when libpng refuses the file.
Decoded Decode(const std::vector<uint8_t>& png) {
  Decoded d;
  png_image image{};
  // libpng's simplified reader requires the version to be set, on an otherwise zeroed struct,
  // before the first call.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    ADD_FAILURE() << "libpng: " << image.message;
    return d;
  }
  EXPECT_EQ(image.format & PNG_FORMAT_FLAG_ALPHA, PNG_FORMAT_FLAG_ALPHA);  // stored with alpha
  // Asks for the output layout; until here the field described the file, so the alpha check has to
  // come first.
  image.format = PNG_FORMAT_RGBA;
  d.w = static_cast<int>(image.width);
  d.h = static_cast<int>(image.height);
  d.rgba.resize(PNG_IMAGE_SIZE(image));
  // Row stride 0 means tightly packed rows, the layout Image produces.
  if (!png_image_finish_read(&image, nullptr, d.rgba.data(), 0, nullptr)) {
    ADD_FAILURE() << "libpng: " << image.message;
    // Drops partly read pixels so they can't be taken for a result; the size stays.
    d.rgba.clear();
  }
  return d;
}

std::vector<uint8_t> Image(int w, int h, int kind) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  // The fixed seed gives the same noise on every run.
  std::mt19937 rng(7);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      switch (kind) {
        case 0:  // flat colour
          p[0] = 20, p[1] = 24, p[2] = 30, p[3] = 255;
          break;
        case 1:  // gradients with varying alpha
          p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 5);
          // The casts wrap: alpha falls from 255 at x = 0 to 0 at x = 255, then starts again at
          // 255, so the 1920 wide case meets every alpha value.
          p[2] = static_cast<uint8_t>(x ^ y), p[3] = static_cast<uint8_t>(255 - x);
          break;
        case 2:  // noise
          for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(rng());
          break;
        default:  // tiles
          p[0] = static_cast<uint8_t>((x / 8 + y / 8) % 2 ? 200 : (x * 31 + y * 17) % 256);
          p[1] = static_cast<uint8_t>(x % 13 * 19), p[2] = static_cast<uint8_t>(y % 11 * 23), p[3] = 255;
      }
    }
  return px;
}

TEST(Png, EncodesImagesAReaderDecodesExactly) {
  struct Case {
    int w, h, kind;
  } cases[] = {{1, 1, 1}, {7, 5, 1}, {640, 360, 0}, {97, 61, 2}, {300, 200, 3}, {1920, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " kind " + std::to_string(c.kind));
    std::vector<uint8_t> px = Image(c.w, c.h, c.kind);
    std::string error;
    std::vector<uint8_t> png = engine::EncodePng(c.w, c.h, px.data(), &error);
    ASSERT_FALSE(png.empty()) << error;
    Decoded d = Decode(png);
    EXPECT_EQ(c.w, d.w);
    EXPECT_EQ(c.h, d.h);
    EXPECT_TRUE(d.rgba == px);
    if (c.kind == 0) {
      // For 640 x 360 that is 921600 / 50, so under 18432 bytes.
      EXPECT_LT(png.size(), px.size() / 50);  // flat screens compress well
    }
  }
}

TEST(Png, RefusesWhatItCannotEncodeOrWrite) {
  uint8_t px[4] = {1, 2, 3, 4};
  std::string error;
  EXPECT_TRUE(engine::EncodePng(0, 1, px, &error).empty());
  EXPECT_FALSE(error.empty());
  // Cleared between calls so that each check proves its own call wrote the message.
  error.clear();
  EXPECT_TRUE(engine::EncodePng(1, 1, nullptr, &error).empty());
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(engine::WritePng("/nonexistent-dir/x/shot.png", 1, 1, px, &error));
  EXPECT_FALSE(error.empty());

  // The process id keeps test processes running side by side off each other's file.
  auto path = std::filesystem::temp_directory_path() / ("holdline_png_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(engine::WritePng(path.string(), 1, 1, px, &error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Decoded d = Decode(file);
  // With alpha 4, colours 1, 2 and 3 would be lost if they were premultiplied on the way, so
  // equality shows they are stored as given.
  EXPECT_EQ(std::vector<uint8_t>(px, px + 4), d.rgba);
  std::filesystem::remove(path);
}

}  // namespace
