// The upgrade board, the gem shop, free gems and video-reward gifts.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Symbols.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Lines run from 0 up to and including w and h wherever step divides them: 1920 by 1080 at step 60
// gives 33 upright and 19 level lines. The step must be above zero or the loops never end.
void GridLines(cairo_t* cr, double w, double h, double step, double width, Rgba c) {
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  for (double x = 0; x <= w; x += step) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  for (double y = 0; y <= h; y += step) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  // One stroke for the whole grid lays the translucent colour down once, so the crossings don't
  // come out brighter than the lines.
  cairo_stroke(cr);
}

// A drafting table: dark blue board, a fine grid with heavier lines every fourth
// cell, faint gear sketches, darker edges.
void PaintBoardBackdrop(cairo_t* cr, double w, double h) {
  SetLinear(cr, 0, 0, 0, h, {{0, Hex(0x22354a)}, {1, Hex(0x101a26)}});
  cairo_paint(cr);
  GridLines(cr, w, h, 60, 1.5, Rgba{0.6, 0.8, 1.0, 0.06});
  GridLines(cr, w, h, 240, 3, Rgba{0.6, 0.8, 1.0, 0.1});
  // Sketched gears, as on a workshop drawing.
  const struct {
    double x, y, r;
    int teeth;
  } gears[] = {{230, 900, 150, 12}, {1760, 170, 120, 10}, {1560, 960, 90, 8}, {120, 180, 70, 8}};
  SetColor(cr, Rgba{0.65, 0.85, 1.0, 0.09});
  cairo_set_line_width(cr, 4);
  for (const auto& g : gears) {
    cairo_new_path(cr);
    // Each tooth takes two arcs, one at full radius and one at 0.84 of it, and cairo_arc joins
    // each arc to the end of the last with a straight line, which makes the tooth's flanks. With
    // 12 teeth and radius 150 that is 24 arcs of 15 degrees, alternating between 150 and 126.
    for (int i = 0; i < g.teeth * 2; ++i) {
      double a0 = i * kPi / g.teeth, a1 = (i + 1) * kPi / g.teeth;
      double r = i % 2 ? g.r * 0.84 : g.r;
      cairo_arc(cr, g.x, g.y, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_stroke(cr);
    Circle(cr, g.x, g.y, g.r * 0.3);
    cairo_stroke(cr);
  }
  // Comes last so that the grid and the gears darken towards the edges along with the board.
  EdgeShade(cr, w, h, 220, Rgba{0, 0, 0, 0.55});
}

// A round socket an upgrade medal sits in.
void PaintSocket(cairo_t* cr, double w, double h) {
  // The 6 pixel margin leaves room for the rim and the shadow: at 150 pixels r is 69, and the
  // shadow, 4 lower, ends at 148.
  double cx = w / 2, cy = h / 2, r = w / 2 - 6;
  Circle(cr, cx, cy + 4, r);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  SetRadial(cr, cx, cy - r * 0.3, r * 0.1, r * 1.1, {{0, Hex(0x3a4a5c)}, {1, Hex(0x141c26)}});
  // Keeps the circle as the current path, so the rim below is stroked on the same outline.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  SetColor(cr, Hex(0x7d8ea3));
  cairo_stroke(cr);
  Circle(cr, cx, cy, r - 8);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Rgba{0, 0, 0, 0.45});
  cairo_stroke(cr);
}

// DrawGemHeap takes its index modulo 5, the length of this table, so the two must change together.
const Rgba kGemColours[] = {Hex(0x3fd0f0), Hex(0x5be07a), Hex(0xc070f0), Hex(0xf05a6a), Hex(0xffc629)};

// A mound of gems on a base line: `rows` rows, each one gem shorter than the one
// under it.
void DrawGemHeap(cairo_t* cr, double cx, double baseY, double size, int rows, int bottomCount) {
  int k = 0;
  for (int row = 0; row < rows; ++row) {
    const int count = std::max(1, bottomCount - row);
    const double y = baseY - row * size * 0.42;
    // Half the distance between the first and last centres, which keeps the row centred: 3 gems of
    // size 70 are 43.4 apart, so the first sits 43.4 left of cx.
    const double x0 = cx - (count - 1) * size * 0.62 / 2;
    // k runs on across rows. Steps of 3 modulo 5 give neighbours in a row different colours: a
    // bottom row of three takes 0, 3, 1 and the two above it 0, 3.
    for (int i = 0; i < count; ++i, ++k) DrawGem(cr, x0 + i * size * 0.62, y, size, kGemColours[(k * 3 + row) % 5]);
  }
}

void Sparkles(cairo_t* cr, std::initializer_list<Pt> at) {
  for (const Pt& p : at) {
    Star(cr, p.x, p.y, 14, 3.5, 4);
    SetColor(cr, Rgba{1, 1, 1, 0.95});
    cairo_fill(cr);
  }
}

// Shared by the box, crate, barrel and chest, so a change here recolours all four.
const Rgba kWood = Hex(0xa8682e);

// Pack 1: a tied leather pouch with a gem in front.
void PaintPouch(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 22, h * 0.3);
  cairo_curve_to(cr, cx - 90, h * 0.45, cx - 80, h * 0.95, cx, h * 0.95);
  cairo_curve_to(cr, cx + 80, h * 0.95, cx + 90, h * 0.45, cx + 22, h * 0.3);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x9b6a3c), h * 0.3, h * 0.95, 5);
  Polygon(cr, {{cx - 22, h * 0.3}, {cx - 40, h * 0.1}, {cx, h * 0.2}, {cx + 40, h * 0.1}, {cx + 22, h * 0.3}});
  FillShaded(cr, Hex(0xb07d4a), h * 0.1, h * 0.3, 4);
  // The tie goes on last to hide the seam at h * 0.3 where neck and body meet.
  RoundedRect(cr, cx - 30, h * 0.27, 60, 14, 6);
  FillOutline(cr, Hex(0xe0c060), 3.5);
  DrawGem(cr, cx + 10, h * 0.68, 80, kGemColours[0]);
}

// Pack 2: a small open box with three gems on top.
void PaintBox(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  // The heap is centred on the box's top edge and painted first, so the front covers the lower
  // half of the bottom row and the gems seem to sit inside.
  DrawGemHeap(cr, cx, h * 0.55, 70, 2, 3);
  RoundedRect(cr, cx - 80, h * 0.55, 160, h * 0.38, 6);
  FillShaded(cr, kWood, h * 0.55, h * 0.93, 5);
  Line(cr, cx - 70, h * 0.74, cx + 70, h * 0.74, 3, WithAlpha(kInk, 0.5));
}

// Pack 3: a wooden crate brimming with gems.
void PaintCrate(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  DrawGemHeap(cr, cx, h * 0.5, 62, 3, 5);
  RoundedRect(cr, cx - 100, h * 0.48, 200, h * 0.46, 5);
  FillShaded(cr, kWood, h * 0.48, h * 0.94, 5);
  for (double y : {h * 0.63, h * 0.79}) Line(cr, cx - 92, y, cx + 92, y, 3, WithAlpha(kInk, 0.5));
  // The brace is a wide light line with a thin dark one along its middle.
  Line(cr, cx - 88, h * 0.52, cx + 88, h * 0.9, 10, Shade(kWood, 0.2));
  Line(cr, cx - 88, h * 0.52, cx + 88, h * 0.9, 2, WithAlpha(kInk, 0.5));
}

// Pack 4: a barrel with a heap of gems over its rim.
void PaintBarrel(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  SoftEllipse(cr, cx, h * 0.45, w * 0.45, h * 0.42, Rgba{1, 0.85, 0.3, 0.35});
  DrawGemHeap(cr, cx, h * 0.4, 56, 3, 4);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 70, h * 0.38);
  cairo_curve_to(cr, cx - 92, h * 0.6, cx - 92, h * 0.75, cx - 70, h * 0.96);
  cairo_line_to(cr, cx + 70, h * 0.96);
  cairo_curve_to(cr, cx + 92, h * 0.75, cx + 92, h * 0.6, cx + 70, h * 0.38);
  cairo_close_path(cr);
  // Shading runs from left to right instead of top to bottom, which makes the barrel look round.
  FillShadedDir(cr, kWood, cx - 90, 0, cx + 90, 0, 5);
  for (double x : {-40.0, 0.0, 40.0}) Line(cr, cx + x, h * 0.4, cx + x * 1.05, h * 0.94, 2.5, WithAlpha(kInk, 0.45));
  for (double y : {h * 0.5, h * 0.84}) {
    // The sides bulge to about 86.5 pixels from the centre, so hoops reaching 88 stick out
    // slightly at both heights.
    RoundedRect(cr, cx - 88, y - 6, 176, 12, 4);
    FillOutline(cr, Hex(0x8a939e), 3);
  }
}

// Pack 5: an open treasure chest.
void PaintChest(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  SoftEllipse(cr, cx, h * 0.45, w * 0.5, h * 0.45, Rgba{1, 0.85, 0.3, 0.5});
  // The lid stands open behind the gems.
  RoundedRect(cr, cx - 100, h * 0.08, 200, h * 0.36, 14);
  FillShaded(cr, Shade(kWood, -0.15), h * 0.08, h * 0.44, 5);
  // Goes between lid and front so that the gems cover the one and are cut off by the other. Six
  // gems of 58 span about 238 of the 240 pixels, leaving no room for a longer or larger row.
  DrawGemHeap(cr, cx, h * 0.52, 58, 3, 6);
  RoundedRect(cr, cx - 108, h * 0.52, 216, h * 0.42, 6);
  FillShaded(cr, kWood, h * 0.52, h * 0.94, 5);
  for (double x : {-80.0, 80.0}) {
    cairo_rectangle(cr, cx + x - 10, h * 0.52, 20, h * 0.42);
    FillOutline(cr, Hex(0xe0b040), 3);
  }
  RoundedRect(cr, cx - 16, h * 0.6, 32, 36, 5);
  FillOutline(cr, Hex(0xe0b040), 3.5);
  Sparkles(cr, {{w * 0.12, h * 0.2}, {w * 0.9, h * 0.28}});
}

// Pack 6: a mountain of gems.
void PaintGemMountain(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2, h * 0.5, w * 0.52, h * 0.5, Rgba{1, 0.85, 0.3, 0.55});
  // Rows of 7 down to 2 gems, 27 in all.
  DrawGemHeap(cr, w / 2, h * 0.88, 54, 6, 7);
  Sparkles(cr, {{w * 0.12, h * 0.25}, {w * 0.88, h * 0.3}, {w * 0.5, h * 0.05}});
}

// A red starburst under a sale percentage.
void PaintSaleBadge(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2;
  Star(cr, cx, cy + 3, w / 2 - 4, w / 2 - 16, 14);
  SetColor(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  Star(cr, cx, cy, w / 2 - 4, w / 2 - 16, 14);
  FillShaded(cr, Hex(0xe0402e), 0, h, 4);
  // At 130 pixels the ring's radius is 41, inside the star's inner radius of 49, so it stays clear
  // of the notches.
  Circle(cr, cx, cy, w / 2 - 24);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Rgba{1, 0.85, 0.6, 0.7});
  cairo_stroke(cr);
}

// A gift box in the pack's colour on its shadow; later packs are bigger.
void PaintGiftBox(cairo_t* cr, double w, double h, Rgba box, Rgba ribbon, double scale) {
  const double size = w * scale;
  // The shadow scales with the gift and is painted first, so the box stands on top of it.
  Ellipse(cr, w / 2, h * 0.58 + size * 0.42, size * 0.4, size * 0.07);
  SetColor(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  DrawGift(cr, w / 2, h * 0.58, size, box, ribbon);
}

}  // namespace

void RegisterUpgradeShopArt() {
  AddUi("upgrade/bg", 1920, 1080, PaintBoardBackdrop);
  AddUi("upgrade/socket", 150, 150, PaintSocket);
  // The order here decides the pack number: shop/gems_1 is packs[0].
  const PaintFn packs[] = {PaintPouch, PaintBox, PaintCrate, PaintBarrel, PaintChest, PaintGemMountain};
  for (int n = 1; n <= 6; ++n) AddUi("shop/gems_" + std::to_string(n), 240, 180, packs[n - 1]);
  AddUi("shop/sale", 130, 130, PaintSaleBadge);
  const struct {
    uint32_t box, ribbon;
  } gifts[] = {{0x4fb83a, 0xffe26a}, {0x3a86d8, 0xffc629}, {0x9b55d6, 0xffc629}, {0xe0402e, 0xffd84a}};
  for (int n = 1; n <= 4; ++n) {
    const Rgba box = Hex(gifts[n - 1].box), ribbon = Hex(gifts[n - 1].ribbon);
    // Width of the gift as a share of the picture, from 0.88 for the first to 1.06 for the fourth;
    // the first is 176 pixels in a 200 pixel picture.
    const double scale = 0.82 + 0.06 * n;
    // The painter captures by value because box, ribbon and scale last for only one pass of the
    // loop.
    AddUi("shop/gift_" + std::to_string(n), 200, 200,
          [box, ribbon, scale](cairo_t* cr, double w, double h) { PaintGiftBox(cr, w, h, box, ribbon, scale); });
  }
}

}  // namespace art
