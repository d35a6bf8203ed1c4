// The publisher panel: sign-in, lucky draw and stamina.
#include <cmath>

#include "art/Symbols.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A tick through three points with round ends.
void Tick(cairo_t* cr, Pt a, Pt b, Pt c, double width, Rgba color) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetColor(cr, color);
  cairo_stroke(cr);
}

// Eight sectors; sector k is centred on wheel angle 90 - 45 k degrees (counter-
// clockwise, y up), so that turning the wheel by 45 k brings it under the top pointer.
void Wheel(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 8;
  SoftEllipse(cr, cx, cy + 10, r + 6, r + 6, Hex(0x000000, 0.45));
  // rim
  Circle(cr, cx, cy, r);
  FillShaded(cr, Hex(0xb3262a), cy - r, cy + r, 6);
  const Rgba colors[8] = {Hex(0xf0a830), Hex(0xffd84a), Hex(0x49a7e0), Hex(0xe8584a),
                          Hex(0x5cc060), Hex(0x9a6ad8), Hex(0xf07aa8), Hex(0x3fc7c0)};
  const double inner = r - 34;
  for (int k = 0; k < 8; ++k) {
    // cairo turns clockwise with y down: wheel angle a is cairo angle -a.
    const double mid = -(90.0 - 45.0 * k) * kPi / 180.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, inner, mid - kPi / 8, mid + kPi / 8);
    cairo_close_path(cr);
    const Rgba c = colors[k];
    SetRadial(cr, cx, cy, inner * 0.2, inner, {{0, Shade(c, 0.35)}, {1, Shade(c, -0.12)}});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    SetColor(cr, Hex(0xfff4d8));
    cairo_stroke(cr);
    // a coin near the rim of every sector
    DrawCoin(cr, cx + std::cos(mid) * inner * 0.8, cy + std::sin(mid) * inner * 0.8, 46);
  }
  // light bulbs round the rim
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * kPi / 24;
    const double bx = cx + std::cos(a) * (r - 17), by = cy + std::sin(a) * (r - 17);
    SoftEllipse(cr, bx, by, 14, 14, Hex(0xfff2a0, 0.7));
    Circle(cr, bx, by, 6.5);
    FillOutline(cr, i % 2 ? Hex(0xfffbe0) : Hex(0xffd24a), 2);
  }
  // hub
  Circle(cr, cx, cy, 56);
  FillShaded(cr, Hex(0xf5c23a), cy - 56, cy + 56, 6);
  Star(cr, cx, cy, 34, 15, 5);
  SetColor(cr, Hex(0xfff3c0));
  cairo_fill(cr);
}

// A gold arrow pointing down at the wheel.
void Pointer(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, h - 8);
  cairo_curve_to(cr, cx - 24, h - 60, cx - w / 2 + 10, h * 0.45, cx - w / 2 + 10, h * 0.32);
  cairo_arc(cr, cx, h * 0.32, w / 2 - 10, kPi, 2 * kPi);
  cairo_curve_to(cr, cx + w / 2 - 10, h * 0.45, cx + 24, h - 60, cx, h - 8);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xf3c03a), 0, h, 6);
  Circle(cr, cx, h * 0.32, 16);
  FillOutline(cr, Hex(0xb3262a), 4);
}

// Today's slot: a glowing gold frame (9-slice).
void Glow(cairo_t* cr, double w, double h) {
  PaintLowRes(cr, w, h, 2, [&](cairo_t* c) {
    for (int i = 0; i < 6; ++i) {
      RoundedRect(c, 4 + i * 3, 4 + i * 3, w - 8 - i * 6, h - 8 - i * 6, 26);
      cairo_set_line_width(c, 6);
      SetColor(c, Hex(0xffd84a, 0.12 + i * 0.06));
      cairo_stroke(c);
    }
  });
  RoundedRect(cr, 20, 20, w - 40, h - 40, 18);
  cairo_set_line_width(cr, 7);
  SetColor(cr, Hex(0xffe27a));
  cairo_stroke(cr);
}

// A claimed day: a red round stamp with a tick.
void Stamp(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w / 2 - 8;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.25);
  Circle(cr, 0, 0, r);
  cairo_set_line_width(cr, 9);
  SetColor(cr, Hex(0xd8322c, 0.92));
  cairo_stroke(cr);
  Circle(cr, 0, 0, r - 16);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Tick(cr, {-r * 0.42, 0}, {-r * 0.1, r * 0.32}, {r * 0.48, -r * 0.34}, 16, Hex(0xd8322c, 0.92));
  cairo_restore(cr);
}

// The sign-in tile: a calendar page with a tick.
void Calendar(cairo_t* cr, double w, double h) {
  const double x = 16, y = 26, cw = w - 32, ch = h - 40;
  RoundedRect(cr, x, y, cw, ch, 16);
  FillShaded(cr, Hex(0xf6f0e2), y, y + ch, 6);
  RoundedRect(cr, x, y, cw, 40, 14);
  FillOutline(cr, Hex(0xd8423a), 6);
  for (int i = 0; i < 2; ++i) {
    RoundedRect(cr, x + cw * (0.28 + i * 0.44) - 7, y - 16, 14, 34, 7);
    FillOutline(cr, Hex(0x8a929c), 4);
  }
  SetColor(cr, Hex(0xc9bfa8));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      RoundedRect(cr, x + 14 + col * (cw - 28) / 4, y + 56 + row * 24, (cw - 28) / 4 - 8, 16, 3);
      cairo_fill(cr);
    }
  Tick(cr, {w * 0.36, h * 0.66}, {w * 0.48, h * 0.78}, {w * 0.72, h * 0.52}, 14, Hex(0x3a9a3e));
}

}  // namespace

void RegisterPublisherArt() {
  AddUi("publisher/wheel", 620, 620, Wheel);
  AddUi("publisher/pointer", 110, 150, Pointer);
  AddSliced("publisher/glow", 120, 120, 44, 44, 44, 44, Glow);
  AddUi("publisher/stamp", 140, 140, Stamp);
  AddUi("publisher/calendar", 160, 160, Calendar);
}

}  // namespace art
