// The battle HUD (bars, magazine pictures, round buttons, slots) and the pictures
// of the result popups and the level map.
#include <cmath>
#include <string>

#include "art/Symbols.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- bars ---------------------------------------------------------------------

// A trough with a steel rim; drawn behind the fill, which sits 8 px inside it.
void PaintBarFrame(cairo_t* cr, double w, double h) {
  // Each corner radius is half the height of its rectangle, so the ends are half circles: at h =
  // 44 the rim is 40 px high with radius 20. The caps then end at x = 22, the same as the side
  // border given to AddSliced, so stretching leaves them round.
  RoundedRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
  FillShaded(cr, Hex(0x8d98a6), 2, h - 2, 4);
  // The 8 px inset leaves 44 - 16 = 28 px of trough, which is the height the fill pictures are
  // registered with. Change one and the other must follow.
  RoundedRect(cr, 8, 8, w - 16, h - 16, (h - 16) / 2);
  SetLinear(cr, 0, 8, 0, h - 8, {{0, Hex(0x0c0f14)}, {1, Hex(0x262d38)}});
  cairo_fill(cr);
  RoundedRect(cr, 10, 4, w - 20, 4, 2);
  SetColor(cr, Rgba{1, 1, 1, 0.35});
  cairo_fill(cr);
}

// Fills are uniform along x (a filled image crops them), shaded along y.
void PaintBarFill(cairo_t* cr, double w, double h, Rgba c) {
  cairo_rectangle(cr, 0, 0, w, h);
  SetLinear(cr, 0, 0, 0, h, {{0, Shade(c, 0.45)}, {0.35, Shade(c, 0.1)}, {0.7, c}, {1, Shade(c, -0.35)}});
  cairo_fill(cr);
  // A glossy band from 18% to 32% of the height. It runs the full width, so cropping the fill at
  // any x shows no cut end.
  cairo_rectangle(cr, 0, h * 0.18, w, h * 0.14);
  SetColor(cr, Rgba{1, 1, 1, 0.35});
  cairo_fill(cr);
}

// The bar is painted first and the badge over it. The badge spans x = 4 to 76 and so hides the
// left caps of the rim (from 60) and the trough (from 72). It has to stay inside the 100 px left
// border used at registration, or stretching the bar would distort the skull.
void PaintBossBarFrame(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 60, 12, w - 64, h - 24, (h - 24) / 2);
  FillShaded(cr, Hex(0x7a2323), 12, h - 12, 4);
  RoundedRect(cr, 72, 20, w - 84, h - 40, (h - 40) / 2);
  SetLinear(cr, 0, 20, 0, h - 20, {{0, Hex(0x0c0f14)}, {1, Hex(0x2a1e22)}});
  cairo_fill(cr);
  // skull badge at the left end
  Circle(cr, 40, h / 2, 36);
  FillShaded(cr, Hex(0x5a1f1f), h / 2 - 36, h / 2 + 36, 5);
  Circle(cr, 40, h / 2, 28);
  SetColor(cr, Hex(0x24100f));
  cairo_fill(cr);
  DrawSkull(cr, 40, h / 2, 44);
}

// ---- magazine pictures ----------------------------------------------------------

// How each gun's ammunition looks in the HUD bar: a row of rounds, a belt, a tank...
enum class Ammo { Generic, Revolver, Shells, BigShells, P90, Ak, M16, Belt, Fuel, Rocket, Cell };

// (x, y) is the top left corner; the tip takes the upper 36% of h and the casing the rest. Shading
// runs across the width instead of down, which makes the round look cylindrical.
void Cartridge(cairo_t* cr, double x, double y, double w, double h, Rgba tip, Rgba casing) {
  // upright: tip on top, casing below
  double tipH = h * 0.36;
  // Cairo keeps the current path until it is consumed, so any leftover shape would be filled
  // together with the tip.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + tipH);
  // The second control point sits on the end point at the top centre. Both side curves meet there,
  // giving a pointed tip instead of a dome.
  cairo_curve_to(cr, x, y + tipH * 0.3, x + w / 2, y, x + w / 2, y);
  cairo_curve_to(cr, x + w / 2, y, x + w, y + tipH * 0.3, x + w, y + tipH);
  cairo_close_path(cr);
  FillShadedDir(cr, tip, x, 0, x + w, 0, 2.5);
  RoundedRect(cr, x, y + tipH, w, h - tipH, 1.5);
  FillShadedDir(cr, casing, x, 0, x + w, 0, 2.5);
}

// The hull ends at 78% of h while the metal base starts at 74%, so the overlap leaves no gap
// between them. The base sticks out 1 px on both sides, which makes the real width w + 2 when
// spacing shells.
void ShotShell(cairo_t* cr, double x, double y, double w, double h, Rgba hull) {
  RoundedRect(cr, x, y, w, h * 0.78, 3);
  FillShadedDir(cr, hull, x, 0, x + w, 0, 2.5);
  RoundedRect(cr, x - 1, y + h * 0.74, w + 2, h * 0.26, 2);
  FillShadedDir(cr, Hex(0xe0ad45), x, 0, x + w, 0, 2.5);
  Line(cr, x + 3, y + 4, x + 3, y + h * 0.7, 2, Rgba{1, 1, 1, 0.35});
}

// The rows use fixed x steps that fit a 320 px wide picture, while heights follow h. For example,
// the last Generic round starts at 8 + 9 * 30.5 = 282.5 and ends at 304.5. A narrower picture
// would cut rounds off, and a wider one would leave a blank end.
void PaintAmmo(cairo_t* cr, double w, double h, Ammo kind) {
  const Rgba brass = Hex(0xe0ad45), copper = Hex(0xc9783f), steel = Hex(0x9aa3ad);
  switch (kind) {
    case Ammo::Generic:
      for (int i = 0; i < 10; ++i) Cartridge(cr, 8 + i * 30.5, 8, 22, h - 16, copper, brass);
      break;
    case Ammo::Revolver:
      for (int i = 0; i < 6; ++i) Cartridge(cr, 12 + i * 51, 14, 34, h - 28, Hex(0xb8bec6), brass);
      break;
    case Ammo::Shells:
      for (int i = 0; i < 6; ++i) ShotShell(cr, 10 + i * 51, 10, 36, h - 20, Hex(0xd9412f));
      break;
    case Ammo::BigShells:
      for (int i = 0; i < 4; ++i) ShotShell(cr, 14 + i * 76, 6, 56, h - 12, Hex(0x3a7dc9));
      break;
    case Ammo::P90: {
      // a long translucent magazine seen from above, rounds lying across it
      RoundedRect(cr, 6, 18, w - 12, h - 36, 10);
      FillOutline(cr, Hex(0xa9b98f, 0.95), 4);
      // At w = 320, x runs from 16 to 295 in steps of 9, which gives 32 rounds. The last one ends
      // at 301, inside the magazine's right edge at 314.
      for (double x = 16; x < w - 16; x += 9) {
        RoundedRect(cr, x, 26, 6, h - 52, 2);
        SetColor(cr, brass);
        cairo_fill(cr);
      }
      // Painted after the rounds, so the pale strip lies over their upper ends like light on the
      // magazine's surface.
      RoundedRect(cr, 6, 18, w - 12, 12, 6);
      SetColor(cr, Rgba{1, 1, 1, 0.3});
      cairo_fill(cr);
      break;
    }
    case Ammo::Ak:
      for (int i = 0; i < 9; ++i) {
        double x = 10 + i * 34;
        cairo_save(cr);
        // The origin moves to the centre of the round so that it turns about its own middle. Save
        // and restore keep one round's shift and turn from adding to the next.
        cairo_translate(cr, x + 12, h / 2);
        // The tilt goes from -0.2 to 0.2 radians with the middle round (i = 4) upright. Positive
        // angles turn clockwise here because y points down, so the row fans outwards at the top.
        cairo_rotate(cr, (i - 4) * 0.05);
        Cartridge(cr, -12, -h / 2 + 8, 24, h - 16, copper, Hex(0x8f9a5a));  // steel-cased rounds
        cairo_restore(cr);
      }
      break;
    case Ammo::M16:
      for (int i = 0; i < 12; ++i) Cartridge(cr, 8 + i * 25.5, 10, 18, h - 20, brass, brass);
      break;
    case Ammo::Belt:
      // The strap comes first so that the rounds cover it. It shows only in the 19.5 - 13 = 6.5 px
      // gaps between them and at the ends.
      RoundedRect(cr, 2, h * 0.42, w - 4, h * 0.22, 3);
      FillOutline(cr, Hex(0x4a4f57), 3);
      for (int i = 0; i < 16; ++i) Cartridge(cr, 6 + i * 19.5, 6, 13, h - 12, copper, brass);
      break;
    case Ammo::Fuel: {
      RoundedRect(cr, 6, 12, w - 12, h - 24, (h - 24) / 2);
      FillShaded(cr, Hex(0xff8a1f), 12, h - 12, 5);
      // bubbles and a gauge window highlight
      Speckle(cr, 30, 24, w - 60, h - 48, 16, 2, 5, Hex(0xffd27a, 0.8), 7);
      RoundedRect(cr, 20, 18, w - 40, 10, 5);
      SetColor(cr, Rgba{1, 1, 1, 0.35});
      cairo_fill(cr);
      break;
    }
    case Ammo::Rocket:
      for (int i = 0; i < 3; ++i) {
        // Rockets point right, each 92 px long on a 104 px step, so the third ends at 8 + 208 + 92
        // = 308. The parts overlap to hide the joints: the body starts 4 px before the fins end,
        // and the nose starts at x + 62 while the body runs to x + 64.
        double x = 8 + i * 104, y = 10, rw = 92, rh = h - 20;
        Polygon(cr, {{x + 2, y + rh * 0.2}, {x + 18, y + rh * 0.34}, {x + 18, y + rh * 0.66}, {x + 2, y + rh * 0.8}});
        FillOutline(cr, Hex(0x5d6b36), 3);
        RoundedRect(cr, x + 14, y + rh * 0.3, rw - 42, rh * 0.4, 4);
        FillShaded(cr, steel, y + rh * 0.3, y + rh * 0.7, 3);
        Polygon(cr, {{x + rw - 30, y + rh * 0.22}, {x + rw, y + rh * 0.5}, {x + rw - 30, y + rh * 0.78}});
        FillShaded(cr, Hex(0xd9412f), y, y + rh, 3);
      }
      break;
    case Ammo::Cell:
      RoundedRect(cr, 6, 10, w - 24, h - 20, 10);
      FillOutline(cr, Hex(0x1d2a38), 4);
      // The terminal starts 2 px inside the case, whose right edge is at w - 18, so the two read
      // as one piece.
      RoundedRect(cr, w - 20, h / 2 - 12, 12, 24, 3);
      FillOutline(cr, Hex(0x9aa3ad), 3);
      for (int i = 0; i < 8; ++i) {
        RoundedRect(cr, 16 + i * 35, 20, 28, h - 40, 4);
        FillShaded(cr, Hex(0x43d4ff), 20, h - 20, 2);
      }
      break;
  }
}

// ---- buttons --------------------------------------------------------------------

void RoundButton(cairo_t* cr, double w, double h, Rgba face) {
  double cx = w / 2, cy = h / 2, r = w / 2 - 6;
  Circle(cr, cx, cy + 4, r);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  FillShaded(cr, face, cy - r, cy + r, 5);
  Circle(cr, cx, cy, r - 7);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Shade(face, 0.45));
  cairo_stroke(cr);
  Gloss(cr, cx - r * 0.7, cy - r * 0.9, r * 1.4, r * 1.1, r * 0.55, 0.35);
}

void PaintPause(cairo_t* cr, double w, double h) {
  RoundButton(cr, w, h, Hex(0x3a86d8));
  // The bars cover w/2 - 18 to w/2 - 6 and w/2 + 6 to w/2 + 18, so the pair is centred with a 12
  // px gap.
  for (double x : {w / 2 - 18, w / 2 + 6}) {
    RoundedRect(cr, x, h / 2 - 24, 12, 48, 4);
    FillOutline(cr, Hex(0xffffff), 5);
  }
}

void PaintReload(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2;
  RoundButton(cr, w, h, Hex(0x4fb83a));
  for (int i = 0; i < 2; ++i) {
    // The second pass repeats the arrow half a turn further round, so the two chase each other in
    // a circle.
    double a0 = i * kPi;
    cairo_new_path(cr);
    // The arc stops 0.5 radians short of the half turn and the next one starts 0.35 late. That gap
    // of 0.85 holds the arrowhead, whose tip reaches about 0.42 past the arc's end.
    cairo_arc(cr, cx, cy, 36, a0 + 0.35, a0 + kPi - 0.5);
    cairo_set_line_width(cr, 17);
    SetColor(cr, kInk);
    // The path must survive this stroke, because the narrower white one reuses it. Widths 17 and 9
    // leave 4 px of ink on both sides.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 9);
    SetColor(cr, Hex(0xffffff));
    cairo_stroke(cr);
    double ax = cx + 36 * std::cos(a0 + kPi - 0.5), ay = cy + 36 * std::sin(a0 + kPi - 0.5);
    // Adding a quarter turn to the end angle gives the direction of travel there. (tx, ty) points
    // forward along the circle and (nx, ny) outwards from the centre, so the triangle has a base
    // of 26 px across the ring and a tip 16 px ahead.
    double t = a0 + kPi - 0.5 + kPi / 2;
    double tx = std::cos(t), ty = std::sin(t), nx = std::cos(t - kPi / 2), ny = std::sin(t - kPi / 2);
    Polygon(cr, {{ax + nx * 13, ay + ny * 13}, {ax + tx * 16, ay + ty * 16}, {ax - nx * 13, ay - ny * 13}});
    FillOutline(cr, Hex(0xffffff), 4);
  }
  DrawBullet(cr, cx, cy, 42);
}

void PaintPanelToggle(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 6, 10, w - 12, h - 14, 26);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  RoundedRect(cr, 6, 6, w - 12, h - 14, 26);
  FillShaded(cr, Hex(0xf0b323), 6, h - 8, 5);
  Gloss(cr, 12, 10, w - 24, h - 24, 20, 0.3);
  // swap arrows along the top and bottom edges; the page text sits in the middle
  for (int i = 0; i < 2; ++i) {
    double y = i == 0 ? 26 : h - 32;
    double dir = i == 0 ? 1 : -1;
    // Multiplying by dir mirrors the arrow. At w = 128 the top one runs from 34 to 94 with its tip
    // at 110, and the bottom one from 94 to 34 with its tip at 18.
    double x0 = w / 2 - 30 * dir, x1 = w / 2 + 30 * dir;
    // The ink line is 7 px wider than the white one, which leaves 3.5 px on both sides to match
    // the outline width given for the arrowhead.
    Line(cr, x0, y, x1, y, 13, kInk);
    Line(cr, x0, y, x1, y, 6, Hex(0xffffff));
    Polygon(cr, {{x1, y - 11}, {x1 + 16 * dir, y}, {x1, y + 11}});
    FillOutline(cr, Hex(0xffffff), 3.5);
  }
}

// Both states share the same geometry and differ only in colours, so swapping the pictures moves
// nothing.
void PaintSlot(cairo_t* cr, double w, double h, bool selected) {
  RoundedRect(cr, 3, 3, w - 6, h - 6, 20);
  SetColor(cr, selected ? Hex(0xffd23a) : Hex(0x1a1f28));
  cairo_fill(cr);
  // The inset of 6 px leaves the first rectangle visible as a border. The panel is 85% opaque over
  // that solid shape, so a selected slot also gets a slight yellow tint inside.
  RoundedRect(cr, 9, 9, w - 18, h - 18, 15);
  SetLinear(cr, 0, 9, 0, h - 9, {{0, Hex(0x3a4656, 0.85)}, {1, Hex(0x1b222c, 0.85)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, selected ? Hex(0xfff3b0) : Hex(0x7d8da3));
  cairo_stroke(cr);
}

void PaintLastWave(cairo_t* cr, double w, double h) {
  double midY = h / 2;
  Rgba red = Hex(0xc62e26);
  // ribbon tails
  for (int s = -1; s <= 1; s += 2) {
    // For s = -1 the tail runs from x = 4 to 120, with its notch at 4 + 40 = 44; s = 1 mirrors
    // this from the right edge. The main band starts at x = 80 and is painted later, hiding the
    // inner 40 px of both tails.
    double ex = s < 0 ? 4 : w - 4, in = s < 0 ? 120 : w - 120;
    Polygon(cr, {{in, midY - 44}, {ex, midY - 44}, {ex + s * -40, midY + 4}, {ex, midY + 52}, {in, midY + 52}});
    FillShaded(cr, Shade(red, -0.25), midY - 44, midY + 52, 5);
  }
  RoundedRect(cr, 80, midY - 58, w - 160, 104, 12);
  FillShaded(cr, red, midY - 58, midY + 46, 6);
  RoundedRect(cr, 92, midY - 48, w - 184, 84, 8);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0xffc46b, 0.85));
  cairo_stroke(cr);
  // Written as 140.0 because both items of the braced list must have the same type for the loop to
  // compile. The band spans midY - 58 to midY + 46, so midY - 6 is its vertical centre.
  for (double x : {140.0, w - 140}) DrawSkull(cr, x, midY - 6, 64);
}

// ---- battlefield HUD items ------------------------------------------------------

void PaintStartTarget(cairo_t* cr, double w, double h) {
  // All coordinates below are in a 130 unit square that is scaled by the width, so the height
  // plays no part and the picture should be square.
  double s = w / 130.0;
  cairo_scale(cr, s, s);
  SoftEllipse(cr, 65, 118, 58, 10, Rgba{0, 0, 0, 0.45});
  // dynamite bundle on top, fuse lit
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, 36 + i * 20, 10, 18, 34, 4);
    FillShaded(cr, Hex(0xd9412f), 10, 44, 3.5);
  }
  RoundedRect(cr, 32, 24, 66, 8, 2);
  FillOutline(cr, Hex(0x3a3a3a), 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, 66, 10);
  cairo_curve_to(cr, 66, 0, 80, 4, 82, -2);
  cairo_set_line_width(cr, 3);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  Star(cr, 84, 6, 9, 4, 6);
  FillOutline(cr, Hex(0xffd23a), 2);
  // the crate
  RoundedRect(cr, 10, 40, 110, 78, 6);
  FillShaded(cr, Hex(0xc08443), 40, 118, 5);
  cairo_set_line_width(cr, 4);
  SetColor(cr, Hex(0x7b4f2a));
  cairo_rectangle(cr, 18, 48, 94, 62);
  cairo_stroke(cr);
  // the bullseye
  double cx = 65, cy = 79;
  Rgba rings[] = {Hex(0xd9412f), Hex(0xffffff), Hex(0xd9412f), Hex(0xffffff), Hex(0xd9412f)};
  for (int i = 0; i < 5; ++i) {
    // Discs go from large to small, with radii 32, 25.5, 19, 12.5 and 6, and each covers the
    // middle of the one before. Reversing the order would leave just the largest disc in view.
    Circle(cr, cx, cy, 32 - i * 6.5);
    FillOutline(cr, rings[i], i == 0 ? 3.5 : 0);
  }
  (void)h;
}

void PaintHpBarBg(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  SetColor(cr, kInk);
  cairo_fill(cr);
  RoundedRect(cr, 2, 2, w - 4, h - 4, 2);
  SetColor(cr, Hex(0x4a1412));
  cairo_fill(cr);
}

// It has no rim or rounded corners and no change along x, so scaling it horizontally leaves the
// remaining part looking the same.
void PaintHpBarFill(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  SetLinear(cr, 0, 0, 0, h, {{0, Hex(0xff7a5c)}, {0.5, Hex(0xe0302a)}, {1, Hex(0x9e1b18)}});
  cairo_fill(cr);
}

void PaintWaveKnob(cairo_t* cr, double w, double h) {
  Circle(cr, w / 2, h / 2, w / 2 - 3);
  FillShaded(cr, Hex(0x3b2a4a), 3, h - 3, 4);
  DrawZombieHead(cr, w / 2, h / 2 + 2, w * 0.8);
}

// ---- popups ---------------------------------------------------------------------

void PaintRayShapes(cairo_t* cr, double w) {
  double cx = w / 2, cy = w / 2, r = w / 2;
  const int rays = 16;
  cairo_new_path(cr);
  for (int i = 0; i < rays; ++i) {
    // A wedge fills 55% of its 22.5 degree share, about 12.4 degrees, and leaves roughly 10
    // degrees clear before the next.
    double a = i * 2 * kPi / rays, half = kPi / rays * 0.55;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a - half), cy + r * std::sin(a - half));
    cairo_line_to(cr, cx + r * std::cos(a + half), cy + r * std::sin(a + half));
    cairo_close_path(cr);
  }
  // Rays fade out towards the rim.
  SetRadial(cr, cx, cy, 0, r, {{0, Hex(0xfff6c0, 0.95)}, {0.4, Hex(0xffe27a, 0.55)}, {1, Hex(0xffd23a, 0)}});
  // All wedges are filled as one path, so the translucent colour is not laid down repeatedly where
  // they meet in the centre. The gradient reaches zero alpha at the radius, which hides their
  // straight outer edges.
  cairo_fill(cr);
}

void PaintRay(cairo_t* cr, double w, double h) {
  // The shapes must be painted on the context passed to the lambda, not on the outer cr.
  PaintLowRes(cr, w, h, 4, [w](cairo_t* c) { PaintRayShapes(c, w); });
}

void PaintBigStar(cairo_t* cr, double w, double h, bool filled) {
  if (filled) {
    DrawStarSymbol(cr, w / 2, h / 2, w * 0.94);
    return;
  }
  // The empty star is built in units of a 100 unit box covering 94% of the width, the same size
  // the filled star asks for. At w = 200 the scale is 1.88, and it applies to line widths too, so
  // the 5 unit outline comes out 9.4 px wide.
  double cx = w / 2, cy = h / 2, s = w * 0.94 / 100.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  Star(cr, 0, 4, 48, 22, 5);
  SetLinear(cr, 0, -44, 0, 44, {{0, Hex(0x4a4f5c)}, {1, Hex(0x262a33)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  Star(cr, 0, 4, 34, 15, 5);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0x6b7180));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintRibbon(cairo_t* cr, double w, double h, bool victory) {
  Rgba face = victory ? Hex(0xe8a21e) : Hex(0x6b7280);
  Rgba tail = victory ? Hex(0xc0392b) : Hex(0x4a505c);
  double top = 40, bottom = h - 30;
  for (int s = -1; s <= 1; s += 2) {
    // As s flips, the tail is mirrored: it runs from x = 4 to 150 on the left, with the notch at
    // 54. The band painted later starts at x = 100 and covers the inner 50 px.
    double ex = s < 0 ? 4 : w - 4, in = s < 0 ? 150 : w - 150;
    Polygon(
        cr,
        {{in, top + 30}, {ex, top + 30}, {ex - s * 50, (top + bottom) / 2 + 30}, {ex, bottom + 20}, {in, bottom + 20}});
    FillShaded(cr, tail, top + 30, bottom + 20, 6);
    // A dark triangle on the lower part of the tail, from the inner edge to 30 px outwards, reads
    // as the ribbon folding behind the band. It has to come after the tail and before the band.
    Polygon(cr, {{in, bottom + 20}, {in + s * 30, bottom - 4}, {in + s * 30, bottom + 20}});
    SetColor(cr, Shade(tail, -0.5));
    cairo_fill(cr);
  }
  // the arched band
  cairo_new_path(cr);
  cairo_move_to(cr, 100, top + 20);
  // With h = 220 the upper edge starts at y = 60 and its control points lie at 20, so the middle
  // rises to (60 + 3 * 20 + 3 * 20 + 60) / 8 = 30. That is top - 10, where the shading starts. The
  // lower edge bends by the same amount, from 190 to 160, so the band is 130 px high at both
  // places.
  cairo_curve_to(cr, w * 0.35, top - 20, w * 0.65, top - 20, w - 100, top + 20);
  cairo_line_to(cr, w - 100, bottom);
  cairo_curve_to(cr, w * 0.65, bottom - 40, w * 0.35, bottom - 40, 100, bottom);
  cairo_close_path(cr);
  FillShaded(cr, face, top - 10, bottom, 7);
  cairo_new_path(cr);
  cairo_move_to(cr, 116, top + 34);
  cairo_curve_to(cr, w * 0.35, top - 4, w * 0.65, top - 4, w - 116, top + 34);
  cairo_set_line_width(cr, 4);
  SetColor(cr, Rgba{1, 1, 1, 0.4});
  cairo_stroke(cr);
}

// Paints count stars, the first filled ones in the default colour and the rest grey; zero gives a
// fully grey row. count must be above zero because it divides the width.
void PaintStarRow(cairo_t* cr, double w, double h, int filled, int count) {
  // The height limits the size so that stars fit a low row. For 240 x 88 and three stars, step is
  // 80 and size is min(84, 88) = 84; the outer two are then drawn at 88% of that, about 74.
  double step = w / count, size = std::min(step * 1.05, h);
  for (int i = 0; i < count; ++i) {
    double cx = step * (i + 0.5);
    // the middle star of three sits higher, as on a medal
    double cy = h / 2 + (count == 3 && i != 1 ? h * 0.06 : 0);
    if (i < filled)
      DrawStarSymbol(cr, cx, cy, size * (count == 3 && i == 1 ? 1.0 : 0.88));
    else
      DrawStarSymbol(cr, cx, cy, size * (count == 3 && i == 1 ? 1.0 : 0.88), Hex(0x4a4f5c));
  }
}

void PaintLevelFace(cairo_t* cr, double w, double h, int state) {
  // state: 0 locked, 1 playable, 2.. won with state-1 stars
  Rgba face = state == 0 ? Hex(0x6b7280) : (state == 1 ? Hex(0x3a86d8) : Hex(0x4fb83a));
  double cx = w / 2, cy = h / 2, r = w / 2 - 8;
  Circle(cr, cx, cy + 5, r);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  FillShaded(cr, face, cy - r, cy + r, 6);
  Circle(cr, cx, cy, r - 12);
  SetColor(cr, Shade(face, -0.25));
  cairo_fill(cr);
  Gloss(cr, cx - r * 0.7, cy - r * 0.9, r * 1.4, r * 1.0, r * 0.5, 0.3);
  if (state == 0) DrawLock(cr, cx, cy, r * 1.05);
  if (state >= 2) {
    int stars = state - 1;
    for (int i = 0; i < 3; ++i) {
      // Stars sit as far apart as they are wide, 0.62 of the radius, so they stand side by side on
      // the lower rim with the middle one 8 px higher. Three are always painted, and those not
      // earned are grey.
      double sx = cx + (i - 1) * r * 0.62, sy = cy + r * 0.78 - (i == 1 ? 8 : 0);
      DrawStarSymbol(cr, sx, sy, r * 0.62, i < stars ? Hex(0xffc629) : Hex(0x4a4f5c));
    }
  }
}

void PaintSelectionRing(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2, r = w / 2 - 8;
  for (int pass = 0; pass < 2; ++pass) {
    Circle(cr, cx, cy, r);
    // The wide dark stroke goes first and the gold one covers its middle, leaving 3.5 px of dark
    // edge on both sides. The 8 px margin in r leaves room for half of the 14 px stroke.
    cairo_set_line_width(cr, pass == 0 ? 14 : 7);
    SetColor(cr, pass == 0 ? Hex(0x6b4a00, 0.8) : Hex(0xffd23a));
    cairo_stroke(cr);
  }
  (void)h;
}

}  // namespace

// Ties each picture name to its size and painter. The sizes are part of the design, because many
// painters use fixed pixel offsets that suit only these dimensions. Silhouettes refer to other
// pictures by name, so a rename here must be made in both places.
void RegisterHudArt() {
  AddSliced("ui/bar_frame", 128, 44, 22, 20, 22, 20, PaintBarFrame);
  struct {
    const char* name;
    uint32_t color;
  } fills[] = {{"ui/bar_fill_red", 0xe0302a},
               {"ui/bar_fill_green", 0x4fc23a},
               {"ui/bar_fill_yellow", 0xf2c230},
               {"ui/bar_fill_blue", 0x3aa8e0}};
  for (const auto& f : fills) {
    Rgba c = Hex(f.color);
    // The colour is captured by value, so the painter does not depend on loop variables that end
    // with each pass.
    AddUi(f.name, 128, 28, [c](cairo_t* cr, double w, double h) { PaintBarFill(cr, w, h, c); });
  }
  AddSliced("ui/boss_bar_frame", 520, 84, 100, 24, 28, 24, PaintBossBarFrame);

  AddUi("ui/shell_bar", 320, 88, [](cairo_t* cr, double w, double h) { PaintAmmo(cr, w, h, Ammo::Generic); });
  // Empty magazines: the full picture's shape in dark grey.
  static constexpr Rgba kEmpty = Hex(0x23262c, 0.9);
  // kEmpty is static, which lets this lambda and the ones in the loop below use it without a
  // capture.
  AddUi("ui/shell_black", 320, 88, [](cairo_t* cr, double, double) { PaintSilhouette(cr, "ui/shell_bar", kEmpty); });
  // The order must match kGunNames, since one index reads both. If kGunCount grows without a new
  // entry here, the extra gun silently gets Ammo::Generic, the zero value; if it shrinks, the list
  // no longer compiles.
  const Ammo perGun[kGunCount] = {Ammo::Revolver, Ammo::Shells, Ammo::BigShells, Ammo::P90,    Ammo::Ak,
                                  Ammo::M16,      Ammo::Belt,   Ammo::Fuel,      Ammo::Rocket, Ammo::Cell};
  for (int g = 0; g < kGunCount; ++g) {
    Ammo kind = perGun[g];
    std::string name = std::string("ui/shell_") + kGunNames[g];
    AddUi(name, 320, 88, [kind](cairo_t* cr, double w, double h) { PaintAmmo(cr, w, h, kind); });
    // Captures its own copy of the string, so the pointer from c_str() is valid while the
    // silhouette is painted. It names the full picture registered just above.
    AddUi(name + "_empty", 320, 88, [name](cairo_t* cr, double, double) { PaintSilhouette(cr, name.c_str(), kEmpty); });
  }

  AddUi("ui/pause", 112, 112, PaintPause);
  AddUi("ui/reload", 128, 128, PaintReload);
  AddUi("ui/panel_toggle", 128, 128, PaintPanelToggle);
  AddUi("ui/last_wave", 760, 160, PaintLastWave);
  // The 36 px borders enclose the rounded corners, which end 24 px from the edge, so these keep
  // their shape when the slot is stretched.
  AddSliced("ui/slot", 120, 120, 36, 36, 36, 36, [](cairo_t* cr, double w, double h) { PaintSlot(cr, w, h, false); });
  AddSliced("ui/slot_selected", 120, 120, 36, 36, 36, 36,
            [](cairo_t* cr, double w, double h) { PaintSlot(cr, w, h, true); });
  AddUi("ui/wave_knob", 72, 72, PaintWaveKnob);

  AddWorld("ui/start_target", 130, 130, 0.5f, 0.5f, PaintStartTarget);
  // The fill's pivot is its left edge so scaling x shrinks it to the left; the
  // background is 2 px larger all round with its pivot on the fill's left edge.
  AddWorld("ui/hp_bar_bg", 84, 14, 2.0f / 84.0f, 0.5f, PaintHpBarBg);
  // Both pivots mark the same point: 2/84 of the background is 2 px in, where its inner trough
  // begins. That trough is 84 - 4 = 80 by 14 - 4 = 10 px, exactly the size of this fill.
  AddWorld("ui/hp_bar_fill", 80, 10, 0.0f, 0.5f, PaintHpBarFill);

  AddUi("ui/ray", 512, 512, PaintRay);
  AddUi("ui/star_big", 200, 200, [](cairo_t* cr, double w, double h) { PaintBigStar(cr, w, h, true); });
  AddUi("ui/star_big_empty", 200, 200, [](cairo_t* cr, double w, double h) { PaintBigStar(cr, w, h, false); });
  AddUi("ui/ribbon", 820, 220, [](cairo_t* cr, double w, double h) { PaintRibbon(cr, w, h, true); });
  AddUi("ui/ribbon_gray", 820, 220, [](cairo_t* cr, double w, double h) { PaintRibbon(cr, w, h, false); });
  // A single flat colour looks the same at any scale, so 4 x 4 pixels are enough.
  AddUi("ui/black", 4, 4, [](cairo_t* cr, double, double) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  });

  for (int n = 0; n <= 3; ++n)
    AddUi("ui/stars_" + std::to_string(n), 240, 88,
          [n](cairo_t* cr, double w, double h) { PaintStarRow(cr, w, h, n, 3); });
  // Starts at 1, unlike the three-star rows above, so no picture exists here for zero of seven.
  for (int n = 1; n <= 7; ++n)
    AddUi("ui/level_stars_" + std::to_string(n), 280, 44,
          [n](cairo_t* cr, double w, double h) { PaintStarRow(cr, w, h, n, 7); });
  AddUi("ui/level_locked", 150, 150, [](cairo_t* cr, double w, double h) { PaintLevelFace(cr, w, h, 0); });
  AddUi("ui/level_current", 150, 150, [](cairo_t* cr, double w, double h) { PaintLevelFace(cr, w, h, 1); });
  // The state is one more than the star count, as 0 and 1 mean locked and playable:
  // ui/level_star_2 passes state 3, which lights two stars.
  for (int n = 1; n <= 3; ++n)
    AddUi("ui/level_star_" + std::to_string(n), 150, 150,
          [n](cairo_t* cr, double w, double h) { PaintLevelFace(cr, w, h, n + 1); });
  AddUi("ui/selection_ring", 160, 160, PaintSelectionRing);
}

}  // namespace art
