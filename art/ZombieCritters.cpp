// The zombie dog and the two spiders: low, many-legged runners.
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

// Pixels per world unit. The tables and joint offsets are in world units and the painters work in
// pixels, so a length crosses over through this factor: kDogLegLen of 0.5 is painted 50 pixels
// long.
constexpr double U = 100;
// Empty margin in pixels around the painted art, so outlines and strokes are not cut off at the
// sprite edge. The pivots in RegisterCritterArt are computed from it too, so painter and
// registration move together when it changes.
constexpr double P = 6;
constexpr double kLine = 3.2;

// ===========================================================================
// The dog

enum DogBone { kDVisual, kDBody, kDHead, kDJaw, kDTail, kDFrontF, kDFrontB, kDHindF, kDHindB, kDogBones };

// Tied to the shoulder and the leg length: 0.56 - 0.06 puts the shoulder 0.50 above the feet,
// exactly kDogLegLen, so the front paw rests at height 0. Changing one of the three lifts or sinks
// the paws.
constexpr float kDogBodyY = 0.56f;               // body centre above the feet
// The dog faces left, so negative x is towards the snout. World y points up while sprite y points
// down: this shoulder sits 34 pixels left of and 6 below the centre of the body sprite.
constexpr Vector2 kDogShoulder{-0.34f, -0.06f};  // body-local
constexpr Vector2 kDogHip{0.36f, -0.02f};
constexpr Vector2 kDogNeck{-0.46f, 0.1f};
constexpr Vector2 kDogTail{0.5f, 0.1f};
constexpr Vector2 kDogJaw{-0.1f, -0.06f};  // head-local hinge
// Shared by PaintDogLeg, by the sprite height in RegisterCritterArt and by the body dip in
// PoseDog's gallop.
constexpr float kDogLegLen = 0.5f;

// The body, head, jaw, legs and tail all start from kFur, so the separate sprites blend where they
// overlap at the joints.
const Rgba kFur = Hex(0x8c7b6b), kFlesh = Hex(0xc8545a), kBone = Hex(0xeee4c8);

// Everything is placed from the sprite centre, which is also the registered pivot (0.5, 0.5). The
// silhouette spans about 60 pixels to each side and 20 up and down, which fits the 136 by 60
// sprite with room for the outline.
void PaintDogBody(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2;
  PathFn body = [=](cairo_t* c) {
    SmoothClosed(c, {{cx - 52, cy - 14},
                     {cx - 20, cy - 20},
                     {cx + 20, cy - 16},
                     {cx + 52, cy - 16},
                     {cx + 60, cy + 2},
                     {cx + 44, cy + 16},
                     {cx + 10, cy + 12},
                     {cx - 20, cy + 20},
                     {cx - 50, cy + 16},
                     {cx - 60, cy}});
  };
  Cartoon(cr, {{body, kFur}}, kLine / 2 + 0.4, {cx, cy - 20}, {cx, cy + 20});
  // From here to the restore, drawing is confined to the silhouette. cairo_new_path drops any path
  // left by the helpers, which would otherwise become part of the clip, and the save is needed
  // because a clip can only be narrowed, not widened again.
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  // A torn patch showing ribs.
  PathFn wound = [=](cairo_t* c) { Blob(c, cx - 6, cy + 4, 15, 3, 8, 3); };
  Piece(cr, wound, kFlesh, 1.6, {cx, cy - 10}, {cx, cy + 16});
  for (int i = 0; i < 4; ++i) {
    double x = cx - 16 + i * 8;
    StrokePath(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x, cy - 8);
          cairo_curve_to(c, x - 3, cy, x - 2, cy + 8, x + 1, cy + 14);
        },
        3, kBone);
  }
  // Darker back and fur tufts.
  Crescent(cr, body, 0, 7, Rgba{0.2, 0.12, 0.05, 0.35});
  Crescent(cr, body, 0, -6, Rgba{0, 0, 0, 0.18});
  for (int i = 0; i < 6; ++i) {
    double x = cx + 24 - i * 8;
    Line(cr, x, cy - 14 + (i % 2) * 2, x - 5, cy - 10, 1.4, WithAlpha(kInk, 0.45));
  }
  // The clip must be gone before the spine is drawn: the ridge tips reach cy - 23, above the body
  // outline at about cy - 20, and would be cut off.
  cairo_restore(cr);
  // Spine ridges along the back.
  for (int i = 0; i < 5; ++i) {
    double x = cx + 30 - i * 13;
    Polygon(cr, {{x - 4, cy - 15 - (i == 2 ? 2 : 0)}, {x + 1, cy - 23}, {x + 5, cy - 15}});
    FillOutline(cr, kBone, 1.4);
  }
}

// The pivot is 16 pixels from the right edge and 32 from the bottom, (76, 48) in the 92 by 80
// sprite. RegisterCritterArt repeats these numbers as fractions, so a change here needs the same
// change there, or the head turns about a point beside the neck.
void PaintDogHead(cairo_t* cr, double w, double h) {
  // Neck pivot at the right middle; the snout points left.
  double nx = w - P - 10, ny = h - 32;
  PathFn skull = [=](cairo_t* c) {
    SmoothClosed(c, {{nx + 6, ny - 8},
                     {nx - 14, ny - 22},
                     {nx - 34, ny - 20},
                     {nx - 62, ny - 8},
                     {nx - 66, ny + 2},
                     {nx - 40, ny + 6},
                     {nx - 12, ny + 14},
                     {nx + 8, ny + 8}});
  };
  PathFn ear = [=](cairo_t* c) { Polygon(c, {{nx - 18, ny - 18}, {nx - 4, ny - 40}, {nx - 2, ny - 14}}); };
  Cartoon(cr, {{ear, Shade(kFur, -0.15)}, {skull, kFur}}, kLine / 2 + 0.4, {nx, ny - 20}, {nx, ny + 12});
  // Upper teeth along the snout.
  for (int i = 0; i < 5; ++i) {
    double x = nx - 60 + i * 7;
    Polygon(cr, {{x, ny + 1}, {x + 2.5, ny + 8}, {x + 5, ny + 2}});
    FillOutline(cr, kBone, 1);
  }
  Circle(cr, nx - 64, ny - 6, 4);  // nose
  FillOutline(cr, kInk, 1);
  GlowEye(cr, nx - 30, ny - 12, 5, Hex(0xff3a2a));
  Line(cr, nx - 38, ny - 19, nx - 24, ny - 16, 2, kInk);
  Crescent(cr, skull, 0, -5, Rgba{0, 0, 0, 0.18});
  // A torn ear edge.
  Line(cr, nx - 8, ny - 30, nx - 3, ny - 28, 1.4, kInk);
}

// The hinge at (54, 12) in the 64 by 28 sprite is the registered pivot, and PoseDog opens the
// mouth by turning the sprite about it.
void PaintDogJaw(cairo_t* cr, double w, double) {
  double hx = w - P - 4, hy = P + 6;  // hinge
  PathFn jaw = [=](cairo_t* c) {
    SmoothClosed(
        c,
        {{hx + 4, hy}, {hx - 20, hy + 2}, {hx - 46, hy + 2}, {hx - 50, hy + 6}, {hx - 30, hy + 12}, {hx - 4, hy + 10}});
  };
  // Teeth go in before the jaw so that the jaw covers their roots: their bases lie at hy + 3, just
  // under its upper edge at about hy + 2.
  for (int i = 0; i < 4; ++i) {
    double x = hx - 46 + i * 8;
    Polygon(cr, {{x, hy + 3}, {x + 2.5, hy - 5}, {x + 5, hy + 3}});
    FillOutline(cr, kBone, 1);
  }
  Piece(cr, jaw, Shade(kFur, -0.1), kLine, {hx, hy}, {hx, hy + 12});
  Line(cr, hx - 44, hy + 3, hx - 6, hy + 3, 2, Hex(0x5a1010));
}

// Paints either leg hanging straight down from the attach point (w / 2, P + 12), the registered
// pivot. The 12 pixels above it leave room for the rounded top of the thigh. Both variants end at
// the same depth, kDogLegLen below the attach point, so one sprite size and pivot serve both.
void PaintDogLeg(cairo_t* cr, double w, bool hind) {
  double ax = w / 2, ay = P + 12;  // attach
  double L = kDogLegLen * U;
  std::vector<Shape> shapes;
  if (hind) {
    // Thigh, hock bent back, paw.
    Pt knee{ax - 4, ay + L * 0.42}, hock{ax + 8, ay + L * 0.7};
    // Captured by value on purpose: knee and hock go out of scope at the end of this branch,
    // before Cartoon runs the stored path functions.
    shapes.push_back({[=](cairo_t* c) { Capsule(c, {ax, ay}, knee, 14, 8); }, kFur});
    shapes.push_back({[=](cairo_t* c) { Capsule(c, knee, hock, 7.5, 5.5); }, kFur});
    shapes.push_back({[=](cairo_t* c) { Capsule(c, hock, {ax + 2, ay + L - 5}, 5.5, 5); }, kFur});
  } else {
    shapes.push_back({[=](cairo_t* c) { Capsule(c, {ax, ay}, {ax - 2, ay + L * 0.5}, 10, 7); }, kFur});
    shapes.push_back({[=](cairo_t* c) { Capsule(c, {ax - 2, ay + L * 0.5}, {ax, ay + L - 5}, 6.5, 5); }, kFur});
  }
  // The hind shin ends 2 pixels further right than the front one; paw and claws follow through px.
  double px = hind ? ax + 2 : ax;
  shapes.push_back({[=](cairo_t* c) { Ellipse(c, px - 6, ay + L - 5, 10, 5.5); }, Shade(kFur, -0.1)});
  Cartoon(cr, shapes, kLine / 2 + 0.2, {ax - 10, ay}, {ax + 10, ay});
  for (int i = 0; i < 3; ++i) {  // claws
    double x = px - 14 + i * 4;
    Polygon(cr, {{x, ay + L - 2}, {x - 3, ay + L + 1}, {x + 2, ay + L - 1}});
    FillOutline(cr, kBone, 0.8);
  }
}

// The root lies 10 pixels from the left and bottom edges, matching the registered pivot, and the
// tail rises to the right. The two tapered segments share the width 3.5 where they meet, so the
// bend shows no step.
void PaintDogTail(cairo_t* cr, double w, double h) {
  double ax = P + 4, ay = h - P - 4;
  PathFn tail = [=](cairo_t* c) {
    Capsule(c, {ax, ay}, {ax + 18, ay - 16}, 5, 3.5);
    Capsule(c, {ax + 18, ay - 16}, {w - P - 4, P + 6}, 3.5, 2.5);
  };
  Cartoon(cr, {{tail, kFur}}, kLine / 2, {ax, ay}, {w, P});
  Line(cr, w - P - 10, P + 12, w - P - 2, P + 2, 2, WithAlpha(kInk, 0.6));
}

// ===========================================================================
// Spiders

enum SpiderBone { kSVisual, kSBody, kSLeg0, kSpiderBones = kSLeg0 + 8 };

// Proportions of one spider kind, with lengths in world units. The painters, sprite sizes, pivots,
// shadow, collider, joints and gait all derive from one row, so resizing a spider means editing
// its numbers here rather than the code.
struct Spider {
  ZOMBIE kind;
  float bodyY;  // body centre above the feet
  float abdomenRx, abdomenRy, headR;
  float legReach;  // attach to foot, horizontally
  uint32_t color, dark, accent, eye;
  float cycle;
};
// Row order matters: SpiderSpec picks by position, blue at 0 and yellow at 1.
const Spider kSpiders[] = {
    // blue: a big hairy tarantula
    {ZOMBIE::spdier_blue, 0.46f, 0.36f, 0.3f, 0.2f, 0.5f, 0x3a6fd8, 0x1e3270, 0x9cc8ff, 0xff4030, 0.5f},
    // yellow: a small, long-legged striped runner
    {ZOMBIE::spider_yellow, 0.32f, 0.24f, 0.17f, 0.13f, 0.48f, 0xf2c230, 0x3a2a10, 0x1e1712, 0x5aff4a, 0.34f},
};
// Any kind other than the yellow spider gets the blue row, so a new kind needs a case here as well
// as a row.
const Spider& SpiderSpec(ZOMBIE kind) { return kind == ZOMBIE::spider_yellow ? kSpiders[1] : kSpiders[0]; }
bool Hairy(const Spider& s) { return s.kind == ZOMBIE::spdier_blue; }

// Body sprite: abdomen behind (right), head in front (left); pivot at the leg
// attach point on the underside of the head.
struct SpiderBox {
  // Sprite size and attach point in pixels, measured from the top left corner.
  double w, h, ax, ay;
};
// Used by the painter and by RegisterCritterArt, so the picture and its pivot can't drift apart.
// Blue, for example: width (0.4 + 0.72) * 100 + 12 = 124, height 0.6 * 100 + 22 = 82, attach point
// at (6 + 24, 41 + 6) = (30, 47).
SpiderBox SpiderBodyGeom(const Spider& s) {
  SpiderBox b;
  b.w = (s.headR * 2 + s.abdomenRx * 2) * U + 2 * P;
  b.h = std::max(s.abdomenRy, s.headR) * 2 * U + 2 * P + 10;
  b.ax = P + s.headR * U * 1.2;
  b.ay = b.h / 2 + s.headR * U * 0.3;
  return b;
}

void PaintSpiderBody(const Spider& s, cairo_t* cr) {
  SpiderBox g = SpiderBodyGeom(s);
  double hr = s.headR * U, arx = s.abdomenRx * U, ary = s.abdomenRy * U;
  double hx = P + hr, hy = g.h / 2 + 2;
  // The abdomen starts 0.6 head radii right of the head centre, so the two ellipses overlap by 0.4
  // radii, 8 pixels on the blue spider, and leave no gap at the waist.
  double bx = hx + hr * 0.6 + arx, by = g.h / 2 - ary * 0.15;
  Rgba col = Hex(s.color), dark = Hex(s.dark), acc = Hex(s.accent);
  PathFn abdomen = [=](cairo_t* c) { Ellipse(c, bx, by, arx, ary); };
  PathFn head = [=](cairo_t* c) { Ellipse(c, hx, hy, hr, hr * 0.85); };
  Cartoon(cr, {{abdomen, col}, {head, Shade(col, -0.1)}}, kLine / 2 + 0.4, {bx, by - ary}, {bx, by + ary});
  // Saddle, hairs, stripes and shading are clipped to the abdomen, so they may be drawn past its
  // edge without spilling.
  cairo_save(cr);
  cairo_new_path(cr);
  abdomen(cr);
  cairo_clip(cr);
  if (Hairy(s)) {
    // A darker saddle and light hair tufts.
    Ellipse(cr, bx + arx * 0.1, by - ary * 0.2, arx * 0.55, ary * 0.45);
    SetColor(cr, WithAlpha(dark, 0.55));
    cairo_fill(cr);
    // The fixed seed gives the same hair pattern every time the sprite is painted.
    Rng rng(5);
    for (int i = 0; i < 26; ++i) {
      // The angle covers a full turn, while the radius starts at 0.3 to keep the very middle free
      // of hair roots.
      double a = rng.Uniform(0, 6.283), r = rng.Uniform(0.3, 1.0);
      double x = bx + std::cos(a) * arx * r, y = by + std::sin(a) * ary * r;
      Line(cr, x, y, x + 3, y - 4, 1.3, WithAlpha(acc, 0.8));
    }
    Star(cr, bx - arx * 0.1, by - ary * 0.25, ary * 0.32, ary * 0.12, 4, 45);
    SetColor(cr, Hex(0xff4060, 0.8));
    cairo_fill(cr);
  } else {
    // Black stripes across the abdomen.
    for (int i = 0; i < 4; ++i) {
      // Stripes fall at -0.55, -0.15, 0.25 and 0.65 of the half width, so the spacing follows the
      // abdomen size.
      double x = bx - arx * 0.55 + i * arx * 0.4;
      StrokePath(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, x - 4, by - ary);
            cairo_curve_to(c, x + 6, by - ary * 0.3, x + 6, by + ary * 0.3, x - 2, by + ary);
          },
          ary * 0.28, dark);
    }
  }
  Crescent(cr, abdomen, -arx * 0.12, -ary * 0.16, Rgba{0, 0, 0, 0.2});
  Crescent(cr, abdomen, arx * 0.05, ary * 0.1, Rgba{1, 1, 1, 0.2});
  // Ends the abdomen clip; the eyes and fangs sit on the head, most of which lies outside it.
  cairo_restore(cr);
  // Eyes: two big glowing ones and small ones above.
  GlowEye(cr, hx - hr * 0.5, hy - hr * 0.2, hr * 0.22, Hex(s.eye));
  GlowEye(cr, hx - hr * 0.05, hy - hr * 0.3, hr * 0.18, Hex(s.eye));
  for (int i = 0; i < 3; ++i) {
    Circle(cr, hx - hr * 0.55 + i * hr * 0.3, hy - hr * 0.62 + (i == 1 ? -2 : 0), hr * 0.09);
    SetColor(cr, Hex(s.eye));
    // Filling with preserve keeps the circle as the current path, so the stroke below can outline
    // it without building it again.
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Fangs.
  for (int i = 0; i < 2; ++i) {
    // The fangs are sized by the head radius and hang to hy + 1.15 hr, below the head's lower edge
    // at hy + 0.85 hr.
    double x = hx - hr * 0.8 + i * hr * 0.35;
    PathFn fang = [=](cairo_t* c) {
      cairo_move_to(c, x, hy + hr * 0.45);
      cairo_curve_to(c, x - 4, hy + hr * 0.8, x - 2, hy + hr * 1.05, x + 3, hy + hr * 1.15);
      cairo_curve_to(c, x + 2, hy + hr * 0.9, x + 5, hy + hr * 0.7, x + 6, hy + hr * 0.45);
      cairo_close_path(c);
    };
    Piece(cr, fang, Hairy(s) ? Hex(0x1e1712) : Hex(0xa02020), 1.2, {x, hy}, {x, hy + hr});
  }
}

// A leg pointing backwards (+x): femur up to the knee, tibia down to the foot.
struct LegBox {
  double w, h, ax, ay;
};
// The foot lies bodyY below the attach point, so a leg fixed to a body at height bodyY reaches the
// ground. Blue: the attach point is at (10, 37.3), the knee 25.3 pixels above it, the foot 46
// below, and the sprite measures 70 by 89.3.
LegBox SpiderLegGeom(const Spider& s) {
  LegBox b;
  double reach = s.legReach * U, rise = s.bodyY * U * 0.55;
  b.ax = P + 4;
  b.ay = P + rise + 6;
  b.w = b.ax + reach + P + 4;
  b.h = b.ay + s.bodyY * U + P;
  return b;
}

void PaintSpiderLeg(const Spider& s, cairo_t* cr) {
  LegBox g = SpiderLegGeom(s);
  double reach = s.legReach * U;
  Pt a{g.ax, g.ay}, knee{g.ax + reach * 0.45, P + 6}, foot{g.ax + reach, g.ay + s.bodyY * U};
  double t0 = Hairy(s) ? 7 : 4.5, t1 = Hairy(s) ? 5 : 3;
  Rgba col = Hairy(s) ? Hex(s.dark) : Hex(s.dark);
  // Femur and tibia both have size t1 + 0.5 at the knee, which keeps the joint smooth.
  PathFn femur = [=](cairo_t* c) { Capsule(c, a, knee, t0, t1 + 0.5); };
  PathFn tibia = [=](cairo_t* c) { Capsule(c, knee, foot, t1 + 0.5, t1 * 0.5); };
  Cartoon(cr, {{femur, col}, {tibia, col}}, kLine / 2, {a.x, a.y - 10}, {a.x, a.y + 10});
  if (Hairy(s)) {
    for (int i = 1; i < 8; ++i) {  // bristles
      // Walks from 1/8 to 7/8 of the way from knee to foot, leaving both ends bare.
      double t = i / 8.0;
      Pt p{knee.x + (foot.x - knee.x) * t, knee.y + (foot.y - knee.y) * t};
      Line(cr, p.x, p.y, p.x + 4, p.y - 3, 1.2, Hex(s.accent, 0.8));
    }
    Line(cr, a.x + 4, a.y - 4, knee.x - 3, knee.y + 3, 2, Hex(s.color, 0.9));
  } else {
    // Yellow bands at the joints.
    Circle(cr, knee.x, knee.y, t1 + 1);
    FillOutline(cr, Hex(s.color), 1.2);
    Pt mid{knee.x + (foot.x - knee.x) * 0.5, knee.y + (foot.y - knee.y) * 0.5};
    Circle(cr, mid.x, mid.y, t1 * 0.8);
    FillOutline(cr, Hex(s.color), 1);
  }
}

// Leg layout: near side in front of the body, far side behind; the two front
// pairs mirror to point forwards.
struct LegPose {
  // The offset dx, dy is from the body pivot in world units. rot is in degrees for a leg pointing
  // backwards; BuildSpider flips its sign for front legs. scale stretches the leg in x only, so
  // its reach varies while its height stays the same.
  bool near, front;
  float dx, dy, rot, scale;
};
// PoseSpider relies on this order. Legs 0 to 3 are near and 4 to 7 far, front legs first in each
// half. The even and odd indices form the walking groups, and 0 and 4 are the striking pair.
const LegPose kLegs[8] = {
    {true, true, -0.05f, 0.0f, 0, 1.3f},    {true, true, -0.01f, 0.01f, -4, 0.9f},
    {true, false, 0.03f, 0.01f, -4, 0.85f}, {true, false, 0.07f, 0.0f, 0, 1.25f},
    {false, true, -0.02f, 0.03f, 3, 1.15f}, {false, true, 0.02f, 0.04f, -2, 0.75f},
    {false, false, 0.05f, 0.04f, -2, 0.7f}, {false, false, 0.09f, 0.03f, 3, 1.1f},
};

// ===========================================================================
// Clips

struct Clips3 {
  // CritterClip hands out pointers to these members.
  AnimationClip move, attack, die;
};

// Sets the dog's bones for time t in seconds. state is 0 for move, 1 for attack, and anything else
// for death, matching the numbers passed in BuildClips. Moves and turns are offsets from the pose
// set up by BuildDog.
void PoseDog(Rig& r, int state, float t) {
  if (state == 0) {  // gallop
    // One full turn per 0.46 seconds, the clip length in BuildClips. The sines use whole multiples
    // of p, so the last frame meets the first; change both numbers together.
    float p = t / 0.46f * kTwoPi;
    // The far leg of each pair runs 0.7 radians ahead of the near one, and the hind pair is offset
    // again, so the four feet don't land together.
    float ff = 30 * std::sin(p), fb = 30 * std::sin(p + 0.7f);
    float hf = -28 * std::sin(p + 2.6f), hb = -28 * std::sin(p + 3.3f);
    r.Rot(kDFrontF, ff);
    r.Rot(kDFrontB, fb);
    r.Rot(kDHindF, hf);
    r.Rot(kDHindB, hb);
    // A leg swung by an angle reaches down only by its cosine, so the body sinks to keep the paws
    // near the ground. At 30 degrees the drop is 0.5 * (1 - 0.866) * 0.6 = 0.04; a small bounce is
    // added on top.
    float open = std::max(std::fabs(ff), std::fabs(hf)) * engine::kDeg2Rad;
    r.Move(kDVisual, 0, -kDogLegLen * (1 - std::cos(open)) * 0.6f + 0.04f * std::fabs(std::sin(p)));
    r.Rot(kDBody, 5 * std::sin(p + 1.2f));
    // The head hangs from the body and inherits its tilt. Turning it the opposite way in the same
    // phase leaves a net swing of about 1 degree, so the gaze stays steady.
    r.Rot(kDHead, -6 * std::sin(p + 1.2f));
    r.Rot(kDJaw, 8 + 6 * std::sin(p * 2));
    r.Rot(kDTail, 18 * std::sin(p * 2));
  } else if (state == 1) {  // lunge and bite
    float u = t / 0.7f;
    // Pairs of clip fraction and offset: draw back by 0.07, shoot forward to -0.16 at 0.55, hold
    // until 0.7, return. The other tracks share these times, so the jaw, widest at 0.35, snaps
    // shut just as the lunge arrives.
    float lunge = Keys(u, {{0, 0}, {0.35f, 0.07f}, {0.55f, -0.16f}, {0.7f, -0.16f}, {1, 0}});
    r.Move(kDVisual, lunge, 0);
    r.Move(kDBody, 0, Keys(u, {{0, 0}, {0.35f, -0.06f}, {0.55f, 0.02f}, {1, 0}}));
    r.Rot(kDBody, Keys(u, {{0, 0}, {0.35f, -6}, {0.55f, 8}, {1, 0}}));
    r.Rot(kDHead, Keys(u, {{0, 0}, {0.35f, -14}, {0.55f, 16}, {0.7f, 10}, {1, 0}}));
    r.Rot(kDJaw, Keys(u, {{0, 5}, {0.35f, 38}, {0.55f, 0}, {0.7f, 6}, {1, 5}}));
    // The legs follow the lunge with opposite signs: at -0.16 the near front leg turns by -25.6
    // degrees and the near hind leg by +9.6, which spreads the stance.
    r.Rot(kDFrontF, lunge * 160);
    r.Rot(kDFrontB, lunge * 120);
    r.Rot(kDHindF, lunge * -60);
    r.Rot(kDHindB, lunge * -40);
    r.Rot(kDTail, -20 * std::sin(u * kTwoPi * 2));
  } else {  // collapse
    // The fall is over after 0.45 seconds and the clamp holds it at 1, so the dog lies still
    // before the fade starts at 0.6.
    float fall = EaseIn(std::clamp(t / 0.45f, 0.0f, 1.0f));
    r.Rot(kDHead, -22 + 40 * fall);
    r.Rot(kDJaw, 30);
    r.Rot(kDFrontF, -55 * fall);
    r.Rot(kDFrontB, -40 * fall);
    r.Rot(kDHindF, 55 * fall);
    r.Rot(kDHindB, 40 * fall);
    r.Rot(kDBody, -8 * (1 - fall));
    // Lowers the body centre from 0.56 to 0.22. Legs, head and tail are its children and come down
    // with it, which is why the legs fold outwards meanwhile.
    r.Move(kDBody, 0, -0.34f * fall);
    r.Rot(kDTail, -50 * fall);
    r.Fade(1 - Ramp(t, 0.6f, 1.0f));
  }
}

void PoseSpider(Rig& r, const Spider& s, int state, float t) {
  if (state == 0) {  // scuttle: alternating groups of four legs
    float p = t / s.cycle * kTwoPi;
    for (int i = 0; i < 8; ++i) {
      // Group A comes out as legs 0, 2, 5 and 7; the others run half a turn later. Neighbours on a
      // side therefore alternate, and so do matching legs across the body.
      bool groupA = (i % 2 == 0) == kLegs[i].near;
      float q = p + (groupA ? 0 : 3.14159f);
      // Reach changes the stride (feet stay on the ground); a shorter leg is lifted.
      r.Scale(kSLeg0 + i, 1 + 0.2f * std::sin(q), 1 - 0.14f * std::max(0.0f, std::cos(q)));
      r.Rot(kSLeg0 + i, 3 * std::sin(q));
    }
    // The absolute sine peaks twice per cycle, one bounce for each leg group.
    r.Move(kSBody, 0, 0.025f * std::fabs(std::sin(p)));
    r.Rot(kSBody, 2 * std::sin(p * 2));
  } else if (state == 1) {  // rear up and strike with the front legs
    float u = t / 0.8f;
    float rear = Keys(u, {{0, 0}, {0.4f, 1}, {0.55f, -0.3f}, {0.7f, -0.3f}, {1, 0}});
    r.Rot(kSBody, -16 * rear);
    // The lift is cut off at zero, so the strike, where rear drops to -0.3, pushes the body
    // forward and tips it without pressing it below its resting height.
    r.Move(kSBody, 0.04f * rear, 0.05f * std::max(rear, 0.0f));
    for (int i = 0; i < 8; ++i) {
      if (kLegs[i].front && (i % 4) == 0)
        r.Rot(kSLeg0 + i, -28 * rear);  // the front pair lifts and stabs
      else
        r.Rot(kSLeg0 + i, 4 * std::sin(u * kTwoPi * 2 + i));
    }
    r.Move(kSVisual, Keys(u, {{0, 0}, {0.4f, 0.03f}, {0.55f, -0.1f}, {0.7f, -0.1f}, {1, 0}}), 0);
  } else {  // flip onto the back, legs curled, fade
    float flip = Ramp(t, 0.08f, 0.45f);
    // Runs from 1 through 0 to -1: the flat figure narrows to a line and opens again upside down,
    // which reads as a roll.
    float sy = std::cos(flip * 3.14159f);
    r.Scale(kSVisual, 1, sy);
    // Mirroring happens about the feet and would put the body underground, so the figure is raised
    // as it turns. Blue ends 0.46 + 0.18 = 0.64 up, leaving the body centre at -0.46 + 0.64 = 0.18
    // above the ground.
    r.Move(kSVisual, 0, (1 - sy) * 0.5f * (s.bodyY + s.abdomenRy * 0.6f));
    for (int i = 0; i < 8; ++i) {
      float curl = 0.25f + 0.75f * flip;
      // Front legs are mirrored copies, so they need the opposite sign to curl inwards like the
      // hind ones.
      r.Rot(kSLeg0 + i, (kLegs[i].front ? 30.0f : -30.0f) * curl);
      r.Scale(kSLeg0 + i, 1 - 0.45f * curl, 1 - 0.3f * curl);
      r.Rot(kSLeg0 + i, 6 * std::sin(t * 40 + i) * (1 - flip));  // twitch
    }
    r.Fade(1 - Ramp(t, 0.6f, 1.0f));
  }
}

// Ties state names, lengths and state numbers together. The attack lengths, 0.7 for the dog and
// 0.8 for spiders, are the divisors in the pose functions; if they differ, the keys end early or
// are cut off.
Clips3 BuildClips(ZOMBIE kind) {
  auto make = [kind](const char* name, float len, bool loop, int state) {
    return PoseClip(name, len, loop, [kind, state](Rig& r, float t) {
      if (kind == ZOMBIE::dog)
        PoseDog(r, state, t);
      else
        PoseSpider(r, SpiderSpec(kind), state, t);
    });
  };
  bool dog = kind == ZOMBIE::dog;
  float cycle = dog ? 0.46f : SpiderSpec(kind).cycle;
  return {make("move", cycle, true, 0), make("attack", dog ? 0.7f : 0.8f, true, 1), make("die", 1.0f, false, 2)};
}

const Clips3& ClipsFor(ZOMBIE kind) { return ClipsOfKind(kind, BuildClips); }

ZombieRig BuildDog(engine::World& world, Transform* root) {
  std::string pre = ZombiePrefix(ZOMBIE::dog);
  ZombieRig out;
  // The shadow has to exist before the rig looks it up by name below. It hangs from root, not from
  // Visual, so the gallop's bounce doesn't move it, and that is why it is handed to the rig
  // separately.
  AddShadow(world, root, nullptr, 1.3f);
  SceneObject* visual = world.CreateObject("Visual", root);
  auto* rig = visual->AddComponent<Rig>();
  rig->kind = static_cast<int>(ZOMBIE::dog);
  rig->AddRenderer(root->Find("Shadow")->gameObject()->GetComponent<engine::SpriteRenderer>());
  Builder b(world, &visual->transform, rig, 12);
  Transform* v = &visual->transform;
  // Legs, tail and head are children of the body, and the jaw of the head, so one body turn
  // carries the whole dog and PoseDog adds just the local motion.
  SceneObject* body = b.Part(v, "Body", pre + "body", {0, kDogBodyY}, 4);
  Transform* bt = &body->transform;
  // Far legs reuse the near legs' sprites, nudged by (0.06, 0.02), placed on layer 1 behind the
  // body's 4 and tinted below.
  SceneObject* fb = b.Part(bt, "FrontB", pre + "front_leg", kDogShoulder + Vector2{0.06f, 0.02f}, 1);
  SceneObject* hb = b.Part(bt, "HindB", pre + "hind_leg", kDogHip + Vector2{0.06f, 0.02f}, 1);
  SceneObject* tail = b.Part(bt, "Tail", pre + "tail", kDogTail, 2);
  SceneObject* ff = b.Part(bt, "FrontF", pre + "front_leg", kDogShoulder, 6);
  SceneObject* hf = b.Part(bt, "HindF", pre + "hind_leg", kDogHip, 6);
  SceneObject* head = b.Part(bt, "Head", pre + "head", kDogNeck, 8);
  // Layer 7.5 lies just behind the head at 8, so the upper teeth painted on the head overlap the
  // jaw.
  SceneObject* jaw = b.Part(&head->transform, "Jaw", pre + "jaw", kDogJaw, 7.5f);
  Builder::R(fb)->color = kFarSide;
  Builder::R(hb)->color = kFarSide;
  rig->SetBone(kDVisual, v);
  rig->SetBone(kDBody, bt);
  rig->SetBone(kDHead, &head->transform);
  rig->SetBone(kDJaw, &jaw->transform);
  rig->SetBone(kDTail, &tail->transform);
  rig->SetBone(kDFrontF, &ff->transform);
  rig->SetBone(kDFrontB, &fb->transform);
  rig->SetBone(kDHindF, &hf->transform);
  rig->SetBone(kDHindB, &hb->transform);
  // These joints hang from Visual rather than the body, so they follow the lunge and bounce but
  // not the body's tilt.
  out.center = &b.Joint(v, "Center", {-0.1f, kDogBodyY + 0.05f})->transform;
  out.freezeAnchor = &b.Joint(v, "Freeze", {0, 0.45f})->transform;
  out.hpBarFill = AddHpBar(world, root, rig, {-0.1f, 1.12f});
  out.visual = visual;
  out.colliderRadius = 0.38f;
  out.colliderOffset = {-0.1f, 0.5f};
  return out;
}

ZombieRig BuildSpider(engine::World& world, Transform* root, ZOMBIE kind) {
  const Spider& s = SpiderSpec(kind);
  std::string pre = ZombiePrefix(kind);
  ZombieRig out;
  AddShadow(world, root, nullptr, (s.headR + s.abdomenRx) * 2 + 0.3f, 0.1f);
  SceneObject* visual = world.CreateObject("Visual", root);
  auto* rig = visual->AddComponent<Rig>();
  rig->kind = static_cast<int>(kind);
  rig->AddRenderer(root->Find("Shadow")->gameObject()->GetComponent<engine::SpriteRenderer>());
  Builder b(world, &visual->transform, rig, 12);
  Transform* v = &visual->transform;
  // The body sprite's pivot is the leg attach point, so bodyY is the height the legs have to span.
  SceneObject* body = b.Part(v, "Body", pre + "body", {0, s.bodyY}, 4);
  Transform* bt = &body->transform;
  rig->SetBone(kSVisual, v);
  rig->SetBone(kSBody, bt);
  for (int i = 0; i < 8; ++i) {
    // The sprite points backwards, so front legs get a negative x scale, with the angle negated to
    // match. Leg 0 ends up with scale (-1.3, 1, 1). Steps of 0.1 give the legs separate layers,
    // near ones from 6.0 to 6.3 and far ones from 1.4 to 1.7, around the body at 4.
    const LegPose& lp = kLegs[i];
    SceneObject* leg = b.Part(bt, "Leg" + std::to_string(i), pre + "leg", {lp.dx, lp.dy},
                              lp.near ? 6.0f + i * 0.1f : 1.0f + i * 0.1f, lp.front ? -lp.rot : lp.rot);
    leg->transform.localScale = {lp.front ? -lp.scale : lp.scale, 1, 1};
    if (!lp.near) Builder::R(leg)->color = kFarSide;
    rig->SetBone(kSLeg0 + i, &leg->transform);
  }
  float cx = s.abdomenRx * 0.6f;  // over the abdomen
  out.center = &b.Joint(v, "Center", {cx, s.bodyY + 0.05f})->transform;
  out.freezeAnchor = &b.Joint(v, "Freeze", {cx, s.bodyY})->transform;
  out.hpBarFill = AddHpBar(world, root, rig, {cx, s.bodyY + s.abdomenRy + 0.38f});
  out.visual = visual;
  // Blue gets 0.36 + 0.06 = 0.42; the floor of 0.3 keeps a small spider from becoming too hard to
  // hit.
  out.colliderRadius = std::max(0.3f, s.abdomenRx + 0.06f);
  out.colliderOffset = {cx * 0.5f, s.bodyY};
  return out;
}

}  // namespace

// Part names must match those the Build functions put together. Pivots are fractions with y
// counted from the bottom, while the painters count from the top, hence the 1 - y / h terms; the
// head and tail use their distance from the bottom directly.
void RegisterCritterArt() {
  std::string dog = ZombiePrefix(ZOMBIE::dog);
  AddPart(dog + "body", 136, 60, 0.5f, 0.5f, PaintDogBody);
  // The head's pivot is the neck at its right middle.
  AddPart(dog + "head", 92, 80, (92 - P - 10) / 92.0f, 32 / 80.0f, PaintDogHead);
  AddPart(dog + "jaw", 64, 28, (64 - P - 4) / 64.0f, 1 - (P + 6) / 28.0f, PaintDogJaw);
  // 50 + 6 + 12 + 6 = 74 pixels, with the pivot at 1 - 18 / 74, about 0.76 of the height.
  double legW = 40, legH = kDogLegLen * U + P + 12 + P;
  AddPart(dog + "front_leg", static_cast<int>(legW), static_cast<int>(legH), 0.5f,
          static_cast<float>(1 - (P + 12) / legH), [](cairo_t* cr, double w, double) { PaintDogLeg(cr, w, false); });
  AddPart(dog + "hind_leg", static_cast<int>(legW), static_cast<int>(legH), 0.5f,
          static_cast<float>(1 - (P + 12) / legH), [](cairo_t* cr, double w, double) { PaintDogLeg(cr, w, true); });
  AddPart(dog + "tail", 44, 40, (P + 4) / 44.0f, (P + 4) / 40.0f, PaintDogTail);
  for (const Spider& s : kSpiders) {
    // Points into the file-level table, so the painters can keep it after this loop has ended.
    const Spider* sp = &s;
    std::string pre = ZombiePrefix(s.kind);
    SpiderBox g = SpiderBodyGeom(s);
    AddPart(pre + "body", static_cast<int>(g.w), static_cast<int>(g.h), static_cast<float>(g.ax / g.w),
            static_cast<float>(1 - g.ay / g.h), [sp](cairo_t* cr, double, double) { PaintSpiderBody(*sp, cr); });
    LegBox lg = SpiderLegGeom(s);
    AddPart(pre + "leg", static_cast<int>(lg.w), static_cast<int>(lg.h), static_cast<float>(lg.ax / lg.w),
            static_cast<float>(1 - lg.ay / lg.h), [sp](cairo_t* cr, double, double) { PaintSpiderLeg(*sp, cr); });
  }
}

// Any kind but the dog is built as a spider.
ZombieRig BuildCritter(engine::World& world, Transform* root, ZOMBIE kind) {
  if (kind == ZOMBIE::dog) return BuildDog(world, root);
  return BuildSpider(world, root, kind);
}

// The pointer refers to the clip set held by ClipsFor, so the caller doesn't own it. An unknown
// state name gives null.
const AnimationClip* CritterClip(ZOMBIE kind, std::string_view state) {
  const Clips3& c = ClipsFor(kind);
  if (state == "move") return &c.move;
  if (state == "attack") return &c.attack;
  if (state == "die") return &c.die;
  return nullptr;
}

}  // namespace art::chars
