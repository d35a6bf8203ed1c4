// Thrown supports, the aiming marker, and what zombies wear and carry. Zombie items
// are sized for a zombie about 1.6 units (160 px) tall that faces left:
// hats sit on the top of the head (pivot at the middle of their lower edge), the
// mask covers the face (pivot at its centre), weapons are held upright at the grip
// (pivot on the grip), shields are held at their centre.
#include <array>
#include <cmath>

#include "art/Symbols.h"

namespace art {

namespace {

// Draws small props as layered cairo shapes and registers each under an "item/..." name with a
// pixel size and a pivot. RegisterItemArt is the only way in, and the painters it names receive
// the tile size as w and h. Shapes are placed mostly as fractions of that size, while line widths
// are largely fixed pixels. Painters work from back to front, so later shapes hide the roots and
// edges of earlier ones and the order of calls is part of the picture. Paint y runs down from the
// top, whereas pivot y counts up from the bottom.
constexpr double kPi = 3.14159265358979323846;
constexpr double kW = 3;  // outline width of small world items

void PaintAimMarker(cairo_t* cr, double w, double h) {
  DrawSight(cr, w / 2, h / 2, w * 0.36, Hex(0xff3a2a), 4.5);
  (void)h;
}

// ---- hats -------------------------------------------------------------------

void PaintBucket(cairo_t* cr, double w, double h) {
  Rgba tin = Hex(0x9aa6b2);
  Polygon(cr, {{w * 0.12, h * 0.86}, {w * 0.22, h * 0.1}, {w * 0.78, h * 0.1}, {w * 0.88, h * 0.86}});
  FillShadedDir(cr, tin, w * 0.12, 0, w * 0.88, 0, kW);
  // The ridges lengthen with y to follow the flare: at 0.32 one runs from 0.174 to 0.826 of the
  // width, at 0.62 from 0.150 to 0.850.
  for (double y : {0.32, 0.62})
    Line(cr, w * (0.2 - y * 0.08), h * y, w * (0.8 + y * 0.08), h * y, 2, Shade(tin, -0.35));
  Ellipse(cr, w / 2, h * 0.86, w * 0.4, h * 0.08);
  FillOutline(cr, Shade(tin, -0.2), kW);
  // dent and handle
  Ellipse(cr, w * 0.6, h * 0.45, w * 0.07, h * 0.08);
  SetColor(cr, Rgba{0, 0, 0, 0.2});
  cairo_fill(cr);
  cairo_new_path(cr);
  // With y pointing down, 18 to 162 degrees is the lower part of the circle, so the handle hangs
  // below its centre.
  cairo_arc(cr, w / 2, h * 0.5, w * 0.36, kPi * 0.1, kPi * 0.9);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, kInk);
  cairo_stroke(cr);
}

// The brim reaches 0.12 of the width past the dome on the left but only 0.06 on the right, which
// makes the hat face left. It is painted first so that the dome covers its upper edge.
void PaintHardHat(cairo_t* cr, double w, double h) {
  Rgba y = Hex(0xf2c230);
  // brim longer at the front (left)
  RoundedRect(cr, w * 0.02, h * 0.7, w * 0.9, h * 0.2, h * 0.1);
  FillShaded(cr, Shade(y, -0.1), h * 0.7, h * 0.9, kW);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.14, h * 0.76);
  // The curve does not reach its control points: its top is at (2 * 0.76 + 6 * 0.05) / 8, about
  // 0.23 of the height. The rib drawn next starts at 0.12 and so stands above the dome.
  cairo_curve_to(cr, w * 0.14, h * 0.05, w * 0.86, h * 0.05, w * 0.86, h * 0.76);
  cairo_close_path(cr);
  FillShaded(cr, y, h * 0.1, h * 0.76, kW);
  RoundedRect(cr, w * 0.44, h * 0.12, w * 0.12, h * 0.62, 3);
  FillOutline(cr, Shade(y, 0.3), 2);
  Ellipse(cr, w * 0.32, h * 0.35, w * 0.08, h * 0.1);
  SetColor(cr, Rgba{1, 1, 1, 0.5});
  cairo_fill(cr);
}

// Three curves form one closed outline: up from the left tip to the crown, down to the right tip,
// and back along the bowed lower edge. Each starts where the last one ended, so shared end points
// must be moved together.
void PaintSteelHelmet(cairo_t* cr, double w, double h) {
  Rgba g = Hex(0x5d6b46);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.02, h * 0.82);
  cairo_curve_to(cr, w * 0.1, h * 0.7, w * 0.12, h * 0.02, w * 0.5, h * 0.04);
  cairo_curve_to(cr, w * 0.88, h * 0.02, w * 0.9, h * 0.7, w * 0.98, h * 0.82);
  cairo_curve_to(cr, w * 0.7, h * 0.9, w * 0.3, h * 0.9, w * 0.02, h * 0.82);
  cairo_close_path(cr);
  FillShaded(cr, g, h * 0.04, h * 0.9, kW);
  Line(cr, w * 0.12, h * 0.7, w * 0.88, h * 0.7, 2.5, Shade(g, -0.4));
  Ellipse(cr, w * 0.34, h * 0.28, w * 0.09, h * 0.1);
  SetColor(cr, Rgba{1, 1, 1, 0.35});
  cairo_fill(cr);
  // a scratch of bare steel
  Line(cr, w * 0.55, h * 0.25, w * 0.7, h * 0.4, 2, Hex(0xc9ced6));
}

// The brim is a full ellipse painted first, and the crown then hides its middle. Two curves
// meeting at the centre of the crown make the pinched dip between two humps.
void PaintFedora(cairo_t* cr, double w, double h) {
  Rgba felt = Hex(0x6b4a32);
  Ellipse(cr, w / 2, h * 0.78, w * 0.48, h * 0.16);
  FillShaded(cr, Shade(felt, -0.1), h * 0.62, h * 0.94, kW);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.2, h * 0.8);
  cairo_line_to(cr, w * 0.24, h * 0.18);
  cairo_curve_to(cr, w * 0.4, h * 0.04, w * 0.46, h * 0.22, w * 0.5, h * 0.16);
  cairo_curve_to(cr, w * 0.54, h * 0.22, w * 0.6, h * 0.04, w * 0.76, h * 0.18);
  cairo_line_to(cr, w * 0.8, h * 0.8);
  cairo_close_path(cr);
  FillShaded(cr, felt, h * 0.1, h * 0.8, kW);
  // The band runs from 0.215 to 0.785 of the width, which matches the slanted sides of the crown
  // at the band's upper edge, so it needs adjusting if the crown changes.
  cairo_rectangle(cr, w * 0.215, h * 0.56, w * 0.57, h * 0.16);
  FillOutline(cr, Hex(0x2a1e18), 2);
}

void PaintWoodMask(cairo_t* cr, double w, double h) {
  Rgba wood = Hex(0xb07a42);
  Ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.47);
  FillShaded(cr, wood, h * 0.03, h * 0.97, kW);
  // grain
  cairo_set_line_width(cr, 1.5);
  SetColor(cr, Shade(wood, -0.3));
  // Four bent grain lines are collected in one path and stroked once. No clip is needed: at 0.1
  // and 0.9 of the height the mask still spans about 0.26 to 0.74 of the width, and the lines end
  // at 0.3 to 0.7.
  for (double x : {0.3, 0.42, 0.58, 0.7}) {
    cairo_move_to(cr, w * x, h * 0.1);
    cairo_curve_to(cr, w * (x - 0.05), h * 0.4, w * (x + 0.05), h * 0.6, w * x, h * 0.9);
  }
  cairo_stroke(cr);
  // carved eyes, mouth and painted stripes
  SetColor(cr, kInk);
  // Eyes and mouth share one path and a single ink fill. The second eye mirrors the first, each x
  // becoming 1 - x.
  Polygon(cr, {{w * 0.18, h * 0.36}, {w * 0.44, h * 0.32}, {w * 0.4, h * 0.44}, {w * 0.22, h * 0.44}});
  Polygon(cr, {{w * 0.82, h * 0.36}, {w * 0.56, h * 0.32}, {w * 0.6, h * 0.44}, {w * 0.78, h * 0.44}});
  Polygon(cr, {{w * 0.3, h * 0.7}, {w * 0.7, h * 0.7}, {w * 0.6, h * 0.8}, {w * 0.4, h * 0.8}});
  cairo_fill(cr);
  Line(cr, w * 0.5, h * 0.12, w * 0.5, h * 0.6, 3, Hex(0xd9412f));
  Line(cr, w * 0.2, h * 0.56, w * 0.35, h * 0.6, 3, Hex(0xf2f0e6));
  Line(cr, w * 0.8, h * 0.56, w * 0.65, h * 0.6, 3, Hex(0xf2f0e6));
}

void PaintViking(cairo_t* cr, double w, double h) {
  Rgba steel = Hex(0x9aa6b2), horn = Hex(0xf1e6c8);
  // Paints the left horn for s = -1 and the right one for s = 1. Each sideways offset is
  // multiplied by s, so one set of numbers gives both; the tips land at 0.06 and 0.94 of the
  // width. The horns come before the bowl, which covers their roots.
  for (int s = -1; s <= 1; s += 2) {
    double bx = w / 2 + s * w * 0.26;
    cairo_new_path(cr);
    cairo_move_to(cr, bx, h * 0.62);
    cairo_curve_to(cr, bx + s * w * 0.22, h * 0.55, bx + s * w * 0.24, h * 0.2, bx + s * w * 0.18, h * 0.02);
    cairo_curve_to(cr, bx + s * w * 0.1, h * 0.22, bx + s * w * 0.04, h * 0.36, bx - s * w * 0.04, h * 0.44);
    cairo_close_path(cr);
    FillShaded(cr, horn, 0, h * 0.62, kW);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.2, h * 0.86);
  cairo_curve_to(cr, w * 0.18, h * 0.2, w * 0.82, h * 0.2, w * 0.8, h * 0.86);
  cairo_close_path(cr);
  FillShaded(cr, steel, h * 0.3, h * 0.86, kW);
  RoundedRect(cr, w * 0.17, h * 0.74, w * 0.66, h * 0.14, 3);
  FillShaded(cr, Hex(0xb58a3a), h * 0.74, h * 0.88, 2.5);
  RoundedRect(cr, w * 0.46, h * 0.3, w * 0.08, h * 0.46, 2);
  FillOutline(cr, Hex(0xb58a3a), 2);
  cairo_new_path(cr);
  // The rivets lie on the middle line of the band, (0.74 + 0.88) / 2 = 0.81, and leave out the
  // centre below the nose strip.
  for (double x : {0.25, 0.37, 0.63, 0.75}) Circle(cr, w * x, h * 0.81, 1.8);
  SetColor(cr, Hex(0xfff0b0));
  cairo_fill(cr);
}

// ---- weapons (upright, grip at the bottom) ----------------------------------------

void PaintBat(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.4, h * 0.98);
  cairo_line_to(cr, w * 0.4, h * 0.6);
  cairo_curve_to(cr, w * 0.1, h * 0.4, w * 0.08, h * 0.1, w * 0.2, h * 0.03);
  cairo_curve_to(cr, w * 0.4, h * 0.0, w * 0.6, h * 0.0, w * 0.8, h * 0.03);
  cairo_curve_to(cr, w * 0.92, h * 0.1, w * 0.9, h * 0.4, w * 0.6, h * 0.6);
  cairo_line_to(cr, w * 0.6, h * 0.98);
  cairo_close_path(cr);
  // The two points given lie on a horizontal line, so the shading runs across the bat and makes it
  // look round; a vertical one would shade it from end to end.
  FillShadedDir(cr, Hex(0xc08a4e), w * 0.1, 0, w * 0.9, 0, kW);
  RoundedRect(cr, w * 0.3, h * 0.8, w * 0.4, h * 0.06, 2);
  FillOutline(cr, Hex(0x3a3a3a), 2);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.3, h * 0.1);
  cairo_curve_to(cr, w * 0.25, h * 0.25, w * 0.35, h * 0.45, w * 0.42, h * 0.55);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Rgba{1, 1, 1, 0.35});
  cairo_stroke(cr);
}

void PaintSteelMace(cairo_t* cr, double w, double h) {
  RoundedRect(cr, w * 0.42, h * 0.32, w * 0.16, h * 0.66, 3);
  FillShadedDir(cr, Hex(0x6b4a2e), w * 0.42, 0, w * 0.58, 0, kW);
  for (double y : {0.78, 0.86, 0.94}) Line(cr, w * 0.42, h * y, w * 0.58, h * y, 2, Hex(0x2a1e18));
  double cx = w / 2, cy = h * 0.2, r = w * 0.3;
  // Eight spikes, 45 degrees apart, have their base corners at 0.9 r and their tips at 1.6 r. They
  // are drawn before the ball of radius r, which hides the bases; at a width of 40, r is 12, the
  // bases lie at 10.8 and the tips at 19.2.
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    Polygon(cr, {{cx + std::cos(a - 0.3) * r * 0.9, cy + std::sin(a - 0.3) * r * 0.9},
                 {cx + std::cos(a) * r * 1.6, cy + std::sin(a) * r * 1.6},
                 {cx + std::cos(a + 0.3) * r * 0.9, cy + std::sin(a + 0.3) * r * 0.9}});
    FillOutline(cr, Hex(0xc9ced6), 2);
  }
  Circle(cr, cx, cy, r);
  FillShaded(cr, Hex(0x8a949f), cy - r, cy + r, kW);
  Circle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.25);
  SetColor(cr, Rgba{1, 1, 1, 0.45});
  cairo_fill(cr);
}

void PaintWoodClub(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.4, h * 0.98);
  cairo_line_to(cr, w * 0.36, h * 0.5);
  cairo_curve_to(cr, w * 0.05, h * 0.3, w * 0.1, h * 0.02, w * 0.5, h * 0.02);
  cairo_curve_to(cr, w * 0.9, h * 0.02, w * 0.95, h * 0.3, w * 0.64, h * 0.5);
  cairo_line_to(cr, w * 0.6, h * 0.98);
  cairo_close_path(cr);
  FillShadedDir(cr, Hex(0x8a5a2b), w * 0.1, 0, w * 0.9, 0, kW);
  // knots and nails
  Ellipse(cr, w * 0.55, h * 0.3, w * 0.08, h * 0.03);
  SetColor(cr, Hex(0x5a3a1a));
  cairo_fill(cr);
  // Each entry holds a nail's foot as fractions of the tile and a direction: -1 leans left, 1
  // leans right, 0 points straight up. On a 34 by 88 tile the first nail runs from (5.44, 15.84)
  // to (0.68, 14.96).
  for (auto [x, y, dir] : {std::array<double, 3>{0.16, 0.18, -1}, std::array<double, 3>{0.84, 0.16, 1},
                           std::array<double, 3>{0.22, 0.34, -1}, std::array<double, 3>{0.78, 0.32, 1},
                           std::array<double, 3>{0.5, 0.04, 0}}) {
    double ex = w * x + dir * w * 0.14, ey = h * y - (dir == 0 ? h * 0.06 : h * 0.01);
    Line(cr, w * x, h * y, ex, ey, 2.5, Hex(0xc9ced6));
  }
}

// The handle is painted first, and the head then covers its upper end.
void PaintWrench(cairo_t* cr, double w, double h) {
  Rgba steel = Hex(0xa9b2bc);
  RoundedRect(cr, w * 0.36, h * 0.3, w * 0.28, h * 0.68, w * 0.1);
  FillShadedDir(cr, steel, w * 0.36, 0, w * 0.64, 0, kW);
  // open jaw at the top
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, h * 0.18, w * 0.42, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  // The slot is a second shape in the same path as the disc, and under the even-odd rule their
  // overlap stays unpainted. It ends at 0.2 of the height, above the handle's start at 0.3, so no
  // handle shows through.
  cairo_rectangle(cr, w * 0.34, 0, w * 0.32, h * 0.2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillShaded(cr, steel, 0, h * 0.36, kW);
  // The groove below and later drawing rely on the default rule.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  RoundedRect(cr, w * 0.44, h * 0.4, w * 0.12, h * 0.5, 3);
  SetColor(cr, Shade(steel, -0.3));
  cairo_fill(cr);
}

// ---- shields -------------------------------------------------------------------

void PaintWoodShield(cairo_t* cr, double w, double h) {
  Rgba wood = Hex(0xa8703a);
  Ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.47);
  // No outline width here, because the rim is stroked separately once the seams are done.
  FillShaded(cr, wood, h * 0.03, h * 0.97, 0);
  cairo_save(cr);
  Ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.47);
  cairo_clip(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Shade(wood, -0.4));
  // Seams fall at 0.2, 0.4, 0.6 and 0.8 of the width. Should rounding let a fifth through near x =
  // w, the clip removes it, since the shield ends at 0.96.
  for (double x = w * 0.2; x < w; x += w * 0.2) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  cairo_stroke(cr);
  // Drops the clip before the rim is stroked; otherwise the outer half of the rim would be cut
  // off.
  cairo_restore(cr);
  Ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.47);
  cairo_set_line_width(cr, 6);
  SetColor(cr, kInk);
  // Steel 3 wide over ink 6 wide leaves 1.5 of dark edge on both sides.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0x8d99a6));
  cairo_stroke(cr);
  Ellipse(cr, w / 2, h / 2, w * 0.14, h * 0.12);
  FillShaded(cr, Hex(0x8d99a6), h * 0.38, h * 0.62, kW);
  // a crack from hits
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.7, h * 0.2);
  cairo_line_to(cr, w * 0.62, h * 0.3);
  cairo_line_to(cr, w * 0.68, h * 0.36);
  cairo_set_line_width(cr, 2);
  SetColor(cr, kInk);
  cairo_stroke(cr);
}

void PaintSteelShield(cairo_t* cr, double w, double h) {
  Rgba steel = Hex(0x8d99a6);
  RoundedRect(cr, w * 0.06, h * 0.03, w * 0.88, h * 0.94, w * 0.16);
  FillShadedDir(cr, steel, w * 0.06, 0, w * 0.94, 0, kW);
  RoundedRect(cr, w * 0.16, h * 0.1, w * 0.68, h * 0.8, w * 0.1);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Shade(steel, 0.4));
  cairo_stroke(cr);
  RoundedRect(cr, w * 0.22, h * 0.18, w * 0.56, h * 0.1, 3);
  FillOutline(cr, Hex(0x1e2630), 2);
  cairo_new_path(cr);
  // Six rivets, three down each side, share one path and one fill. Their x values, 0.16 and 0.84,
  // are those of the inset frame line, so they sit on it.
  for (double y : {0.12, 0.5, 0.88})
    for (double x : {0.16, 0.84}) Circle(cr, w * x, h * y, 2.5);
  SetColor(cr, Hex(0xe1e7ee));
  cairo_fill(cr);
  Line(cr, w * 0.3, h * 0.42, w * 0.3, h * 0.8, 3, Rgba{1, 1, 1, 0.3});
}

}  // namespace

void RegisterItemArt() {
  // At 100 px per unit, as the zombie height implies, 52 px makes a thrown item about half a unit
  // wide. Drawing at w - 2 leaves a small margin in the tile.
  AddWorld("item/grenade", 52, 52, 0.5f, 0.5f,
           [](cairo_t* cr, double w, double h) { DrawGrenade(cr, w / 2, h / 2 + 2, w - 2); });
  AddWorld("item/freeze", 52, 52, 0.5f, 0.5f,
           [](cairo_t* cr, double w, double h) { DrawFreezeBomb(cr, w / 2, h / 2 + 1, w - 2); });
  AddWorld("item/poison", 52, 52, 0.5f, 0.5f,
           [](cairo_t* cr, double w, double h) { DrawPoisonFlask(cr, w / 2, h / 2 + 1, w - 2); });
  AddWorld("item/big_bomb", 80, 80, 0.5f, 0.5f,
           [](cairo_t* cr, double w, double h) { DrawBigBomb(cr, w / 2, h / 2, w - 2); });
  AddWorld("item/aim_marker", 120, 120, 0.5f, 0.5f, PaintAimMarker);

  // A pivot of 0.12 lies 0.88 of the way down the tile. For this 52 px hat that is about y 45.8,
  // close to the rim centre at 0.86 * 52 = 44.7, so changing where a hat's lower edge is painted
  // means changing its pivot too.
  AddWorld("item/hat/Hat_Ong", 56, 52, 0.5f, 0.12f, PaintBucket);
  AddWorld("item/hat/Hat_MuBaoHiem", 64, 42, 0.5f, 0.12f, PaintHardHat);
  AddWorld("item/hat/Hat_MuThep", 64, 44, 0.5f, 0.15f, PaintSteelHelmet);
  AddWorld("item/hat/Hat_MuPhot", 70, 42, 0.5f, 0.12f, PaintFedora);
  // The mask alone in this group is pinned at its centre, as it lies over the face and does not
  // rest on the head.
  AddWorld("item/hat/Hat_MatNaGo", 48, 60, 0.5f, 0.5f, PaintWoodMask);
  AddWorld("item/hat/Hat_Viking", 78, 54, 0.5f, 0.14f, PaintViking);

  // A pivot of 0.1 falls at 0.9 of the height when painting, on the lower handle, which reaches
  // down to 0.98 in all four weapons.
  AddWorld("item/weapon/weapon_GayGo", 24, 92, 0.5f, 0.1f, PaintBat);
  AddWorld("item/weapon/Weapon_ChuyThep", 40, 92, 0.5f, 0.1f, PaintSteelMace);
  AddWorld("item/weapon/Weapon_ChuyGo", 34, 88, 0.5f, 0.1f, PaintWoodClub);
  AddWorld("item/weapon/Weapon_Cole", 32, 86, 0.5f, 0.1f, PaintWrench);

  AddWorld("item/shield/shield_wood", 62, 80, 0.5f, 0.5f, PaintWoodShield);
  AddWorld("item/shield/shield_steel", 58, 86, 0.5f, 0.5f, PaintSteelShield);
}

}  // namespace art
