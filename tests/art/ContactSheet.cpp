// Not checks: tools for looking at the art. With HOLDLINE_ART_SHEET=out.png it
// paints everything and writes a contact sheet of the sprites whose names start with
// HOLDLINE_ART_FILTER (all when unset), each scaled into a cell of
// HOLDLINE_ART_CELL pixels (default 200), labelled with its name.
//   HOLDLINE_ART_SHEET=/tmp/sheet.png HOLDLINE_ART_FILTER=icon/ ./test_art
#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/Art.h"
#include "engine/Sprite.h"

namespace {

// Paints the game's sprites into PNG images for a person to look at. Both tests skip themselves
// unless an environment variable names the output path. Otherwise they call art::PrepareArt before
// looking up any sprite, draw onto one cairo surface and write it out. They share the helper here,
// which wraps a sprite's rectangle inside its atlas page without copying pixels. So the wrapper
// must be gone before the page's pixels move or go away, and sprites with a negative page have to
// be filtered out first.
cairo_surface_t* SpriteSurface(const engine::Sprite& s) {
  engine::AtlasPage& page = engine::SpriteAtlas::Page(s.page);
  // The offset counts whole pixels, not bytes, so the cast to bytes comes after the addition.
  // Widening to size_t first keeps y times width from overflowing on large pages.
  auto* origin = reinterpret_cast<unsigned char*>(page.pixels.data() + static_cast<size_t>(s.y) * page.width +
                                                  static_cast<size_t>(s.x));
  // The stride is that of the page, not of the sprite, because consecutive rows of the sprite lie
  // one full page row apart. On a page 1024 pixels wide it is 4096 bytes, even for a sprite 64
  // pixels wide.
  return cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, static_cast<int>(s.w), static_cast<int>(s.h),
                                             page.width * 4);
}

TEST(ArtContactSheet, WritesSheetWhenAsked) {
  const char* out = std::getenv("HOLDLINE_ART_SHEET");
  if (!out) GTEST_SKIP() << "set HOLDLINE_ART_SHEET=path.png to write a contact sheet";
  const char* filterEnv = std::getenv("HOLDLINE_ART_FILTER");
  const char* cellEnv = std::getenv("HOLDLINE_ART_CELL");
  std::string filter = filterEnv ? filterEnv : "";
  double cell = cellEnv ? std::atof(cellEnv) : 200;

  art::PrepareArt(true);
  std::vector<const engine::Sprite*> sprites;
  for (const std::string& name : art::ArtSpriteNames()) {
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    if (name.rfind(filter, 0) != 0) continue;
    if (const engine::Sprite* s = engine::SpriteAtlas::Find(name); s && s->page >= 0) sprites.push_back(s);
  }
  ASSERT_FALSE(sprites.empty());
  // As many columns as fit in 2400 pixels, but no more than there are sprites, and at least one
  // when a cell is wider than that. Cells of 200 give 12 columns.
  int cols = std::max(1, std::min(static_cast<int>(sprites.size()), static_cast<int>(2400 / cell)));
  // Rounds up so a partly filled last row still gets its space: 25 sprites in 12 columns give (25
  // + 11) / 12 = 3 rows.
  int rows = (static_cast<int>(sprites.size()) + cols - 1) / cols;
  double label = 16;
  int W = static_cast<int>(cols * cell), H = static_cast<int>(rows * (cell + label));
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(sheet);
  // A checkerboard shows transparency.
  for (int y = 0; y < H; y += 16)
    for (int x = 0; x < W; x += 16) {
      bool dark = ((x / 16) + (y / 16)) % 2;
      cairo_set_source_rgb(cr, dark ? 0.55 : 0.68, dark ? 0.58 : 0.7, dark ? 0.62 : 0.74);
      cairo_rectangle(cr, x, y, 16, 16);
      cairo_fill(cr);
    }
  cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const engine::Sprite& s = *sprites[i];
    double cx = (i % cols) * cell, cy = (i / cols) * (cell + label);
    // Shrinks to fit with 4 pixels free on either side and never enlarges, since 1.0 caps the
    // factor. In a 200-pixel cell a 400x100 sprite gets 192 / 400 = 0.48 and is drawn 192x48.
    double k = std::min({1.0, (cell - 8) / s.w, (cell - 8) / s.h});
    cairo_surface_t* src = SpriteSurface(s);
    // Without the save and restore pair, the translation and scale of one cell would pile up on
    // the next, and the marker and label below would be drawn in sprite coordinates.
    cairo_save(cr);
    cairo_translate(cr, cx + (cell - s.w * k) / 2, cy + (cell - s.h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(src);
    // the pivot
    double px = cx + (cell - s.w * k) / 2 + s.pivotX * s.w * k;
    // pivotY counts from the bottom edge while cairo's y grows downwards, hence 1 - pivotY. With a
    // pivotY of 0.25 and a drawn height of 48, the dot sits 36 pixels below the sprite's top.
    double py = cy + (cell - s.h * k) / 2 + (1 - s.pivotY) * s.h * k;
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_arc(cr, px, py, 2.5, 0, 6.3);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.08);
    cairo_rectangle(cr, cx, cy + cell, cell, label);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, cx + 3, cy + cell + 12);
    cairo_show_text(
        cr,
        (s.name + " " + std::to_string(static_cast<int>(s.w)) + "x" + std::to_string(static_cast<int>(s.h))).c_str());
  }
  cairo_destroy(cr);
  EXPECT_EQ(cairo_surface_write_to_png(sheet, out), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(sheet);
  art::ArtStats st = art::LastArtStats();
  std::printf("art: %d sprites, %d pages, register %.1f ms, paint %.1f ms\n", st.sprites, st.pages, st.registerMs,
              st.paintMs);
}

// With HOLDLINE_ART_MOCKUP=out.png: a battle screen put together from world sprites
// at the places the game uses (camera 19.2 x 10.8 units), to judge sizes and layout.
void DrawWorld(cairo_t* cr, const char* name, double x, double y, double scale = 1) {
  const engine::Sprite* s = engine::SpriteAtlas::Find(name);
  if (!s || s->page < 0) return;
  // The mock-up uses 100 pixels per world unit, as 1920 / 19.2. A sprite with 50 pixels per unit
  // is therefore drawn at twice its pixel size.
  double k = 100.0 / s->pixelsPerUnit * scale;
  cairo_surface_t* src = SpriteSurface(*s);
  cairo_save(cr);
  // World origin is the screen centre with y upwards, so x is shifted by half the width and y is
  // flipped: (3, -0.5) lands on pixel (1260, 590).
  cairo_translate(cr, (x + 9.6) * 100, (5.4 - y) * 100);
  cairo_scale(cr, k, k);
  // Cairo applies the latest transform to the drawing first, so this shift is in unscaled sprite
  // pixels and puts the pivot exactly on the world point.
  cairo_translate(cr, -s->pivotX * s->w, -(1 - s->pivotY) * s->h);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(src);
}

TEST(ArtContactSheet, WritesBattleMockupWhenAsked) {
  const char* out = std::getenv("HOLDLINE_ART_MOCKUP");
  if (!out) GTEST_SKIP() << "set HOLDLINE_ART_MOCKUP=path.png to write a battle mock-up";
  const char* levelEnv = std::getenv("HOLDLINE_ART_LEVEL");
  std::string level = levelEnv ? levelEnv : "1";
  art::PrepareArt(true);
  cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
  cairo_t* cr = cairo_create(shot);
  // Calls run back to front, since later sprites cover earlier ones. The background has to come
  // first and the frame last.
  DrawWorld(cr, ("bg/level_" + level).c_str(), 0, 0);
  DrawWorld(cr, "ui/start_target", 3, -0.5);
  DrawWorld(cr, "fx/blood_pool", 1.2, -3.2);
  DrawWorld(cr, "defense/home", -5.5, -5.4);
  DrawWorld(cr, "fx/fire_home_2", -5.5, -2.0);
  DrawWorld(cr, "fx/freeze_range", 5, -2.5, 0.8);
  DrawWorld(cr, "fx/explosion_big_1", 6.5, 1.0, 0.8);
  DrawWorld(cr, "fx/explosion_small_1", -1.5, 0.5);
  DrawWorld(cr, "fx/poison_cloud", 0.5, -1.5);
  DrawWorld(cr, "item/grenade", -3, 2.6);
  DrawWorld(cr, "item/aim_marker", 2, 1.8);
  for (double x = -4; x < 8; x += 1.1) DrawWorld(cr, "fx/bullet", x, 0.3 + x * 0.05);
  DrawWorld(cr, "fx/rocket", -2.5, -0.6);
  DrawWorld(cr, "fx/lightning_1", -4.5, -2.6);
  DrawWorld(cr, "fx/boss_fire", 4, 2.0);
  DrawWorld(cr, "fx/zombie_spit", 1, 2.4);
  // items where a 1.6-unit zombie's head, hand and chest would be
  const char* hats[] = {"item/hat/Hat_Ong", "item/hat/Hat_MuBaoHiem", "item/hat/Hat_MuThep", "item/hat/Hat_MuPhot",
                        "item/hat/Hat_Viking"};
  for (int i = 0; i < 5; ++i) {
    double x = 0.5 + i * 1.4, y = -4.2;
    DrawWorld(cr, hats[i], x, y + 1.6);
    DrawWorld(cr, "ui/hp_bar_bg", x - 0.4, y + 1.9);
    // Shares its position with the bar's background, so it must be drawn after it or it would be
    // hidden.
    DrawWorld(cr, "ui/hp_bar_fill", x - 0.4, y + 1.9);
  }
  DrawWorld(cr, "item/weapon/Weapon_ChuyThep", 7.8, -3.4);
  DrawWorld(cr, "item/shield/shield_steel", 7.5, -3.4);
  DrawWorld(cr, ("bg/frame_" + level).c_str(), 0, 0);
  cairo_destroy(cr);
  EXPECT_EQ(cairo_surface_write_to_png(shot, out), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(shot);
}

}  // namespace
