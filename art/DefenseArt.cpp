// The defense lines and the fires that grow on them. A line is drawn as the wall
// itself, 130 x 900 px (1.3 x 9 units), pivot at its bottom centre: placed at
// (-5.5, -5.4) it rises from the bottom of the view to just past the horizon.
// Things shrink towards the top (the far end of the field).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Painter.h"

namespace art {

namespace {

// 0.6 at the top (far) to 1 at the bottom (near).
double Near(double y, double h) { return 0.6 + 0.4 * std::clamp(y / h, 0.0, 1.0); }

void Bag(cairo_t* cr, double cx, double cy, double w, double h, Rgba c) {
  RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.45);
  FillShaded(cr, c, cy - h / 2, cy + h / 2, 3);
  Line(cr, cx - w * 0.3, cy - h * 0.25, cx - w * 0.3, cy + h * 0.25, 2, WithAlpha(kInk, 0.45));
  Line(cr, cx + w * 0.3, cy - h * 0.25, cx + w * 0.3, cy + h * 0.25, 2, WithAlpha(kInk, 0.45));
}

void Crate(cairo_t* cr, double cx, double cy, double s) {
  double w = 104 * s, h = 78 * s;
  RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, 4);
  FillShaded(cr, Hex(0xb27a41), cy - h / 2, cy + h / 2, 4);
  cairo_set_line_width(cr, 6 * s);
  SetColor(cr, Hex(0x7b4f2a));
  cairo_rectangle(cr, cx - w / 2 + 7 * s, cy - h / 2 + 7 * s, w - 14 * s, h - 14 * s);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - w / 2 + 10 * s, cy - h / 2 + 10 * s);
  cairo_line_to(cr, cx + w / 2 - 10 * s, cy + h / 2 - 10 * s);
  cairo_stroke(cr);
}

void PaintHome(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2 + 10, h / 2, w * 0.55, h * 0.52, Rgba{0, 0, 0, 0.25});
  // a post every so often holds the stack together
  double y = h - 4;
  int row = 0;
  Rng rng(7);
  while (y > 10) {
    double s = Near(y, h);
    double bh = 44 * s;
    // The stack ends with the last bag that fits under the picture's top.
    if (y - (row % 6 == 4 ? 80 * s : bh) < 3) break;
    if (row % 6 == 4) {
      Crate(cr, w / 2, y - 40 * s, s);
      y -= 82 * s;
    } else {
      double off = (row % 2) ? 12 * s : -12 * s;
      Rgba c = Mix(Hex(0xa89468), Hex(0x938055), rng.Uniform());
      Bag(cr, w / 2 + off, y - bh / 2, 112 * s, bh, c);
      y -= bh * 0.82;
    }
    ++row;
  }
  // wooden stakes sticking out towards the zombies
  for (double sy = h - 60; sy > 60; sy -= 150) {
    double s = Near(sy, h);
    Polygon(cr, {{w / 2, sy - 6 * s}, {w - 2, sy - 22 * s}, {w / 2, sy + 6 * s}});
    FillShaded(cr, Hex(0x8a5a2b), sy - 22 * s, sy + 6 * s, 3);
  }
}

void PaintMetal(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2 + 10, h / 2, w * 0.55, h * 0.52, Rgba{0, 0, 0, 0.25});
  double y = h - 4;
  int i = 0;
  while (y > 10) {
    double s = Near(y, h);
    // The top plate is as tall as the room left, so it ends in a rounded top.
    double ph = std::min(130 * s, y - 4), pw = 96 * s + 10;
    if (ph < 30 * s) break;
    double x = w / 2 - pw / 2 + ((i % 2) ? 5 : -5);
    RoundedRect(cr, x, y - ph, pw, ph, 5);
    FillShadedDir(cr, Hex(0x8d99a6), x, 0, x + pw, 0, 4);
    // plate seam, rivets and a dent
    Line(cr, x + 8, y - ph + 10 * s, x + 8, y - 10 * s, 2, Rgba{1, 1, 1, 0.35});
    cairo_new_path(cr);
    for (double ry : {y - ph + 12 * s, y - ph / 2, y - 12 * s})
      for (double rx : {x + 14 * s, x + pw - 14 * s}) Circle(cr, rx, ry, 4 * s);
    SetColor(cr, Hex(0xdfe6ee));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, kInk);
    cairo_stroke(cr);
    if (i % 3 == 1) {
      Ellipse(cr, x + pw * 0.55, y - ph * 0.45, 12 * s, 8 * s);
      SetColor(cr, Rgba{0, 0, 0, 0.18});
      cairo_fill(cr);
    }
    // hazard stripes on every other plate's foot
    if (i % 2 == 0) {
      cairo_save(cr);
      cairo_rectangle(cr, x + 3, y - 22 * s, pw - 6, 14 * s);
      cairo_clip(cr);
      SetColor(cr, Hex(0xf2c230));
      cairo_paint(cr);
      SetColor(cr, kInk);
      for (double sx = x - 20; sx < x + pw + 20; sx += 18 * s)
        Polygon(cr, {{sx, y - 8 * s}, {sx + 9 * s, y - 8 * s}, {sx + 23 * s, y - 22 * s}, {sx + 14 * s, y - 22 * s}});
      cairo_fill(cr);
      cairo_restore(cr);
    }
    y -= ph - 6 * s;
    ++i;
  }
}

void PaintThorn(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2 + 10, h / 2, w * 0.55, h * 0.52, Rgba{0, 0, 0, 0.2});
  // Wooden X frames (hedgehogs) down the line; paths keep the transform they were
  // built with, so all beams make one shape, and all spikes another.
  std::vector<double> ys;
  for (double y = h - 60; y > 30; y -= 120 * Near(y, h)) ys.push_back(y);
  cairo_new_path(cr);
  for (double y : ys) {
    double s = Near(y, h);
    for (int d = -1; d <= 1; d += 2) {
      cairo_save(cr);
      cairo_translate(cr, w / 2, y);
      cairo_rotate(cr, d * 0.75);
      RoundedRect(cr, -7 * s, -58 * s, 14 * s, 116 * s, 4);
      cairo_restore(cr);
    }
  }
  FillShadedDir(cr, Hex(0x8a5a2b), w * 0.2, 0, w * 0.8, 0, 3.5);
  cairo_new_path(cr);
  for (double y : ys) {
    double s = Near(y, h);
    Polygon(cr, {{w / 2 + 10 * s, y - 8 * s}, {w - 1, y - 2 * s}, {w / 2 + 10 * s, y + 6 * s}});
  }
  FillOutline(cr, Hex(0xc9ced6), 2.5);
  // The wire: overlapping loops running the whole height, each a ring (two
  // ellipses filled even-odd): far cheaper than stroking one long path.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (double y = h - 24; y > 16; y -= 34 * Near(y, h)) {
    double s = Near(y, h);
    for (int pass = 0; pass < 2; ++pass) {
      double half = pass == 0 ? 3.0 : 1.25;
      cairo_new_path(cr);
      Ellipse(cr, w / 2, y, 46 * s + half, 22 * s + half);
      Ellipse(cr, w / 2, y, 46 * s - half, 22 * s - half);
      SetColor(cr, pass == 0 ? kInk : Hex(0xb8c0c8));
      cairo_fill(cr);
    }
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // barbs
  Rng rng(9);
  cairo_new_path(cr);
  for (double y = h - 20; y > 10; y -= 26) {
    double s = Near(y, h);
    Star(cr, w / 2 + rng.Uniform(-40, 40) * s, y, 5 * s, 1.5 * s, 4, 45);
  }
  SetColor(cr, kInk);
  cairo_fill(cr);
}

// A single flame tongue rising from (x, base).
void Flame(cairo_t* cr, double x, double base, double fw, double fh, double lean, Rgba outer, Rgba inner) {
  auto tongue = [&](double k) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - fw * k / 2, base);
    cairo_curve_to(cr, x - fw * k * 0.7, base - fh * k * 0.45, x + lean * k, base - fh * k * 0.7, x + lean * k,
                   base - fh * k);
    cairo_curve_to(cr, x + fw * k * 0.35 + lean * 0.3, base - fh * k * 0.6, x + fw * k * 0.7, base - fh * k * 0.35,
                   x + fw * k / 2, base);
    cairo_close_path(cr);
  };
  tongue(1);
  SetColor(cr, outer);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, WithAlpha(Shade(outer, -0.5), 0.8));
  cairo_stroke(cr);
  tongue(0.6);
  SetColor(cr, inner);
  cairo_fill(cr);
}

// Fires sitting on the line: one stage more flames and smoke than the last.
void PaintFire(cairo_t* cr, double w, double h, int stage) {
  Rng rng(100 + stage);
  SoftEllipse(cr, w / 2, h * 0.62, w * 0.5, h * 0.4, Hex(0xff8a2a, 0.45));
  // smoke above: soft grey puffs
  for (int i = 0; i < stage + 1; ++i) {
    double sx = w / 2 + rng.Uniform(-w * 0.2, w * 0.2), sy = h * (0.16 + 0.08 * i);
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) Circle(cr, sx + (k - 1) * w * 0.1, sy + (k == 1 ? -w * 0.05 : 0), w * 0.1);
    SetColor(cr, Hex(0x6a6a74, 0.35));
    cairo_fill(cr);
  }
  int tongues = 2 + stage * 2;
  double base = h * 0.95;
  for (int i = 0; i < tongues; ++i) {
    double t = tongues == 1 ? 0.5 : static_cast<double>(i) / (tongues - 1);
    double x = w * (0.2 + 0.6 * t) + rng.Uniform(-6, 6);
    double middle = 1 - std::fabs(t - 0.5) * 1.2;
    double fh = h * (0.35 + 0.4 * middle) * rng.Uniform(0.85, 1.1);
    Flame(cr, x, base, w * 0.32, fh, rng.Uniform(-10, 10), Hex(0xff6a1f), Hex(0xffd23a));
  }
  // embers
  Speckle(cr, w * 0.15, h * 0.15, w * 0.7, h * 0.5, 6 + stage * 4, 1.5, 3, Hex(0xffe27a), 200 + stage);
}

}  // namespace

void RegisterDefenseArt() {
  AddWorld("defense/home", 130, 900, 0.5f, 0.0f, PaintHome);
  AddWorld("defense/metal", 130, 900, 0.5f, 0.0f, PaintMetal);
  AddWorld("defense/thorn", 130, 900, 0.5f, 0.0f, PaintThorn);
  const int sizes[3][2] = {{120, 160}, {150, 240}, {190, 330}};
  for (int s = 1; s <= 3; ++s) {
    AddWorld("fx/fire_home_" + std::to_string(s), sizes[s - 1][0], sizes[s - 1][1], 0.5f, 0.05f,
             [s](cairo_t* cr, double w, double h) { PaintFire(cr, w, h, s); });
  }
}

}  // namespace art
