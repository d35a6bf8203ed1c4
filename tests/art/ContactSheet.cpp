// Not a check: a tool for looking at the art. With HOLDLINE_ART_SHEET=out.png it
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

cairo_surface_t* SpriteSurface(const engine::Sprite& s) {
  engine::AtlasPage& page = engine::SpriteAtlas::Page(s.page);
  auto* origin = reinterpret_cast<unsigned char*>(
      page.pixels.data() + static_cast<size_t>(s.y) * page.width + static_cast<size_t>(s.x));
  return cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, static_cast<int>(s.w),
                                             static_cast<int>(s.h), page.width * 4);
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
    if (name.rfind(filter, 0) != 0) continue;
    if (const engine::Sprite* s = engine::SpriteAtlas::Find(name); s && s->page >= 0)
      sprites.push_back(s);
  }
  ASSERT_FALSE(sprites.empty());
  int cols = std::max(1, std::min(static_cast<int>(sprites.size()), static_cast<int>(2400 / cell)));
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
    double k = std::min({1.0, (cell - 8) / s.w, (cell - 8) / s.h});
    cairo_surface_t* src = SpriteSurface(s);
    cairo_save(cr);
    cairo_translate(cr, cx + (cell - s.w * k) / 2, cy + (cell - s.h * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(src);
    // the pivot
    double px = cx + (cell - s.w * k) / 2 + s.pivotX * s.w * k;
    double py = cy + (cell - s.h * k) / 2 + (1 - s.pivotY) * s.h * k;
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_arc(cr, px, py, 2.5, 0, 6.3);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.08);
    cairo_rectangle(cr, cx, cy + cell, cell, label);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, cx + 3, cy + cell + 12);
    cairo_show_text(cr, (s.name + " " + std::to_string(static_cast<int>(s.w)) + "x" +
                         std::to_string(static_cast<int>(s.h)))
                            .c_str());
  }
  cairo_destroy(cr);
  EXPECT_EQ(cairo_surface_write_to_png(sheet, out), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(sheet);
  art::ArtStats st = art::LastArtStats();
  std::printf("art: %d sprites, %d pages, register %.1f ms, paint %.1f ms\n", st.sprites,
              st.pages, st.registerMs, st.paintMs);
}

}  // namespace
