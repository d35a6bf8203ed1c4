// What shows where the pointer is when the pad or the arrow keys drive it: the
// battle's crosshair and the menus' pointing arrow; and the frame round the support
// the pad will throw.
#include "art/Symbols.h"

namespace art {

namespace {

// The gunsight of the support marker, in a warm yellow that reads on sand, grass and
// night, with a soft glow.
void PaintCrosshair(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w * 0.34;
  PaintLowRes(cr, w, h, 4, [&](cairo_t* c) {
    cairo_set_line_width(c, w * 0.1);
    SetColor(c, Hex(0xfff0a0, 0.35));
    Circle(c, cx, cy, r);
    cairo_stroke(c);
  });
  DrawSight(cr, cx, cy, r, Hex(0xffd23f), w * 0.045);
}

// An arrow leaning left, its tip at the top-left corner of the picture, in the
// game's shaded cream with a gold cuff like the tutorial's hand.
void PaintPointer(cairo_t* cr, double w, double h) {
  const double s = w / 64.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  (void)h;
  const std::vector<Pt> arrow = {{4, 3}, {50, 38}, {31, 41}, {42, 62}, {33, 66}, {22, 45}, {8, 58}};
  SoftShadow(
      cr, [&](cairo_t* c) { Polygon(c, arrow); }, 3, 4, 5, 0.35);
  Polygon(cr, arrow);
  FillShadedDir(cr, Hex(0xfff4e0), 4, 3, 40, 60, 3.5);
  Polygon(cr, {{22, 45}, {31, 41}, {42, 62}, {33, 66}});
  FillShaded(cr, Hex(0xe0a23a), 41, 66, 3);
  cairo_restore(cr);
}

}  // namespace

void RegisterPadArt() {
  AddUi("ui/crosshair", 112, 112, PaintCrosshair);
  // The pointer's pivot is its tip.
  AddWorld("ui/pointer", 64, 72, 4.0f / 64, 1 - 3.0f / 72, PaintPointer);
  AddUi("ui/pad_select", 188, 148, PaintChoiceFrame);
}

}  // namespace art
