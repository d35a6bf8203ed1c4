// Text through the glyph atlas: placement, styles, caching and UTF-8 handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/Utf8.h"
#include "sdl/SdlFixture.h"

namespace {

using namespace sdltest;

// Encodes one code point in at most three bytes, so cp must not exceed 0xFFFF. For example, 0x6001
// becomes E6 80 81: the top four bits go in the lead byte and six bits in each byte after it.
std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

TEST(Utf8, DecodesValidTextAndReplacesMalformedBytes) {
  // A truncated sequence yields one U+FFFD per byte, so E6 B3 gives two, while a complete but
  // forbidden sequence, such as the surrogate ED A0 80, gives one for the whole. The literal
  // "\xE6" is kept apart from "A" because a hex escape takes in every hex digit that follows it.
  struct Case {
    const char* name;
    std::string in;
    std::vector<uint32_t> out;
  } cases[] = {
      {"ascii and CJK", "A波!", {'A', 0x6CE2, '!'}},
      {"two and four bytes", "\xC3\xA9\xF0\x9F\x98\x80", {0xE9, 0x1F600}},
      {"truncated at the end", "a\xE6\xB3", {'a', 0xFFFD, 0xFFFD}},
      {"bad continuation keeps the next character",
       "\xE6"
       "A",
       {0xFFFD, 'A'}},
      {"stray continuation byte", "\x80z", {0xFFFD, 'z'}},
      {"overlong encoding", "\xC0\xAF", {0xFFFD}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD}},
      {"invalid lead byte", "\xFF", {0xFFFD}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> got;
    // The loop has no increment of its own: NextCodepoint moves i forward, and must do so even on
    // malformed bytes or the loop would not end.
    for (size_t i = 0; i < c.in.size();) got.push_back(engine::NextCodepoint(c.in, i));
    EXPECT_EQ(c.out, got) << c.name;
  }
}

class SdlTextDraw : public SdlRender {};

TEST_F(SdlTextDraw, AlignmentPlacesTheBlockInsideItsRectangle) {
  auto p = Open();
  std::string label = "关卡 3";
  // Rectangle: virtual 300..1620 x 150..930, window 200..1080 x 100..620.
  struct Case {
    TextAlign align;
    int col, row;  // 0 start, 1 centre, 2 end
  } cases[] = {{TextAlign::UpperLeft, 0, 0},   {TextAlign::MiddleCenter, 1, 1}, {TextAlign::LowerRight, 2, 2},
               {TextAlign::UpperCenter, 1, 0}, {TextAlign::MiddleRight, 2, 1},  {TextAlign::LowerLeft, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    DrawList list;
    list.background = kBgColor;
    list.commands.push_back(Text(&label, 300, 150, 1620, 930, 90, Color::White(), c.align));
    Frame f = Draw(*p, list);
    int x0, y0, x1, y1;
    // Fatal on failure, because without ink the box is inside out and the positions below mean
    // nothing.
    ASSERT_TRUE(f.Box(kBg, x0, y0, x1, y1));
    EXPECT_GT(x1 - x0, 100);
    const int slack = 16;  // side bearings and the line's space above and below the ink
    // The column picks which edge to compare: centred text has its midpoint checked against (200 +
    // 1080) / 2 = 640, while left and right text are checked at one edge. Rows work the same way.
    const int gotX[3] = {x0, (x0 + x1) / 2, x1}, wantX[3] = {200, 640, 1080};
    const int gotY[3] = {y0, (y0 + y1) / 2, y1}, wantY[3] = {100, 360, 620};
    EXPECT_NEAR(wantX[c.col], gotX[c.col], slack);
    EXPECT_NEAR(wantY[c.row], gotY[c.row], slack);
  }
}

TEST_F(SdlTextDraw, LinesStackAndStylesChangeTheInk) {
  auto p = Open();
  // Draws s on grey, stores the ink height in h and returns how many pixels differ from like by
  // more than 40, which leaves out faint edge pixels. The command points at s; a temporary passed
  // by the caller lives until the call ends, after the drawing is done.
  auto ink = [&](const std::string& s, bool bold, float outline, Rgb like, int& h) {
    DrawList list;
    list.background = Color::Gray();
    DrawCommand t = Text(&s, 100, 100, 1800, 1000, 90, Color::White(), TextAlign::UpperLeft);
    t.bold = bold;
    t.outline = Color::Black();
    t.outlineWidth = outline;
    list.commands.push_back(t);
    Frame f = Draw(*p, list);
    int x0, y0, x1, y1;
    EXPECT_TRUE(f.Box({128, 128, 128}, x0, y0, x1, y1));
    h = y1 - y0;
    return f.CountUnlike(0, 0, f.width(), f.height(), like, 40);
  };
  int h1 = 0, h3 = 0, h = 0;
  int regular = ink("获得 +50 宝石!", false, 0, {128, 128, 128}, h1);
  ink("获得\n+50\n宝石!", false, 0, {128, 128, 128}, h3);
  // Three lines span two line advances plus the ink of one line. With h1 at 60, h3 must exceed
  // 150, which two lines set close together would not reach.
  EXPECT_GT(h3, 2 * h1 + h1 / 2);
  int bold = ink("获得 +50 宝石!", true, 0, {128, 128, 128}, h);
  // Bold must add more than a tenth: 5000 regular pixels call for more than 5500.
  EXPECT_GT(bold, regular * 11 / 10);
  // White over grey is never darker than grey; only an outline is.
  auto darker = [&](bool withOutline) {
    DrawList list;
    list.background = Color::Gray();
    std::string s = "获得 +50 宝石!";
    DrawCommand t = Text(&s, 100, 100, 1800, 1000, 90, Color::White(), TextAlign::UpperLeft);
    t.outline = Color::Black();
    t.outlineWidth = withOutline ? 4 : 0;
    list.commands.push_back(t);
    Frame f = Draw(*p, list);
    int n = 0;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) n += f.At(x, y).r < 100;
    return n;
  };
  EXPECT_EQ(0, darker(false));
  EXPECT_GT(darker(true), 1000);
}

TEST_F(SdlTextDraw, SteadyFramesRenderNoGlyphsAndBatchByTexture) {
  auto p = Open();
  const engine::Sprite* tone = TwoToneSprite();
  std::vector<std::string> texts;
  // The strings are all added before any command takes an address, since a growing vector moves
  // its elements.
  for (int i = 0; i < 20; ++i) texts.push_back("波: " + std::to_string(i) + "/5");
  DrawList list;
  list.background = kBgColor;
  for (int i = 0; i < 200; ++i) list.commands.push_back(Quad(i * 9.0f, 10, i * 9.0f + 40, 50, Color::White(), tone));
  // A grid of ten by ten labels in which each string appears five times. Label 37 is in column 7,
  // row 3, so its rectangle starts at 1330, 370.
  for (int i = 0; i < 100; ++i) {
    DrawCommand t = Text(&texts[i % 20], (i % 10) * 190.0f, 100 + (i / 10) * 90.0f, (i % 10) * 190.0f + 190,
                         180 + (i / 10) * 90.0f, 36, Color::White());
    t.outline = Color::Black();
    t.outlineWidth = 2;
    list.commands.push_back(t);
  }
  Draw(*p, list);
  auto first = p->lastFrameStats();
  EXPECT_GT(first.glyphsRendered, 0);
  EXPECT_EQ(0, first.textureUploads) << "the software renderer composites from the page itself";
  // The same list again: every glyph it needs was cached by the first draw.
  Draw(*p, list);
  auto second = p->lastFrameStats();
  EXPECT_EQ(0, second.glyphsRendered);
  EXPECT_EQ(0, second.textureUploads);
  // All quads share one page and all glyphs one atlas page: two batches.
  EXPECT_EQ(2, second.geometryCalls);

  // A clip change in the middle splits the sprite batch.
  list.clips.push_back({0, 0, 960, 1080});
  // The first 200 commands are the quads, so this clips their second half. That makes three
  // batches: unclipped quads, clipped quads, then text.
  for (int i = 100; i < 200; ++i) list.commands[static_cast<size_t>(i)].clip = 0;
  Draw(*p, list);
  EXPECT_EQ(3, p->lastFrameStats().geometryCalls);
}

TEST_F(SdlTextDraw, FullGlyphAtlasIsEmptiedWithoutGarbling) {
  // Ten lines of twenty distinct characters, drawn once on a fresh atlas...
  std::string shown;
  for (int i = 0; i < 200; ++i) shown += Utf8(0x5000 + i) + (i % 20 == 19 ? "\n" : "");
  DrawCommand visible = Text(&shown, 0, 0, 1920, 1080, 110, Color::White(), TextAlign::UpperLeft);
  DrawList list;
  list.background = kBgColor;
  list.commands = {visible};
  // The temporary platform lives until the end of this statement, and the Frame keeps its own
  // pixels.
  Frame expected = Draw(*Open(), list);

  // ...and again after hundreds of other large glyphs have filled the atlas, so it
  // has to be emptied while the visible text is laid out.
  std::string filler;
  // These code points, 0x6000 to 0x631F, do not overlap the visible ones from 0x5000 to 0x50C7, so
  // the filler does not cache any visible character in advance.
  for (int i = 0; i < 800; ++i) filler += Utf8(0x6000 + i);
  // Even if each of the 800 characters advanced by 110, the line would end at -12000, still left
  // of the window, so the filler cannot disturb the comparison.
  DrawCommand offscreen = Text(&filler, -100000, 0, -99000, 100, 110, Color::White(), TextAlign::UpperLeft);
  // The filler has to come first, so that the atlas is already crowded when the visible text needs
  // room.
  list.commands = {offscreen, visible};
  auto p = Open();
  Frame got = Draw(*p, list);
  EXPECT_EQ(1, p->lastFrameStats().atlasResets);
  EXPECT_TRUE(got == expected);
  // Guards the equality above: two blank frames would be equal too.
  EXPECT_GT(got.CountUnlike(0, 0, got.width(), got.height(), kBg), 10000);

  // Glyphs cached before the reset must not point at pixels since reused.
  std::string head;
  // The first forty filler characters, drawn on the platform that went through the reset and
  // compared with a fresh one.
  for (int i = 0; i < 40; ++i) head += Utf8(0x6000 + i);
  DrawList again;
  again.background = kBgColor;
  again.commands = {Text(&head, 0, 0, 1920, 1080, 110, Color::White(), TextAlign::UpperLeft)};
  EXPECT_TRUE(Draw(*p, again) == Draw(*Open(), again));
}

TEST_F(SdlTextDraw, MalformedAndControlCharactersStillDraw) {
  auto p = Open();
  // An invalid byte, then a three-byte sequence cut short by the tab, then control characters. The
  // valid character at the end follows all of them.
  std::string bad = std::string("ok\xFF\xE6\xB3") + "\t\r" + "波";
  DrawList list;
  list.background = kBgColor;
  list.commands.push_back(Text(&bad, 0, 0, 1920, 1080, 90, Color::White()));
  Frame f = Draw(*p, list);
  EXPECT_GT(f.CountUnlike(0, 0, f.width(), f.height(), kBg), 200);
}

TEST_F(SdlTextDraw, UnreadableFontSettingFallsBackToTheDefaultFont) {
  engine::SdlConfig cfg;
  cfg.offscreen = true;
  cfg.audio = false;
  // Open has no font parameter, so this test fills in its own configuration.
  cfg.fontPath = "/nonexistent/font.ttf";
  engine::SdlPlatform p(cfg);
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(p.hasFont());
  std::string label = "关卡 3";
  DrawList list;
  list.background = kBgColor;
  list.commands.push_back(Text(&label, 0, 0, 1920, 1080, 90, Color::White()));
  Frame f = Draw(p, list);
  EXPECT_GT(f.CountUnlike(0, 0, f.width(), f.height(), kBg), 200);
}

}  // namespace
