// Off-screen rendering through the SDL back end, checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/sdl/Viewport.h"
#include "sdl/SdlFixture.h"

namespace {

using namespace sdltest;

TEST_F(SdlRender, QuadsSpritesAndChineseTextLandWhereTheListSays) {
  auto p = Open();
  const engine::Sprite* tone = TwoToneSprite();
  std::string wave = "波: 1/5";
  DrawList list;
  list.background = kBgColor;
  list.commands.push_back(Quad(150, 150, 450, 450, Color(1, 1, 0, 1)));            // window 100..300
  list.commands.push_back(Quad(600, 300, 1200, 900, Color::White(), tone));        // window 400..800, 200..600
  list.commands.push_back(Text(&wave, 1300, 100, 1900, 300, 80, Color::White()));  // window 867..1267, 67..200
  Frame f = Draw(*p, list);
  ASSERT_EQ(1280, f.width());
  ASSERT_EQ(720, f.height());

  ExpectColor(f, 200, 200, {255, 255, 0});
  ExpectColor(f, 600, 300, {255, 0, 0});  // the page's top rows at the top
  // Premultiplied half green over the background: 0x80 + bg * (1 - 0x80/255).
  ExpectColor(f, 600, 500, {25, 166, 51});
  ExpectColor(f, 50, 650, kBg);
  ExpectColor(f, 305, 200, kBg);  // right after the yellow quad's edge

  EXPECT_GT(f.CountUnlike(867, 67, 1267, 200, kBg), 500);
  EXPECT_GT(f.CountUnlike(867, 67, 1267, 200, {255, 255, 255}, 30), 500);  // not a white block either
  EXPECT_EQ(0, f.CountUnlike(867, 220, 1267, 400, kBg));
}

TEST_F(SdlRender, VirtualScreenIsLetterboxedIntoOtherShapes) {
  struct Case {
    int w, h;
    float scale, x, y;
  } cases[] = {{1024, 768, 1024 / 1920.0f, 0, 96}, {2520, 1080, 1, 300, 0}, {1280, 720, 2 / 3.0f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Viewport vp = engine::Viewport::Fit(c.w, c.h);
    EXPECT_NEAR(c.scale, vp.scale, 1e-5);
    EXPECT_NEAR(c.x, vp.x, 1e-3);
    EXPECT_NEAR(c.y, vp.y, 1e-3);

    auto p = Open(c.w, c.h);
    DrawList list;
    list.background = kBgColor;
    list.commands.push_back(Quad(0, 0, 100, 100, Color(1, 0, 0, 1)));
    list.commands.push_back(Quad(1820, 980, 1920, 1080, Color(0, 1, 0, 1)));
    list.commands.push_back(Quad(-500, 500, 2400, 520, Color(0, 0, 1, 1)));  // wider than the screen
    Frame f = Draw(*p, list);
    int x0 = static_cast<int>(c.x), y0 = static_cast<int>(c.y);
    int x1 = c.w - x0 - 1, y1 = c.h - y0 - 1;
    ExpectColor(f, x0 + 2, y0 + 2, {255, 0, 0});
    ExpectColor(f, x1 - 2, y1 - 2, {0, 255, 0});
    ExpectColor(f, x0 + 2, y1 - 2, kBg);
    if (c.y > 0) {
      ExpectColor(f, c.w / 2, y0 - 2, {0, 0, 0});
      ExpectColor(f, c.w / 2, y1 + 2, {0, 0, 0});
    }
    if (c.x > 0) {
      int band = static_cast<int>(vp.ToWindowY(510));
      ExpectColor(f, x0 - 2, band, {0, 0, 0});  // the bars stay black
      ExpectColor(f, x1 + 2, band, {0, 0, 0});
      ExpectColor(f, x0 + 2, band, {0, 0, 255});
    }
  }
}

TEST_F(SdlRender, ClipRectanglesLimitDrawingIncludingEmptyOnes) {
  auto p = Open();
  std::string label = "关卡 3";
  DrawList list;
  list.background = kBgColor;
  list.clips.push_back({0, 0, 960, 1080});     // left half
  list.clips.push_back({300, 300, 300, 600});  // empty: scrolled out of view
  DrawCommand left = Quad(0, 0, 1920, 540, Color::White());
  left.clip = 0;
  DrawCommand none = Quad(0, 540, 1920, 1080, Color::White());
  none.clip = 1;
  DrawCommand hidden = Text(&label, 0, 540, 1920, 1080, 200, Color::White());
  hidden.clip = 1;
  list.commands = {left, none, hidden};
  Frame f = Draw(*p, list);
  ExpectColor(f, 100, 100, {255, 255, 255});
  ExpectColor(f, 637, 100, {255, 255, 255});
  ExpectColor(f, 643, 100, kBg);
  EXPECT_EQ(0, f.CountUnlike(0, 362, 1280, 720, kBg));
}

TEST_F(SdlRender, NeighbouringQuadsLeaveNoGapAtFractionalEdges) {
  auto p = Open();
  DrawList list;
  list.background = kBgColor;
  // Shared edges that land between window pixels (2/3 of a virtual pixel each).
  const float edges[] = {301, 302, 303.5f, 450.25f, 1000.1f};
  for (size_t i = 0; i < std::size(edges); ++i) {
    float e = edges[i], y0 = 100.0f + 150.0f * i;
    list.commands.push_back(Quad(e - 100, y0, e, y0 + 90, Color::White()));
    list.commands.push_back(Quad(e, y0, e + 100, y0 + 90, Color::White()));
    list.commands.push_back(Quad(1500, e - 200, 1590, e, Color::White()));  // stacked vertically
    list.commands.push_back(Quad(1500, e, 1590, e + 100, Color::White()));
  }
  Frame f = Draw(*p, list);
  for (size_t i = 0; i < std::size(edges); ++i) {
    int e = static_cast<int>(edges[i] * 2 / 3), y = static_cast<int>((130.0f + 150.0f * i) * 2 / 3);
    EXPECT_EQ(0, f.CountUnlike(e - 20, y, e + 20, y + 1, {255, 255, 255})) << "across x " << edges[i];
    EXPECT_EQ(0, f.CountUnlike(1020, e - 20, 1021, e + 20, {255, 255, 255})) << "across y " << edges[i];
  }
}

TEST_F(SdlRender, SpritePagesFollowTheirVersionAndOrientation) {
  auto p = Open();
  const engine::Sprite* tone = TwoToneSprite();
  DrawCommand upright = Quad(0, 0, 600, 600, Color::White(), tone);     // window 0..400
  DrawCommand flipped = Quad(900, 0, 1500, 600, Color::White(), tone);  // window 600..1000
  std::swap(flipped.v0, flipped.v1);
  DrawCommand tinted = Quad(0, 750, 300, 1050, Color(0, 0, 1, 1), tone);      // window 0..200, 500..700
  DrawCommand faded = Quad(450, 750, 750, 1050, Color(1, 1, 1, 0.5f), tone);  // window 300..500
  DrawList list;
  list.background = kBgColor;
  list.commands = {upright, flipped, tinted, faded};
  Frame f = Draw(*p, list);
  ExpectColor(f, 200, 50, {255, 0, 0});
  ExpectColor(f, 800, 350, {255, 0, 0});  // flipped: red at the bottom
  ExpectColor(f, 800, 50, {25, 166, 51});
  // The colour multiplies the texel: a blue tint turns red black and the half-clear
  // green into half-clear black.
  ExpectColor(f, 100, 550, {0, 0, 0});
  ExpectColor(f, 100, 650, {25, 38, 51});
  // Half alpha fades the opaque red to halfway over the background.
  ExpectColor(f, 400, 550, {153, 38, 51});

  // Repaint the page: the texture follows the version.
  auto& page = engine::SpriteAtlas::Page(tone->page);
  std::fill(page.pixels.begin(), page.pixels.end(), 0xFF0000FFu);
  ++page.version;
  f = Draw(*p, list);
  ExpectColor(f, 200, 50, {0, 0, 255});
  ExpectColor(f, 200, 350, {0, 0, 255});

  // A page that was never painted draws nothing rather than garbage.
  int blank = engine::SpriteAtlas::AddPage(32, 32);
  engine::SpriteAtlas::Page(blank).pixels.clear();
  engine::Sprite s;
  s.name = "unpainted";
  s.page = blank;
  s.w = s.h = 32;
  DrawList only;
  only.background = kBgColor;
  only.commands = {Quad(0, 0, 1920, 1080, Color::White(), engine::SpriteAtlas::AddSprite(s))};
  f = Draw(*p, only);
  EXPECT_EQ(0, f.CountUnlike(0, 0, 1280, 720, kBg));
}

// The game frees its atlas pages once uploaded: the texture stays the page. The
// software renderer (the one off screen) composites from the pages themselves and
// keeps them.
TEST_F(SdlRender, ReleasedPagesKeepDrawingAndARepaintIsUploaded) {
  auto p = Open(1280, 720, true);
  const engine::Sprite* tone = TwoToneSprite();
  DrawList list;
  list.background = kBgColor;
  list.commands = {Quad(0, 0, 600, 600, Color::White(), tone)};
  const Frame first = Draw(*p, list);
  ExpectColor(first, 200, 50, {255, 0, 0});
  auto& page = engine::SpriteAtlas::Page(tone->page);
  EXPECT_FALSE(page.pixels.empty()) << "the software renderer draws from them";
  EXPECT_TRUE(Draw(*p, list) == first);
  EXPECT_EQ(p->lastFrameStats().textureUploads, 0);

  page.pixels.Reset(64 * 64);
  std::fill(page.pixels.begin(), page.pixels.end(), 0xFF0000FFu);
  ++page.version;
  Frame f = Draw(*p, list);
  ExpectColor(f, 200, 350, {0, 0, 255});
  EXPECT_FALSE(page.pixels.empty());
}

// Opaque pictures go without blending, unless their colour fades them.
TEST_F(SdlRender, AnOpaqueSpriteCoversAndAFadedOneStillBlends) {
  auto p = Open();
  int page = engine::SpriteAtlas::AddPage(16, 16);
  auto& pg = engine::SpriteAtlas::Page(page);
  std::fill(pg.pixels.begin(), pg.pixels.end(), 0xFFFF0000u);
  ++pg.version;
  engine::Sprite red;
  red.name = "red";
  red.page = page;
  red.w = red.h = 16;
  red.opaque = true;
  const engine::Sprite* s = engine::SpriteAtlas::AddSprite(red);
  DrawList list;
  list.background = kBgColor;
  list.commands = {Quad(0, 0, 1920, 1080, Color(0, 1, 0, 1)), Quad(0, 0, 600, 600, Color::White(), s),
                   Quad(900, 0, 1500, 600, Color(1, 1, 1, 0.5f), s)};
  Frame f = Draw(*p, list);
  ExpectColor(f, 200, 200, {255, 0, 0});
  ExpectColor(f, 800, 200, {128, 128, 0}, 4);
  ExpectColor(f, 1100, 600, {0, 255, 0});
}

TEST_F(SdlRender, ScreenshotIsThePresentedFrameAsPng) {
  auto p = Open();
  auto path = std::filesystem::temp_directory_path() / ("holdline_shot_" + std::to_string(::getpid()) + ".png");
  std::string error;
  EXPECT_FALSE(p->SaveScreenshot(path.string(), &error));  // nothing presented yet
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(path));

  DrawList list;
  list.background = kBgColor;
  list.commands.push_back(Quad(0, 0, 960, 1080, Color(1, 0, 0, 0.5f)));
  p->Present(list);
  ASSERT_TRUE(p->SaveScreenshot(path.string(), &error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(0, std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(0, std::memcmp(png.data() + 12, "IHDR", 4));
  auto be32 = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
  EXPECT_EQ(1280, be32(16));
  EXPECT_EQ(720, be32(20));
}

}  // namespace

// Pages painted for a smaller window hold fewer pixels than their sprites' sizes: a
// sprite still shows all of its own pixels and none of its neighbour's, copied pixel
// for pixel where the window shows it at the page's size, stretched, mirrored or
// turned elsewhere.
// A picture with a see-through middle drawn upright goes as the pieces around it:
// the very pixels of drawing it whole, at any size, faded or tinted, over what is
// under it. Mirrored, turned, or cut so that the hole is not inside, it goes whole.
TEST_F(SdlRender, AHollowPictureShowsTheSameWithItsMiddleLeftOut) {
  auto p = Open();  // virtual pixels x 2/3
  // 64 x 64 page pixels at half scale: a soft-edged frame, clear inside 16 ... 48.
  const int page = engine::SpriteAtlas::AddPage(64, 64, 0.5f);
  auto& pg = engine::SpriteAtlas::Page(page);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int d = std::min(std::min(x, 63 - x), std::min(y, 63 - y));  // from the edge
      const uint32_t a = d >= 16 ? 0 : static_cast<uint32_t>(255 - d * 15);
      pg.pixels[static_cast<size_t>(y) * 64 + x] = (a << 24) | ((a * (x * 4) / 255) << 16) | ((a * (y * 4) / 255) << 8) | a / 2;
    }
  ++pg.version;
  engine::Sprite s;
  s.name = "whole";
  s.page = page;
  s.w = s.h = 128;
  const engine::Sprite* whole = engine::SpriteAtlas::AddSprite(s);
  s.name = "hollow";
  const float hole[4] = {34, 34, 60, 60};  // page pixels 17 ... 47, sprite pixels
  std::copy(std::begin(hole), std::end(hole), s.hole);
  const engine::Sprite* hollow = engine::SpriteAtlas::AddSprite(s);

  struct Case {
    const char* name;
    float x0, y0, x1, y1;
    Color color;
    bool mirrored = false, turned = false, cut = false;
  } cases[] = {{"at its page's size", 100, 50, 196, 146, Color::White()},
               {"stretched", 300, 40, 900, 700, Color::White()},
               {"mirrored", 1000, 100, 1500, 500, Color::White(), true},
               {"faded and tinted", 210, 300, 850, 1000, Color(0.5f, 1, 0.25f, 0.6f)},
               {"turned", 1100, 500, 1700, 1000, Color::White(), false, true},
               {"cut", 1300, 20, 1800, 400, Color::White(), false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto frame = [&](const engine::Sprite* sprite) {
      DrawList list;
      list.background = kBgColor;
      DrawCommand q = Quad(c.x0, c.y0, c.x1, c.y1, c.color, sprite);
      if (c.mirrored) std::swap(q.u0, q.u1);
      if (c.cut) q.u1 = q.u0 + 40;  // the left third, the hole's edge in it
      if (c.turned) {
        const Vector2 corners[4] = {q.p[0], q.p[1], q.p[2], q.p[3]};
        for (int k = 0; k < 4; ++k) q.p[k] = corners[(k + 1) % 4];
      }
      list.commands = {Quad(0, 0, 1920, 540, Color(0.9f, 0.2f, 0.3f, 1)), q};
      return Draw(*p, list);
    };
    const Frame expected = frame(whole);
    EXPECT_GT(expected.CountUnlike(0, 0, 1280, 720, kBg), 1000) << "something was drawn";
    const Frame got = frame(hollow);
    int differ = 0, most = 0;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        const Rgb a = got.At(x, y), b = expected.At(x, y);
        const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        differ += d > 0;
        most = std::max(most, d);
      }
    EXPECT_EQ(differ, 0) << "largest difference " << most;
  }
}

TEST_F(SdlRender, APagePaintedAtASmallerScaleShowsEachSpriteWhole) {
  auto p = Open();  // virtual pixels x 2/3
  // 64 x 32 page pixels at half scale: a 64 x 64 sprite of four colours, then a yellow one.
  const int page = engine::SpriteAtlas::AddPage(64, 32, 0.5f);
  auto& pg = engine::SpriteAtlas::Page(page);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x)
      pg.pixels[static_cast<size_t>(y) * 64 + x] = x >= 32  ? 0xFFFFFF00u
                                                   : y < 16 ? (x < 16 ? 0xFFFF0000u : 0xFF0000FFu)
                                                            : (x < 16 ? 0xFF00FF00u : 0xFFFFFFFFu);
  ++pg.version;
  engine::Sprite s;
  s.name = "quarters";
  s.page = page;
  s.w = s.h = 64;
  s.opaque = true;
  const engine::Sprite* quarters = engine::SpriteAtlas::AddSprite(s);
  s.name = "yellow";
  s.x = 64;
  engine::SpriteAtlas::AddSprite(s);

  struct Case {
    const char* name;
    float x0, x1;                   // virtual pixels; the rows are 0 ... 48 * k
    float k;                        // window pixels per page pixel
    bool mirrored, turned = false;  // turned: a quarter turn clockwise
  } cases[] = {{"copied", 0, 48, 1, false},
               {"stretched", 300, 396, 2, false},
               {"mirrored", 600, 696, 2, true},
               {"turned", 900, 996, 2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.background = kBgColor;
    DrawCommand q = Quad(c.x0, 0, c.x1, 48 * c.k, Color::White(), quarters);
    if (c.mirrored) std::swap(q.u0, q.u1);
    if (c.turned) {
      const Vector2 corners[4] = {q.p[0], q.p[1], q.p[2], q.p[3]};
      for (int k = 0; k < 4; ++k) q.p[k] = corners[(k + 3) % 4];
    }
    list.commands = {q};
    const Frame f = Draw(*p, list);
    const int left = static_cast<int>(c.x0 * 2 / 3), side = static_cast<int>(32 * c.k), half = side / 2;
    const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, white{255, 255, 255};
    Rgb topLeft = c.mirrored ? blue : red, topRight = c.mirrored ? red : blue;
    Rgb bottomLeft = c.mirrored ? white : green, bottomRight = c.mirrored ? green : white;
    if (c.turned) topLeft = green, topRight = red, bottomRight = blue, bottomLeft = white;
    // Mirrored and turned quads are sampled: their edges may blend a pixel.
    const int edge = c.mirrored || c.turned ? 1 : 0;
    EXPECT_EQ(0, f.CountUnlike(left + edge, edge, left + half - edge, half - edge, topLeft));
    EXPECT_EQ(0, f.CountUnlike(left + half + edge, edge, left + side - edge, half - edge, topRight));
    EXPECT_EQ(0, f.CountUnlike(left + edge, half + edge, left + half - edge, side - edge, bottomLeft));
    EXPECT_EQ(0, f.CountUnlike(left + half + edge, half + edge, left + side - edge, side - edge, bottomRight));
    EXPECT_EQ(0, f.CountUnlike(left + side + 1, 0, 1280, 720, kBg)) << "nothing of the yellow neighbour";
  }
}
