// The three bosses, about three units tall: a hunched brute that hurls bombs, an
// armoured soldier with a cannon, and a giant toxic frog that spits stones.
// Parts are painted around their joints (see AddJointPart); joint offsets below
// are in pixels of the parent part (x right, y down), 100 to a unit.
#include <cmath>
#include <map>
#include <memory>

#include "art/CharactersKit.h"

namespace art::chars {

using engine::AnimationClip;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using ZOMBIE = TheEnumManager::ZOMBIE;

namespace {

// Line widths are in part pixels, 100 to a unit. Thinner trim is given as a share of kLine, such
// as kLine * 0.7, so changing it rescales much of the detail at once.
constexpr double kLine = 4.0;
// With kLine at 4 this comes to 2.5 pixels. A picture needs at least that much room beyond its
// shapes in RegisterBossArt, or the outline is cut at the edge.
constexpr double kOut = kLine / 2 + 0.5;  // Cartoon outline half-width

// Pixel offset in a part (y down) to a local position in units (y up).
Vector2 Px(double x, double y) { return {static_cast<float>(x / 100), static_cast<float>(-y / 100)}; }

// Slots in the Rig, shared by the three bosses so that one set of names serves each pose function.
// F is the near side and B the far side, which is tinted with kFarSide. The frog puts its front
// legs in the arm slots and its hind legs in the leg slots. A boss fills just the slots it has:
// the brute sets no jaw, gun or throat. New bones go before kBones, which as the last entry equals
// their number.
enum BossBone { kVisual, kBody, kHead, kJaw, kArmF, kArmB, kLegF, kLegB, kGun, kThroat, kBones };

// ===========================================================================
// boss_mug: the bomb-throwing brute

const Rgba kMugSkin = Hex(0x6f9a90), kMugLeather = Hex(0x8a5a2e), kMugPants = Hex(0x4a3c50);
// Neck and shoulder joints in torso pixels. BuildMug hangs the head and arms here, so a change to
// the torso outline usually needs a matching change to these.
constexpr double kMugNeckX = -60, kMugNeckY = -108;
constexpr double kMugShFX = -30, kMugShFY = -104, kMugShBX = 12, kMugShBY = -114;
// Used both to paint the fist and to place the muzzle joint, so the throwing point stays in the
// hand if the arm length changes.
constexpr double kMugFist = 128;  // shoulder to fist centre

// The origin is the hip and the sole lies at y = 85. BuildMug sets the hip 0.85 units up, which
// puts the near foot on the ground line; change one and the other must follow.
void PaintMugLeg(cairo_t* cr) {
  Cartoon(cr,
          {{[](cairo_t* c) {
              Capsule(c, {0, 0}, {-6, 42}, 26, 21);
            },
            kMugPants},
           {[](cairo_t* c) {
              Capsule(c, {-6, 42}, {0, 66}, 20, 18);
            },
            kMugSkin},
           {[](cairo_t* c) {
              RoundedPolygon(c, {{26, 85}, {-44, 85}, {-46, 70}, {-20, 60}, {22, 60}}, 10);
            },
            kMugSkin}},
          kOut, {-26, 0}, {26, 0});
  // torn trouser edge and toe claws
  StrokePath(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -27, 40);
        cairo_line_to(c, -18, 48);
        cairo_line_to(c, -8, 40);
        cairo_line_to(c, 4, 49);
        cairo_line_to(c, 16, 40);
      },
      2.2, kInk);
  // Claws sit at x = -44, -33 and -22, along the front of the foot, since the boss faces left. The
  // line beside each claw separates the toes.
  for (int i = 0; i < 3; ++i) {
    double x = -44 + i * 11;
    Polygon(cr, {{x, 84}, {x - 6, 88}, {x + 3, 80}});
    FillOutline(cr, Hex(0xeee4c8), 1.2);
    Line(cr, x + 7, 72, x + 8, 84, 1.6, WithAlpha(kInk, 0.6));
  }
}

// Returned as a function because the torso painter needs the same outline several times: to fill
// it, to clip to it and to shape the two shading crescents.
PathFn MugTorsoPath() {
  return [](cairo_t* c) {
    SmoothClosed(
        c, {{-52, 14}, {44, 14}, {78, -30}, {72, -100}, {40, -140}, {-10, -142}, {-55, -118}, {-84, -74}, {-78, -24}});
  };
}

void PaintMugTorso(cairo_t* cr) {
  PathFn body = MugTorsoPath();
  Cartoon(cr, {{body, kMugSkin}}, kOut, {-60, -140}, {60, 10});
  cairo_save(cr);
  // Clipping uses whatever path is current, so it is emptied first; leftovers from earlier drawing
  // would otherwise widen the clip area.
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  // Belly and pecs, a stitched wound.
  StrokePath(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -80, -60);
        cairo_curve_to(c, -60, -40, -40, -44, -30, -70);
      },
      2.4, WithAlpha(kInk, 0.5));
  Stitches(cr, {-56, -20}, {-20, -6}, 5, 5);
  // Torn trousers at the waist.
  Polygon(cr, {{-90, 0}, {-60, -8}, {-40, 2}, {-10, -10}, {20, 0}, {50, -12}, {90, -4}, {90, 30}, {-90, 30}});
  SetColor(cr, kMugPants);
  // A plain fill would discard the path. Preserving it lets the stroke below ink the same torn
  // edge. The polygon runs out to x = 90 on both sides, past the body, and the clip trims it.
  cairo_fill_preserve(cr);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  Crescent(cr, body, -14, -8, Rgba{0, 0, 0, 0.2});
  Crescent(cr, body, 8, 10, Rgba{1, 1, 1, 0.12});
  // The clip ends here on purpose: the strap, bombs and spikes that follow may stick out beyond
  // the body outline.
  cairo_restore(cr);
  // A leather strap across the chest with three bombs.
  StrokeTwice(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -58, -116);
        cairo_curve_to(c, -30, -70, 10, -30, 40, 8);
      },
      18, kInk, 13, kMugLeather);
  for (int i = 0; i < 3; ++i) {
    // Bombs are spaced along the straight line between the strap's ends, at t = 0.25, 0.5 and
    // 0.75, then nudged by (-8, 6) to sit on the strap. The middle one lands at x = -58 + 49 - 8 =
    // -17, y = -116 + 62 + 6 = -48. The factors 98 and 124 are the distances between the strap's
    // end points, so they must change with it.
    double t = 0.25 + i * 0.25;
    double x = -58 + t * 98 - 8, y = -116 + t * 124 + 6;
    Circle(cr, x, y, 13);
    FillShaded(cr, Hex(0x2a2a34), y - 13, y + 13, 2.5);
    Gloss(cr, x - 8, y - 10, 12, 10, 5, 0.5);
    Line(cr, x + 6, y - 10, x + 12, y - 20, 2.5, Hex(0xc09050));
    Circle(cr, x + 12, y - 21, 3);
    SetColor(cr, Hex(0xffc040));
    cairo_fill(cr);
  }
  // Bone spikes along the hump.
  const Pt spikes[] = {{20, -140}, {46, -128}, {66, -106}, {72, -76}};
  for (const Pt& p : spikes) {
    // Each spike points away from (0, -70), a point inside the torso. (ox, oy) is the unit
    // direction outward and (-oy, ox) is at right angles to it, giving a base 16 wide and a tip 22
    // out. The last spike, at (72, -76), has an angle of about -5 degrees and so points almost
    // straight right.
    double a = std::atan2(p.y + 70, p.x - 0);
    double ox = std::cos(a), oy = std::sin(a);
    Polygon(cr, {{p.x - oy * 8, p.y + ox * 8}, {p.x + ox * 22, p.y + oy * 22}, {p.x + oy * 8, p.y - ox * 8}});
    FillOutline(cr, Hex(0xeee4c8), 2);
  }
}

// The origin is the neck joint and the face looks left, so the eyes and jaw have negative x. The
// jaw plate is painted into the head and cannot move by itself; kJaw is set just for the frog.
void PaintMugHead(cairo_t* cr) {
  PathFn skull = [](cairo_t* c) {
    SmoothClosed(c, {{14, 8}, {12, -30}, {-10, -54}, {-44, -52}, {-64, -30}, {-66, 0}, {-46, 16}, {-10, 18}});
  };
  Cartoon(cr, {{skull, kMugSkin}}, kOut, {-30, -54}, {-30, 18});
  Crescent(cr, skull, -8, -6, Rgba{0, 0, 0, 0.18});
  // Heavy brow, small glowing eyes.
  StrokePath(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -66, -30);
        cairo_curve_to(c, -50, -40, -30, -40, -8, -30);
      },
      8, Shade(kMugSkin, -0.3));
  GlowEye(cr, -50, -24, 6.5, Hex(0xff3020));
  GlowEye(cr, -26, -26, 5.5, Hex(0xff3020));
  // A riveted iron jaw plate with an underbite of teeth.
  PathFn jaw = [](cairo_t* c) { RoundedPolygon(c, {{-72, -6}, {-8, -4}, {-4, 18}, {-64, 20}}, 8); };
  Piece(cr, jaw, Hex(0x8a8c96), kLine * 0.8, {-40, -6}, {-40, 20});
  // The teeth stand on the plate's upper edge with their tips at y = -14, pointing up because y
  // grows downward.
  for (int i = 0; i < 4; ++i) {
    double x = -64 + i * 14;
    Polygon(cr, {{x, -4}, {x + 5, -14}, {x + 9, -4}});
    FillOutline(cr, Hex(0xf3ecc8), 1.4);
  }
  for (int i = 0; i < 3; ++i) {
    Circle(cr, -58 + i * 22, 10, 2.5);
    SetColor(cr, Hex(0x50525a));
    cairo_fill(cr);
  }
  Ellipse(cr, 0, -14, 8, 11);  // ear
  FillOutline(cr, Shade(kMugSkin, -0.1), 2);
}

// The arm hangs straight down from the shoulder at the origin, so a rotation of zero means
// hanging. Both arms use this one picture; BuildMug gives them different rest angles and darkens
// the far one.
void PaintMugArm(cairo_t* cr) {
  Cartoon(cr,
          {{[](cairo_t* c) {
              Capsule(c, {0, 0}, {4, 56}, 28, 22);
            },
            kMugSkin},
           {[](cairo_t* c) {
              Capsule(c, {4, 56}, {0, 108}, 26, 34);
            },
            kMugSkin},
           {[](cairo_t* c) { Ellipse(c, 0, kMugFist, 34, 28); }, Shade(kMugSkin, -0.05)}},
          kOut, {-30, 0}, {30, 0});
  // Knuckles, an iron cuff, stitches on the upper arm.
  for (int i = 0; i < 4; ++i) {
    double x = -22 + i * 14;
    // Cairo angles run clockwise on the screen when y points down, so 0.3 to 2.8 radians traces
    // the lower part of the circle, at the finger end of the fist.
    StrokePath(
        cr, [x](cairo_t* c) { cairo_arc(c, x, kMugFist + 18, 7, 0.3, 2.8); }, 2, WithAlpha(kInk, 0.7));
  }
  RoundedRect(cr, -34, 86, 68, 16, 5);
  FillShaded(cr, Hex(0x8a8c96), 86, 102, 2.4);
  for (int i = 0; i < 3; ++i) {
    Circle(cr, -20 + i * 20, 94, 3);
    SetColor(cr, Hex(0xd8dae0));
    cairo_fill(cr);
  }
  Stitches(cr, {-16, 14}, {14, 44}, 4, 5);
}

// ===========================================================================
// boss_soldier: armour, a gas mask and a cannon

const Rgba kArmyGreen = Hex(0x55653a), kSteel = Hex(0x7d8794), kSoldierSkin = Hex(0x9bb59a);
constexpr double kSNeckX = -6, kSNeckY = -96;
constexpr double kSShFX = -14, kSShFY = -80, kSShBX = 24, kSShBY = -86;
// The gun's origin is its rear grip, so this is also where the gun is attached to the torso. The
// front grip and the muzzle are measured from that origin, in gun pixels. The arm lengths, arm
// angles, painted gauntlets and shot origin are derived from these numbers.
constexpr double kSGunX = -34, kSGunY = -40;            // rear grip on the torso
constexpr double kSFrontGripX = -84, kSFrontGripY = 8;  // on the gun
constexpr double kSMuzzleX = -152, kSMuzzleY = -8;

// The boot sole is at y = 110, matching the hip height of 1.1 units in BuildSoldierBoss.
// PoseSoldier also uses 1.1 as the leg length, so all three have to change together.
void PaintSoldierLeg(cairo_t* cr) {
  Cartoon(cr,
          {{[](cairo_t* c) {
              Capsule(c, {0, 0}, {-4, 54}, 22, 18);
            },
            kArmyGreen},
           {[](cairo_t* c) {
              Capsule(c, {-4, 54}, {0, 90}, 18, 16);
            },
            kArmyGreen},
           {[](cairo_t* c) {
              RoundedPolygon(c, {{24, 110}, {-40, 110}, {-42, 94}, {-18, 80}, {22, 80}}, 8);
            },
            Hex(0x25242a)}},
          kOut, {-22, 0}, {22, 0});
  Ellipse(cr, -9, 55, 17, 14);  // knee pad
  FillShaded(cr, kSteel, 41, 69, kLine * 0.7);
  Line(cr, -40, 106, 22, 106, 3, Hex(0x505058));                                              // sole
  for (int i = 0; i < 3; ++i) Line(cr, -12 + i * 8, 82, -6 + i * 8, 92, 1.6, Hex(0x707078));  // laces
  Line(cr, -14, 14, -12, 34, 1.6, WithAlpha(kInk, 0.5));
}

PathFn SoldierTorsoPath() {
  return [](cairo_t* c) { RoundedPolygon(c, {{-46, 12}, {42, 12}, {52, -94}, {-54, -98}}, 22); };
}

void PaintSoldierTorso(cairo_t* cr) {
  PathFn body = SoldierTorsoPath();
  Cartoon(cr, {{body, kArmyGreen}}, kOut, {-50, -98}, {50, 12});
  // The plates, the hole, the belt and the pouches are drawn inside the torso clip. The belt spans
  // -60 to 60, wider than the body, so that it reaches both edges without following their slant.
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  // Chest plates.
  PathFn plate = [](cairo_t* c) { RoundedPolygon(c, {{-50, -88}, {30, -92}, {34, -36}, {-46, -30}}, 12); };
  Piece(cr, plate, kSteel, kLine * 0.7, {-40, -90}, {20, -30});
  // A plate torn away, ribs showing.
  PathFn hole = [](cairo_t* c) { Blob(c, 6, -62, 14, 3, 8, 17); };
  Piece(cr, hole, Hex(0xa84040), 2, {6, -76}, {6, -48});
  for (int i = 0; i < 3; ++i) Line(cr, -4, -70 + i * 8, 16, -68 + i * 8, 2.5, Hex(0xeee4c8));
  for (int i = 0; i < 4; ++i) {
    Circle(cr, -42 + i * 22, -84, 2.5);
    Circle(cr, -40 + i * 22, -38, 2.5);
  }
  SetColor(cr, Hex(0xd8dae0));
  cairo_fill(cr);
  // Belt with pouches.
  cairo_rectangle(cr, -60, -8, 120, 16);
  SetColor(cr, Hex(0x3a3020));
  cairo_fill(cr);
  Line(cr, -60, -8, 60, -8, 2, kInk);
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, -44 + i * 30, -22, 22, 24, 4);
    FillShaded(cr, Shade(kArmyGreen, -0.1), -22, 2, 2);
  }
  Crescent(cr, body, -12, -6, Rgba{0, 0, 0, 0.2});
  cairo_restore(cr);
}

void PaintSoldierHead(cairo_t* cr) {
  // Neck, a gas mask with a hose, a steel helmet.
  Cartoon(cr, {{[](cairo_t* c) { Capsule(c, {0, 14}, {-6, -20}, 16, 16); }, kSoldierSkin}}, kOut, {0, -20}, {0, 14});
  PathFn mask = [](cairo_t* c) {
    SmoothClosed(c, {{14, -20}, {6, -48}, {-30, -54}, {-52, -36}, {-56, -10}, {-40, 8}, {-10, 10}});
  };
  // Order matters in this head: the mask goes over the neck, the canister and hose over the mask,
  // and the helmet comes last so that its brim at y = -38 hides the top of the mask at y = -54.
  Piece(cr, mask, Hex(0x3c4038), kLine, {-20, -54}, {-20, 10});
  // Filter canister.
  PathFn can = [](cairo_t* c) { RoundedRect(c, -66, -12, 26, 24, 6); };
  Piece(cr, can, kSteel, kLine * 0.8, {-66, -12}, {-40, 12});
  for (int i = 0; i < 3; ++i) Line(cr, -60 + i * 7, -6, -60 + i * 7, 6, 2, WithAlpha(kInk, 0.7));
  StrokeTwice(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -44, 10);
        cairo_curve_to(c, -30, 30, 0, 30, 10, 14);
      },
      8, kInk, 4.5, Hex(0x5a5e56));
  // Glowing lenses.
  Circle(cr, -34, -30, 11);
  FillOutline(cr, Hex(0x20241e), kLine * 0.7);
  GlowEye(cr, -34, -30, 8, Hex(0x7aff4a));
  Circle(cr, -8, -32, 8);
  FillOutline(cr, Hex(0x20241e), kLine * 0.6);
  GlowEye(cr, -8, -32, 5.5, Hex(0x7aff4a));
  // Helmet.
  PathFn helmet = [](cairo_t* c) {
    cairo_new_sub_path(c);
    // With y pointing down, angles from pi to two pi pass over the top, so this draws the dome,
    // reaching y = -88. The two lines after it form a brim from x = 44 to -64, wider than the dome
    // on both sides.
    cairo_arc(c, -8, -44, 44, M_PI * 1.02, M_PI * 1.98);
    cairo_line_to(c, 44, -38);
    cairo_line_to(c, -64, -38);
    cairo_close_path(c);
  };
  Piece(cr, helmet, Hex(0x4d5a36), kLine, {-30, -90}, {10, -38});
  Gloss(cr, -40, -84, 50, 30, 14, 0.3);
  Line(cr, -62, -40, 42, -40, 3, Shade(Hex(0x4d5a36), -0.3));
  Stitches(cr, {0, -80}, {20, -60}, 3, 4);  // a crack
}

// The near arm ends at the cannon's front grip; the far arm at the rear grip.
void PaintSoldierArm(cairo_t* cr, double len) {
  // len is the distance in pixels from the shoulder to the grip, with the elbow halfway. The
  // lambdas take len by value, and the glove is centred 4 pixels past the end so that it covers
  // the grip. The arm is painted straight down; BuildSoldierBoss turns it towards the gun.
  Cartoon(cr,
          {{[len](cairo_t* c) {
              Capsule(c, {0, 0}, {0, len * 0.5}, 17, 15);
            },
            kArmyGreen},
           {[len](cairo_t* c) {
              Capsule(c, {0, len * 0.5}, {0, len}, 15, 13);
            },
            kArmyGreen},
           {[len](cairo_t* c) { Ellipse(c, 0, len + 4, 16, 14); }, Hex(0x2e2e34)}},
          kOut, {-17, 0}, {17, 0});
  Line(cr, -14, len - 16, 14, len - 16, 2, kInk);  // glove cuff
}

void PaintSoldierPauldron(cairo_t* cr) {
  PathFn p = [](cairo_t* c) { SmoothClosed(c, {{-30, 10}, {-34, -16}, {-10, -34}, {24, -30}, {34, -6}, {26, 16}}); };
  Piece(cr, p, kSteel, kLine, {-20, -34}, {20, 16});
  Gloss(cr, -22, -28, 40, 22, 10, 0.35);
  for (int i = 0; i < 3; ++i) {
    Circle(cr, -20 + i * 18, 6, 2.5);
    SetColor(cr, Hex(0xd8dae0));
    cairo_fill(cr);
  }
}

void PaintSoldierGun(cairo_t* cr) {
  // A heavy cannon pointing left; the origin is the rear grip.
  PathFn barrel = [](cairo_t* c) { RoundedRect(c, kSMuzzleX, -20, 70, 24, 6); };
  PathFn body = [](cairo_t* c) { RoundedPolygon(c, {{-96, -30}, {40, -28}, {52, -4}, {40, 14}, {-96, 14}}, 10); };
  PathFn drum = [](cairo_t* c) { Circle(c, -40, 20, 24); };
  PathFn grip = [](cairo_t* c) { RoundedPolygon(c, {{-8, 0}, {10, 0}, {6, 30}, {-10, 28}}, 4); };
  Cartoon(cr, {{grip, Hex(0x2a2a30)}, {drum, Hex(0x5a4a30)}, {body, Hex(0x4a4e56)}, {barrel, Hex(0x3a3c44)}}, kOut,
          {-60, -30}, {-60, 30});
  // Muzzle brake, cooling fins, hazard stripes, a glowing fuel window.
  RoundedRect(cr, kSMuzzleX - 4, -24, 18, 32, 4);
  FillShaded(cr, Hex(0x2a2a30), -24, 8, kLine * 0.7);
  for (int i = 0; i < 4; ++i) Line(cr, -124 + i * 10, -18, -124 + i * 10, 2, 2.5, WithAlpha(kInk, 0.7));
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i) {
    // The stripes lean: the bottom edge lies 10 pixels left of the top edge. They reach from y =
    // -30 to 14, and the clip to the gun body trims them at its rounded corners.
    double x = -90 + i * 12;
    Polygon(cr, {{x, -30}, {x + 6, -30}, {x - 4, 14}, {x - 10, 14}});
  }
  SetColor(cr, Hex(0xe8b020, 0.85));
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRect(cr, -10, -22, 34, 12, 4);
  SetLinear(cr, -10, 0, 24, 0, {{0, Hex(0xffd040)}, {1, Hex(0xff6020)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  Gloss(cr, -94, -28, 130, 20, 8, 0.3);
  // Gauntlets on both grips.
  Ellipse(cr, 0, 6, 15, 13);
  FillShaded(cr, Hex(0x2e2e34), -7, 19, kLine * 0.7);
  // The hands are painted on the gun as well as at the ends of the arms. When the gun kicks or
  // tilts, a gauntlet therefore stays on each grip even though the arms turn about their own
  // shoulders.
  Ellipse(cr, kSFrontGripX, kSFrontGripY, 15, 13);
  FillShaded(cr, Hex(0x2e2e34), kSFrontGripY - 13, kSFrontGripY + 13, kLine * 0.7);
}

// ===========================================================================
// boss_frog

const Rgba kFrog = Hex(0x6fc23a), kFrogBelly = Hex(0xf0e070), kToxic = Hex(0xa8ff40);
// The jaw is hinged at this point, and the painted mouth line ends at it. If it moved in one place
// alone, the jaw would swing away from the mouth.
constexpr double kFJawX = -38, kFJawY = 18;  // mouth corner, body px
constexpr double kFThroatX = -64, kFThroatY = 30;
constexpr double kFFrontX = -52, kFFrontY = 46;
constexpr double kFHindX = 46, kFHindY = 24;
constexpr double kFMouthX = -112, kFMouthY = 2;
// Height of the body's centre above the ground. The front leg joint is 46 pixels below the centre
// and its toes are another 40 down, 86 in all, so the near front foot rests on the ground.
constexpr float kFrogBodyY = 0.86f;

PathFn FrogBodyPath() {
  return [](cairo_t* c) {
    SmoothClosed(c, {{-114, -4},
                     {-96, -62},
                     {-50, -88},
                     {20, -82},
                     {80, -56},
                     {116, 0},
                     {96, 60},
                     {20, 82},
                     {-50, 76},
                     {-100, 36}});
  };
}

void PaintFrogBody(cairo_t* cr) {
  PathFn body = FrogBodyPath();
  PathFn farEye = [](cairo_t* c) { Circle(c, -30, -96, 22); };
  PathFn nearEye = [](cairo_t* c) { Circle(c, -70, -84, 28); };
  // The far eye is listed before the body so that the body overlaps it, while the near eye is
  // painted later, on top. This gives the head its depth.
  Cartoon(cr, {{farEye, Shade(kFrog, -0.15)}, {body, kFrog}}, kOut, {-40, -100}, {20, 80});
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  // Pale belly, toxic purple spots, warts.
  Ellipse(cr, -30, 70, 90, 40);
  SetColor(cr, kFrogBelly);
  cairo_fill(cr);
  // The fixed seed gives the same spots on each painting. The values are drawn in the order x, y,
  // radius, so an added or removed draw shifts each spot after it.
  Rng rng(23);
  for (int i = 0; i < 9; ++i) {
    double x = rng.Uniform(-60, 100), y = rng.Uniform(-70, 30);
    double r = rng.Uniform(7, 15);
    Blob(cr, x, y, r, r * 0.25, 7, 100 + static_cast<uint32_t>(i));
    SetColor(cr, Hex(0x6a2a8a, 0.85));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x3a1050, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Circle(cr, x - r * 0.3, y - r * 0.3, r * 0.3);
    SetColor(cr, WithAlpha(kToxic, 0.6));
    cairo_fill(cr);
  }
  Speckle(cr, -80, -70, 180, 110, 22, 2, 4, Shade(kFrog, 0.3), 31);
  Crescent(cr, body, -14, -12, Rgba{0, 0.05, 0, 0.22});
  Crescent(cr, body, 10, 12, Rgba{1, 1, 0.8, 0.16});
  cairo_restore(cr);
  // Near eye: a bulging dome with a slit pupil glowing sick yellow.
  Piece(cr, nearEye, kFrog, kLine, {-70, -112}, {-70, -56});
  Circle(cr, -74, -88, 19);
  SetRadial(cr, -78, -92, 2, 19, {{0, Hex(0xfff080)}, {0.6, Hex(0xffb020)}, {1, Hex(0xb04010)}});
  cairo_fill_preserve(cr);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Ellipse(cr, -74, -88, 13, 4.5);
  SetColor(cr, kInk);
  cairo_fill(cr);
  Circle(cr, -80, -94, 4);
  SetColor(cr, Rgba{1, 1, 1, 0.9});
  cairo_fill(cr);
  Circle(cr, -32, -100, 12);
  SetRadial(cr, -34, -102, 1, 12, {{0, Hex(0xfff080)}, {1, Hex(0xc05010)}});
  cairo_fill(cr);
  Ellipse(cr, -32, -100, 8, 3);
  SetColor(cr, kInk);
  cairo_fill(cr);
  // Heavy lids.
  StrokePath(
      cr, [](cairo_t* c) { cairo_arc(c, -70, -84, 28, M_PI * 1.05, M_PI * 1.75); }, 7, Shade(kFrog, -0.3));
  // The inside of the mouth, under the closed jaw: it shows when the jaw drops.
  PathFn cavity = [](cairo_t* c) {
    // The upper edge follows nearly the same curve as the mouth line, which is inked later and
    // hides the join. The lower edge stops at y = 30, while the closed jaw reaches about 18 + 18 =
    // 36, so the cavity stays covered until the jaw turns.
    cairo_move_to(c, kFMouthX + 2, kFMouthY + 2);
    cairo_curve_to(c, -90, 16, -60, 22, kFJawX, kFJawY);
    cairo_line_to(c, -52, 30);
    cairo_curve_to(c, -70, 30, -96, 22, kFMouthX + 4, kFMouthY + 8);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  cavity(cr);
  SetColor(cr, Hex(0x5a1020));
  cairo_fill(cr);
  Ellipse(cr, -76, 22, 18, 5);  // tongue
  SetColor(cr, Hex(0xd05070));
  cairo_fill(cr);
  // The mouth line from the snout to the corner, with toxic drool.
  StrokePath(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, kFMouthX, kFMouthY);
        cairo_curve_to(c, -90, 16, -60, 22, kFJawX, kFJawY);
      },
      3.5, kInk);
  Ellipse(cr, -100, 12, 4, 8);
  SetColor(cr, WithAlpha(kToxic, 0.85));
  cairo_fill(cr);
  // Nostril.
  Ellipse(cr, -104, -20, 4, 2.5);
  SetColor(cr, kInk);
  cairo_fill(cr);
}

void PaintFrogJaw(cairo_t* cr) {
  // The origin is the mouth corner. The tip at (-74, -18) comes to (-112, 0) in body pixels, right
  // at the snout, so the closed jaw fits the mouth line. The jaw extends to the left, which is why
  // a positive, counter-clockwise rotation opens it.
  PathFn jaw = [](cairo_t* c) { SmoothClosed(c, {{6, -4}, {-30, -6}, {-74, -18}, {-70, 2}, {-40, 18}, {0, 16}}); };
  Piece(cr, jaw, Shade(kFrog, -0.05), kLine, {-30, -18}, {-30, 18});
  // Inner mouth, visible when the jaw drops.
  StrokePath(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -70, -14);
        cairo_curve_to(c, -50, -8, -20, -6, 4, -2);
      },
      4, Hex(0xc03040));
  Ellipse(cr, -30, 10, 28, 6);
  SetColor(cr, WithAlpha(kFrogBelly, 0.8));
  cairo_fill(cr);
}

void PaintFrogThroat(cairo_t* cr) {
  // The sac hangs below its joint, centred 22 pixels down. Scaling in PoseFrog works about the
  // joint, so the sac swells down and sideways while its top stays attached to the throat.
  PathFn sac = [](cairo_t* c) { Ellipse(c, 0, 22, 40, 26); };
  Piece(cr, sac, kFrogBelly, kLine, {-20, 0}, {20, 48});
  Ellipse(cr, -12, 14, 14, 7);
  SetColor(cr, Rgba{1, 1, 1, 0.45});
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) Line(cr, -24 + i * 14, 34, -20 + i * 14, 40, 1.6, WithAlpha(kInk, 0.35));
}

void PaintFrogFrontLeg(cairo_t* cr) {
  Cartoon(cr,
          {{[](cairo_t* c) {
              Capsule(c, {0, 0}, {-10, 30}, 16, 12);
            },
            kFrog},
           {[](cairo_t* c) {
              // The middle toe ends 2 pixels higher than the others. The decimal literals make the
              // sums doubles; with plain integers, braces would reject the narrowing from a
              // variable int.
              for (int i = 0; i < 3; ++i) Capsule(c, {-12, 32}, {-34.0 + i * 14, 40.0 - (i == 1 ? 2 : 0)}, 6, 5);
            },
            Shade(kFrog, -0.05)}},
          kOut, {-20, 0}, {10, 40});
  for (int i = 0; i < 3; ++i) {
    Circle(cr, -34 + i * 14, 40, 4.5);
    SetColor(cr, Shade(kFrog, 0.25));
    cairo_fill(cr);
  }
}

void PaintFrogHindLeg(cairo_t* cr) {
  PathFn thigh = [](cairo_t* c) { SmoothClosed(c, {{-40, 10}, {-20, -28}, {30, -38}, {66, -10}, {60, 26}, {10, 36}}); };
  PathFn shin = [](cairo_t* c) { Capsule(c, {56, 16}, {-4, 48}, 16, 12); };
  PathFn foot = [](cairo_t* c) {
    // Toes end at x = -64, -54, -44 and -34, with every second one 2 pixels higher. The pads drawn
    // at the end of this function repeat the same formula and must be kept in step with it.
    for (int i = 0; i < 4; ++i) Capsule(c, {0, 52}, {-64.0 + i * 10, 60.0 - (i % 2) * 2}, 8, 5);
  };
  Cartoon(cr, {{foot, Shade(kFrog, -0.08)}, {shin, kFrog}, {thigh, kFrog}}, kOut, {0, -38}, {0, 60});
  // The clip keeps the purple spots and the shading on the thigh, off the shin and foot.
  cairo_save(cr);
  cairo_new_path(cr);
  thigh(cr);
  cairo_clip(cr);
  for (int i = 0; i < 4; ++i) {
    Blob(cr, -10 + i * 20, -10 + (i % 2) * 18, 8, 2, 6, 200 + static_cast<uint32_t>(i));
    SetColor(cr, Hex(0x6a2a8a, 0.85));
    cairo_fill(cr);
  }
  Crescent(cr, thigh, -8, -10, Rgba{0, 0, 0, 0.2});
  cairo_restore(cr);
  for (int i = 0; i < 4; ++i) {
    Circle(cr, -64 + i * 10, 60 - (i % 2) * 2, 4);
    SetColor(cr, Shade(kFrog, 0.25));
    cairo_fill(cr);
  }
}

// ===========================================================================
// Clips

struct BossClips {
  // BuildClips fills these by position, so their order must match the order of its return list.
  AnimationClip walk, idle, attack, die;
};

// state: 0 walk, 1 idle, 2 attack, 3 die
void PoseMug(Rig& r, int state, float t) {
  if (state == 0) {  // heavy stomping, knuckles swinging
    // One full turn takes 1.3 s, the length BuildClips gives the walk clip. If the two differed,
    // the legs would jump at each loop.
    float p = t / 1.3f * kTwoPi;
    float sn = std::sin(p);
    r.Rot(kLegF, 16 * sn);
    r.Rot(kLegB, -16 * sn);
    // Spread legs reach less far down, so the whole figure is lowered by leg length times (1 -
    // cos(angle)) to keep the feet near the ground. At the full 16 degrees that is 0.85 * (1 -
    // 0.961), or about 0.033 units. The second term adds a small bounce.
    float open = 16 * std::fabs(sn) * engine::kDeg2Rad;
    r.Move(kVisual, 0, -0.85f * (1 - std::cos(open)) + 0.03f * std::fabs(std::sin(p)));
    r.Rot(kBody, 4 * std::sin(p));
    r.Rot(kHead, -3 * std::sin(p * 2));
    r.Rot(kArmF, -14 * sn);
    r.Rot(kArmB, 12 * sn);
  } else if (state == 1) {  // heaving breaths
    // The 2.0 s period equals the idle clip's length, and the waves make whole turns in it, so the
    // end meets the start.
    float p = t / 2.0f * kTwoPi;
    r.Scale(kBody, 1 + 0.015f * std::sin(p), 1 + 0.03f * std::sin(p));
    r.Rot(kHead, 3 * std::sin(p + 0.5f));
    r.Rot(kArmF, 3 * std::sin(p));
    r.Rot(kArmB, -2 * std::sin(p));
  } else if (state == 2) {  // wind up and hurl: the hand passes high in front at 0.3 s
    // Negative angles turn the hanging arm clockwise: -90 would point left, the way the boss
    // faces. At -200 the fist is up and behind the head, at -130 high in front, at -80 nearly
    // level. The keys return to 0 at 0.8 s, the clip's end, so no jump follows.
    float a = Keys(t, {{0, 0}, {0.22f, -200}, {0.32f, -130}, {0.42f, -80}, {0.8f, 0}});
    r.Rot(kArmF, a);
    r.Rot(kBody, Keys(t, {{0, 0}, {0.22f, -10}, {0.34f, 12}, {0.8f, 0}}));
    r.Rot(kHead, Keys(t, {{0, 0}, {0.22f, -8}, {0.34f, 10}, {0.8f, 0}}));
    r.Rot(kArmB, Keys(t, {{0, 0}, {0.22f, 20}, {0.34f, -25}, {0.8f, 0}}));
    r.Move(kVisual, Keys(t, {{0, 0}, {0.22f, 0.06f}, {0.34f, -0.1f}, {0.8f, 0}}), 0);
  } else {  // struck; then topples backwards and fades
    // Stays at 0 until 0.2 s and reaches 1 at 1.0 s; the clamp keeps the input of EaseIn between 0
    // and 1 outside that span. At t = 0.6 the input is 0.5.
    float fall = EaseIn(std::clamp((t - 0.2f) / 0.8f, 0.0f, 1.0f));
    r.Rot(kBody, -14);
    r.Rot(kHead, -24 + 20 * fall);
    r.Rot(kArmF, -70 + 40 * fall);
    r.Rot(kArmB, -40 + 30 * fall);
    // Turning the visual root swings the whole body about a point at ground level. The boss faces
    // left, so a clockwise, negative turn throws it on its back.
    r.Rot(kVisual, -80 * fall);
    r.Move(kVisual, 0.2f * fall, 0.3f * fall);
    // The body lies in full view from 1.0 to 1.3 s, then fades out by 2.0 s, exactly when the clip
    // ends.
    r.Fade(1 - Ramp(t, 1.3f, 2.0f));
  }
}

void PoseSoldier(Rig& r, int state, float t) {
  if (state == 0) {  // marching, cannon steady
    float p = t / 1.1f * kTwoPi;
    float sn = std::sin(p);
    r.Rot(kLegF, 18 * sn);
    r.Rot(kLegB, -18 * sn);
    float open = 18 * std::fabs(sn) * engine::kDeg2Rad;
    // The same foot correction as in PoseMug, with this boss's leg length of 1.1.
    r.Move(kVisual, 0, -1.1f * (1 - std::cos(open)) + 0.02f * std::fabs(std::sin(p)));
    r.Rot(kBody, 2 * std::sin(p * 2));
    r.Rot(kHead, -2 * std::sin(p * 2 + 0.5f));
    r.Move(kGun, 0, 0.015f * std::sin(p * 2));
  } else if (state == 1) {  // scanning, breathing through the mask
    float p = t / 2.0f * kTwoPi;
    r.Move(kBody, 0, 0.015f * std::sin(p));
    // At half speed the sine covers only half a turn in the 2 s loop: the head goes from 0 to 5
    // degrees and back, starting and ending at 0.
    r.Rot(kHead, 5 * std::sin(p * 0.5f));
    r.Rot(kGun, 2 * std::sin(p));
  } else if (state == 2) {  // level the cannon, fire at 0.3 s, kick back
    // Two curves drive the shot: aim holds the cannon raised from 0.2 to 0.6 s, and kick is a
    // short pulse around the shot. At 0.32 s both are 1, so the gun turns by -6 - 14 = -20
    // degrees, lifting the muzzle, and slides 0.14 units back to the right.
    float aim = Keys(t, {{0, 0}, {0.2f, 1}, {0.6f, 1}, {0.8f, 0}});
    float kick = Keys(t, {{0.28f, 0}, {0.32f, 1}, {0.55f, 0}});
    r.Rot(kGun, -6 * aim - 14 * kick);
    r.Move(kGun, 0.14f * kick, 0.02f * kick);
    r.Rot(kArmF, 6 * kick);
    r.Rot(kArmB, 8 * kick);
    r.Rot(kBody, -3 * kick);
    r.Rot(kHead, -6 * kick + 4 * aim);
    r.Move(kVisual, 0.04f * kick, 0);
  } else {  // knocked back onto the knees, then down
    float fall = EaseIn(std::clamp((t - 0.2f) / 0.8f, 0.0f, 1.0f));
    r.Rot(kBody, -16);
    r.Rot(kHead, -22 + 30 * fall);
    r.Rot(kGun, 30 + 30 * fall);
    r.Move(kGun, 0.1f, -0.2f * fall);
    r.Rot(kLegF, -30 * fall);
    r.Rot(kLegB, 20 * fall);
    r.Move(kVisual, 0, -0.3f * fall);
    r.Rot(kVisual, -70 * fall);
    r.Fade(1 - Ramp(t, 1.3f, 2.0f));
  }
}

void PoseFrog(Rig& r, int state, float t) {
  if (state == 0) {  // a hop
    // Progress through one hop, from 0 to 1. The divisor must equal the walk length that
    // BuildClips gives the frog, 1.0 s.
    float u = t / 1.0f;
    float crouch = Keys(u, {{0, 0}, {0.2f, 1}, {0.3f, 0}, {0.7f, 0}, {0.8f, 1}, {1, 0}});
    float air = Bump(u, 0.25f, 0.72f);
    // The crouches peak at 0.2 and 0.8, before and after the airborne part from 0.25 to 0.72. At u
    // = 0.2 the frog sinks 0.06 units and the body becomes 5 percent wider and 8 percent flatter.
    // In the air the signs reverse and it stretches.
    r.Move(kVisual, 0, 0.55f * air - 0.06f * crouch);
    r.Scale(kBody, 1 + 0.05f * crouch - 0.04f * air, 1 - 0.08f * crouch + 0.06f * air);
    r.Rot(kBody, -6 * air);
    r.Rot(kLegF, -20 * air);
    r.Rot(kLegB, 30 * air);
    r.Rot(kArmF, -30 * air);
    r.Rot(kArmB, -25 * air);
    r.Move(kLegF, 0.08f * air, -0.12f * air);
    r.Move(kLegB, 0.08f * air, -0.1f * air);
    r.Rot(kJaw, 4 * air);
  } else if (state == 1) {  // throat pulsing
    float p = t / 2.0f * kTwoPi;
    // Ranges from 0 to 1, so the throat swells but does not shrink below its painted size. The
    // doubled angle gives two pulses in each 2 s loop.
    float pulse = 0.5f + 0.5f * std::sin(p * 2);
    r.Scale(kThroat, 1 + 0.18f * pulse, 1 + 0.22f * pulse);
    r.Scale(kBody, 1, 1 + 0.015f * std::sin(p));
    r.Rot(kJaw, 2 * pulse);
  } else if (state == 2) {  // swell, then spit three stones (0.3 to 0.5 s)
    // The throat is fullest at 0.25 s, just before the mouth is fully open at 0.3 s, and empties
    // while the mouth stays open until 0.55 s. This makes it look as if the air drives the stones
    // out.
    float swell = Keys(t, {{0, 0}, {0.25f, 1}, {0.32f, 0.6f}, {0.55f, 0.3f}, {0.8f, 0}});
    float open = Keys(t, {{0.2f, 0}, {0.3f, 1}, {0.55f, 1}, {0.75f, 0}});
    r.Scale(kThroat, 1 + 0.6f * swell, 1 + 0.7f * swell);
    r.Rot(kJaw, 32 * open);
    r.Rot(kBody, -5 * swell + 7 * open);
    r.Move(kBody, -0.08f * open, 0);
    // The sine repeats every 0.1 s. Multiplying by open fades the shaking in and out with the
    // mouth, so there is none while it is shut.
    float jolt = std::sin(t * kTwoPi * 10) * open * 1.5f;  // one jolt per stone
    r.Rot(kBody, jolt);
  } else {  // flops over and sinks
    float fall = Ramp(t, 0.1f, 0.9f);
    r.Rot(kJaw, 30);
    r.Rot(kBody, -8 + 18 * fall);
    // The legs, jaw and throat hang from the body, so flattening and sinking it carries them
    // along.
    r.Scale(kBody, 1 + 0.12f * fall, 1 - 0.22f * fall);
    r.Move(kBody, 0, -0.22f * fall);
    r.Rot(kLegF, 30 * fall);
    r.Rot(kArmF, 40 * fall);
    r.Rot(kArmB, 30 * fall);
    r.Scale(kThroat, 0.7f, 0.6f);
    r.Fade(1 - Ramp(t, 1.3f, 2.0f));
  }
}

BossClips BuildClips(ZOMBIE kind) {
  // Whatever is not the brute or the soldier gets the frog's pose, as in BuildBoss; the two
  // choices need to agree for a new boss.
  void (*pose)(Rig&, int, float) = kind == ZOMBIE::boss_mug       ? PoseMug
                                   : kind == ZOMBIE::boss_soldier ? PoseSoldier
                                                                  : PoseFrog;
  auto make = [pose](const char* name, float len, bool loop, int state) {
    // The pose pointer and the state number are captured by value because the clip calls this
    // lambda after BuildClips has returned.
    return PoseClip(name, len, loop, [pose, state](Rig& r, float t) { pose(r, state, t); });
  };
  // These lengths repeat the walk periods written in the three pose functions; change them in
  // pairs.
  float walk = kind == ZOMBIE::boss_mug ? 1.3f : kind == ZOMBIE::boss_soldier ? 1.1f : 1.0f;
  // The last argument selects the branch in the pose function. The looping clips end in the pose
  // they start with, while attack and die play once.
  return {make("walk", walk, true, 0), make("idle", 2.0f, true, 1), make("attack", 0.8f, false, 2),
          make("die", 2.0f, false, 3)};
}

// Has to return a reference: BossClip hands out pointers into this object, and they would dangle
// if it were a temporary copy.
const BossClips& ClipsFor(ZOMBIE kind) { return ClipsOfKind(kind, BuildClips); }

// ===========================================================================
// Builders

struct Start {
  SceneObject* visual;
  Rig* rig;
};
Start Begin(engine::World& world, Transform* root, ZOMBIE kind, float shadow, float scale) {
  // The shadow must exist before the Find below, whose result is used without a null check. It
  // belongs to the root and not to the visual, so it stays on the ground when a pose lifts or tips
  // the body.
  AddShadow(world, root, nullptr, shadow);
  SceneObject* visual = world.CreateObject("Visual", root);
  visual->transform.localScale = {scale, scale, 1};
  auto* rig = visual->AddComponent<Rig>();
  rig->kind = static_cast<int>(kind);
  // The shadow lies outside the visual, so its renderer is handed to the rig separately.
  rig->AddRenderer(root->Find("Shadow")->gameObject()->GetComponent<engine::SpriteRenderer>());
  // Registering the visual as a bone lets the poses move and turn the whole figure while the root
  // keeps its own position.
  rig->SetBone(kVisual, &visual->transform);
  return {visual, rig};
}

ZombieRig BuildMug(engine::World& world, Transform* root) {
  std::string pre = ZombiePrefix(ZOMBIE::boss_mug);
  constexpr float kScale = 1.12f;
  Start st = Begin(world, root, ZOMBIE::boss_mug, 2.0f, kScale);
  Rig* rig = st.rig;
  Builder b(world, &st.visual->transform, rig, 12);
  Transform* v = &st.visual->transform;
  Vector2 hip{0.1f, 0.85f};
  // The last number here is the drawing order: far leg 1, torso 4, near leg 6. The far leg is also
  // set a little higher and to the right, which gives depth.
  SceneObject* legB = b.Part(v, "LegB", pre + "leg", hip + Vector2{0.16f, 0.02f}, 1);
  SceneObject* torso = b.Part(v, "Torso", pre + "torso", hip, 4);
  SceneObject* legF = b.Part(v, "LegF", pre + "leg", hip + Vector2{-0.14f, 0}, 6);
  Transform* tt = &torso->transform;
  // The arms and head are children of the torso, so leaning the torso in a pose carries them
  // along. The legs hang from the visual and stay planted. The final argument is the rest angle in
  // degrees.
  SceneObject* armB = b.Part(tt, "ArmB", pre + "arm", Px(kMugShBX, kMugShBY), 0.5f, -8);
  SceneObject* head = b.Part(tt, "Head", pre + "head", Px(kMugNeckX, kMugNeckY), 8);
  SceneObject* armF = b.Part(tt, "ArmF", pre + "arm", Px(kMugShFX, kMugShFY), 10, -18);
  Builder::R(legB)->color = kFarSide;
  Builder::R(armB)->color = kFarSide;
  rig->SetBone(kBody, tt);
  rig->SetBone(kHead, &head->transform);
  rig->SetBone(kArmF, &armF->transform);
  rig->SetBone(kArmB, &armB->transform);
  rig->SetBone(kLegF, &legF->transform);
  rig->SetBone(kLegB, &legB->transform);
  ZombieRig out;
  out.visual = st.visual;
  // Attached to the near arm at the fist, so the point swings with the throw.
  out.muzzle = &b.Joint(&armF->transform, "Muzzle", Px(0, kMugFist))->transform;
  out.center = &b.Joint(v, "Center", {0, 1.5f})->transform;
  out.freezeAnchor = &b.Joint(v, "Freeze", {0, 1.3f})->transform;
  // The joints above sit under the scaled visual and are enlarged with it. The collider values are
  // returned as plain numbers, so the scale is applied by hand: 1.3 * 1.12 = 1.456 units, the
  // height of the freeze anchor in the rest pose.
  out.colliderRadius = 0.9f * kScale;
  out.colliderOffset = {0, 1.3f * kScale};
  return out;
}

ZombieRig BuildSoldierBoss(engine::World& world, Transform* root) {
  std::string pre = ZombiePrefix(ZOMBIE::boss_soldier);
  constexpr float kScale = 1.08f;
  Start st = Begin(world, root, ZOMBIE::boss_soldier, 1.6f, kScale);
  Rig* rig = st.rig;
  Builder b(world, &st.visual->transform, rig, 12);
  Transform* v = &st.visual->transform;
  Vector2 hip{0.05f, 1.1f};
  SceneObject* legB = b.Part(v, "LegB", pre + "leg", hip + Vector2{0.12f, 0.02f}, 1);
  SceneObject* torso = b.Part(v, "Torso", pre + "torso", hip, 4, 4);
  SceneObject* legF = b.Part(v, "LegF", pre + "leg", hip + Vector2{-0.1f, 0}, 6);
  Transform* tt = &torso->transform;
  // Arms point from the shoulders to the cannon's grips.
  Vector2 shB = Px(kSShBX, kSShBY), shF = Px(kSShFX, kSShFY);
  // The front grip is measured from the gun's origin, and that origin is the rear grip, so the two
  // offsets are added to get torso coordinates.
  Vector2 rear = Px(kSGunX, kSGunY), front = rear + Px(kSFrontGripX, kSFrontGripY);
  auto aim = [](Vector2 from, Vector2 to) {
    Vector2 d = to - from;  // the arm sprites hang down (-y)
    // Zero means straight down, and left is -90. For the far arm, from (0.24, 0.86) to (-0.34,
    // 0.40), d is (-0.58, -0.46) and the angle about -52 degrees. The distance itself is not used
    // here; it is built into the arm picture by RegisterBossArt.
    return std::atan2(d.x, -d.y) * engine::kRad2Deg;
  };
  SceneObject* armB = b.Part(tt, "ArmB", pre + "arm_rear", shB, 0.5f, aim(shB, rear));
  SceneObject* head = b.Part(tt, "Head", pre + "head", Px(kSNeckX, kSNeckY), 8, -4);
  // The gun hangs from the torso and not from a hand, so PoseSoldier turns the gun and the arms
  // separately and has to keep them roughly together.
  SceneObject* gun = b.Part(tt, "Gun", pre + "gun", rear, 9, -4);
  SceneObject* armF = b.Part(tt, "ArmF", pre + "arm_front", shF, 10, aim(shF, front));
  b.Part(tt, "Pauldron", pre + "pauldron", shF + Vector2{0, 0.04f}, 11);
  Builder::R(legB)->color = kFarSide;
  Builder::R(armB)->color = kFarSide;
  rig->SetBone(kBody, tt);
  rig->SetBone(kHead, &head->transform);
  rig->SetBone(kArmF, &armF->transform);
  rig->SetBone(kArmB, &armB->transform);
  rig->SetBone(kLegF, &legF->transform);
  rig->SetBone(kLegB, &legB->transform);
  rig->SetBone(kGun, &gun->transform);
  ZombieRig out;
  out.visual = st.visual;
  // A child of the gun, so the muzzle follows the aim and the recoil.
  out.muzzle = &b.Joint(&gun->transform, "Muzzle", Px(kSMuzzleX, kSMuzzleY))->transform;
  out.center = &b.Joint(v, "Center", {0, 1.6f})->transform;
  out.freezeAnchor = &b.Joint(v, "Freeze", {0, 1.4f})->transform;
  out.colliderRadius = 0.75f * kScale;
  out.colliderOffset = {0, 1.4f * kScale};
  return out;
}

ZombieRig BuildFrog(engine::World& world, Transform* root) {
  std::string pre = ZombiePrefix(ZOMBIE::boss_frog);
  constexpr float kScale = 1.25f;
  Start st = Begin(world, root, ZOMBIE::boss_frog, 2.6f, kScale);
  Rig* rig = st.rig;
  Builder b(world, &st.visual->transform, rig, 12);
  Transform* v = &st.visual->transform;
  // All the other parts are children of the body, unlike the other two bosses, whose legs hang
  // from the visual. Scaling or turning the body therefore affects the legs too.
  SceneObject* body = b.Part(v, "Body", pre + "body", {0.1f, kFrogBodyY}, 4);
  Transform* bt = &body->transform;
  // The far legs are shifted right and slightly up from the near ones so that they show behind
  // them.
  SceneObject* hindB = b.Part(bt, "HindB", pre + "hind_leg", Px(kFHindX + 20, kFHindY - 6), 1);
  SceneObject* frontB = b.Part(bt, "FrontB", pre + "front_leg", Px(kFFrontX + 26, kFFrontY - 4), 2);
  SceneObject* throat = b.Part(bt, "Throat", pre + "throat", Px(kFThroatX, kFThroatY), 5);
  SceneObject* jaw = b.Part(bt, "Jaw", pre + "jaw", Px(kFJawX, kFJawY), 6);
  SceneObject* frontF = b.Part(bt, "FrontF", pre + "front_leg", Px(kFFrontX, kFFrontY), 7);
  SceneObject* hindF = b.Part(bt, "HindF", pre + "hind_leg", Px(kFHindX, kFHindY), 8);
  Builder::R(hindB)->color = kFarSide;
  Builder::R(frontB)->color = kFarSide;
  rig->SetBone(kBody, bt);
  rig->SetBone(kJaw, &jaw->transform);
  rig->SetBone(kThroat, &throat->transform);
  // Here the arm slots hold front legs and the leg slots hold hind legs, which is how PoseFrog
  // reads them.
  rig->SetBone(kArmF, &frontF->transform);
  rig->SetBone(kArmB, &frontB->transform);
  rig->SetBone(kLegF, &hindF->transform);
  rig->SetBone(kLegB, &hindB->transform);
  ZombieRig out;
  out.visual = st.visual;
  // Placed on the body, 6 pixels below the snout, so it stays put while the jaw swings open.
  out.muzzle = &b.Joint(bt, "Muzzle", Px(kFMouthX, kFMouthY + 6))->transform;
  out.center = &b.Joint(v, "Center", {0.1f, kFrogBodyY + 0.1f})->transform;
  out.freezeAnchor = &b.Joint(v, "Freeze", {0.1f, kFrogBodyY})->transform;
  out.colliderRadius = 1.0f * kScale;
  // The body stands 0.1 units to the right of the root, so the collider is shifted sideways as
  // well, scaled like the rest.
  out.colliderOffset = {0.1f * kScale, kFrogBodyY * kScale};
  return out;
}

}  // namespace

void RegisterBossArt() {
  std::string mug = ZombiePrefix(ZOMBIE::boss_mug);
  // The numbers are the picture's width and height, then the joint's position in it. The leg
  // reaches down to 85, and 34 + 85 = 119 leaves 9 of the 128 pixels for the claws and outline.
  // When a shape grows, check that it still fits. The names must match those the builders pass to
  // Part.
  AddJointPart(mug + "leg", 100, 128, 60, 34, PaintMugLeg);
  AddJointPart(mug + "torso", 206, 200, 100, 172, PaintMugTorso);
  AddJointPart(mug + "head", 100, 92, 80, 64, PaintMugHead);
  AddJointPart(mug + "arm", 92, 200, 46, 34, PaintMugArm);
  std::string sol = ZombiePrefix(ZOMBIE::boss_soldier);
  AddJointPart(sol + "leg", 90, 148, 54, 28, PaintSoldierLeg);
  AddJointPart(sol + "torso", 140, 146, 72, 124, PaintSoldierTorso);
  AddJointPart(sol + "head", 130, 150, 76, 106, PaintSoldierHead);
  // Shoulder to grip, from the same constants BuildSoldierBoss uses for the arm angles, so hands
  // and grips meet. The far arm comes to hypot(-58, 46), about 74 pixels, and the near arm to
  // about 115.
  double rearLen = std::hypot(kSGunX - kSShBX, kSGunY - kSShBY);
  double frontLen = std::hypot(kSGunX + kSFrontGripX - kSShFX, kSGunY + kSFrontGripY - kSShFY);
  // The extra 48 pixels hold 22 above the shoulder joint and about 26 below the grip, where the
  // glove reaches 18 past the end plus its outline. The length is captured by value, so the
  // painter does not depend on this function's locals.
  AddJointPart(sol + "arm_rear", 44, static_cast<int>(rearLen + 48), 22, 22,
               [rearLen](cairo_t* cr) { PaintSoldierArm(cr, rearLen); });
  AddJointPart(sol + "arm_front", 44, static_cast<int>(frontLen + 48), 22, 22,
               [frontLen](cairo_t* cr) { PaintSoldierArm(cr, frontLen); });
  AddJointPart(sol + "pauldron", 80, 62, 40, 40, PaintSoldierPauldron);
  AddJointPart(sol + "gun", 236, 92, 172, 42, PaintSoldierGun);
  std::string frog = ZombiePrefix(ZOMBIE::boss_frog);
  AddJointPart(frog + "body", 250, 248, 124, 136, PaintFrogBody);
  AddJointPart(frog + "jaw", 104, 52, 92, 28, PaintFrogJaw);
  AddJointPart(frog + "throat", 96, 66, 48, 8, PaintFrogThroat);
  AddJointPart(frog + "front_leg", 72, 72, 46, 22, PaintFrogFrontLeg);
  AddJointPart(frog + "hind_leg", 160, 120, 80, 48, PaintFrogHindLeg);
}

// There is no check of the kind: any value other than the first two builds the frog.
ZombieRig BuildBoss(engine::World& world, Transform* root, ZOMBIE kind) {
  if (kind == ZOMBIE::boss_mug) return BuildMug(world, root);
  if (kind == ZOMBIE::boss_soldier) return BuildSoldierBoss(world, root);
  return BuildFrog(world, root);
}

// The pointer refers to the clip set held behind ClipsFor, so the caller must not delete it. An
// unknown state name, such as "jump", gives a null pointer, which callers have to handle.
const AnimationClip* BossClip(ZOMBIE kind, std::string_view state) {
  const BossClips& c = ClipsFor(kind);
  if (state == "walk") return &c.walk;
  if (state == "idle") return &c.idle;
  if (state == "attack") return &c.attack;
  if (state == "die") return &c.die;
  return nullptr;
}

}  // namespace art::chars
