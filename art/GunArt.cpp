// The ten guns in the soldier's hands, their muzzle flashes, and the hand clips.
// A hand root is the shoulder; two arms (upper arm and forearm each) reach the
// gun's grips, solved once when the hand is built. Guns are painted around their
// rear grip, pointing right; pixel offsets are x right, y down, 100 to a unit.
#include <cmath>

#include "art/CharactersKit.h"

namespace art::chars {

using engine::AnimationClip;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using WEAPON = TheEnumManager::WEAPON;

namespace {

// Outline width shared by the guns' main parts. Small parts use 0.8 of it, about 2.1 pixels, so
// the ink does not swamp them.
constexpr double kLine = 2.6;

const Rgba kMetal = Hex(0x43474f), kDark = Hex(0x26282d), kWood = Hex(0x93602f), kSteel = Hex(0xa8b0bc),
           kOlive = Hex(0x5b6b3a), kBrass = Hex(0xd8a840);

// Turns a pixel offset from the rear grip into units and flips y, because pictures count downwards
// and the world upwards. Px(46, -11.5) becomes (0.46, 0.115), which is ahead of the grip and above
// it.
Vector2 Px(double x, double y) { return {static_cast<float>(x / 100), static_cast<float>(-y / 100)}; }

void Grip(cairo_t* cr, Rgba c) {
  Piece(cr,
        [](cairo_t* k) {
          RoundedPolygon(k, {{-4, -3}, {8, -3}, {4, 16}, {-8, 14}}, 3);
        },
        c, kLine, {-6, 0}, {6, 0});
}
// Hangs a 14-pixel-wide loop from y = -2. The curve does not reach its control points at y = 8:
// its lowest point is -2 * 0.25 + 8 * 0.75 = 5.5.
void TriggerGuard(cairo_t* cr, double x) {
  StrokePath(
      cr,
      [x](cairo_t* c) {
        cairo_move_to(c, x, -2);
        cairo_curve_to(c, x, 8, x + 12, 8, x + 14, -2);
      },
      2.2, kInk);
}
void WoodGrain(cairo_t* cr, double x0, double y0, double x1, double y1) {
  for (int i = 0; i < 3; ++i) {
    // The lines lie at a quarter, a half and three quarters of the height. Their right ends shift
    // by -1.5, 0 and 1.5 pixels, so the grain fans out slightly. For the Colt's grip, from 0 to
    // 14, they start at 3.5, 7 and 10.5.
    double y = y0 + (y1 - y0) * (0.25 + i * 0.25);
    Line(cr, x0 + 3, y, x1 - 3, y + (i - 1) * 1.5, 1, Hex(0x5a3418, 0.5));
  }
}

// Like the other gun painters, this draws with the origin at the rear grip and relies on the
// caller to have moved and scaled the context. The barrel ends at x = 45, so lengthening it also
// means changing the muzzle and picture size in kGuns.
void PaintColt(cairo_t* cr) {
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-6, -4}, {8, -4}, {6, 16}, {-8, 18}, {-11, 12}}, 4);
        },
        kWood, kLine, {-8, 0}, {8, 0});
  WoodGrain(cr, -8, 0, 6, 14);
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-7, -14}, {19, -14}, {19, -2}, {2, 0}, {-7, -4}}, 3);
        },
        kSteel, kLine, {0, -14}, {0, 0});
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 3, -17, 16, 14, 3); }, Shade(kSteel, -0.1), kLine, {0, -17}, {0, -3});
  for (int i = 0; i < 3; ++i) Line(cr, 6 + i * 5, -15, 6 + i * 5, -5, 1.2, WithAlpha(kInk, 0.6));
  // The rib, barrel and rod under it form one path, so they share a single run of shading and read
  // as one piece of steel.
  Piece(cr,
        [](cairo_t* c) {
          RoundedRect(c, 18, -19, 27, 4, 1.5);
          RoundedRect(c, 18, -15, 27, 8, 2);
          RoundedRect(c, 18, -8, 22, 5, 2);
        },
        kSteel, kLine, {0, -19}, {0, -3});
  Polygon(cr, {{-8, -13}, {-13, -20}, {-6, -17}});  // hammer
  FillOutline(cr, kMetal, 1.6);
  Polygon(cr, {{41, -19}, {42, -23}, {45, -23}, {45, -19}});  // front sight
  FillOutline(cr, kMetal, 1.4);
  TriggerGuard(cr, 3);
  Gloss(cr, 18, -19, 27, 10, 2, 0.5);
}

void PaintShotgun(cairo_t* cr) {
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-2, -11}, {-34, -6}, {-37, 12}, {-31, 14}, {-4, 4}}, 4);
        },
        kWood, kLine, {-20, -10}, {-20, 14});
  WoodGrain(cr, -32, -6, -4, 10);
  RoundedRect(cr, -39, -7, 6, 20, 2);
  FillOutline(cr, kDark, 1.6);
  Grip(cr, kWood);
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -4, -15, 33, 14, 3); }, kMetal, kLine, {0, -15}, {0, -1});
  Piece(cr,
        [](cairo_t* c) {
          RoundedRect(c, 28, -14, 61, 6, 2);
          RoundedRect(c, 28, -8, 50, 5, 2);
        },
        kDark, kLine, {0, -14}, {0, -3});
  // The fore-end is painted over the barrel and the tube below it, so it seems to wrap around
  // them. The front hand's point in kGuns, (53, -3), lies on it.
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 40, -10, 27, 11, 4); }, kWood, kLine, {0, -10}, {0, 1});
  for (int i = 0; i < 5; ++i) Line(cr, 44 + i * 5, -8, 44 + i * 5, -1, 1.3, Hex(0x5a3418, 0.7));
  Circle(cr, 86, -15, 1.8);
  SetColor(cr, kBrass);
  cairo_fill(cr);
  TriggerGuard(cr, 2);
  Gloss(cr, 28, -14, 61, 6, 2, 0.35);
}

void PaintDoubleBarrel(cairo_t* cr) {
  Piece(cr,
        [](cairo_t* c) {
          cairo_move_to(c, -2, -12);
          cairo_curve_to(c, -16, -10, -28, -6, -38, -4);
          cairo_line_to(c, -40, 12);
          cairo_curve_to(c, -26, 12, -12, 6, -2, 2);
          cairo_close_path(c);
        },
        Shade(kWood, -0.08), kLine, {-20, -12}, {-20, 12});
  WoodGrain(cr, -36, -6, -4, 8);
  Grip(cr, Shade(kWood, -0.08));
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -4, -16, 23, 15, 3); }, kSteel, kLine, {0, -16}, {0, -1});
  StrokePath(
      cr,
      [](cairo_t* c) {  // engraving
        cairo_move_to(c, 0, -8);
        cairo_curve_to(c, 4, -14, 10, -2, 15, -9);
      },
      1.1, WithAlpha(kInk, 0.5));
  Piece(cr,
        [](cairo_t* c) {
          RoundedRect(c, 18, -17, 63, 7, 3);
          RoundedRect(c, 18, -10, 63, 7, 3);
        },
        kDark, kLine, {0, -17}, {0, -3});
  // The two barrels meet at y = -17 + 7 = -10, and this pale line along the seam keeps the dark
  // shapes apart.
  Line(cr, 20, -10, 80, -10, 1.4, WithAlpha(Hex(0xffffff), 0.3));
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 18, -4, 28, 7, 3.5); }, Shade(kWood, -0.08), kLine, {0, -4}, {0, 3});
  Polygon(cr, {{-4, -16}, {-8, -22}, {-1, -18}});  // hammer spur
  FillOutline(cr, kMetal, 1.4);
  TriggerGuard(cr, 2);
}

void PaintP90(cairo_t* cr) {
  PathFn body = [](cairo_t* c) {
    RoundedPolygon(c, {{-32, -12}, {26, -18}, {40, -10}, {38, 4}, {18, 4}, {12, 15}, {-2, 15}, {-4, 4}, {-30, 8}}, 6);
  };
  Piece(cr, body, Hex(0x3a3d33), kLine, {0, -18}, {0, 15});
  // Thumb hole of the grip.
  Ellipse(cr, 5, 7, 4, 4.5);
  SetColor(cr, Hex(0x15161a));
  cairo_fill(cr);
  // Translucent magazine on top with rounds inside.
  PathFn mag = [](cairo_t* c) { RoundedRect(c, -22, -25, 44, 9, 3); };
  Piece(cr, mag, Rgba{0.75, 0.7, 0.5, 0.75}, kLine * 0.8, {0, -25}, {0, -16});
  // The rounds are painted over the tinted magazine and kept inside it: the first starts at x =
  // -18 and the last ends at 15 + 4 = 19, within the magazine's -22 to 22.
  for (int i = 0; i < 7; ++i) {
    RoundedRect(cr, -18 + i * 5.5, -23, 4, 5, 1.5);
    SetColor(cr, kBrass);
    cairo_fill(cr);
  }
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 38, -9, 14, 5, 2); }, kDark, kLine * 0.8, {0, -9}, {0, -4});
  // A red-dot sight.
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 4, -31, 14, 7, 2); }, kDark, kLine * 0.8, {0, -31}, {0, -24});
  Circle(cr, 16, -28, 1.6);
  SetColor(cr, Hex(0xff3030));
  cairo_fill(cr);
  Line(cr, -26, -4, 20, -8, 1.2, WithAlpha(Hex(0xffffff), 0.25));
}

void PaintAk(cairo_t* cr) {
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-6, -12}, {-34, -6}, {-36, 14}, {-30, 16}, {-6, 0}}, 3);
        },
        kWood, kLine, {-20, -12}, {-20, 14});
  WoodGrain(cr, -32, -6, -6, 10);
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-3, -3}, {8, -3}, {3, 16}, {-7, 14}}, 3);
        },
        kWood, kLine, {-6, 0}, {6, 0});
  // Curved magazine.
  Piece(cr,
        [](cairo_t* c) {
          cairo_move_to(c, 13, -3);
          cairo_line_to(c, 28, -3);
          cairo_curve_to(c, 28, 10, 24, 20, 18, 30);
          cairo_line_to(c, 6, 26);
          cairo_curve_to(c, 12, 16, 14, 8, 13, -3);
          cairo_close_path(c);
        },
        Hex(0x3a2c22), kLine, {10, 0}, {28, 0});
  // The receiver comes after the grip and magazine because it reaches down to y = -1 and covers
  // their top edges at -3, so both look as if they slot into it.
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -6, -14, 43, 13, 2); }, kMetal, kLine, {0, -14}, {0, -1});
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 36, -17, 22, 4, 1.5); }, kMetal, kLine * 0.8, {0, -17}, {0, -13});
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 36, -13, 24, 12, 4); }, kWood, kLine, {0, -13}, {0, -1});
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 59, -10, 24, 5, 1.5); }, kDark, kLine, {0, -10}, {0, -5});
  Polygon(cr, {{76, -10}, {77, -17}, {80, -17}, {80, -10}});  // front sight
  FillOutline(cr, kDark, 1.4);
  Line(cr, 6, -10, 30, -10, 1.2, WithAlpha(Hex(0xffffff), 0.25));
  TriggerGuard(cr, 2);
}

void PaintM16(cairo_t* cr) {
  Rgba black = Hex(0x2c2e33);
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-4, -12}, {-36, -9}, {-38, 11}, {-32, 13}, {-4, 0}}, 3);
        },
        black, kLine, {-20, -12}, {-20, 12});
  Piece(cr,
        [](cairo_t* c) {
          cairo_move_to(c, 10, -3);
          cairo_line_to(c, 22, -3);
          cairo_line_to(c, 24, 20);
          cairo_line_to(c, 12, 20);
          cairo_close_path(c);
        },
        Hex(0x3a3c42), kLine, {10, 0}, {24, 0});
  Grip(cr, black);
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -4, -14, 35, 13, 2); }, kMetal, kLine, {0, -14}, {0, -1});
  // Carry handle with its sight window.
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-2, -13}, {0, -24}, {26, -24}, {28, -13}}, 2);
        },
        black, kLine, {0, -24}, {0, -13});
  // The window is filled with a light grey to suggest a gap. It stays the same colour whatever the
  // background.
  RoundedRect(cr, 4, -20, 18, 4, 1.5);
  SetColor(cr, Hex(0x9aa0a8));
  cairo_fill(cr);
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 30, -15, 31, 14, 5); }, black, kLine, {0, -15}, {0, -1});
  for (int i = 0; i < 5; ++i) Line(cr, 34 + i * 5.5, -12, 34 + i * 5.5, -4, 1.3, WithAlpha(Hex(0xffffff), 0.18));
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 60, -10, 26, 4, 1.5); }, kDark, kLine, {0, -10}, {0, -6});
  Polygon(cr, {{65, -10}, {68, -22}, {71, -10}});
  FillOutline(cr, black, 1.4);
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 80, -12, 7, 8, 1.5); }, kDark, kLine * 0.8, {0, -12}, {0, -4});
  TriggerGuard(cr, 2);
}

void PaintMinigun(cairo_t* cr) {
  Rgba drab = Hex(0x5f6a45);
  // Ammo belt from the feed down behind.
  StrokeTwice(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -16, 6);
        cairo_curve_to(c, -26, 18, -30, 28, -28, 38);
      },
      12, kInk, 8, kBrass);
  for (int i = 0; i < 5; ++i) Line(cr, -26 + i * 0.5, 14 + i * 6, -18 + i * 0.5, 12 + i * 6, 1.2, WithAlpha(kInk, 0.6));
  // Top carrying handle.
  StrokeTwice(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 0, -26);
        cairo_line_to(c, 8, -40);
        cairo_line_to(c, 30, -40);
        cairo_line_to(c, 36, -26);
      },
      7, kInk, 3.5, kMetal);
  // Six barrels (three seen) with clamps.
  Piece(cr,
        [](cairo_t* c) {
          RoundedRect(c, 28, -21, 93, 6, 2);
          RoundedRect(c, 28, -15, 93, 6, 2);
          RoundedRect(c, 28, -9, 93, 6, 2);
        },
        kDark, kLine, {0, -21}, {0, -3});
  for (double x : {58.0, 108.0}) {
    RoundedRect(cr, x, -25, 7, 26, 2);
    FillShaded(cr, kMetal, -25, 1, kLine * 0.8);
  }
  // Painted after the barrels, the handle and the belt, so the housing hides where they begin. The
  // barrels start at x = 28, two pixels inside its right end at 30.
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -30, -26, 60, 34, 8); }, drab, kLine, {0, -26}, {0, 8});
  Gloss(cr, -28, -24, 56, 18, 6, 0.3);
  for (int i = 0; i < 4; ++i) Line(cr, -22 + i * 8, -18, -22 + i * 8, 0, 2, WithAlpha(kInk, 0.45));
  RoundedRect(cr, 8, -18, 16, 10, 2);  // a warning label
  SetColor(cr, Hex(0xe8c030));
  cairo_fill(cr);
  // Spade grip.
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -7, 2, 12, 18, 3); }, kDark, kLine, {0, 2}, {0, 20});
}

void PaintFiregun(cairo_t* cr) {
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-4, -10}, {-28, -8}, {-30, 8}, {-4, 2}}, 3);
        },
        kDark, kLine, {0, -10}, {0, 8});
  Grip(cr, kDark);
  // Hose from the tank back under the stock.
  StrokeTwice(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 14, 12);
        cairo_curve_to(c, 4, 26, -16, 24, -22, 10);
      },
      6, kInk, 3, Hex(0x505058));
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -4, -13, 76, 10, 4); }, kMetal, kLine, {0, -13}, {0, -3});
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 6, -3, 40, 17, 8); }, Hex(0xc83a2a), kLine, {0, -3}, {0, 14});
  Gloss(cr, 8, -2, 36, 10, 5, 0.4);
  RoundedRect(cr, 18, 1, 14, 8, 2);  // hazard label
  SetColor(cr, Hex(0xf0d040));
  cairo_fill(cr);
  Star(cr, 25, 5, 3.5, 1.6, 3);
  SetColor(cr, kInk);
  cairo_fill(cr);
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 50, -4, 8, 16, 3); }, kDark, kLine, {0, -4}, {0, 12});
  Piece(cr,
        [](cairo_t* c) {
          Polygon(c, {{70, -12}, {88, -15}, {88, -1}, {70, -4}});
        },
        kBrass, kLine, {0, -15}, {0, -1});
  // Blue pilot flame.
  SetRadial(cr, 91, -8, 0, 6, {{0, Rgba{0.8, 0.95, 1, 0.95}}, {1, Rgba{0.2, 0.5, 1, 0}}});
  Circle(cr, 91, -8, 6);
  cairo_fill(cr);
}

void PaintBazooka(cairo_t* cr) {
  // The tube reaches far behind the grip, and its rear ring starts at x = -68. That is why this
  // gun's origin in kGuns is 72 pixels in from the left of its picture.
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -60, -22, 166, 20, 8); }, kOlive, kLine, {0, -22}, {0, -2});
  Piece(cr, [](cairo_t* c) { RoundedRect(c, -68, -26, 12, 28, 4); }, Hex(0x3a4428), kLine, {0, -26}, {0, 2});
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 102, -26, 14, 28, 5); }, Hex(0x3a4428), kLine, {0, -26}, {0, 2});
  Gloss(cr, -56, -21, 158, 14, 6, 0.3);
  for (int i = 0; i < 3; ++i) {  // warning stripes
    double x = 70 + i * 9.0;
    // The bottom corners are shifted 5 pixels left to slant the stripe. Its top and bottom match
    // the tube's edges at -22 and -2, so it does not spill over them.
    Polygon(cr, {{x, -22}, {x + 5, -22}, {x, -2}, {x - 5, -2}});
    SetColor(cr, Hex(0xe8c030));
    cairo_fill(cr);
  }
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 20, -35, 14, 13, 3); }, kDark, kLine, {0, -35}, {0, -22});
  Circle(cr, 32, -29, 3);
  SetColor(cr, Hex(0x7ac8ff));
  cairo_fill(cr);
  Grip(cr, kDark);
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 36, -3, 10, 15, 3); }, kDark, kLine, {0, -3}, {0, 12});
  TriggerGuard(cr, 2);
}

void PaintStunGun(cairo_t* cr) {
  Rgba shell = Hex(0xdfe8f0), glow = Hex(0x40e8ff);
  Piece(cr,
        [](cairo_t* c) {
          RoundedPolygon(c, {{-6, -14}, {-24, -10}, {-24, 4}, {-6, 0}}, 3);
        },
        Hex(0x3a4250), kLine, {0, -14}, {0, 4});
  Grip(cr, Hex(0x3a4250));
  PathFn body = [](cairo_t* c) { RoundedPolygon(c, {{-6, -18}, {40, -20}, {56, -13}, {56, -2}, {-6, 0}}, 6); };
  Piece(cr, body, shell, kLine, {0, -20}, {0, 0});
  // Glowing panel and battery cell.
  RoundedRect(cr, 4, -12, 34, 5, 2.5);
  SetColor(cr, glow);
  cairo_fill(cr);
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 10, -27, 22, 8, 3); }, Hex(0x3a4250), kLine * 0.8, {0, -27}, {0, -19});
  RoundedRect(cr, 13, -25, 16, 4, 2);
  SetColor(cr, glow);
  cairo_fill(cr);
  // Coils on the emitter and two prongs.
  Piece(cr, [](cairo_t* c) { RoundedRect(c, 54, -13, 16, 9, 2); }, kMetal, kLine * 0.8, {0, -13}, {0, -4});
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, 56 + i * 4.5, -15, 3, 13, 1.2);
    FillOutline(cr, Hex(0xd08040), 1);
  }
  Line(cr, 70, -12, 79, -14, 2.4, kSteel);
  Line(cr, 70, -5, 79, -4, 2.4, kSteel);
  // The glow is centred between the prong tips, which are at y = -14 and -4. The muzzle in kGuns
  // is at almost the same point, (80, -9), so the spark starts from the glow.
  SetRadial(cr, 79, -9, 0, 8, {{0, Rgba{0.8, 1, 1, 0.9}}, {1, Rgba{0.2, 0.8, 1, 0}}});
  Circle(cr, 79, -9, 8);
  cairo_fill(cr);
}

// ---- muzzle flashes (pivot at the muzzle, shooting right)

// A bright star pointing forwards in a warm halo: big enough to see every shot
// leave the gun, outlined like the rest of the art.
void PaintFlash(cairo_t* cr) {
  SetRadial(cr, 56, 0, 0, 52, {{0, Rgba{1, 0.95, 0.7, 0.8}}, {0.5, Hex(0xffb347, 0.45)}, {1, Hex(0xff8a2a, 0)}});
  Circle(cr, 56, 0, 52);
  cairo_fill(cr);
  std::vector<Pt> pts;
  const double rays[] = {44, 16, 24, 14, 60, 14, 24, 16};
  for (int i = 0; i < 16; ++i) {
    double a = i * M_PI / 8 - M_PI / 2;
    // Odd points stay at radius 9 to form the notches, and even points take the next of the eight
    // rays, which gives an eight-pointed star. The points are 22.5 degrees apart, starting at the
    // top.
    double r = (i % 2) ? 9 : rays[(i / 2) % 8];
    // Longer forwards.
    double f = std::cos(a) > 0 ? 1.0 + std::cos(a) * 0.7 : 0.7;
    pts.push_back({16 + std::cos(a) * r * f, std::sin(a) * r * 0.8});
  }
  Polygon(cr, pts);
  SetRadial(cr, 16, 0, 0, 70, {{0, Rgba{1, 1, 0.9, 1}}, {0.3, Hex(0xffe040)}, {1, Hex(0xff6010, 0.9)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0xb8400f, 0.9));
  cairo_stroke(cr);
  SetRadial(cr, 15, 0, 0, 15, {{0, Rgba{1, 1, 1, 1}}, {1, Rgba{1, 1, 0.8, 0}}});
  Circle(cr, 15, 0, 15);
  cairo_fill(cr);
}

void PaintFireJet(cairo_t* cr) {
  PathFn outer = [](cairo_t* c) {
    cairo_move_to(c, 0, -6);
    cairo_curve_to(c, 40, -20, 90, -26, 130, -8);
    cairo_curve_to(c, 120, 4, 128, 14, 110, 20);
    cairo_curve_to(c, 80, 26, 30, 18, 0, 6);
    cairo_close_path(c);
  };
  // The shape function only adds segments, so the old path has to be cleared first or it would be
  // filled as part of the jet.
  cairo_new_path(cr);
  outer(cr);
  SetLinear(cr, 0, 0, 130, 0, {{0, Hex(0xffd040)}, {0.5, Hex(0xff8020)}, {1, Hex(0xd02010, 0.6)}});
  cairo_fill(cr);
  PathFn inner = [](cairo_t* c) {
    cairo_move_to(c, 0, -3);
    cairo_curve_to(c, 30, -10, 60, -10, 86, -2);
    cairo_curve_to(c, 60, 8, 30, 8, 0, 3);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  inner(cr);
  SetLinear(cr, 0, 0, 86, 0, {{0, Rgba{1, 1, 0.9, 1}}, {1, Hex(0xffe060, 0.4)}});
  cairo_fill(cr);
  Speckle(cr, 60, -18, 60, 34, 10, 2, 4, Hex(0xffe060, 0.8), 3);
}

void PaintSpark(cairo_t* cr) {
  SetRadial(cr, 10, 0, 0, 30, {{0, Rgba{0.8, 1, 1, 0.9}}, {1, Rgba{0.2, 0.7, 1, 0}}});
  Circle(cr, 10, 0, 30);
  cairo_fill(cr);
  Rng rng(8);
  for (int b = 0; b < 4; ++b) {
    std::vector<Pt> pts{{0, 0}};
    // The four arcs leave the origin at -0.6, -0.2, 0.2 and 0.6 radians. Each takes five steps of
    // 13 pixels, so it ends about 65 pixels out, within the 78 pixels that the registered picture
    // has to the right of its pivot.
    double ang = -0.6 + b * 0.4;
    for (int i = 1; i <= 5; ++i) {
      double d = i * 13;
      pts.push_back({std::cos(ang) * d + rng.Uniform(-4, 4), std::sin(ang) * d + rng.Uniform(-6, 6)});
    }
    // The jitter is fixed in the point list before any drawing, so the wide blue stroke and the
    // thin white one follow exactly the same line.
    auto path = [pts](cairo_t* c) {
      cairo_move_to(c, pts[0].x, pts[0].y);
      for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].x, pts[i].y);
    };
    StrokePath(cr, path, 5, Rgba{0.3, 0.8, 1, 0.6});
    StrokePath(cr, path, 2, Rgba{0.9, 1, 1, 1});
  }
}

// ---- the gun table

struct Gun {
  // The sizes, px and py are pixels and front and muzzle are gun-local units, all before
  // kGunScale; the code that uses them applies the scale. The grip is a place relative to the
  // shoulder and is not scaled.
  WEAPON weapon;
  int w, h;
  double px, py;  // the rear grip in the picture
  Vector2 grip;   // rear grip from the shoulder, units
  Vector2 front;  // front hand on the gun, gun-local units
  Vector2 muzzle;
  // Has to be one of the flash names registered at the end of RegisterGunArt.
  const char* flash;
  float flashScale;
  void (*paint)(cairo_t*);
};

// clang-format off
const Gun kGuns[] = {
  {WEAPON::colt_python,    68,  50, 16, 28, {0.54f, -0.02f}, Px(2, 4),    Px(46, -11.5), "gun/flash",       0.7f, PaintColt},
  {WEAPON::shotgun,       138,  44, 43, 22, {0.34f, -0.08f}, Px(53, -3),  Px(89, -11),   "gun/flash",       1.2f, PaintShotgun},
  {WEAPON::shotgun2barrel,134,  46, 46, 26, {0.34f, -0.08f}, Px(32, 0),   Px(81, -10),   "gun/flash",       1.3f, PaintDoubleBarrel},
  {WEAPON::fn_p90,         98,  56, 40, 34, {0.38f, -0.06f}, Px(24, 2),   Px(52, -6.5),  "gun/flash",       0.8f, PaintP90},
  {WEAPON::ak47,          132,  58, 42, 24, {0.34f, -0.07f}, Px(47, -6),  Px(83, -7.5),  "gun/flash",       1.0f, PaintAk},
  {WEAPON::m16,           140,  56, 46, 30, {0.34f, -0.07f}, Px(46, -7),  Px(87, -8),    "gun/flash",       1.0f, PaintM16},
  {WEAPON::m134,          168,  94, 38, 47, {0.22f, -0.18f}, Px(26, 6),   Px(122, -12),  "gun/flash",       1.3f, PaintMinigun},
  {WEAPON::firegun,       136,  56, 36, 24, {0.28f, -0.07f}, Px(54, 5),   Px(89, -8),    "gun/flash_fire",  1.0f, PaintFiregun},
  {WEAPON::bazoka,        194,  64, 72, 42, {0.22f, -0.15f}, Px(41, 5),   Px(117, -12),  "gun/flash",       1.5f, PaintBazooka},
  {WEAPON::stun_gun,      122,  54, 32, 32, {0.30f, -0.06f}, Px(48, -3),  Px(80, -9),    "gun/flash_spark", 1.0f, PaintStunGun},
};
// clang-format on

const Gun& GunSpec(WEAPON w) {
  // A weapon without a row gets the first one, the Colt, so callers always receive a usable entry.
  // Keep a sensible default at the top of the table.
  for (const Gun& g : kGuns)
    if (g.weapon == w) return g;
  return kGuns[0];
}

// Registration and BuildGunHand both get the sprite's name from here, which keeps the two in step.
std::string GunSprite(WEAPON w) { return "gun/" + std::string(EnumName(w)); }

// Bone lengths in units, giving a total reach of 0.68. kUpper is also where BuildGunHand attaches
// the forearm, so it must agree with the length of the painted upper arm.
constexpr float kUpper = 0.34f, kFore = 0.34f;
// Guns are painted a little larger than life so they read at the left edge.
constexpr float kGunScale = 1.25f;

// Two-bone reach from the shoulder to a target, elbow below: the upper arm's
// angle and the forearm's angle relative to it, in degrees.
void Reach(Vector2 shoulder, Vector2 target, float& upper, float& fore) {
  Vector2 d = target - shoulder;
  // Keeps the distance between 0.001 and 0.6799, so the division below cannot be by zero and the
  // arm never locks quite straight. Only the elbow's bend uses the clamped value: for a target
  // beyond reach, the arm is almost straight and still points at it.
  float dist = std::clamp(d.Magnitude(), std::fabs(kUpper - kFore) + 1e-3f, kUpper + kFore - 1e-4f);
  float phi = std::atan2(d.y, d.x);
  // The law of cosines gives the angle at the shoulder. For the shotgun's rear hand, from (-0.03,
  // 0.02) to (0.34, -0.08), the distance is about 0.383, cosA is 0.564 and the angle 55.7 degrees.
  float cosA = (kUpper * kUpper + dist * dist - kFore * kFore) / (2 * kUpper * dist);
  float a = std::acos(std::clamp(cosA, -1.0f, 1.0f));
  // Subtracting the angle puts the elbow below the line to the target, as y points up here; adding
  // it would raise the elbow. In the shotgun example, -15.1 - 55.7 = -70.8 degrees.
  float u = phi - a;
  Vector2 elbow = shoulder + Vector2{std::cos(u), std::sin(u)} * kUpper;
  Vector2 e = target - elbow;
  upper = u * engine::kRad2Deg;
  // The forearm is a child of the upper arm, so the upper arm's angle is taken off its own. In the
  // same example it points at 40.6 degrees, which makes the relative angle 40.6 + 70.8 = 111.4.
  fore = std::atan2(e.y, e.x) * engine::kRad2Deg - upper;
}

// A single bone carries both arms and the gun. The clips move the whole hand as one, so the arms
// keep the pose solved when it was built and the hands do not slide off the grips.
enum GunBone { kKick, kBones };

void PoseGun(Rig& r, int state, float t) {
  if (state == 0) {  // a slow sway
    // One full wave takes 1.6 seconds, the length of the idle clip, so the loop joins without a
    // jump. A new clip length needs the same change here.
    float p = t / 1.6f * kTwoPi;
    r.Rot(kKick, 0.8f * std::sin(p));
    r.Move(kKick, 0, 0.005f * std::sin(p + 1));
  } else if (state == 1) {  // the kick of a shot
    // The kick peaks after 0.02 seconds and is gone at 0.12, where the clip ends. The fast rise
    // and slower return give the shot its snap, and the hand finishes at rest, ready for another
    // clip.
    float k = Keys(t, {{0, 0}, {0.02f, 1}, {0.12f, 0}});
    r.Move(kKick, -0.07f * k, 0.01f * k);
    r.Rot(kKick, 5 * k);
  } else {  // reload: tilt down, work the gun, come back up
    float down = Keys(t, {{0, 0}, {0.35f, 1}, {1.65f, 1}, {2.0f, 0}});
    // Both movements fall between 0.35 and 1.65 seconds, while the gun is held down. The second
    // goes the opposite way at 0.6 of the strength, like a part pulled out and another pushed in.
    float jiggle = Bump(t, 0.7f, 0.95f) - Bump(t, 1.15f, 1.4f) * 0.6f;
    r.Rot(kKick, -36 * down - 6 * jiggle);
    r.Move(kKick, -0.05f * down, -0.06f * down + 0.02f * jiggle);
  }
}

struct GunClips {
  AnimationClip idle, shake, reload;
};
const GunClips& Clips() {
  // Built on the first call and kept until the program ends, so all hands share one set and the
  // pointers from GunClip stay valid.
  static const GunClips c = [] {
    auto make = [](const char* name, float len, bool loop, int state) {
      return PoseClip(name, len, loop, [state](Rig& r, float t) { PoseGun(r, state, t); });
    };
    // These lengths repeat the key times in PoseGun: a shorter clip would cut off the return to
    // rest. Only idle loops.
    return GunClips{make("idle", 1.6f, true, 0), make("shake", 0.12f, false, 1), make("reload", 2.0f, false, 2)};
  }();
  return c;
}

}  // namespace

void RegisterGunArt() {
  for (const Gun& g : kGuns) {
    auto paint = g.paint;
    // The canvas and the pivot grow by the same factor, so the grip stays on the pivot. The Colt's
    // 68 x 50 becomes 85 x 62, with the half pixel dropped, and its pivot goes from (16, 28) to
    // (20, 35).
    AddJointPart(GunSprite(g.weapon), static_cast<int>(g.w * kGunScale), static_cast<int>(g.h * kGunScale),
                 g.px * kGunScale, g.py * kGunScale, [paint](cairo_t* cr) {
                   // Scaling the context lets the painters keep their unscaled coordinates, and
                   // outlines become thicker by the same 1.25.
                   cairo_scale(cr, kGunScale, kGunScale);
                   paint(cr);
                 });
  }
  // The flashes are not enlarged by kGunScale; BuildGunHand sets their size for each gun. Each
  // pivot leaves room on the left for the part of the glow that spreads behind the muzzle.
  AddJointPart("gun/flash", 150, 120, 4, 60, PaintFlash);
  AddJointPart("gun/flash_fire", 140, 56, 2, 28, PaintFireJet);
  AddJointPart("gun/flash_spark", 100, 104, 22, 52, PaintSpark);
}

}  // namespace art::chars

namespace art {

using namespace chars;

GunRig BuildGunHand(engine::World& world, Transform* handRoot, WEAPON weapon) {
  // Without a root nothing is created, and the caller gets an empty GunRig, so it has to be ready
  // for one.
  if (!handRoot) return {};
  const Gun& g = GunSpec(weapon);
  SceneObject* kick = world.CreateObject("Kick", handRoot);
  auto* rig = kick->AddComponent<Rig>();
  rig->kind = static_cast<int>(weapon);
  // PoseGun moves the hand through this index, so the bone must be bound for the clips to act on
  // this object.
  rig->SetBone(kKick, &kick->transform);
  Transform* k = &kick->transform;
  Builder b(world, k, rig, 30);
  // The front hand's offset lies on the enlarged gun and is scaled, while the grip is measured
  // from the shoulder and is not. For the Colt, (0.54, -0.02) + (0.02, -0.04) * 1.25 = (0.565,
  // -0.07).
  Vector2 rear = g.grip, front = g.grip + g.front * kGunScale;
  auto arm = [&](const char* name, Vector2 shoulder, Vector2 target, int order, bool far) {
    float upper = 0, fore = 0;
    Reach(shoulder, target, upper, fore);
    b.SetOrder(order);
    SceneObject* u = b.Part(k, std::string(name) + "Upper", "soldier/upper_arm", shoulder, 0, upper);
    b.SetOrder(order + 1);
    // The forearm hangs at the far end of the upper arm, in the upper arm's own space, so its
    // angle has to be the relative one that Reach returns.
    SceneObject* f = b.Part(&u->transform, std::string(name) + "Fore", "soldier/forearm", {kUpper, 0}, 0, fore);
    if (far) {
      Builder::R(u)->color = kFarSide;
      Builder::R(f)->color = kFarSide;
    }
  };
  // The draw order sandwiches the gun between the arms: 30 and 31 for the far arm, 32 for the gun,
  // 34 and 35 for the near arm and 36 for the flash. Each arm takes two numbers, so leave room for
  // both when changing them.
  arm("ArmB", {-0.03f, 0.02f}, rear, 30, true);
  b.SetOrder(32);
  SceneObject* gun = b.Part(k, "Gun", GunSprite(weapon), rear, 0);
  arm("ArmF", {0, 0}, front, 34, false);
  // The muzzle is a child of the gun, so it follows the sway, kick and reload. It takes the same
  // scale as the picture, or it would sit short of the painted barrel's end.
  SceneObject* muzzle = b.Joint(&gun->transform, "Muzzle", g.muzzle * kGunScale);
  b.SetOrder(36);
  SceneObject* flash = b.Part(&muzzle->transform, "Flash", g.flash, {0, 0}, 0);
  // Every shot's flash must be seen leaving the gun, even at 1280 x 720.
  constexpr float kFlashBoost = 1.35f;
  // The boost multiplies each gun's own scale: the Colt's flash becomes 0.7 * 1.35 = 0.945 and the
  // bazooka's 1.5 * 1.35 = 2.025.
  flash->transform.localScale = {g.flashScale * kFlashBoost, g.flashScale * kFlashBoost, 1};
  // The flash starts hidden, and its object is returned so that the caller can switch it on for a
  // shot.
  flash->SetActive(false);
  // The flash comes and goes; the rig must not fade or pose it.
  rig->renderers.pop_back();
  // Both lists lose their last entry together to stay matched. This takes out the flash only
  // because it was the last part built, so any new part has to be added before it.
  rig->alpha.pop_back();
  return {&muzzle->transform, flash};
}

// Names must match exactly, and an unknown one gives null. The clips are shared, so the caller
// must not free what it gets.
const AnimationClip* GunClip(std::string_view name) {
  const GunClips& c = Clips();
  if (name == "idle") return &c.idle;
  if (name == "shake") return &c.shake;
  if (name == "reload") return &c.reload;
  return nullptr;
}

}  // namespace art
