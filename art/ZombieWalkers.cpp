// The six walking zombies: one shared skeleton (legs, torso, head, two arms) with
// its own proportions, colours, clothes and gait per kind.
#include <array>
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

// Slots by which the pose functions address the rig. BuildWalker binds kVisual to the whole figure
// and the rest to single parts. The B limbs are the far ones, tinted with kFarSide; the F limbs
// are the near ones.
enum Bone { kVisual, kTorso, kHead, kArmF, kArmB, kLegF, kLegB, kBoneCount };

// The painters, the box functions, the poses and BuildWalker all read the same row, so changing a
// proportion moves the picture and its joint together. The table fills these fields by position,
// so a field added or moved here must be matched in each row. In the gait group, cycle is the
// length of one full walk loop, bob is in world units, and stride, armSwing and sway are degrees.
struct Walker {
  ZOMBIE kind;
  // proportions (world units)
  float legLen, legW, torsoW, torsoH, headW, headH, armLen, armW;
  // Used as the torso's rest angle. Arms and head are children of the torso and would inherit it,
  // so BuildWalker subtracts it from their own angles.
  float lean;        // forward lean of the torso, degrees
  // Measured against the upright body, not the leaning torso. For zombie_3, armF -95 with lean 22
  // becomes a local angle of -117. PoseAttack also reads armB to aim its swing.
  float armF, armB;  // rest angles of the arms (-90 = straight forward)
  // Like the arm angles, this is relative to the upright body, and lean is taken off when the head
  // is attached.
  float headTilt;
  // colours
  uint32_t skin, top, bottom, shoe, hair, eye;
  // gait
  float cycle, stride, armSwing, bob, sway;
};

// clang-format off
const Walker kWalkers[] = {
  // ragged civilian: torn blue tee, brown trousers, messy hair, limping
  {ZOMBIE::zombie_1, 0.78f, 0.20f, 0.50f, 0.62f, 0.50f, 0.52f, 0.66f, 0.15f, 9, -78, -62, 8,
   0x86c05a, 0x3f7fd0, 0x7a5638, 0x3b2b22, 0x3a2a1a, 0xffe14a, 1.1f, 20, 7, 0.02f, 2},
  // the fat one: stained vest, red shorts, bald, waddles
  {ZOMBIE::zombie_2, 0.58f, 0.27f, 0.86f, 0.72f, 0.50f, 0.50f, 0.60f, 0.19f, 3, -70, -55, -4,
   0xc9c46a, 0xe9e4d0, 0xc2453a, 0x5a4a3a, 0x4a3a2a, 0xff5a3c, 1.25f, 14, 5, 0.02f, 4},
  // the runner: red hoodie, track pants, thin and leaning far forward
  {ZOMBIE::zombie_3, 0.90f, 0.16f, 0.42f, 0.60f, 0.44f, 0.50f, 0.72f, 0.12f, 22, -95, -60, -10,
   0x9cc9cf, 0xd8413a, 0x2f3445, 0xf2f2f2, 0x2a2320, 0x9cff5a, 0.62f, 32, 26, 0.04f, 3},
  // the worker: denim overalls over an orange shirt, ginger beard, boots
  {ZOMBIE::zombie_4, 0.78f, 0.22f, 0.56f, 0.64f, 0.52f, 0.52f, 0.66f, 0.17f, 6, -84, -66, 4,
   0xb39066, 0xe8892c, 0x3d6bb0, 0x6b4426, 0xb5562a, 0xffe14a, 1.0f, 18, 8, 0.02f, 2},
  // the office zombie: charcoal suit, white shirt, red tie, glasses, slick hair
  {ZOMBIE::zombie_5, 0.80f, 0.19f, 0.50f, 0.64f, 0.48f, 0.56f, 0.66f, 0.14f, 10, -88, -82, 10,
   0xb0a4c4, 0x3b4150, 0x3b4150, 0x141418, 0x17171c, 0xff5aa8, 1.0f, 18, 4, 0.015f, 1},
  // the brute: bare purple torso, huge arms, small head, torn shorts
  {ZOMBIE::zombie_6, 0.86f, 0.28f, 0.86f, 0.86f, 0.46f, 0.46f, 0.92f, 0.27f, 14, -60, -45, 6,
   0x8a64a8, 0x8a64a8, 0x5b4a34, 0x2e2620, 0x2a1f2e, 0xff3c3c, 1.3f, 18, 10, 0.04f, 5},
};
// clang-format on

const Walker& WalkerOf(ZOMBIE kind) {
  for (const Walker& w : kWalkers)
    if (w.kind == kind) return w;
  // A kind without a row gets the first one, so callers always receive a valid reference. Rows
  // live in a constant table for the whole run, which is why lambdas elsewhere may keep pointers
  // to them.
  return kWalkers[0];
}

// Painters work in pixels with y growing downwards, while the rig works in units with y growing
// upwards. A legLen of 0.78 is painted 78 pixels long.
constexpr double U = 100;  // pixels per unit
constexpr double P = 6;    // padding around every part, pixels
// Base ink width in pixels. Cartoon is given half of it plus 0.4, which is 2.0, and the final
// torso outline uses 0.9 of it, which is 2.88.
constexpr double kLine = 3.2;

// Selects the extra belly room, shorts, once-per-cycle waddle and belly jiggle.
bool Fat(const Walker& s) { return s.kind == ZOMBIE::zombie_2; }
// Selects shorts, a bare torso, a thicker neck and upper arm, stitches, an iron cuff and a slower
// attack.
bool Brute(const Walker& s) { return s.kind == ZOMBIE::zombie_6; }

// ---- geometry shared by the painters and the builder (units)

struct LegBox {
  // The hip is both the point the leg is painted from and the pivot it turns about, after
  // RegisterWalkerArt turns it into fractions of the box.
  double w, h, hipX, hipY;  // pixels, hip from top-left
};
// Sizes the canvas and places the hip for PaintLeg. The foot points left, so the hip sits right of
// the middle. For zombie_1, L is 20 and foot 31, giving a hip near (37, 16) in a box of roughly 61
// by 100.
LegBox LegGeom(const Walker& s) {
  double L = s.legW * U;
  // PaintLeg puts the toe L * 1.25 + 2 left of the hip, so the 6 leaves 4 pixels for ink before
  // the padding starts. A longer shoe there needs a larger value here, or it is cut off.
  double foot = L * 1.25 + 6;  // toe reaches this far in front of the leg's centre
  LegBox b;
  b.hipX = P + foot;
  // The thigh's round top has a radius of L * 0.5, so its upper edge just meets the padding.
  b.hipY = P + L * 0.5;
  // The heel reaches L * 0.5 + 6 behind the hip, so the 8 leaves 2 pixels of slack before the
  // padding.
  b.w = b.hipX + L * 0.5 + 8 + P;
  // The sole lies exactly legLen below the hip. With the hip mounted at height legLen, the foot
  // then stands at y = 0.
  b.h = b.hipY + s.legLen * U + P;
  return b;
}

struct TorsoBox {
  double w, h, hipX, hipY;
};
// The belly allowance widens the box on the left and moves the hip right by the same amount, so
// the hip stays at the middle of the torso's width. For zombie_2 the width is about 86 + 12 + 14 =
// 112 and hipX is 6 + 14 + 43 = 63.
TorsoBox TorsoGeom(const Walker& s) {
  double belly = Fat(s) ? 14 : 0;
  TorsoBox b;
  b.w = s.torsoW * U + 2 * P + belly;
  b.hipX = P + belly + s.torsoW * U / 2;
  b.hipY = P + 16 + s.torsoH * U + 4;  // headroom for the neck
  // Body outlines dip up to 6 pixels below the hip, and the 10 here holds them and their ink.
  b.h = b.hipY + 10 + P;
  return b;
}

struct HeadBox {
  double w, h, neckX, neckY;
};
// Twenty spare pixels each way are shared between both sides, so the face starts about 10 pixels
// inside the padding. Hair, hood and mohawk may overrun the head's own size by that much before
// they are cut off.
HeadBox HeadGeom(const Walker& s) {
  HeadBox b;
  b.w = s.headW * U + 2 * P + 20;  // room for hair and hoods
  b.h = s.headH * U + 2 * P + 20;
  b.neckX = P + 10 + s.headW * U * 0.55;
  // The pivot is near the bottom edge, so the head nods about its neck rather than spinning about
  // its middle.
  b.neckY = b.h - P - 2;
  return b;
}

struct ArmBox {
  double w, h, shX, shY;
};
// The arm is painted hanging straight down from a centred shoulder, and any pose comes from
// rotating the part. One picture therefore serves both arms.
ArmBox ArmGeom(const Walker& s) {
  double A = s.armW * U;
  ArmBox b;
  // The half width of A * 0.95 plus padding holds the spread fingers, about 0.52 A to each side,
  // and the brute's thickened upper arm at 0.575 A.
  b.w = A * 1.9 + 2 * P;
  b.shX = b.w / 2;
  b.shY = P + A * 0.5;
  // The middle finger ends about 0.75 A past armLen and its claw 0.65 A + 5 past it, hence the
  // extra tail below the nominal arm.
  b.h = b.shY + s.armLen * U + A * 0.7 + P + 8;  // claws
  return b;
}

// Position in the torso's frame, measured up from the hip. It lies just over half an arm width
// below the torso's top, so the round shoulder does not stick out above it. For zombie_1 the near
// shoulder is at 0.62 - 0.0825, about 0.54.
Vector2 Shoulder(const Walker& s, bool front) {
  return {front ? -0.03f : 0.04f, s.torsoH - s.armW * 0.55f + (front ? 0.0f : 0.02f)};
}
// Read both by PaintTorso for the neck stub and by BuildWalker for the head joint. Sharing it
// keeps the head on its stub when torsoH changes.
Vector2 Neck(const Walker& s) { return {-0.05f, s.torsoH - 0.02f}; }
float Height(const Walker& s) { return s.legLen + s.torsoH * std::cos(s.lean * engine::kDeg2Rad) + s.headH * 0.95f; }

// ---- painters

void PaintLeg(const Walker& s, cairo_t* cr) {
  LegBox g = LegGeom(s);
  double L = s.legW * U;
  double hx = g.hipX, hy = g.hipY;
  double sole = hy + s.legLen * U;
  double knee = hy + s.legLen * U * 0.48;
  double ankle = sole - L * 0.55;
  Rgba skin = Hex(s.skin), pants = Hex(s.bottom), shoe = Hex(s.shoe);
  // Shorts end above the knee; trousers run to the ankle.
  bool shorts = Fat(s) || Brute(s);
  // Shorts end just above the knee and trousers just above the ankle. The value places the hem's
  // ink and its rag; the cloth colour itself changes at the knee, where the thigh and shin shapes
  // meet.
  double hem = shorts ? knee - L * 0.1 : ankle - L * 0.1;
  // The knee is pushed forward by 0.12 L for a slight bend. Thigh and shin both end at this point,
  // so the joint shows no gap.
  Pt kneePt{hx - L * 0.12, knee};
  // The lambdas below capture locals by reference, so this list must not outlive the call.
  std::vector<Shape> shapes;
  shapes.push_back({[&](cairo_t* c) { Capsule(c, {hx, hy}, kneePt, L * 0.5, L * 0.44); }, pants});
  shapes.push_back({[&](cairo_t* c) { Capsule(c, kneePt, {hx, ankle}, L * 0.43, L * 0.36); }, shorts ? skin : pants});
  // Toe and heel must stay within the reach LegGeom reserves on either side of the hip.
  double toe = hx - L * 1.25 - 2;
  double heel = hx + L * 0.5 + 6;
  auto shoePath = [&](cairo_t* c) {
    if (s.kind == ZOMBIE::zombie_2) {  // sandals: a flat sole and a strap
      RoundedRect(c, toe, sole - L * 0.28, heel - toe, L * 0.28, L * 0.14);
      return;
    }
    RoundedPolygon(
        c,
        {{heel, sole}, {toe, sole}, {toe, sole - L * 0.38}, {hx - L * 0.5, ankle - L * 0.3}, {heel, ankle - L * 0.3}},
        L * 0.22);
  };
  // The bare foot goes in before the sandal, so the sole covers its lower edge.
  if (s.kind == ZOMBIE::zombie_2)
    shapes.push_back({[&](cairo_t* c) { Ellipse(c, hx - L * 0.35, sole - L * 0.4, L * 0.8, L * 0.32); }, skin});
  shapes.push_back({shoePath, shoe});
  Cartoon(cr, shapes, kLine / 2 + 0.4, {hx - L, hy}, {hx + L, hy});
  // Trouser hem and rips.
  if (shorts) {
    Line(cr, hx - L * 0.52, hem, hx + L * 0.48, hem + 2, 2, kInk);
    // A small rag of darker cloth hanging 7 pixels below the hem, over the bare knee.
    Polygon(cr, {{hx - L * 0.3, hem}, {hx - L * 0.1, hem + 7}, {hx + 0.1 * L, hem}});
    SetColor(cr, Shade(pants, -0.2));
    cairo_fill(cr);
  } else {
    Line(cr, hx - L * 0.45, hem + 3, hx + L * 0.42, hem + 5, 1.6, WithAlpha(kInk, 0.7));
    if (s.kind == ZOMBIE::zombie_3) {  // track stripe
      Line(cr, hx + L * 0.22, hy + 4, hx + L * 0.12, hem, 2.5, Rgba{1, 1, 1, 0.85});
    } else if (s.kind == ZOMBIE::zombie_1) {  // a rip at the knee showing skin
      Blob(cr, kneePt.x - 1, kneePt.y + 4, L * 0.2, L * 0.06, 6, 11);
      FillOutline(cr, skin, 1.2);
    }
  }
  if (s.kind == ZOMBIE::zombie_3) Line(cr, toe + 4, sole - 3, heel - 3, sole - 3, 2.5, Hex(0xd04040));
  // Cel shade on the back of the leg.
  Crescent(
      cr,
      [&](cairo_t* c) {
        // The same capsule as the first shape, so the shade follows the thigh. If one is reshaped,
        // the other must be too.
        Capsule(c, {hx, hy}, kneePt, L * 0.5, L * 0.44);
      },
      -L * 0.22, 0, Rgba{0, 0, 0, 0.16});
}

// Picks an outline for the kind, inks neck and body, then clips to that outline and paints the
// clothes inside it. Shade, highlight and a fresh outline follow once the clip is gone.
void PaintTorso(const Walker& s, cairo_t* cr) {
  TorsoBox g = TorsoGeom(s);
  double W = s.torsoW * U, H = s.torsoH * U;
  double hx = g.hipX, hy = g.hipY;
  double top = hy - H;
  Rgba skin = Hex(s.skin), top_c = Hex(s.top), bottom = Hex(s.bottom);
  Pt light{hx - W * 0.6, top}, dark{hx + W * 0.6, hy};
  // This path is replayed five times: for the fill, the clip, two crescents and the last outline.
  // Changing the silhouette in the switch below therefore carries through to all of them.
  PathFn body;
  switch (s.kind) {
    case ZOMBIE::zombie_2:  // a round belly bulging forward
      // The leftmost point lies 0.58 W in front of the hip, beyond the half width. The belly
      // allowance in TorsoGeom makes room for it.
      body = [=](cairo_t* c) {
        SmoothClosed(c, {{hx - W * 0.2, top + 2},
                         {hx + W * 0.28, top + 4},
                         {hx + W * 0.46, top + H * 0.45},
                         {hx + W * 0.36, hy + 4},
                         {hx - W * 0.2, hy + 6},
                         {hx - W * 0.58, hy - H * 0.25},
                         {hx - W * 0.52, top + H * 0.35}});
      };
      break;
    case ZOMBIE::zombie_6:  // wide shoulders, narrow waist
      body = [=](cairo_t* c) {
        SmoothClosed(c, {{hx - W * 0.45, top + 6},
                         {hx - W * 0.05, top - 2},
                         {hx + W * 0.45, top + 8},
                         {hx + W * 0.34, top + H * 0.55},
                         {hx + W * 0.26, hy + 4},
                         {hx - W * 0.26, hy + 4},
                         {hx - W * 0.38, top + H * 0.55}});
      };
      break;
    case ZOMBIE::zombie_3:  // skinny, hunched
      body = [=](cairo_t* c) {
        SmoothClosed(c, {{hx - W * 0.42, top + 8},
                         {hx, top},
                         {hx + W * 0.48, top + 10},
                         {hx + W * 0.46, hy - H * 0.3},
                         {hx + W * 0.36, hy + 5},
                         {hx - W * 0.36, hy + 5},
                         {hx - W * 0.46, hy - H * 0.4}});
      };
      break;
    // The remaining kinds share a plain tapered trunk and differ by the clothes painted on it.
    default:
      body = [=](cairo_t* c) {
        RoundedPolygon(
            c, {{hx - W * 0.46, top}, {hx + W * 0.46, top + 2}, {hx + W * 0.42, hy + 6}, {hx - W * 0.4, hy + 6}},
            W * 0.22);
      };
  }
  // A neck stub under the head.
  Vector2 nk = Neck(s);
  // Neck is measured upwards in units and the canvas downwards in pixels, so y is subtracted. For
  // zombie_1, 0.60 units puts the neck 60 pixels above the hip, 2 below the torso's top.
  Pt neck{hx + nk.x * U, hy - nk.y * U};
  double nr = s.headW * U * (Brute(s) ? 0.3 : 0.2);
  // The neck comes before the body so that the collar or shoulders cover its lower end. The
  // brute's body is filled with skin because he wears nothing above the waist.
  Cartoon(cr,
          {{[=](cairo_t* c) {
              Capsule(c, {neck.x + 2, neck.y + 12}, {neck.x - 1, neck.y - 12}, nr, nr * 0.9);
            },
            skin},
           {body, Brute(s) ? skin : top_c}},
          kLine / 2 + 0.4, light, dark);
  // Everything in the switch below is clipped to the body, which is why its rectangles and
  // polygons may run far past the sides. The new path drops leftover points that would otherwise
  // join the clip. A case must not return early, or the restore after the switch is missed and the
  // clip stays on.
  cairo_save(cr);
  cairo_new_path(cr);
  body(cr);
  cairo_clip(cr);
  switch (s.kind) {
    case ZOMBIE::zombie_1: {
      // Torn hem with skin showing, a hole, blood.
      Polygon(cr, {{hx - W * 0.5, hy - 10},
                   {hx - W * 0.3, hy - 22},
                   {hx - W * 0.12, hy - 8},
                   {hx + 0.05 * W, hy - 20},
                   {hx + W * 0.2, hy - 6},
                   {hx + W * 0.5, hy - 16},
                   {hx + W * 0.5, hy + 10},
                   {hx - W * 0.5, hy + 10}});
      SetColor(cr, skin);
      // Preserving the path lets the same jagged edge be filled with skin and then inked.
      cairo_fill_preserve(cr);
      SetColor(cr, kInk);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      Blob(cr, hx + W * 0.1, top + H * 0.42, 7, 2, 7, 5);
      FillOutline(cr, Shade(skin, -0.1), 1.4);
      Line(cr, hx + W * 0.04, top + H * 0.42, hx + W * 0.16, top + H * 0.4, 1.2, Hex(0x7a2020));
      BloodDabs(cr, hx - W * 0.3, top + 8, W * 0.5, H * 0.4, 3, 4, 21);
      // a bottom strip of the trousers
      cairo_rectangle(cr, hx - W, hy - 3, 2 * W, 20);
      SetColor(cr, bottom);
      cairo_fill(cr);
      Line(cr, hx - W, hy - 3, hx + W, hy - 3, 1.8, kInk);
      break;
    }
    case ZOMBIE::zombie_2: {
      // Vest straps and belly skin below the vest, stains, shorts waistband.
      cairo_rectangle(cr, hx - W, hy - H * 0.3, 2 * W, H);
      // The body was filled in the vest colour, so the bare belly is painted over it, from 0.3 H
      // above the hip downwards. The shorts then cover the lowest part of this skin, so the order
      // matters.
      SetColor(cr, skin);
      cairo_fill(cr);
      // The flat skin just hid whatever shading lay below it, so a light to dark overlay from left
      // to right restores the roundness.
      SetLinear(cr, hx - W * 0.6, 0, hx + W * 0.6, 0, {{0, Rgba{1, 1, 1, 0.25}}, {1, Rgba{0, 0, 0, 0.25}}});
      cairo_rectangle(cr, hx - W, hy - H * 0.3, 2 * W, H);
      cairo_fill(cr);
      Line(cr, hx - W, hy - H * 0.3, hx + W, hy - H * 0.26, 1.8, kInk);
      Circle(cr, hx - W * 0.25, hy - H * 0.16, 2.5);  // navel
      SetColor(cr, WithAlpha(kInk, 0.6));
      cairo_fill(cr);
      cairo_rectangle(cr, hx - W, hy - 4, 2 * W, 20);
      SetColor(cr, bottom);
      cairo_fill(cr);
      Line(cr, hx - W, hy - 4, hx + W, hy - 4, 1.8, kInk);
      Speckle(cr, hx - W * 0.4, top + 12, W * 0.6, H * 0.3, 5, 3, 6, Hex(0xa89a5a, 0.55), 8);
      BloodDabs(cr, hx - W * 0.1, top + H * 0.2, W * 0.3, H * 0.2, 2, 4, 31);
      break;
    }
    case ZOMBIE::zombie_3: {
      // Hoodie: pocket, zip, drawstrings and the hood behind the neck.
      Line(cr, hx - W * 0.1, top + 6, hx - W * 0.05, hy, 1.6, WithAlpha(kInk, 0.7));
      RoundedRect(cr, hx - W * 0.35, hy - H * 0.38, W * 0.6, H * 0.26, 5);
      SetColor(cr, Shade(top_c, -0.15));
      cairo_fill_preserve(cr);
      SetColor(cr, kInk);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      Line(cr, hx - W * 0.2, top + 8, hx - W * 0.22, top + H * 0.35, 1.5, Rgba{1, 1, 1, 0.9});
      Line(cr, hx - W * 0.02, top + 8, hx - W * 0.0, top + H * 0.3, 1.5, Rgba{1, 1, 1, 0.9});
      // The band is 14 pixels high, centred on the hip, and the clip cuts it where the body ends.
      RoundedRect(cr, hx - W * 0.5, hy - 7, W, 14, 4);  // ribbed hem
      SetColor(cr, Shade(top_c, -0.25));
      cairo_fill(cr);
      BloodDabs(cr, hx + W * 0.05, top + H * 0.25, W * 0.3, H * 0.3, 2, 4, 41);
      break;
    }
    case ZOMBIE::zombie_4: {
      // Orange shirt with plaid lines, overalls bib and straps, a pocket.
      for (int i = 0; i < 5; ++i) {
        // Five lines a quarter of the width apart, from -0.5 W to +0.5 W. The plaid is painted
        // before the bib, which then hides it across the belly.
        double x = hx - W * 0.5 + i * W * 0.25;
        Line(cr, x, top - 5, x, hy + 5, 2, Hex(0x9a4a10, 0.5));
      }
      for (int i = 0; i < 4; ++i) {
        double y = top + i * H * 0.25;
        Line(cr, hx - W, y, hx + W, y, 2, Hex(0x9a4a10, 0.45));
      }
      // The same colour PaintLeg uses for this kind's trousers, so bib and legs read as one
      // garment.
      Rgba denim = Hex(s.bottom);
      PathFn bib = [=](cairo_t* c) {
        RoundedPolygon(c,
                       {{hx - W * 0.34, top + H * 0.3},
                        {hx + W * 0.3, top + H * 0.3},
                        {hx + W * 0.44, hy + 10},
                        {hx - W * 0.44, hy + 10}},
                       4);
      };
      Piece(cr, bib, denim, 1.8, {hx - W / 2, top}, {hx + W / 2, hy});
      // Each strap is drawn twice, a 6 pixel ink line and a 3.5 pixel denim line over it, which
      // leaves a 1.25 pixel outline on both sides.
      Line(cr, hx - W * 0.28, top + H * 0.3, hx - W * 0.34, top - 4, 6, kInk);
      Line(cr, hx - W * 0.28, top + H * 0.3, hx - W * 0.34, top - 4, 3.5, denim);
      Line(cr, hx + W * 0.22, top + H * 0.3, hx + W * 0.32, top - 4, 6, kInk);
      Line(cr, hx + W * 0.22, top + H * 0.3, hx + W * 0.32, top - 4, 3.5, denim);
      Circle(cr, hx - W * 0.28, top + H * 0.33, 3);
      Circle(cr, hx + W * 0.22, top + H * 0.33, 3);
      // Both buttons are still in the current path here, so one fill colours the pair.
      SetColor(cr, Hex(0xf0c040));
      cairo_fill(cr);
      RoundedRect(cr, hx - W * 0.16, top + H * 0.45, W * 0.3, H * 0.18, 3);
      StrokePath(
          cr, [=](cairo_t* c) { RoundedRect(c, hx - W * 0.16, top + H * 0.45, W * 0.3, H * 0.18, 3); }, 1.4,
          Hex(0xe8d8a0, 0.8));
      Line(cr, hx - W * 0.4, hy - H * 0.2, hx + W * 0.4, hy - H * 0.18, 1.2, Hex(0xe8d8a0, 0.6));
      break;
    }
    case ZOMBIE::zombie_5: {
      // White shirt front, red tie, lapels, a pocket square.
      Polygon(cr, {{hx - W * 0.3, top - 2}, {hx + W * 0.12, top - 2}, {hx - W * 0.02, top + H * 0.62}});
      SetColor(cr, Hex(0xf2efe8));
      cairo_fill(cr);
      // The tie goes over the shirt triangle and the lapels come after both, hiding the shirt's
      // slanted edges under the jacket.
      Polygon(cr, {{hx - W * 0.13, top + 4},
                   {hx - W * 0.03, top + 4},
                   {hx + W * 0.0, top + H * 0.48},
                   {hx - W * 0.08, top + H * 0.56},
                   {hx - W * 0.16, top + H * 0.48}});
      FillOutline(cr, Hex(0xd22a2a), 1.3);
      Polygon(cr, {{hx - W * 0.3, top - 2}, {hx - W * 0.1, top + H * 0.5}, {hx - W * 0.38, top + H * 0.22}});
      FillOutline(cr, Shade(top_c, -0.2), 1.3);
      Polygon(cr, {{hx + W * 0.12, top - 2}, {hx - W * 0.02, top + H * 0.55}, {hx + W * 0.2, top + H * 0.24}});
      FillOutline(cr, Shade(top_c, -0.2), 1.3);
      Polygon(cr, {{hx + W * 0.18, top + H * 0.36}, {hx + W * 0.32, top + H * 0.36}, {hx + W * 0.28, top + H * 0.3}});
      SetColor(cr, Hex(0xd22a2a));
      cairo_fill(cr);
      Circle(cr, hx - W * 0.02, top + H * 0.72, 2.2);
      Circle(cr, hx - W * 0.0, top + H * 0.86, 2.2);
      SetColor(cr, Hex(0x15151a));
      cairo_fill(cr);
      BloodDabs(cr, hx - W * 0.2, top + H * 0.1, W * 0.2, H * 0.3, 2, 3.5, 51);
      break;
    }
    case ZOMBIE::zombie_6: {
      // Muscles, scars and a torn waistband; a chain across the chest.
      StrokePath(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, hx - W * 0.3, top + H * 0.28);
            cairo_curve_to(c, hx - W * 0.15, top + H * 0.4, hx + W * 0.05, top + H * 0.4, hx + W * 0.1, top + H * 0.25);
          },
          2, WithAlpha(kInk, 0.55));
      StrokePath(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, hx - W * 0.05, top + H * 0.48);
            cairo_line_to(c, hx - W * 0.05, hy - H * 0.12);
          },
          1.6, WithAlpha(kInk, 0.45));
      for (int i = 0; i < 3; ++i) {
        // Three rows of muscle lines at 0.52, 0.64 and 0.76 of the torso height.
        double y = top + H * (0.52 + i * 0.12);
        Line(cr, hx - W * 0.22, y, hx - W * 0.08, y, 1.6, WithAlpha(kInk, 0.4));
        Line(cr, hx + W * 0.0, y, hx + W * 0.14, y, 1.6, WithAlpha(kInk, 0.4));
      }
      Stitches(cr, {hx + W * 0.05, top + H * 0.2}, {hx + W * 0.3, top + H * 0.5}, 5, 4);
      for (int i = 0; i < 7; ++i) {
        // Dividing by 6 for seven links runs t from 0 to 1 inclusive, so the first and last links
        // land exactly on the ends of the chain.
        double t = i / 6.0;
        double x = hx - W * 0.42 + t * W * 0.85, y = top + 10 + t * H * 0.55;
        Ellipse(cr, x, y, 5, 3.5);
        SetColor(cr, kInk);
        cairo_set_line_width(cr, 3.5);
        // A wide dark stroke with a narrow grey one on the same ellipse gives each link an ink rim
        // about 0.85 pixels wide.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xb8b8c0));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
      }
      // The ragged upper edge is the visible part; the sides and bottom lie outside the body and
      // are clipped away.
      Polygon(cr, {{hx - W, hy - 6},
                   {hx - W * 0.3, hy - 12},
                   {hx - W * 0.1, hy - 4},
                   {hx + W * 0.2, hy - 13},
                   {hx + W, hy - 7},
                   {hx + W, hy + 20},
                   {hx - W, hy + 20}});
      SetColor(cr, bottom);
      cairo_fill_preserve(cr);
      SetColor(cr, kInk);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      break;
    }
    default: break;
  }
  // Ends the clip. The final outline straddles the body's edge, and its outer half would be lost
  // if it were stroked inside the clip.
  cairo_restore(cr);
  // Two passes over the same outline with opposite offsets, one dark and one pale, shade the body
  // on both sides.
  Crescent(cr, body, -W * 0.12, -H * 0.04, Rgba{0, 0, 0, 0.16});
  Crescent(cr, body, W * 0.06, H * 0.06, Rgba{1, 1, 0.9, 0.14});
  // Outline again over the clothes.
  StrokePath(cr, body, kLine * 0.9, kInk);
}

// Paints the head looking left, so the facial features sit left of the centre. Layers run from
// back to front: hood and skull, hair or beard, eyes, mouth and finally the ear.
void PaintHead(const Walker& s, cairo_t* cr) {
  HeadBox g = HeadGeom(s);
  double W = s.headW * U, H = s.headH * U;
  // The skull is centred slightly ahead of the neck and 0.52 H above it, so a chin at 0.5 H below
  // the centre ends just above the pivot.
  double cx = g.neckX - W * 0.08, cy = g.neckY - H * 0.52;
  Rgba skin = Hex(s.skin), hair = Hex(s.hair), eye = Hex(s.eye);
  PathFn head;
  switch (s.kind) {
    case ZOMBIE::zombie_2:  // round and bald, a double chin
      head = [=](cairo_t* c) {
        SmoothClosed(c, {{cx, cy - H * 0.46},
                         {cx + W * 0.44, cy - H * 0.2},
                         {cx + W * 0.42, cy + H * 0.28},
                         {cx, cy + H * 0.5},
                         {cx - W * 0.5, cy + H * 0.3},
                         {cx - W * 0.5, cy - H * 0.2}});
      };
      break;
    case ZOMBIE::zombie_4:  // square jaw
      head = [=](cairo_t* c) {
        RoundedPolygon(c,
                       {{cx - W * 0.42, cy - H * 0.44},
                        {cx + W * 0.42, cy - H * 0.44},
                        {cx + W * 0.46, cy + H * 0.3},
                        {cx + W * 0.1, cy + H * 0.5},
                        {cx - W * 0.5, cy + H * 0.44}},
                       W * 0.2);
      };
      break;
    case ZOMBIE::zombie_5:  // long face
      head = [=](cairo_t* c) {
        SmoothClosed(c, {{cx, cy - H * 0.5},
                         {cx + W * 0.42, cy - H * 0.3},
                         {cx + W * 0.4, cy + H * 0.25},
                         {cx - W * 0.05, cy + H * 0.5},
                         {cx - W * 0.46, cy + H * 0.3},
                         {cx - W * 0.46, cy - H * 0.3}});
      };
      break;
    case ZOMBIE::zombie_6:  // small, heavy brow, underbite
      head = [=](cairo_t* c) {
        RoundedPolygon(c,
                       {{cx - W * 0.4, cy - H * 0.42},
                        {cx + W * 0.4, cy - H * 0.46},
                        {cx + W * 0.46, cy + H * 0.35},
                        {cx - W * 0.1, cy + H * 0.5},
                        {cx - W * 0.5, cy + H * 0.3},
                        {cx - W * 0.5, cy - H * 0.1}},
                       W * 0.18);
      };
      break;
    // The two kinds without an outline of their own, zombie_1 and zombie_3, get a plain ellipse.
    default: head = [=](cairo_t* c) { Ellipse(c, cx, cy, W * 0.47, H * 0.48); };
  }
  // Back hair / hood behind the head.
  std::vector<Shape> shapes;
  // The hood is pushed first so the skull covers it. Its shift of 0.12 W to the right leaves a rim
  // showing behind the head, in the same colour as the torso's top.
  if (s.kind == ZOMBIE::zombie_3)
    shapes.push_back({[=](cairo_t* c) { Ellipse(c, cx + W * 0.12, cy - H * 0.02, W * 0.5, H * 0.52); }, Hex(s.top)});
  shapes.push_back({head, skin});
  Cartoon(cr, shapes, kLine / 2 + 0.4, {cx - W * 0.5, cy - H * 0.5}, {cx + W * 0.5, cy + H * 0.5});
  Crescent(cr, head, -W * 0.1, -H * 0.06, Rgba{0, 0.05, 0, 0.18});
  // Hair, per kind.
  switch (s.kind) {
    case ZOMBIE::zombie_1: {  // messy tufts
      PathFn tufts = [=](cairo_t* c) {
        Polygon(c, {{cx - W * 0.42, cy - H * 0.18},
                    {cx - W * 0.5, cy - H * 0.5},
                    {cx - W * 0.2, cy - H * 0.42},
                    {cx - W * 0.1, cy - H * 0.66},
                    {cx + W * 0.08, cy - H * 0.46},
                    {cx + W * 0.3, cy - H * 0.62},
                    {cx + W * 0.32, cy - H * 0.38},
                    {cx + W * 0.56, cy - H * 0.3},
                    {cx + W * 0.44, cy + H * 0.05},
                    {cx + W * 0.3, cy - H * 0.2},
                    {cx - W * 0.1, cy - H * 0.3}});
      };
      Piece(cr, tufts, hair, 2.4, {cx, cy - H * 0.6}, {cx, cy});
      break;
    }
    case ZOMBIE::zombie_2: {  // three sad hairs and a scar
      for (int i = 0; i < 3; ++i)
        StrokePath(
            cr,
            [=](cairo_t* c) {
              // Roots are 6 pixels apart and tips 7, so the three hairs fan out slightly.
              cairo_move_to(c, cx - W * 0.05 + i * 6, cy - H * 0.46);
              cairo_curve_to(c, cx + i * 6, cy - H * 0.7, cx + 12 + i * 6, cy - H * 0.62, cx + 10 + i * 7,
                             cy - H * 0.55);
            },
            1.6, kInk);
      Stitches(cr, {cx + W * 0.05, cy - H * 0.3}, {cx + W * 0.3, cy - H * 0.05}, 3, 3);
      break;
    }
    case ZOMBIE::zombie_3:  // hood rim over the forehead
      // Angles are in radians and run clockwise on this canvas, so 3.5 to 6.0 sweeps over the top
      // of the head from left to right.
      StrokePath(
          cr, [=](cairo_t* c) { cairo_arc(c, cx + W * 0.1, cy + H * 0.02, W * 0.5, 3.5, 6.0); }, 6,
          Shade(Hex(s.top), -0.2));
      // A thin ink arc at a slightly larger radius and a wider sweep edges the rim just drawn.
      StrokePath(
          cr, [=](cairo_t* c) { cairo_arc(c, cx + W * 0.1, cy + H * 0.02, W * 0.53, 3.4, 6.1); }, 1.8, kInk);
      break;
    case ZOMBIE::zombie_4: {  // cropped hair and a ginger beard
      PathFn cap = [=](cairo_t* c) { RoundedRect(c, cx - W * 0.36, cy - H * 0.52, W * 0.84, H * 0.2, 6); };
      Piece(cr, cap, hair, 2, {cx, cy - H * 0.5}, {cx, cy - H * 0.3});
      PathFn beard = [=](cairo_t* c) {
        SmoothClosed(c, {{cx - W * 0.52, cy + H * 0.12},
                         {cx - W * 0.1, cy + H * 0.2},
                         {cx + W * 0.3, cy + H * 0.1},
                         {cx + W * 0.38, cy + H * 0.36},
                         {cx + W * 0.05, cy + H * 0.58},
                         {cx - W * 0.44, cy + H * 0.5}});
      };
      // The beard is painted before the face, so the mouth and teeth drawn later stay visible on
      // top of it.
      Piece(cr, beard, hair, 2, {cx, cy}, {cx, cy + H * 0.6});
      break;
    }
    case ZOMBIE::zombie_5: {  // slicked-back hair
      PathFn slick = [=](cairo_t* c) {
        SmoothClosed(c, {{cx - W * 0.44, cy - H * 0.3},
                         {cx - W * 0.1, cy - H * 0.58},
                         {cx + W * 0.4, cy - H * 0.44},
                         {cx + W * 0.48, cy - H * 0.05},
                         {cx + W * 0.3, cy - H * 0.2},
                         {cx - W * 0.2, cy - H * 0.32}});
      };
      Piece(cr, slick, hair, 2, {cx - W * 0.3, cy - H * 0.5}, {cx + W * 0.3, cy});
      Line(cr, cx - W * 0.15, cy - H * 0.45, cx + W * 0.3, cy - H * 0.36, 1.2, Rgba{1, 1, 1, 0.35});
      break;
    }
    case ZOMBIE::zombie_6: {  // a mohawk stub and a heavy brow
      for (int i = 0; i < 4; ++i) {
        double x = cx - W * 0.2 + i * W * 0.16;
        Polygon(cr, {{x - 5, cy - H * 0.42}, {x + 2, cy - H * 0.66}, {x + 6, cy - H * 0.42}});
        FillOutline(cr, hair, 1.6);
      }
      Line(cr, cx - W * 0.5, cy - H * 0.12, cx + W * 0.02, cy - H * 0.18, 5, Shade(skin, -0.35));
      break;
    }
    default: break;
  }
  // Face: two glowing eyes (the far one smaller), a nose and a mouth on the left.
  double er = W * 0.11;
  double eyeY = cy - H * 0.06;
  // The brute's eyes are lowered to leave room for the thick brow line drawn above them.
  if (s.kind == ZOMBIE::zombie_6) eyeY = cy - H * 0.02;
  // The glasses and the dark ring below repeat this centre, so moving an eye means moving them as
  // well.
  GlowEye(cr, cx - W * 0.3, eyeY, er, eye);
  GlowEye(cr, cx + W * 0.02, eyeY - 1, er * 0.8, eye);
  if (s.kind == ZOMBIE::zombie_5) {  // glasses, one lens cracked
    StrokePath(
        cr,
        [=](cairo_t* c) {
          Circle(c, cx - W * 0.3, eyeY, er * 1.5);
          Circle(c, cx + W * 0.02, eyeY - 1, er * 1.3);
          // Starting a new sub-path here keeps the bridge from being joined to the end of the
          // second lens circle. The later move does the same for the temple.
          cairo_move_to(c, cx - W * 0.3 + er * 1.5, eyeY);
          cairo_line_to(c, cx + W * 0.02 - er * 1.3, eyeY - 1);
          cairo_move_to(c, cx + W * 0.02 + er * 1.3, eyeY - 1);
          cairo_line_to(c, cx + W * 0.4, eyeY - 4);
        },
        1.8, kInk);
    Line(cr, cx - W * 0.36, eyeY - er, cx - W * 0.26, eyeY + er * 0.6, 1, Rgba{1, 1, 1, 0.8});
  }
  if (s.kind == ZOMBIE::zombie_1) {  // dark rings
    StrokePath(
        cr, [=](cairo_t* c) { cairo_arc(c, cx - W * 0.3, eyeY, er * 1.35, 0.3, 2.8); }, 1.5, WithAlpha(kInk, 0.5));
  }
  // brow
  Line(cr, cx - W * 0.44, eyeY - er * 1.6, cx - W * 0.16, eyeY - er * 1.2, 2.2, kInk);
  // nose
  StrokePath(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, cx - W * 0.42, eyeY + er * 0.8);
        cairo_line_to(c, cx - W * 0.52, eyeY + er * 2.0);
        cairo_line_to(c, cx - W * 0.4, eyeY + er * 2.1);
      },
      1.8, kInk);
  // mouth with a few teeth
  double my = cy + H * 0.26;
  // Raised a little so the mouth stays in the upper part of the beard.
  if (s.kind == ZOMBIE::zombie_4) my = cy + H * 0.22;
  // One closed shape: the first curve follows the lower lip to the right and the second returns
  // along the upper lip to the start.
  PathFn mouth = [=](cairo_t* c) {
    cairo_move_to(c, cx - W * 0.48, my - 3);
    cairo_curve_to(c, cx - W * 0.3, my + 5, cx - W * 0.1, my + 6, cx + W * 0.02, my - 1);
    cairo_curve_to(c, cx - W * 0.15, my - 5, cx - W * 0.35, my - 7, cx - W * 0.48, my - 3);
    cairo_close_path(c);
  };
  // The path is built directly on the canvas here, so points left from earlier drawing must be
  // dropped first.
  cairo_new_path(cr);
  mouth(cr);
  SetColor(cr, Hex(0x3a0c0c));
  cairo_fill_preserve(cr);
  SetColor(cr, kInk);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // Teeth start at 0.40, 0.27 and 0.14 W left of the centre. Each is 0.07 W wide, leaving gaps
    // of 0.06 W.
    double x = cx - W * 0.4 + i * W * 0.13;
    RoundedRect(cr, x, my - 4, W * 0.07, 5, 1);
    SetColor(cr, Hex(0xf3ecc8));
    cairo_fill(cr);
  }
  // Drawn after the teeth and pointing up from the mouth line, so they overlap both lips.
  if (s.kind == ZOMBIE::zombie_6) {  // tusks of the underbite
    Polygon(cr, {{cx - W * 0.42, my}, {cx - W * 0.38, my - 10}, {cx - W * 0.33, my}});
    FillOutline(cr, Hex(0xf3ecc8), 1.2);
    Polygon(cr, {{cx - W * 0.12, my + 2}, {cx - W * 0.08, my - 8}, {cx - W * 0.03, my + 1}});
    FillOutline(cr, Hex(0xf3ecc8), 1.2);
  }
  if (s.kind == ZOMBIE::zombie_1 || s.kind == ZOMBIE::zombie_3)
    BloodDabs(cr, cx - W * 0.4, my + 2, W * 0.3, 4, 1, 3, 61);
  // an ear
  Ellipse(cr, cx + W * 0.2, cy + H * 0.02, W * 0.08, H * 0.11);
  // The ear comes last, so it lies over hair, hood and the temple of the glasses.
  FillOutline(cr, Shade(skin, -0.1), 1.8);
}

// Paints a bare arm first and then lays a sleeve over it down to the cuff. Brute details, claws
// and shade are added on top.
void PaintArm(const Walker& s, cairo_t* cr) {
  ArmBox g = ArmGeom(s);
  double A = s.armW * U;
  double sx = g.shX, sy = g.shY;
  double len = s.armLen * U;
  double elbow = sy + len * 0.48;
  // The wrist stops short of the full length, because palm and fingers extend on from here.
  double wrist = sy + len - A * 0.2;
  Rgba skin = Hex(s.skin), sleeve = Hex(s.top);
  // Sleeve length per kind: none for the brute and the vest, long for suit/hoodie.
  double cuff = sy;
  // Sets how far down the sleeve reaches. A cuff left at the shoulder means no sleeve at all, and
  // the test further down skips that step.
  switch (s.kind) {
    case ZOMBIE::zombie_1: cuff = sy + len * 0.35; break;
    case ZOMBIE::zombie_3:
    case ZOMBIE::zombie_5: cuff = wrist - A * 0.3; break;
    case ZOMBIE::zombie_4: cuff = sy + len * 0.55; break;
    default: cuff = sy; break;
  }
  double muscle = Brute(s) ? 1.15 : 1.0;
  std::vector<Shape> shapes;
  // Kept as a path because it is needed three times: for the fill, the sleeve's clip and the shade
  // at the end.
  PathFn upper = [=](cairo_t* c) { Capsule(c, {sx, sy}, {sx + A * 0.05, elbow}, A * 0.5 * muscle, A * 0.44); };
  PathFn fore = [=](cairo_t* c) { Capsule(c, {sx + A * 0.05, elbow}, {sx, wrist}, A * 0.46 * muscle, A * 0.36); };
  // Hand: a palm and three clawed fingers pointing along the arm.
  PathFn hand = [=](cairo_t* c) {
    // The middle finger is longest, 0.85 A below the wrist against 0.75 A for the outer two, which
    // also spread apart towards their tips.
    Ellipse(c, sx, wrist + A * 0.15, A * 0.5, A * 0.42);
    for (int i = -1; i <= 1; ++i)
      Capsule(c, {sx + i * A * 0.3, wrist + A * 0.3}, {sx + i * A * 0.42, wrist + A * (0.85 - 0.1 * std::abs(i))},
              A * 0.16, A * 0.1);
  };
  shapes.push_back({upper, skin});
  shapes.push_back({fore, skin});
  shapes.push_back({hand, Shade(skin, -0.05)});
  Cartoon(cr, shapes, kLine / 2 + 0.4, {sx - A, sy}, {sx + A, sy});
  if (cuff > sy + 1) {
    // The sleeve covers the fills only; the outer ink stays.
    cairo_save(cr);
    // Both limb segments go into a single path, so the clip is their union, and the hand stays
    // outside it. A plain rectangle down to the cuff then colours just the sleeve.
    cairo_new_path(cr);
    upper(cr);
    fore(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, g.w, cuff);
    SetLinear(cr, sx - A, 0, sx + A, 0, {{0, Shade(sleeve, 0.25)}, {0.4, sleeve}, {1, Shade(sleeve, -0.35)}});
    cairo_fill(cr);
    cairo_restore(cr);
    // a ragged or neat cuff edge
    if (s.kind == ZOMBIE::zombie_1)
      StrokePath(
          cr,
          [=](cairo_t* c) {
            cairo_move_to(c, sx - A * 0.5, cuff);
            cairo_line_to(c, sx - A * 0.2, cuff + 5);
            cairo_line_to(c, sx + A * 0.1, cuff - 1);
            cairo_line_to(c, sx + A * 0.5, cuff + 4);
          },
          1.8, kInk);
    else
      Line(cr, sx - A * 0.5, cuff, sx + A * 0.5, cuff, 1.8, kInk);
    if (s.kind == ZOMBIE::zombie_5) {  // white shirt cuff
      // A 4 pixel strip directly below the jacket sleeve, drawn outside the clip.
      RoundedRect(cr, sx - A * 0.42, cuff, A * 0.84, 4, 1);
      SetColor(cr, Hex(0xf2efe8));
      cairo_fill(cr);
    }
  }
  if (Brute(s)) {
    Stitches(cr, {sx - A * 0.2, elbow - A * 0.6}, {sx + A * 0.25, elbow + A * 0.2}, 3, 3);
    RoundedRect(cr, sx - A * 0.5, wrist - A * 0.6, A, A * 0.35, 3);  // iron cuff
    FillOutline(cr, Hex(0x8a8a96), 1.6);
  }
  // claws
  for (int i = -1; i <= 1; ++i) {
    // Repeats the fingertip position from the hand path. Both formulas must change together or the
    // claws come loose from the fingers.
    double x = sx + i * A * 0.42, y = wrist + A * (0.85 - 0.1 * std::abs(i));
    Polygon(cr, {{x - 2, y - 1}, {x + i * 1.5, y + 5}, {x + 2, y - 1}});
    FillOutline(cr, Hex(0xe8e0c0), 1);
  }
  Crescent(cr, upper, -A * 0.18, 0, Rgba{0, 0, 0, 0.14});
}

// ---- clips

struct WalkerClips {
  // One set per kind, built by BuildClips and handed out by address from WalkerClip.
  AnimationClip move, attack, die;
};

// Every term is a sine of a whole multiple of p, so the pose at t = cycle equals the one at t = 0
// and the loop has no jump. A new term has to keep to whole multiples too.
void PoseMove(Rig& r, const Walker& s, float t) {
  float p = t / s.cycle * kTwoPi;
  float sn = std::sin(p);
  // The legs swing in opposition. For zombie_3 a quarter of the way through the cycle they stand
  // at +32 and -32 degrees.
  float front = s.stride * sn, back = -s.stride * sn;
  if (s.kind == ZOMBIE::zombie_1) back *= 0.6f;  // the limp
  r.Rot(kLegF, front);
  r.Rot(kLegB, back);
  // Keep the planted foot on the ground: the body dips as the legs open.
  float open = std::max(std::fabs(front), std::fabs(back)) * engine::kDeg2Rad;
  // A leg swung by an angle reaches down only legLen times its cosine, so the body sinks by the
  // difference. At 32 degrees, zombie_3's 0.90 leg gives a dip of about 0.137.
  float dip = s.legLen * (1 - std::cos(open));
  // The bob peaks together with the dip and takes part of it back. For zombie_3 the lowest point
  // is 0.137 - 0.04, about 0.10 below rest.
  float bob = s.bob * std::fabs(std::sin(p));
  r.Move(kVisual, 0, -dip + bob);
  // The fat one rocks once per cycle, which makes the waddle, while the others sway twice, once
  // for each step.
  r.Rot(kTorso, s.sway * std::sin(p * (Fat(s) ? 1 : 2)));
  // The head rides on the torso, so half of the double-rate sway is subtracted to steady it, and a
  // small nod with its own phase is added.
  r.Rot(kHead, 5 * std::sin(p * 2 + 1.2f) - s.sway * std::sin(p * 2) * 0.5f);
  r.Rot(kArmF, s.armSwing * std::sin(p + 0.6f));
  r.Rot(kArmB, -s.armSwing * std::sin(p + 0.3f));
  if (Fat(s)) {  // belly jiggle
    // The belly narrows as it grows taller and widens as it drops, which keeps its bulk looking
    // constant.
    float j = std::sin(p * 2);
    r.Scale(kTorso, 1 - 0.02f * j, 1 + 0.03f * j);
  }
}

// All parts share the same key times as fractions of len: wind-up until 0.42, impact at 0.56, hold
// until 0.64, then back to rest. For a length of 0.9 the blow lands at about 0.50, and for the
// brute's 1.1 at about 0.62. Moving one key alone would pull the parts out of step.
void PoseAttack(Rig& r, const Walker& s, float t, float len) {
  float u = t / len;
  // The weapon arm rises over the head and smashes down; the other arm claws.
  float up = -165 - s.armB, down = -35 - s.armB;
  // Rotations are added to the rest angle, so armB was subtracted above to make each kind reach
  // the same raised and lowered angles. For zombie_1, at rest on -62, up becomes -103 and down 27.
  r.Rot(kArmB, Keys(u, {{0, 0}, {0.42f, up}, {0.56f, down}, {0.64f, down}, {1, 0}}));
  r.Rot(kArmF, Keys(u, {{0, 0}, {0.42f, -30}, {0.56f, 25}, {0.64f, 25}, {1, 0}}));
  r.Rot(kTorso, Keys(u, {{0, 0}, {0.42f, -7}, {0.56f, 18}, {0.64f, 18}, {1, 0}}));
  r.Rot(kHead, Keys(u, {{0, 0}, {0.42f, -10}, {0.56f, 14}, {0.64f, 14}, {1, 0}}));
  // Forward is negative x, so the body draws back by 0.03 and then strikes forward by 0.08.
  float lunge = Keys(u, {{0, 0}, {0.42f, 0.03f}, {0.56f, -0.08f}, {0.64f, -0.08f}, {1, 0}});
  r.Move(kVisual, lunge, 0);
  // Leg angles are derived from the lunge so the stance opens with it. At impact they are 4.8 and
  // -6.4 degrees, and both return to zero with the body.
  r.Rot(kLegF, lunge * -60);
  r.Rot(kLegB, lunge * 80);
}

// Falls backwards from the hits, bounces once, fades. At t = 0 it already shows
// the struck pose, so a frozen animator still reads as a death.
void PoseDie(Rig& r, const Walker& s, float t) {
  // The phases follow one another: the jerk until 0.12, the fall from 0.1 to 0.65, the bounce from
  // 0.65 to 0.85, then the fade.
  float jerk = Ramp(t, 0.0f, 0.12f);
  // Clamping holds the fall at 1 after it ends, so the body stays down while the bounce and fade
  // play.
  float fall = EaseIn(std::clamp((t - 0.1f) / 0.55f, 0.0f, 1.0f));
  float bounce = Bump(t, 0.65f, 0.85f);
  // Thrown back: head and torso snap back, arms fly up as the body goes down.
  r.Rot(kTorso, -20 - 8 * jerk + 10 * fall);
  // The constant terms are what gives the struck pose at t = 0. The head starts at -28 and ends at
  // -28 - 8 + 30 = -6 once the body lies flat.
  r.Rot(kHead, -28 - 8 * jerk + 30 * fall);
  r.Rot(kArmF, 40 - 20 * jerk - 90 * fall);
  r.Rot(kArmB, 55 - 20 * jerk - 70 * fall);
  r.Rot(kLegF, 12 * (1 - fall) - 24 * fall);
  r.Rot(kLegB, -6 * (1 - fall) - 8 * fall);
  // The whole figure tips over about its origin at the feet, stopping at 84 degrees. The bounce
  // lifts it back by up to 8 before it settles.
  r.Rot(kVisual, -84 * fall + 8 * bounce);
  // Raises the body by half a leg width as it tips, because the lying figure would otherwise have
  // its centre line at ground level and sink in.
  r.Move(kVisual, 0.05f * fall, s.legW * 0.5f * fall);
  // Starts as the bounce ends and reaches zero at 1.3, the length BuildClips gives this clip.
  // Changing one requires changing the other.
  r.Fade(1 - Ramp(t, 0.85f, 1.3f));
}

WalkerClips BuildClips(ZOMBIE kind) {
  // The lambdas keep this pointer after the function returns, which works because it points into
  // the constant table and not at a local.
  const Walker* sp = &WalkerOf(kind);
  // Passed both as the clip's length and to PoseAttack as its divisor. If the two differed, the
  // swing would be cut short or end early.
  float alen = Brute(*sp) ? 1.1f : 0.9f;
  return {PoseClip("move", sp->cycle, true, [sp](Rig& r, float t) { PoseMove(r, *sp, t); }),
          PoseClip("attack", alen, true, [sp, alen](Rig& r, float t) { PoseAttack(r, *sp, t, alen); }),
          PoseClip("die", 1.3f, false, [sp](Rig& r, float t) { PoseDie(r, *sp, t); })};
}

}  // namespace

// Registers four pictures per kind under its prefix: leg, torso, head and arm. BuildWalker asks
// for them by these same names, so a rename must be made in both places.
void RegisterWalkerArt() {
  for (const Walker& s : kWalkers) {
    // The painter lambdas hold a pointer to the table row, so they do not depend on the loop
    // variable.
    const Walker* sp = &s;
    std::string pre = ZombiePrefix(s.kind);
    LegBox lg = LegGeom(s);
    // The pivot is given as fractions of the box, with y flipped to count from the bottom. For
    // zombie_1, 37 / 61 is about 0.61 and 1 - 16 / 100 is 0.84. The lambda ignores the size it is
    // passed, since PaintLeg works out the same box again from LegGeom.
    AddPart(pre + "leg", static_cast<int>(lg.w), static_cast<int>(lg.h), static_cast<float>(lg.hipX / lg.w),
            static_cast<float>(1 - lg.hipY / lg.h), [sp](cairo_t* cr, double, double) { PaintLeg(*sp, cr); });
    TorsoBox tg = TorsoGeom(s);
    // The torso turns about the hip, so its pivot lies low in the picture, about 0.15 from the
    // bottom for zombie_1.
    AddPart(pre + "torso", static_cast<int>(tg.w), static_cast<int>(tg.h), static_cast<float>(tg.hipX / tg.w),
            static_cast<float>(1 - tg.hipY / tg.h), [sp](cairo_t* cr, double, double) { PaintTorso(*sp, cr); });
    HeadBox hg = HeadGeom(s);
    AddPart(pre + "head", static_cast<int>(hg.w), static_cast<int>(hg.h), static_cast<float>(hg.neckX / hg.w),
            static_cast<float>(1 - hg.neckY / hg.h), [sp](cairo_t* cr, double, double) { PaintHead(*sp, cr); });
    ArmBox ag = ArmGeom(s);
    // The arm hangs from its shoulder, so its pivot is near the top, about 0.87 up for zombie_1.
    AddPart(pre + "arm", static_cast<int>(ag.w), static_cast<int>(ag.h), static_cast<float>(ag.shX / ag.w),
            static_cast<float>(1 - ag.shY / ag.h), [sp](cairo_t* cr, double, double) { PaintArm(*sp, cr); });
  }
}

// Builds the figure below root. Legs and torso hang from Visual, while arms and head hang from the
// torso and follow its lean. The shadow and the health bar are attached to root instead, so
// bobbing or falling over does not carry them along.
ZombieRig BuildWalker(engine::World& world, Transform* root, ZOMBIE kind) {
  const Walker& s = WalkerOf(kind);
  std::string pre = ZombiePrefix(kind);
  ZombieRig out;
  // Must come before the rig is filled, because the shadow is looked up by name and used without a
  // check a few lines below.
  AddShadow(world, root, nullptr, s.torsoW + 0.35f);
  SceneObject* visual = world.CreateObject("Visual", root);
  auto* rig = visual->AddComponent<Rig>();
  rig->kind = static_cast<int>(kind);
  // The shadow is made before the rig; fade it with the rest.
  rig->AddRenderer(root->Find("Shadow")->gameObject()->GetComponent<engine::SpriteRenderer>());
  Builder b(world, &visual->transform, rig, 12);
  Transform* v = &visual->transform;
  // Legs and torso meet at this height, which puts the soles at y = 0.
  Vector2 hip{0, s.legLen};
  // Both legs use the same picture. The far one is shifted slightly back and up so it does not
  // vanish behind the near one. The number after the position sets the stacking, from the far arm
  // at 1 up to the shield at 11.
  SceneObject* legB = b.Part(v, "LegB", pre + "leg", hip + Vector2{0.05f, 0.01f}, 2);
  SceneObject* torso = b.Part(v, "Torso", pre + "torso", hip, 4, s.lean);
  SceneObject* legF = b.Part(v, "LegF", pre + "leg", hip + Vector2{-0.04f, 0}, 6);
  Transform* tt = &torso->transform;
  // Subtracting lean cancels what the arm inherits from the torso. For zombie_3, -60 - 22 gives
  // -82 locally and -60 overall.
  SceneObject* armB = b.Part(tt, "ArmB", pre + "arm", Shoulder(s, false), 1, s.armB - s.lean);
  SceneObject* head = b.Part(tt, "Head", pre + "head", Neck(s), 8, s.headTilt - s.lean);
  SceneObject* armF = b.Part(tt, "ArmF", pre + "arm", Shoulder(s, true), 10, s.armF - s.lean);
  // Near and far limbs share pictures, so a tint is what tells the far ones apart.
  Builder::R(legB)->color = kFarSide;
  Builder::R(armB)->color = kFarSide;
  // Item slots: a hat on the crown, a weapon in the far hand (held up), a shield
  // strapped to the near forearm, standing upright at rest.
  float hand = -s.armLen + s.armW * 0.3f;
  // The skull's top is about one headH above the neck, so a slot at 0.88 pulls the hat down over
  // it instead of balancing it on the tip. As a child of the head it follows each nod.
  out.hat = b.Slot(&head->transform, "Hat", {-0.02f, s.headH * 0.88f}, 9, 0);
  // A hammer grip: the weapon stands across the forearm, leaning forward at rest.
  out.weapon = b.Slot(&armB->transform, "Weapon", {0, hand}, 9.5f, 95);
  // The negated arm angle cancels the arm's own rest rotation. Lean, armF - lean and -armF add up
  // to zero, so the shield stands upright.
  out.shield = b.Slot(&armF->transform, "Shield", {0.02f, -s.armLen * 0.7f}, 11, -(s.armF));
  rig->hat = out.hat;
  // Read back from the slot once it exists, so it includes the depth the slot was given. The face
  // point on the next line reuses that depth.
  rig->crown = out.hat->transform()->localPosition;
  rig->face = {-s.headW * 0.2f, s.headH * 0.48f, rig->crown.z};
  // Both joints hang from Visual, so the centre and the freeze anchor move with the walk and the
  // fall.
  SceneObject* center = b.Joint(v, "Center", {0, s.legLen + s.torsoH * 0.5f});
  SceneObject* freeze = b.Joint(v, "Freeze", {0, Height(s) * 0.5f});
  // The poses reach the parts through these bindings, so a new entry in Bone needs its own line
  // here.
  rig->SetBone(kVisual, v);
  rig->SetBone(kTorso, tt);
  rig->SetBone(kHead, &head->transform);
  rig->SetBone(kArmF, &armF->transform);
  rig->SetBone(kArmB, &armB->transform);
  rig->SetBone(kLegF, &legF->transform);
  rig->SetBone(kLegB, &legB->transform);
  out.hpBarFill = AddHpBar(world, root, rig, {0, Height(s) + 0.42f});  // clear of tall hats
  out.visual = visual;
  out.center = &center->transform;
  out.freezeAnchor = &freeze->transform;
  // Slim kinds all end up at the 0.35 floor: zombie_1 would give just 0.275. The two broad kinds
  // exceed it with about 0.47.
  out.colliderRadius = std::max(0.35f, s.torsoW * 0.55f);
  out.colliderOffset = {0, s.legLen + s.torsoH * 0.4f};
  return out;
}

// Returns an address inside the set that ClipsOfKind supplies for the kind, using BuildClips to
// make it. State names are matched exactly.
const AnimationClip* WalkerClip(ZOMBIE kind, std::string_view state) {
  const WalkerClips& c = ClipsOfKind(kind, BuildClips);
  if (state == "move") return &c.move;
  if (state == "attack") return &c.attack;
  if (state == "die") return &c.die;
  // An unrecognised state gives null, so callers must check before playing the clip.
  return nullptr;
}

}  // namespace art::chars
