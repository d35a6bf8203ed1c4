// The armory: its backdrop (a bunker armory: plank wall, camouflage net, workbench),
// the list cards, the tabs, the equip buttons and the empty defense slot.
#include <cmath>
#include <utility>

#include "art/Symbols.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- backdrop -------------------------------------------------------------

// Vertical planks with seams and a little grain, over the whole wall.
void PlankWall(cairo_t* cr, double w, double h) {
  SetLinear(cr, 0, 0, 0, h, {{0, Hex(0x3b3a30)}, {0.55, Hex(0x2e2c25)}, {1, Hex(0x1f1d19)}});
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  Rng rng(41);
  const double plank = 128;
  cairo_new_path(cr);
  for (double x = 0; x < w; x += plank)
    if (rng.Int(0, 3) == 0) cairo_rectangle(cr, x, 0, plank, h);
  SetColor(cr, Rgba{1, 1, 1, 0.035});
  cairo_fill(cr);
  cairo_new_path(cr);
  for (double x = plank; x < w; x += plank) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  cairo_set_line_width(cr, 4);
  SetColor(cr, Hex(0x141310, 0.8));
  cairo_stroke(cr);
  // Nail heads at the cross battens.
  cairo_new_path(cr);
  for (double y : {150.0, 620.0})
    for (double x = plank / 2; x < w; x += plank) {
      Circle(cr, x - 30, y, 4);
      Circle(cr, x + 30, y, 4);
    }
  SetColor(cr, Hex(0x7a7466));
  cairo_fill(cr);
  // Two battens across the planks.
  for (double y : {138.0, 608.0}) {
    cairo_rectangle(cr, 0, y, w, 26);
    SetLinear(cr, 0, y, 0, y + 26, {{0, Hex(0x4a4637)}, {1, Hex(0x2a2820)}});
    cairo_fill(cr);
  }
}

// A gun hung on two pegs, seen dimly on the wall.
void HungGun(cairo_t* cr, int gun, double cx, double cy, double width) {
  cairo_save(cr);
  cairo_push_group(cr);
  DrawGun(cr, gun, cx, cy, width);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.55);
  cairo_restore(cr);
  cairo_new_path(cr);
  for (double dx : {-0.28, 0.22}) Circle(cr, cx + dx * width, cy - width * 0.2, 7);
  SetColor(cr, Hex(0x8c8576));
  cairo_fill(cr);
}

// A camouflage net sagging along the top edge.
void CamoNet(cairo_t* cr, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  const int sags = 8;
  for (int i = 0; i < sags; ++i) {
    double x0 = w * i / sags, x1 = w * (i + 1) / sags;
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, 120, x0 + (x1 - x0) * 0.7, 120, x1, 52);
  }
  cairo_line_to(cr, w, 0);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x4d5a2c), 0, 110, 4);
  // Leaf patches in three greens and browns.
  Rng rng(43);
  const Rgba patches[] = {Hex(0x2f3a1a), Hex(0x6b6a34), Hex(0x3f2f1c)};
  for (const Rgba& c : patches) {
    cairo_new_path(cr);
    for (int i = 0; i < 40; ++i) Blob(cr, rng.Uniform(0, w), rng.Uniform(6, 64), rng.Uniform(12, 26), 6, 5, rng.Next());
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

// The workbench along the bottom, with an ammo crate at each end.
void Workbench(cairo_t* cr, double w, double h) {
  const double top = h - 200;
  cairo_rectangle(cr, 0, top, w, 36);
  FillShaded(cr, Hex(0x8a5a2e), top, top + 36, 4);
  cairo_rectangle(cr, 0, top + 36, w, h - top - 36);
  SetLinear(cr, 0, top + 36, 0, h, {{0, Hex(0x3a2616)}, {1, Hex(0x1c130b)}});
  cairo_fill(cr);
  for (double x : {70.0, w - 330}) {
    double y = top - 120;
    RoundedRect(cr, x, y, 260, 120, 8);
    FillShaded(cr, Hex(0x5b6236), y, y + 120, 4);
    cairo_rectangle(cr, x + 20, y + 44, 220, 30);
    SetColor(cr, Hex(0xd9b43a));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) DrawBullet(cr, x + 56 + i * 38, y + 59, 26);
  }
}

void PaintArmoryBackdrop(cairo_t* cr, double w, double h) {
  PlankWall(cr, w, h);
  // Guns on the wall, mostly behind the panels; their ends show at the sides.
  HungGun(cr, 4, 150, 300, 360);
  HungGun(cr, 7, w - 170, 300, 380);
  HungGun(cr, 1, 160, 520, 340);
  HungGun(cr, 8, w - 160, 520, 360);
  // A lamp's warm pool of light from the top.
  PaintLowRes(cr, w, h, 4, [&](cairo_t* c) { SoftEllipse(c, w / 2, 40, 760, 420, Hex(0xffc870, 0.32)); });
  CamoNet(cr, w);
  Workbench(cr, w, h);
  EdgeShade(cr, w, h, 180, Rgba{0, 0, 0, 0.55});
}

// ---- cards, tabs, buttons -------------------------------------------------

// A light steel plate with rivets; tinted gray when not the one shown.
void PaintCard(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 3, 5, w - 6, h - 6, 18);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  RoundedRect(cr, 3, 3, w - 6, h - 8, 18);
  SetLinear(cr, 0, 3, 0, h - 5, {{0, Hex(0xc9d2da)}, {0.5, Hex(0xaab5bf)}, {1, Hex(0x8794a0)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  RoundedRect(cr, 12, 12, w - 24, h - 26, 10);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Rgba{1, 1, 1, 0.45});
  cairo_stroke(cr);
  cairo_new_path(cr);
  for (double x : {20.0, w - 20})
    for (double y : {20.0, h - 24}) Circle(cr, x, y, 5);
  FillOutline(cr, Hex(0xe6ebf0), 2, Hex(0x4a5560));
}

// A tab with rounded top corners and a flat foot that meets the panel below.
void PaintTab(cairo_t* cr, double w, double h) {
  const double r = 26;
  cairo_new_path(cr);
  cairo_move_to(cr, 3, h);
  cairo_line_to(cr, 3, r + 3);
  cairo_arc(cr, r + 3, r + 3, r, kPi, 1.5 * kPi);
  cairo_arc(cr, w - r - 3, r + 3, r, 1.5 * kPi, 2 * kPi);
  cairo_line_to(cr, w - 3, h);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xb9a265), 3, h, 5);
  RoundedRect(cr, 14, 10, w - 28, 18, 9);
  SetColor(cr, Rgba{1, 1, 1, 0.3});
  cairo_fill(cr);
}

void PaintPlate(cairo_t* cr, double w, double h, Rgba face) {
  RoundedRect(cr, 2, 4, w - 4, h - 6, 14);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  RoundedRect(cr, 2, 2, w - 4, h - 7, 14);
  FillShaded(cr, face, 2, h - 5, 3);
  Gloss(cr, 8, 5, w - 16, h * 0.4, 10, 0.35);
}

// Gray: press to equip (a plus).
void PaintEquip(cairo_t* cr, double w, double h) {
  PaintPlate(cr, w, h, Hex(0x7d858f));
  const double cx = w / 2, cy = h / 2 - 1, d = h * 0.26;
  Line(cr, cx - d, cy, cx + d, cy, 11, kInk);
  Line(cr, cx, cy - d, cx, cy + d, 11, kInk);
  Line(cr, cx - d, cy, cx + d, cy, 6, Hex(0xffffff));
  Line(cr, cx, cy - d, cx, cy + d, 6, Hex(0xffffff));
}

// Green with a tick: taken into battle.
void PaintEquiped(cairo_t* cr, double w, double h) {
  PaintPlate(cr, w, h, Hex(0x49b23a));
  const double cx = w / 2, cy = h / 2 - 1, d = h * 0.24;
  for (auto [width, color] : {std::pair{11.0, kInk}, std::pair{6.0, Hex(0xffffff)}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - d * 1.3, cy);
    cairo_line_to(cr, cx - d * 0.3, cy + d);
    cairo_line_to(cr, cx + d * 1.4, cy - d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    SetColor(cr, color);
    cairo_stroke(cr);
  }
}

// An empty defense slot: a dashed frame round a faint shield.
void PaintEmptySlot(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 6, 6, w - 12, h - 12, 16);
  SetColor(cr, Rgba{0.05, 0.07, 0.1, 0.55});
  cairo_fill_preserve(cr);
  const double dash[] = {12, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 4);
  SetColor(cr, Hex(0x9fb0c4, 0.8));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  DrawShieldBadge(cr, w / 2, h / 2, w * 0.46, Hex(0x5a6f88, 0.7));
}

}  // namespace

void RegisterArmoryArt() {
  AddUi("armory/bg", 1920, 1080, PaintArmoryBackdrop);
  AddSliced("armory/card", 120, 120, 36, 36, 36, 36, PaintCard);
  AddSliced("armory/tab", 160, 96, 44, 24, 44, 44, PaintTab);
  AddUi("armory/equip", 112, 54, PaintEquip);
  AddUi("armory/equiped", 112, 54, PaintEquiped);
  AddUi("armory/slot_empty", 130, 130, PaintEmptySlot);
}

}  // namespace art
