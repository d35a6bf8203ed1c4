// The tutorial's pointing hand, the ring around the highlighted target and the hint
// bubble. The hand's fingertip is at the top-left corner of its picture, so placing
// the picture's top-left on a target points at it.
#include "art/Symbols.h"

namespace art {

namespace {

void PaintHand(cairo_t* cr, double w, double h) {
  const double s = w / 160.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  (void)h;
  SoftShadow(
      cr, [](cairo_t* c) { RoundedRect(c, 40, 40, 80, 100, 30); }, 6, 8, 10, 0.35);
  const Rgba glove = Hex(0xfff4e0);
  // The pointing finger, reaching to the top-left corner.
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 6);
  cairo_curve_to(cr, 24, -2, 38, 4, 44, 16);
  cairo_line_to(cr, 78, 66);
  cairo_line_to(cr, 56, 82);
  cairo_line_to(cr, 12, 28);
  cairo_curve_to(cr, 6, 20, 6, 12, 14, 6);
  cairo_close_path(cr);
  FillShadedDir(cr, glove, 10, 10, 70, 70, 6);
  // The fist with three folded fingers and the thumb.
  RoundedPolygon(cr, {{50, 70}, {92, 44}, {140, 92}, {132, 146}, {84, 154}, {46, 116}}, 18);
  FillShadedDir(cr, glove, 50, 50, 140, 150, 6);
  cairo_set_line_width(cr, 4);
  SetColor(cr, Shade(glove, -0.45));
  for (int i = 0; i < 3; ++i) {
    double o = i * 16.0;
    cairo_move_to(cr, 96 + o * 0.5, 62 + o);
    cairo_curve_to(cr, 110 + o * 0.5, 70 + o, 116 + o * 0.4, 80 + o, 118 + o * 0.3, 88 + o);
  }
  cairo_stroke(cr);
  // Cuff.
  RoundedPolygon(cr, {{104, 150}, {142, 112}, {160, 130}, {124, 168}}, 6);
  FillShaded(cr, Hex(0xe0a23a), 110, 168, 5);
  cairo_restore(cr);
}

void PaintRing(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w * 0.42;
  PaintLowRes(cr, w, h, 4, [&](cairo_t* c) {
    cairo_set_line_width(c, w * 0.08);
    SetColor(c, Hex(0xfff36a, 0.55));
    Circle(c, cx, cy, r);
    cairo_stroke(c);
  });
  cairo_set_line_width(cr, w * 0.035);
  SetColor(cr, Hex(0xffe14a));
  Circle(cr, cx, cy, r);
  cairo_stroke(cr);
  cairo_set_line_width(cr, w * 0.012);
  SetColor(cr, Hex(0xfffbe0));
  Circle(cr, cx, cy, r);
  cairo_stroke(cr);
}

void PaintBubble(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 4, 4, w - 8, h - 8, 26);
  FillShaded(cr, Hex(0xfff8e6), 4, h - 4, 5);
  RoundedRect(cr, 12, 12, w - 24, h - 24, 20);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0xe0a23a, 0.8));
  cairo_stroke(cr);
}

}  // namespace

void RegisterTutorialArt() {
  AddUi("tutorial/hand", 160, 170, PaintHand);
  AddUi("tutorial/ring", 200, 200, PaintRing);
  AddSliced("tutorial/bubble", 120, 100, 34, 34, 34, 34, PaintBubble);
}

}  // namespace art
