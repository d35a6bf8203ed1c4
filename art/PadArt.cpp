// What shows where the pointer is when the pad or the arrow keys drive it: the
// battle's crosshair and the menus' pointing arrow; and the frame around the support
// the pad will throw.
#include <cmath>

#include "art/Symbols.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A gunsight: a broken ring with four ticks pointing in, a dot in the middle; inked
// first, then drawn in a warm yellow that reads on sand, grass and night.
void PaintCrosshair(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w * 0.34;
  PaintLowRes(cr, w, h, 4, [&](cairo_t* c) {
    cairo_set_line_width(c, w * 0.1);
    SetColor(c, Hex(0xfff0a0, 0.35));
    Circle(c, cx, cy, r);
    cairo_stroke(c);
  });
  const Rgba gold = Hex(0xffd23f);
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba c = pass == 0 ? kInk : gold;
    const double lw = pass == 0 ? w * 0.085 : w * 0.045;
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 2 + 0.32;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r, a, a + kPi / 2 - 0.64);
    }
    cairo_set_line_width(cr, lw);
    SetColor(cr, c);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 2;
      Line(cr, cx + std::cos(a) * r * 0.42, cy + std::sin(a) * r * 0.42, cx + std::cos(a) * r * 1.32,
           cy + std::sin(a) * r * 1.32, lw, c);
    }
  }
  Circle(cr, cx, cy, w * 0.05);
  FillOutline(cr, Hex(0xff4a2a), w * 0.025);
  (void)h;
}

// An arrow leaning left, its tip at the top-left corner of the picture, in the
// game's shaded cream with a gold cuff like the tutorial's hand.
void PaintPointer(cairo_t* cr, double w, double h) {
  const double s = w / 64.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  (void)h;
  const std::vector<Pt> arrow = {{4, 3}, {50, 38}, {31, 41}, {42, 62}, {33, 66}, {22, 45}, {8, 58}};
  SoftShadow(cr, [&](cairo_t* c) { Polygon(c, arrow); }, 3, 4, 5, 0.35);
  Polygon(cr, arrow);
  FillShadedDir(cr, Hex(0xfff4e0), 4, 3, 40, 60, 3.5);
  Polygon(cr, {{22, 45}, {31, 41}, {42, 62}, {33, 66}});
  FillShaded(cr, Hex(0xe0a23a), 41, 66, 3);
  cairo_restore(cr);
}

// A square gold frame with bright corners, laid over a HUD slot.
void PaintSelection(cairo_t* cr, double w, double h) {
  PaintLowRes(cr, w, h, 4, [&](cairo_t* c) {
    RoundedRect(c, 10, 10, w - 20, h - 20, 26);
    cairo_set_line_width(c, 16);
    SetColor(c, Hex(0xfff36a, 0.5));
    cairo_stroke(c);
  });
  RoundedRect(cr, 10, 10, w - 20, h - 20, 24);
  cairo_set_line_width(cr, 11);
  SetColor(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColor(cr, Hex(0xffd23f));
  cairo_stroke(cr);
  const double k = 30;
  for (const Pt c : {Pt{12, 12}, Pt{w - 12, 12}, Pt{12, h - 12}, Pt{w - 12, h - 12}}) {
    const double dx = c.x < w / 2 ? k : -k, dy = c.y < h / 2 ? k : -k;
    Line(cr, c.x, c.y, c.x + dx, c.y, 7, Hex(0xfff8c8));
    Line(cr, c.x, c.y, c.x, c.y + dy, 7, Hex(0xfff8c8));
  }
}

}  // namespace

void RegisterPadArt() {
  AddUi("ui/crosshair", 112, 112, PaintCrosshair);
  // The pointer's pivot is its tip.
  AddWorld("ui/pointer", 64, 72, 4.0f / 64, 1 - 3.0f / 72, PaintPointer);
  AddUi("ui/pad_select", 188, 148, PaintSelection);
}

}  // namespace art
