// The flying zombies: a big-eyed fly and a long-legged mosquito with a needle.
// Their root is the body centre; they hover, so there is no ground shadow.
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

// Margin in pixels around the art. The wing and leg pivots in RegisterFlierArt are computed from
// it.
constexpr double P = 6;
constexpr double kLine = 3.0;

// Bone slots shared by both fliers. The mosquito fills all three leg slots; the fly has one sprite
// for its legs and binds kLeg0 alone, though PoseFlier addresses all three for either kind.
enum FlierBone { kVisual, kBody, kHead, kWingF, kWingB, kLeg0, kLeg1, kLeg2, kBones };

// The low alpha lets the body show through the wings.
const Rgba kWingFill{0.86, 0.94, 1.0, 0.42};

// Any kind other than ruoi follows the mosquito branches.
bool Fly(ZOMBIE k) { return k == ZOMBIE::ruoi; }

// ---- fly

void PaintFlyBody(cairo_t* cr, double, double) {
  // Coordinates are fixed pixels for the 98 by 60 sprite, and the size arguments are ignored. The
  // thorax centre (36, 32) is also the registered pivot, so moving it means changing
  // RegisterFlierArt.
  Rgba shell = Hex(0x2f8f6a), belly = Hex(0x5a3a6a);
  PathFn abdomen = [](cairo_t* c) { SmoothClosed(c, {{50, 22}, {76, 18}, {92, 30}, {86, 48}, {62, 52}, {48, 42}}); };
  PathFn thorax = [](cairo_t* c) { Ellipse(c, 36, 32, 22, 20); };
  Cartoon(cr, {{abdomen, belly}, {thorax, shell}}, kLine / 2 + 0.3, {36, 12}, {40, 52});
  // Metallic sheen and abdomen bands.
  cairo_save(cr);
  // Clears leftover path before clipping, so the clip is the abdomen alone. The restore further
  // down lifts it again for the thorax sheen and bristles.
  cairo_new_path(cr);
  abdomen(cr);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) Line(cr, 60 + i * 9, 16, 56 + i * 9, 54, 2.2, WithAlpha(kInk, 0.45));
  Ellipse(cr, 70, 28, 12, 4);
  SetColor(cr, Rgba{1, 1, 1, 0.3});
  cairo_fill(cr);
  cairo_restore(cr);
  Ellipse(cr, 30, 24, 11, 6);
  SetColor(cr, Rgba{0.8, 1, 0.9, 0.45});
  cairo_fill(cr);
  Crescent(cr, thorax, -5, -5, Rgba{0, 0, 0, 0.2});
  // Bristles and a rotten patch.
  for (int i = 0; i < 6; ++i) {
    // Angles run from -2.6 to -0.85 radians. With y pointing down, negative angles are the upper
    // side, so the bristles stand on the back. They start just inside the thorax edge and stick
    // out past it.
    double a = -2.6 + i * 0.35;
    double x = 36 + std::cos(a) * 21, y = 32 + std::sin(a) * 19;
    Line(cr, x, y, x + std::cos(a) * 6, y + std::sin(a) * 6, 1.4, kInk);
  }
  Blob(cr, 42, 40, 5, 1.5, 6, 9);
  FillOutline(cr, Hex(0xb8c060), 1.2);
}

void PaintFlyHead(cairo_t* cr, double, double) {
  // Drawn for a 60 by 66 sprite with the neck pivot at (50, 34). The near eye is a separate piece
  // painted after the head and far eye, so it overlaps both.
  Rgba eye = Hex(0xd8282a);
  PathFn head = [](cairo_t* c) { Ellipse(c, 38, 34, 14, 14); };
  PathFn farEye = [](cairo_t* c) { Ellipse(c, 40, 22, 13, 13); };
  PathFn nearEye = [](cairo_t* c) { Ellipse(c, 27, 30, 18, 19); };
  Cartoon(cr, {{head, Hex(0x3a4a3a)}, {farEye, Shade(eye, -0.25)}}, kLine / 2 + 0.3, {30, 14}, {40, 50});
  Piece(cr, nearEye, eye, kLine, {20, 12}, {32, 50});
  // Facets and glow.
  cairo_save(cr);
  cairo_new_path(cr);
  nearEye(cr);
  cairo_clip(cr);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // Odd rows shift by 3, half the column spacing of 6, which gives a honeycomb. The dots
      // gather in one path and are filled together after the loop; the clip trims those outside
      // the eye.
      double px = 12 + x * 6 + (y % 2) * 3, py = 14 + y * 6;
      Circle(cr, px, py, 2.1);
    }
  SetColor(cr, Rgba{1, 0.7, 0.5, 0.28});
  cairo_fill(cr);
  cairo_restore(cr);
  // The gradient fades to zero alpha at radius 10, the radius of the circle it fills, so the glow
  // has no visible rim.
  SetRadial(cr, 22, 24, 0, 10, {{0, Rgba{1, 0.95, 0.6, 0.9}}, {1, Rgba{1, 0.5, 0.2, 0}}});
  Circle(cr, 22, 24, 10);
  cairo_fill(cr);
  Circle(cr, 19, 21, 3);
  SetColor(cr, Rgba{1, 1, 1, 0.9});
  cairo_fill(cr);
  // Proboscis (sponge mouth).
  PathFn mouth = [](cairo_t* c) {
    Capsule(c, {30, 46}, {22, 56}, 4, 3);
    Ellipse(c, 20, 58, 6, 3.5);
  };
  Piece(cr, mouth, Hex(0x5a3a3a), 1.8, {20, 46}, {30, 60});
  // Antenna stubs.
  Line(cr, 34, 14, 30, 5, 2, kInk);
  Line(cr, 40, 12, 42, 4, 2, kInk);
}

// The root sits P from the left and bottom edges, where the pivot is, so the flap turns the wing
// about its attachment.
void PaintFlyWing(cairo_t* cr, double w, double h) {
  double rx = P, ry = h - P;
  PathFn wing = [=](cairo_t* c) {
    cairo_move_to(c, rx, ry);
    cairo_curve_to(c, rx + 10, ry - 22, w - 30, P, w - P - 4, P + 6);
    cairo_curve_to(c, w - P + 4, P + 16, w - 40, ry - 2, rx, ry);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  wing(cr);
  SetLinear(cr, rx, ry, w, P, {{0, Rgba{0.7, 0.8, 0.9, 0.65}}, {1, kWingFill}});
  cairo_fill(cr);
  // Veins.
  StrokePath(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, rx + 2, ry - 1);
        cairo_curve_to(c, rx + 20, ry - 14, w - 40, P + 10, w - P - 8, P + 9);
        cairo_move_to(c, rx + 16, ry - 8);
        cairo_line_to(c, w - 34, ry - 10);
        cairo_move_to(c, rx + 30, ry - 14);
        cairo_line_to(c, w - 24, P + 18);
      },
      1.1, WithAlpha(kInk, 0.55));
  StrokePath(cr, wing, 2.2, WithAlpha(kInk, 0.85));
  // A torn notch: it is a zombie fly.
  Polygon(cr, {{w - 44, ry - 8}, {w - 38, ry - 16}, {w - 32, ry - 10}});
  // Erases the notch to full transparency, cutting through fill, veins and outline, so it must
  // come last. The triangle built above survives the save because cairo doesn't keep the path in
  // the saved state; the restore puts the normal operator back.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// All three legs share one sprite hung from its top centre. The knee and foot offsets grow with i,
// so the feet fan out to x = 4, 28 and 52 in the 56 pixel width.
void PaintFlyLegs(cairo_t* cr, double w, double) {
  double ax = w / 2, ay = P;
  for (int i = 0; i < 3; ++i) {
    double x0 = ax - 10 + i * 10;
    double kx = x0 - 8 + i * 6, ky = ay + 16;
    double fx = kx - 6 + i * 8, fy = ay + 32;
    StrokeTwice(
        cr,
        [=](cairo_t* c) {
          cairo_move_to(c, x0, ay + 2);
          cairo_line_to(c, kx, ky);
          cairo_line_to(c, fx, fy);
        },
        4.2, kInk, 2, Hex(0x3a4a3a));
  }
}

// ---- mosquito

void PaintMosquitoBody(cairo_t* cr, double, double) {
  // Fixed pixels for a 128 by 62 sprite with the pivot at (38, 28) in the thorax; the abdomen
  // trails to the right and down.
  Rgba dark = Hex(0x2a2a34), blood = Hex(0xd02a3a);
  PathFn abdomen = [](cairo_t* c) {
    SmoothClosed(c, {{48, 26}, {80, 30}, {116, 44}, {122, 52}, {110, 54}, {76, 46}, {50, 40}});
  };
  PathFn thorax = [](cairo_t* c) { SmoothClosed(c, {{22, 30}, {30, 14}, {46, 12}, {56, 24}, {52, 40}, {30, 42}}); };
  Cartoon(cr, {{abdomen, blood}, {thorax, dark}}, kLine / 2 + 0.3, {40, 10}, {40, 54});
  // Stripes of the abdomen, glowing with drunk blood between them.
  cairo_save(cr);
  cairo_new_path(cr);
  abdomen(cr);
  cairo_clip(cr);
  for (int i = 0; i < 6; ++i) {
    double x = 56 + i * 11;
    Line(cr, x, 20, x + 6, 60, 4.5, dark);
  }
  // cairo_paint floods the whole clip, so the glow needs no shape of its own. Past radius 22 the
  // last stop, fully transparent, carries on and leaves the rest unchanged.
  SetRadial(cr, 92, 42, 0, 22, {{0, Rgba{1, 0.6, 0.5, 0.55}}, {1, Rgba{1, 0.2, 0.2, 0}}});
  cairo_paint(cr);
  cairo_restore(cr);
  // White scale marks on the thorax.
  Line(cr, 32, 20, 44, 18, 2, Rgba{1, 1, 1, 0.75});
  Line(cr, 30, 28, 40, 30, 1.6, Rgba{1, 1, 1, 0.55});
  Crescent(cr, thorax, -4, -4, Rgba{0, 0, 0, 0.25});
}

void PaintMosquitoHead(cairo_t* cr, double, double) {
  // Needle first (under the head).
  PathFn needle = [](cairo_t* c) {
    cairo_move_to(c, 60, 26);
    cairo_line_to(c, 8, 44);
    cairo_line_to(c, 60, 31);
    cairo_close_path(c);
  };
  // The tip at (8, 44) is where BuildFlier puts the muzzle, so moving it means moving that joint
  // too.
  Piece(cr, needle, Hex(0x4a2a2a), 1.4, {60, 26}, {8, 44});
  Line(cr, 14, 42, 8, 44, 2, Hex(0xff4a4a));  // a bloody tip
  // Feathery antennae.
  StrokePath(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 64, 16);
        cairo_curve_to(c, 56, 6, 46, 4, 38, 6);
      },
      1.6, kInk);
  for (int i = 0; i < 5; ++i) Line(cr, 42 + i * 4, 6 + (i > 2 ? 1 : 0), 40 + i * 4, 1, 1, WithAlpha(kInk, 0.7));
  PathFn head = [](cairo_t* c) { Ellipse(c, 66, 24, 11, 10); };
  Piece(cr, head, Hex(0x2a2a34), kLine, {60, 14}, {70, 34});
  GlowEye(cr, 62, 22, 6, Hex(0xffe040));
}

// Same layout as the fly's wing, with the root at the lower left, but longer and flatter.
void PaintMosquitoWing(cairo_t* cr, double w, double h) {
  double rx = P, ry = h - P;
  PathFn wing = [=](cairo_t* c) {
    cairo_move_to(c, rx, ry);
    cairo_curve_to(c, rx + 20, ry - 16, w - 20, P, w - P, P + 4);
    cairo_curve_to(c, w - P + 2, P + 12, w - 30, ry, rx, ry);
    cairo_close_path(c);
  };
  cairo_new_path(cr);
  wing(cr);
  SetColor(cr, kWingFill);
  cairo_fill(cr);
  StrokePath(
      cr,
      [=](cairo_t* c) {
        cairo_move_to(c, rx + 4, ry - 2);
        cairo_line_to(c, w - P - 6, P + 6);
        cairo_move_to(c, rx + 30, ry - 6);
        cairo_line_to(c, w - 20, P + 12);
      },
      1, WithAlpha(kInk, 0.5));
  StrokePath(cr, wing, 2, WithAlpha(kInk, 0.8));
}

void PaintMosquitoLeg(cairo_t* cr, double w, double h) {
  double ax = w / 2, ay = P;
  // One path stroked twice: wide in ink, then narrower in grey, leaving 1.1 pixels of ink on each
  // side as the outline.
  auto path = [=](cairo_t* c) {
    cairo_move_to(c, ax, ay);
    cairo_line_to(c, ax + 3, ay + (h - 2 * P) * 0.42);
    cairo_line_to(c, ax - 3, h - P);
  };
  StrokePath(cr, path, 4.2, kInk);
  StrokePath(cr, path, 2, Hex(0x5a5a66));
  for (int i = 1; i < 4; ++i) {  // white bands
    // Bands fall at 0.56, 0.70 and 0.84 of the leg length, all below the knee at 0.42.
    double y = ay + (h - 2 * P) * (0.42 + i * 0.14);
    Line(cr, ax - 2, y, ax + 1, y, 2, Rgba{1, 1, 1, 0.8});
  }
}

// ---- clips

struct FlierClips {
  AnimationClip move, attack, die;
};

// Sets the bones for time t in seconds. state 0 is move, 1 attack, 2 death. Move and attack share
// the flapping and hovering, and the attack adds its strike to them; death replaces both.
void PoseFlier(Rig& r, ZOMBIE kind, int state, float t) {
  float flapHz = Fly(kind) ? 10 : 13;
  float flap = std::sin(t * kTwoPi * flapHz);
  bool dying = state == 2;
  if (!dying) {
    r.Rot(kWingF, 32 * flap);
    // The far wing trails the near one by 0.4 radians, so the two don't cover each other exactly.
    r.Rot(kWingB, 28 * std::sin(t * kTwoPi * flapHz + 0.4f));
    // The near wing is squeezed to 0.75 of its height in mid-stroke and is full size at either
    // end, which suggests it turning.
    r.Scale(kWingF, 1, 0.75f + 0.25f * std::fabs(flap));
    // One hover per 0.6 seconds, the length of both looping clips, so the height matches where
    // they wrap round.
    float hover = std::sin(t / 0.6f * kTwoPi);
    r.Move(kVisual, 0, 0.06f * hover);
    r.Rot(kBody, 3 * std::sin(t / 0.6f * kTwoPi + 1));
    for (int i = 0; i < 3; ++i) r.Rot(kLeg0 + i, 6 * std::sin(t / 0.6f * kTwoPi + i));
  }
  if (state == 1) {  // dip and spit
    float u = t / 0.6f;
    // Pulls back to -1, strikes at +1 halfway through the clip, 0.3 seconds in, then returns to
    // rest.
    float k = Keys(u, {{0, 0}, {0.35f, -1}, {0.5f, 1}, {1, 0}});
    r.Rot(kBody, 10 * k);
    r.Rot(kHead, 12 * k);
    // Clamped at zero so the body moves forward in the strike but doesn't slide backwards in the
    // wind-up.
    r.Move(kBody, -0.06f * std::max(k, 0.0f), 0);
  }
  if (dying) {
    // Wings stop, the body flips and drops, then fades.
    r.Rot(kWingF, -20);
    r.Rot(kWingB, -10);
    float fall = std::clamp(t / 1.0f, 0.0f, 1.0f);
    r.Rot(kVisual, 170 * Smooth(fall * 1.4f));
    // The drop grows with the square of time, like free fall: 0.4 after half a second, 1.6 at the
    // end.
    r.Move(kVisual, 0.1f * fall, -1.6f * fall * fall);
    for (int i = 0; i < 3; ++i)
      r.Rot(kLeg0 + i, (i - 1) * 25.0f * Smooth(fall * 2) + 8 * std::sin(t * 50 + i) * (1 - fall));
    // Starts at 0.55 seconds and reaches zero as the clip ends.
    r.Fade(1 - Ramp(t, 0.55f, 1.0f));
  }
}

FlierClips BuildClips(ZOMBIE kind) {
  auto make = [kind](const char* name, float len, bool loop, int state) {
    return PoseClip(name, len, loop, [kind, state](Rig& r, float t) { PoseFlier(r, kind, state, t); });
  };
  return {make("move", 0.6f, true, 0), make("attack", 0.6f, true, 1), make("die", 1.0f, false, 2)};
}

const FlierClips& ClipsFor(ZOMBIE kind) { return ClipsOfKind(kind, BuildClips); }

}  // namespace

// Pivots are fractions with y measured from the bottom, so the body's becomes 1 - 32 / 60. The
// wing roots already lie P above the bottom and use P / height directly. Part names must match
// those in BuildFlier.
void RegisterFlierArt() {
  std::string fly = ZombiePrefix(ZOMBIE::ruoi);
  // The body's pivot is the thorax centre, the root of the flier.
  AddPart(fly + "body", 98, 60, 36 / 98.0f, 1 - 32 / 60.0f, PaintFlyBody);
  AddPart(fly + "head", 60, 66, 50 / 60.0f, 1 - 34 / 66.0f, PaintFlyHead);
  AddPart(fly + "wing", 86, 44, P / 86.0f, P / 44.0f, PaintFlyWing);
  AddPart(fly + "legs", 56, 44, 0.5f, 1 - P / 44.0f, PaintFlyLegs);
  std::string mos = ZombiePrefix(ZOMBIE::muoi);
  AddPart(mos + "body", 128, 62, 38 / 128.0f, 1 - 28 / 62.0f, PaintMosquitoBody);
  AddPart(mos + "head", 80, 50, 74 / 80.0f, 1 - 24 / 50.0f, PaintMosquitoHead);
  AddPart(mos + "wing", 104, 32, P / 104.0f, P / 32.0f, PaintMosquitoWing);
  AddPart(mos + "leg", 20, 92, 0.5f, 1 - P / 92.0f, PaintMosquitoLeg);
}

ZombieRig BuildFlier(engine::World& world, Transform* root, ZOMBIE kind) {
  std::string pre = ZombiePrefix(kind);
  bool fly = Fly(kind);
  ZombieRig out;
  SceneObject* visual = world.CreateObject("Visual", root);
  auto* rig = visual->AddComponent<Rig>();
  rig->kind = static_cast<int>(kind);
  Builder b(world, &visual->transform, rig, 12);
  Transform* v = &visual->transform;
  // The mosquito's body tilts by -8 degrees and its head, a child of the body, by +8, so the head
  // starts out level. The fly uses 0 for both.
  SceneObject* body = b.Part(v, "Body", pre + "body", {0, 0}, 4, fly ? 0.0f : -8.0f);
  Transform* bt = &body->transform;
  Vector2 wingRoot = fly ? Vector2{0.04f, 0.14f} : Vector2{0.04f, 0.1f};
  // The far wing reuses the near wing's sprite, slightly shifted, raised to a steeper angle and
  // placed on layer 1 behind the body.
  SceneObject* wingB = b.Part(bt, "WingB", pre + "wing", wingRoot + Vector2{0.04f, 0.02f}, 1, fly ? 40.0f : 22.0f);
  SceneObject* head =
      b.Part(bt, "Head", pre + "head", fly ? Vector2{-0.14f, 0.02f} : Vector2{-0.14f, 0.04f}, 6, fly ? 0.0f : 8.0f);
  SceneObject* wingF = b.Part(bt, "WingF", pre + "wing", wingRoot, 8, fly ? 22.0f : 12.0f);
  Builder::R(wingB)->color = kFarSide;
  rig->SetBone(kVisual, v);
  rig->SetBone(kBody, bt);
  rig->SetBone(kHead, &head->transform);
  rig->SetBone(kWingF, &wingF->transform);
  rig->SetBone(kWingB, &wingB->transform);
  if (fly) {
    SceneObject* legs = b.Part(bt, "Legs", pre + "legs", {0.0f, -0.14f}, 2);
    rig->SetBone(kLeg0, &legs->transform);
    // From the neck pivot (50, 34) this is 30 pixels left and 24 down, (20, 58), the middle of the
    // painted mouth pad. Being a child of the head, it follows the strike.
    out.muzzle = &b.Joint(&head->transform, "Muzzle", {-0.3f, -0.24f})->transform;
  } else {
    const float rot[3] = {-28, 4, 32};
    for (int i = 0; i < 3; ++i) {
      // The middle leg is the near one, on layer 7 in front of the body; the outer two get the
      // far-side tint.
      SceneObject* leg = b.Part(bt, "Leg" + std::to_string(i), pre + "leg", {-0.04f + i * 0.04f, -0.1f},
                                i == 1 ? 7.0f : 2.0f + i, rot[i]);
      if (i != 1) Builder::R(leg)->color = kFarSide;
      rig->SetBone(kLeg0 + i, &leg->transform);
    }
    // 66 pixels left and 20 down from the pivot (74, 24) is (8, 44), the needle tip.
    out.muzzle = &b.Joint(&head->transform, "Muzzle", {-0.66f, -0.2f})->transform;
  }
  // Children of Visual, so they follow the hover and the fall but not the body's own tilt.
  out.center = &b.Joint(v, "Center", {0.05f, 0})->transform;
  out.freezeAnchor = &b.Joint(v, "Freeze", {0.05f, 0})->transform;
  // Attached to root, so the bar stays put while Visual bobs.
  out.hpBarFill = AddHpBar(world, root, rig, {0.05f, fly ? 0.62f : 0.58f});
  out.visual = visual;
  out.colliderRadius = fly ? 0.42f : 0.38f;
  out.colliderOffset = {0.05f, 0};
  return out;
}

// Returns a pointer into the set held by ClipsFor, not owned by the caller, or null for an unknown
// state name.
const AnimationClip* FlierClip(ZOMBIE kind, std::string_view state) {
  const FlierClips& c = ClipsFor(kind);
  if (state == "move") return &c.move;
  if (state == "attack") return &c.attack;
  if (state == "die") return &c.die;
  return nullptr;
}

}  // namespace art::chars
