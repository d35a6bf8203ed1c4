// The menu scene and the small popups (settings, note, rating, about).
#include <cmath>

#include "art/Symbols.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- title plate ---------------------------------------------------------------

// The plate's outline: a wide steel sheet with cut corners and a few dents.
std::vector<Pt> PlateOutline(double w, double top, double bottom) {
  const double l = 70, r = w - 70;
  return {{l + 40, top},          {w * 0.30, top + 4}, {w * 0.33, top + 14},   {w * 0.37, top + 2},
          {r - 40, top},          {r, top + 40},       {r + 6, bottom - 90},   {r - 4, bottom - 60},
          {r, bottom - 40},       {r - 40, bottom},    {w * 0.62, bottom - 4}, {w * 0.58, bottom - 16},
          {w * 0.55, bottom - 2}, {l + 40, bottom},    {l, bottom - 40},       {l - 6, top + 120},
          {l + 4, top + 96},      {l, top + 40}};
}

void PaintBarbedStrand(cairo_t* cr, double x0, double x1, double y) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 7 : 3);
    SetColor(cr, pass == 0 ? kInk : Hex(0xaab4be));
    for (int strand = 0; strand < 2; ++strand) {
      cairo_new_path(cr);
      for (double x = x0; x <= x1; x += 6) {
        double yy = y + std::sin((x - x0) / 22.0 + strand * kPi) * 6;
        if (x == x0)
          cairo_move_to(cr, x, yy);
        else
          cairo_line_to(cr, x, yy);
      }
      cairo_stroke(cr);
    }
  }
  // barbs
  for (double x = x0 + 30; x < x1; x += 64) {
    Line(cr, x - 10, y - 12, x + 10, y + 12, 6, kInk);
    Line(cr, x + 10, y - 12, x - 10, y + 12, 6, kInk);
    Line(cr, x - 9, y - 11, x + 9, y + 11, 2.5, Hex(0xc8d0d8));
    Line(cr, x + 9, y - 11, x - 9, y + 11, 2.5, Hex(0xc8d0d8));
  }
}

// A rotting hand gripping the plate's top edge at (x, edge).
void PaintZombieHand(cairo_t* cr, double x, double edge) {
  const Rgba skin = Hex(0x7fa35a);
  // the back of the hand, above the edge
  cairo_new_path(cr);
  cairo_move_to(cr, x - 58, edge + 6);
  cairo_curve_to(cr, x - 70, edge - 40, x - 40, edge - 78, x + 4, edge - 74);
  cairo_curve_to(cr, x + 50, edge - 70, x + 70, edge - 40, x + 60, edge + 6);
  cairo_close_path(cr);
  FillShaded(cr, skin, edge - 78, edge + 6, 6);
  // the wrist going up out of the picture's top
  RoundedRect(cr, x - 30, edge - 130, 64, 80, 20);
  FillShaded(cr, Shade(skin, -0.1), edge - 130, edge - 50, 6);
  // a torn sleeve
  Polygon(cr, {{x - 44, edge - 140},
               {x + 48, edge - 140},
               {x + 44, edge - 100},
               {x + 26, edge - 112},
               {x + 10, edge - 96},
               {x - 8, edge - 110},
               {x - 26, edge - 98},
               {x - 40, edge - 106}});
  FillShaded(cr, Hex(0x5a4a7a), edge - 140, edge - 96, 5);
  // four fingers curling over the edge
  for (int i = 0; i < 4; ++i) {
    double fx = x - 44 + i * 29;
    RoundedRect(cr, fx, edge - 14, 24, 48 - std::abs(i - 1.5) * 6, 11);
    FillShaded(cr, skin, edge - 14, edge + 34, 5);
    RoundedRect(cr, fx + 5, edge + 20 - std::abs(i - 1.5) * 6, 14, 10, 4);
    FillOutline(cr, Hex(0x3d3a2a), 2);
  }
  // rot spots
  SetColor(cr, Hex(0x4f6b35, 0.8));
  Circle(cr, x - 20, edge - 44, 7);
  Circle(cr, x + 22, edge - 30, 5);
  Circle(cr, x + 8, edge - 100, 6);
  cairo_fill(cr);
}

void PaintBloodSplat(cairo_t* cr, double cx, double cy, double r, uint32_t seed) {
  const Rgba blood = Hex(0x8e1414, 0.9);
  Blob(cr, cx, cy, r, r * 0.35, 9, seed);
  SetColor(cr, blood);
  cairo_fill(cr);
  Rng rng(seed);
  for (int i = 0; i < 7; ++i) {
    double a = rng.Uniform(0, 2 * kPi), d = r * rng.Uniform(1.2, 1.9);
    Circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * rng.Uniform(0.08, 0.2));
  }
  cairo_fill(cr);
}

void PaintBulletHole(cairo_t* cr, double cx, double cy) {
  Circle(cr, cx, cy, 11);
  SetColor(cr, Hex(0xc9d0d8, 0.7));
  cairo_fill(cr);
  Circle(cr, cx, cy, 7);
  SetColor(cr, Hex(0x0c0d10));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    double a = i * 1.3 + 0.4;
    Line(cr, cx + std::cos(a) * 10, cy + std::sin(a) * 10, cx + std::cos(a) * 20, cy + std::sin(a) * 20, 1.5,
         Hex(0x0c0d10, 0.6));
  }
}

// The title's backing: a battered steel plate with barbed wire along the top, a
// hand climbing over it and a red ribbon for the Latin name. The title letters are
// texts drawn over it (see the menu scene).
void PaintTitlePlate(cairo_t* cr, double w, double h) {
  const double top = 60, bottom = h - 100;
  const std::vector<Pt> outline = PlateOutline(w, top, bottom);
  SoftShadow(
      cr, [&](cairo_t* c) { Polygon(c, outline); }, 0, 12, 18, 0.5);
  Polygon(cr, outline);
  SetLinear(cr, 0, top, 0, bottom, {{0, Hex(0x5d6773)}, {0.45, Hex(0x3b424c)}, {1, Hex(0x23272e)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 9);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  // brushed streaks and grime, kept inside the plate
  cairo_save(cr);
  Polygon(cr, outline);
  cairo_clip(cr);
  Rng rng(41);
  for (int i = 0; i < 60; ++i) {
    double y = rng.Uniform(top, bottom), x = rng.Uniform(60, w - 260);
    Line(cr, x, y, x + rng.Uniform(80, 260), y, 1.5, Rgba{1, 1, 1, rng.Uniform(0.02, 0.07)});
  }
  Speckle(cr, 70, top, w - 140, bottom - top, 180, 1, 4, Hex(0x16181c, 0.35), 42);
  // rust creeping in from the lower edge
  SetLinear(cr, 0, bottom - 70, 0, bottom, {{0, Hex(0x8a4a1e, 0)}, {1, Hex(0x8a4a1e, 0.45)}});
  cairo_rectangle(cr, 0, bottom - 70, w, 70);
  cairo_fill(cr);
  cairo_restore(cr);
  // bevel
  Polygon(cr, PlateOutline(w, top + 14, bottom - 14));
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0xa9b4c0, 0.45));
  cairo_stroke(cr);
  // rivets
  for (int i = 0; i < 9; ++i) {
    double x = 130 + i * (w - 260) / 8.0;
    for (double y : {top + 26.0, bottom - 26.0}) {
      Circle(cr, x, y, 8);
      FillShaded(cr, Hex(0xc2cad3), y - 8, y + 8, 2.5);
    }
  }
  PaintBulletHole(cr, w * 0.16, top + 90);
  PaintBulletHole(cr, w * 0.83, bottom - 70);
  PaintBulletHole(cr, w * 0.87, bottom - 98);
  PaintBloodSplat(cr, 150, bottom - 50, 34, 7);
  PaintBloodSplat(cr, w - 180, top + 70, 24, 11);
  PaintBarbedStrand(cr, 40, w - 40, top - 2);
  PaintZombieHand(cr, w * 0.74, top + 6);
  // the ribbon across the lower edge
  const double rw = 760, rx = (w - rw) / 2, ry = bottom - 24, rh = 96;
  for (int side = -1; side <= 1; side += 2) {
    double ex = side < 0 ? rx : rx + rw;
    Polygon(cr, {{ex - side * 40, ry + 22},
                 {ex + side * 70, ry + 22},
                 {ex + side * 40, ry + 22 + rh / 2},
                 {ex + side * 70, ry + rh + 22},
                 {ex - side * 40, ry + rh + 22}});
    FillShaded(cr, Hex(0x8f2119), ry + 22, ry + rh + 22, 6);
  }
  RoundedRect(cr, rx, ry, rw, rh, 10);
  FillShaded(cr, Hex(0xc8302a), ry, ry + rh, 7);
  RoundedRect(cr, rx + 10, ry + 9, rw - 20, rh - 18, 6);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0xffcf8a, 0.7));
  cairo_stroke(cr);
  Gloss(cr, rx + 10, ry + 9, rw - 20, rh - 18, 6, 0.22);
}

// ---- play badge ------------------------------------------------------------------

// The round play badge on the menu's play button (the face is ui/button_green).
void PaintPlayBadge(cairo_t* cr, double w, double h) {
  const double bx = w / 2, by = h / 2, br = w / 2 - 6;
  Circle(cr, bx, by + 4, br);
  SetColor(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  Circle(cr, bx, by, br);
  FillShaded(cr, Hex(0xf2b322), by - br, by + br, 6);
  Circle(cr, bx, by, br - 12);
  SetColor(cr, Hex(0xffd966, 0.6));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const double t = br * 0.55;
  RoundedPolygon(cr, {{bx - t * 0.6, by - t}, {bx + t, by}, {bx - t * 0.6, by + t}}, 6);
  FillOutline(cr, Hex(0xffffff), 5);
}

// ---- loading bar -----------------------------------------------------------------

// Hazard stripes, painted at the size they are shown so the fill does not stretch them.
void PaintLoadingFill(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0, 0, w, h, h / 2);
  cairo_clip(cr);
  SetColor(cr, Hex(0xf2b322));
  cairo_paint(cr);
  SetColor(cr, Hex(0x2a2522));
  for (double x = -h; x < w + h; x += 48) {
    Polygon(cr, {{x, h}, {x + 22, h}, {x + 22 + h, 0}, {x + h, 0}});
    cairo_fill(cr);
  }
  SetLinear(cr, 0, 0, 0, h, {{0, Rgba{1, 1, 1, 0.45}}, {0.5, Rgba{1, 1, 1, 0}}, {1, Rgba{0, 0, 0, 0.3}}});
  cairo_paint(cr);
}

// ---- rating --------------------------------------------------------------------

void PaintRateStars(cairo_t* cr, double w, double h) {
  const double sizes[] = {62, 76, 92, 76, 62};
  double x = w / 2 - 2 * 88;
  for (int i = 0; i < 5; ++i, x += 88) {
    double cy = h / 2 + (i == 2 ? 0 : i % 4 == 0 ? 10 : 5);
    DrawStarSymbol(cr, x, cy, sizes[i]);
  }
}

}  // namespace

void RegisterMenuArt() {
  AddUi("menu/title_plate", 1240, 480, PaintTitlePlate);
  AddUi("menu/play_badge", 128, 128, PaintPlayBadge);
  AddUi("menu/loading_fill", 888, 40, PaintLoadingFill);
  AddUi("menu/rate_stars", 460, 100, PaintRateStars);
}

}  // namespace art
