// The player's soldier: legs, a body (torso, head, backpack) that carries the gun
// hands, and the arm raised to throw supports. Faces right.
#include <cmath>

#include "art/CharactersKit.h"

namespace art::chars {

using engine::AnimationClip;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;

namespace {

// Draws a soldier as separate joint-centred sprites and assembles them into a posable scene-object
// tree, along with the idle, move and shoot clips that animate it. The painters work in pixels
// with y down and the joint at the origin, while the rig uses units with y up, 100 pixels to a
// unit. RegisterSoldierArt publishes the painters under names that BuildSoldierRig looks up, so
// the two must agree. BuildSoldierRig then binds its transforms to the SoldierBone indices,
// through which PoseSoldier moves them. The legs hang from the root and the upper parts from the
// body, so the body can bob or recoil while the feet stay put.
constexpr double kLine = 3.2;
// Half of a centred stroke lies outside its path, so 3.2 / 2 + 0.4 gives 2.0 pixels.
constexpr double kOut = kLine / 2 + 0.4;

const Rgba kPants = Hex(0xb59a6a), kVest = Hex(0x5b6b3a), kShirt = Hex(0xc8ad7a), kSkin = Hex(0xf0c39a),
           kBoot = Hex(0x2e2a26), kHelmet = Hex(0x6b7b44), kScarf = Hex(0xd84a3a);

// Root-local joints (units): the shoulder is where the gun hands hang.
constexpr Vector2 kHip{-0.02f, 0.95f};
constexpr Vector2 kShoulder{0.02f, 1.58f};
constexpr Vector2 kNeck{0.0f, 1.66f};
constexpr Vector2 kHandInBody{-0.847f, 1.696f};  // where the game hangs the hands
// Chosen so that kHandInBody, measured in the body, lands on the shoulder in the root: (0.02 +
// 0.847, 1.58 - 1.696) = (0.867, -0.116). The body's origin is therefore well in front of the
// visible torso, and body parts need their root positions converted.
constexpr Vector2 kBodyPos = kShoulder - kHandInBody;

// PoseSoldier writes to these indices and BuildSoldierRig binds them with SetBone. A new bone
// needs both, or its poses have no transform to act on.
enum SoldierBone { kBody, kTorso, kHead, kLegF, kLegB, kPack, kBones };

void PaintLeg(cairo_t* cr) {
  // Hip at the origin, facing right.
  Cartoon(cr,
          {{[](cairo_t* c) {
              Capsule(c, {0, 0}, {4, 46}, 14, 12);
            },
            kPants},
           {[](cairo_t* c) {
              Capsule(c, {4, 46}, {0, 80}, 12, 10.5);
            },
            kPants},
           {[](cairo_t* c) {
              // The sole is at y = 95, matching the hip height of 0.95 units, so an unrotated leg
              // reaches the root's ground level. Changing the leg's length means changing kHip and
              // the 0.95 in the walking pose too.
              RoundedPolygon(c, {{-14, 95}, {34, 95}, {34, 84}, {14, 74}, {-12, 72}}, 7);
            },
            kBoot}},
          kOut, {-14, 0}, {14, 0});
  Ellipse(cr, 6, 47, 11, 9);  // knee pad
  FillShaded(cr, Shade(kVest, -0.2), 38, 56, 2.2);
  // Camo blots and a pocket.
  Speckle(cr, -8, 6, 18, 30, 5, 2.5, 4.5, Hex(0x8a7548, 0.7), 4);
  RoundedRect(cr, -12, 18, 14, 14, 3);
  SetColor(cr, WithAlpha(kInk, 0.5));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  Line(cr, -12, 91, 32, 91, 2.5, Hex(0x5a544c));
  Line(cr, -8, 77, 10, 77, 1.6, Hex(0x5a544c));
}

void PaintTorso(cairo_t* cr) {
  // Hip at the origin; the torso rises 0.7 units.
  PathFn body = [](cairo_t* c) { RoundedPolygon(c, {{-22, 8}, {24, 8}, {28, -66}, {-24, -70}}, 14); };
  Cartoon(cr, {{body, kShirt}}, kOut, {-24, -70}, {24, 8});
  cairo_save(cr);
  // Drops any leftover path, which would otherwise become part of the clip region.
  cairo_new_path(cr);
  body(cr);
  // The vest and belt are drawn wider than the torso on purpose; this clip trims them to its
  // outline.
  cairo_clip(cr);
  // Tactical vest with pouches and a belt.
  PathFn vest = [](cairo_t* c) { RoundedPolygon(c, {{-26, -4}, {30, -4}, {30, -60}, {-26, -62}}, 8); };
  Piece(cr, vest, kVest, 2.2, {-24, -62}, {24, -4});
  // Pouches start at x = -14, -1 and 12. Each is 11 wide, leaving a gap of 2, and the last ends at
  // 23, just inside the torso's edge.
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, -14 + i * 13, -30, 11, 16, 3);
    FillShaded(cr, Shade(kVest, 0.12), -30, -14, 1.6);
  }
  Line(cr, 8, -58, 12, -36, 1.4, WithAlpha(kInk, 0.5));
  cairo_rectangle(cr, -30, -6, 64, 14);
  SetColor(cr, Hex(0x3a3020));
  cairo_fill(cr);
  RoundedRect(cr, 4, -4, 10, 10, 2);
  SetColor(cr, Hex(0xd8b040));
  cairo_fill(cr);
  Crescent(cr, body, 8, -4, Rgba{0, 0, 0, 0.2});
  // The clip must end before the scarf, whose loose end reaches x = -30, beyond the torso's left
  // side.
  cairo_restore(cr);
  // A red scarf at the collar.
  PathFn scarf = [](cairo_t* c) { RoundedPolygon(c, {{-16, -74}, {20, -72}, {18, -60}, {-14, -62}}, 6); };
  Piece(cr, scarf, kScarf, 2.2, {0, -74}, {0, -60});
  Polygon(cr, {{-16, -66}, {-30, -54}, {-22, -50}, {-12, -60}});
  FillOutline(cr, Shade(kScarf, -0.1), 2);
}

void PaintPack(cairo_t* cr) {
  // Backpack behind the shoulders (origin at its top strap).
  PathFn pack = [](cairo_t* c) { RoundedRect(c, -22, -6, 26, 52, 8); };
  Piece(cr, pack, Hex(0x4e5a34), kLine, {-22, 0}, {4, 46});
  RoundedRect(cr, -26, 18, 10, 20, 3);
  FillShaded(cr, Hex(0x404a2a), 18, 38, 2);
  Line(cr, -20, 6, 2, 6, 2, WithAlpha(kInk, 0.6));
  // a radio antenna
  Line(cr, -14, -6, -20, -40, 2, kInk);
  Circle(cr, -20, -41, 2.5);
  SetColor(cr, Hex(0xe84030));
  cairo_fill(cr);
}

void PaintHead(cairo_t* cr) {
  // Neck at the origin, facing right.
  PathFn neck = [](cairo_t* c) { Capsule(c, {0, 10}, {2, -12}, 9, 9); };
  PathFn face = [](cairo_t* c) {
    SmoothClosed(c, {{-16, -8}, {-18, -34}, {0, -48}, {22, -44}, {28, -30}, {30, -18}, {26, -6}, {12, 2}, {-6, 2}});
  };
  Cartoon(cr, {{neck, kSkin}, {face, kSkin}}, kOut, {10, -48}, {-10, 4});
  Crescent(cr, face, 5, -3, Rgba{0.3, 0.1, 0, 0.15});
  // Determined eye and brow, nose, mouth, stubble, an ear.
  Ellipse(cr, 16, -26, 3.6, 4.4);
  SetColor(cr, Rgba{1, 1, 1, 1});
  cairo_fill(cr);
  // The iris sits 1.5 pixels right of the eye's centre, so the soldier looks the way he faces.
  Circle(cr, 17.5, -25.5, 2.4);
  SetColor(cr, Hex(0x2a3a5a));
  cairo_fill(cr);
  Line(cr, 10, -32, 22, -33, 3, Hex(0x4a3020));
  StrokePath(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 26, -24);
        cairo_line_to(c, 31, -16);
        cairo_line_to(c, 26, -14);
      },
      2, Shade(kSkin, -0.35));
  Line(cr, 17, -7, 25, -8, 2, Hex(0x8a4a3a));
  Speckle(cr, 4, -12, 20, 10, 8, 0.8, 1.2, WithAlpha(kInk, 0.35), 12);
  Ellipse(cr, -6, -20, 5, 7);
  FillOutline(cr, Shade(kSkin, -0.1), 2);
  // Helmet with a strap and goggles.
  PathFn helmet = [](cairo_t* c) {
    // Keeps cairo from joining an earlier current point to the start of the arc.
    cairo_new_sub_path(c);
    // With y down, going from pi to 2 pi passes over the top: from (-22, -34) through (4, -60) to
    // (30, -34). The two lines after it form the brim.
    cairo_arc(c, 4, -34, 26, M_PI * 1.0, M_PI * 2.0);
    cairo_line_to(c, 34, -32);
    cairo_line_to(c, -26, -30);
    cairo_close_path(c);
  };
  Piece(cr, helmet, kHelmet, kLine, {0, -62}, {0, -30});
  Gloss(cr, -10, -58, 30, 20, 10, 0.3);
  Line(cr, -24, -34, 34, -34, 2.6, Shade(kHelmet, -0.35));
  RoundedRect(cr, -2, -46, 26, 10, 5);  // goggles on the helmet
  FillShaded(cr, Hex(0x3a3a3a), -46, -36, 2);
  Circle(cr, 16, -41, 4);
  SetColor(cr, Hex(0x7ac8ff));
  cairo_fill(cr);
  Line(cr, -8, -30, -2, -6, 2, Hex(0x3a3020));
  // A few net threads and leaves on the helmet.
  for (int i = 0; i < 3; ++i) {
    double x = -12 + i * 12;
    Ellipse(cr, x, -56 + (i == 1 ? -3 : 0), 5, 2.5);
    SetColor(cr, Hex(0x4a6a2a));
    cairo_fill(cr);
  }
}

void PaintThrowArm(cairo_t* cr) {
  // Shoulder at the origin; the arm reaches up and forward to an open hand.
  Cartoon(cr,
          {{[](cairo_t* c) {
              Capsule(c, {0, 0}, {14, -30}, 12, 10);
            },
            kShirt},
           {[](cairo_t* c) {
              Capsule(c, {14, -30}, {28, -56}, 10, 9);
            },
            kShirt},
           {[](cairo_t* c) {
              // Palm and two fingers are sub-paths of one piece, so they share a single glove
              // colour.
              Ellipse(c, 30, -62, 10, 9);
              Capsule(c, {30, -62}, {38, -74}, 4, 3);
              Capsule(c, {26, -64}, {30, -78}, 4, 3);
            },
            Hex(0x3a3a34)}},
          kOut, {-12, 0}, {12, 0});
  Line(cr, 21, -48, 34, -54, 2, kInk);  // glove cuff
}

// Upper arm and forearm of the gun hands: both point along +x from their joint.
void PaintUpperArm(cairo_t* cr) {
  Cartoon(cr, {{[](cairo_t* c) { Capsule(c, {0, 0}, {34, 0}, 11, 9.5); }, kShirt}}, kOut, {0, -11}, {0, 11});
  Speckle(cr, 4, -6, 24, 10, 3, 2, 3, Hex(0x8a7548, 0.7), 9);
  Line(cr, 10, -9, 12, 9, 1.6, WithAlpha(kInk, 0.45));  // sleeve fold
}

void PaintForearm(cairo_t* cr) {
  Cartoon(cr,
          {{[](cairo_t* c) {
              Capsule(c, {0, 0}, {28, 0}, 9.5, 8);
            },
            kSkin},
           {[](cairo_t* c) { Ellipse(c, 34, 1, 10, 9); }, Hex(0x3a3a34)}},
          kOut, {0, -10}, {0, 10});
  // Rolled sleeve at the elbow, glove cuff.
  Capsule(cr, {0, 0}, {8, 0}, 10.5, 10);
  // The sleeve's radius of 10.5 at the elbow exceeds the 9.5 of both the bare forearm and the
  // upper arm's end. Painting it after the skin hides the rounded end.
  FillShaded(cr, kShirt, -10, 10, 2);
  Line(cr, 26, -8, 26, 8, 2, kInk);
}

// ---- clips

void PoseSoldier(Rig& r, int state, float t) {
  if (state == 0) {  // breathing
    // One full turn over the clip's 2 seconds, so the last pose equals the first and the loop has
    // no jump. The divisor must match the length given in Clips; the walk's 0.5 has the same tie.
    float p = t / 2.0f * kTwoPi;
    // Runs from 0 at the start to 1 at half time and back to 0, so breathing only ever lifts and
    // swells from the rest pose.
    float breath = 0.5f - 0.5f * std::cos(p);
    r.Move(kBody, 0, 0.014f * breath);
    r.Scale(kTorso, 1 + 0.01f * breath, 1 + 0.02f * breath);
    r.Rot(kHead, -1.5f * breath);
    r.Move(kPack, 0, 0.004f * breath);
  } else if (state == 1) {  // stepping up or down the line
    float p = t / 0.5f * kTwoPi;
    float sn = std::sin(p);
    r.Rot(kLegF, 14 * sn);
    r.Rot(kLegB, -14 * sn);
    float open = 14 * std::fabs(sn) * engine::kDeg2Rad;
    // A leg swung by an angle reaches less far down, by 0.95 * (1 - cos). At the full 14 degrees
    // that is about 0.028 units, so the hips drop by this much to keep the feet from floating.
    float dip = 0.95f * (1 - std::cos(open));
    float bob = 0.035f * std::fabs(std::sin(p));
    // The body takes the same dip as the legs plus its own bob; without the dip it would part from
    // the hips.
    r.Move(kBody, 0, bob - dip);
    r.Move(kLegF, 0, -dip);
    r.Move(kLegB, 0, -dip);
    r.Rot(kHead, 2 * std::sin(p * 2));
  } else {  // recoil: the body is shoved back and settles
    // Peaks at 0.03 s and is back to 0 at 0.15 s, the clip's end, so this one-shot clip finishes
    // in the rest pose.
    float kick = Keys(t, {{0, 0}, {0.03f, 1}, {0.15f, 0}});
    r.Move(kBody, -0.05f * kick, 0.005f * kick);
    r.Rot(kTorso, 3 * kick);
    // The head is a sibling of the torso, not its child, so it has to be tilted separately.
    r.Rot(kHead, 2 * kick);
  }
}

struct SoldierClips {
  AnimationClip idle, move, shoot;
};
const SoldierClips& Clips() {
  // Built on the first call and kept for the rest of the program, so pointers handed out by
  // SoldierClip stay valid and callers must not delete them.
  static const SoldierClips c = [] {
    auto make = [](const char* name, float len, bool loop, int state) {
      return PoseClip(name, len, loop, [state](Rig& r, float t) { PoseSoldier(r, state, t); });
    };
    return SoldierClips{make("idle", 2.0f, true, 0), make("move", 0.5f, true, 1), make("shoot", 0.15f, false, 2)};
  }();
  return c;
}

}  // namespace

void RegisterSoldierArt() {
  // The last two numbers place the joint within the picture, from its top-left. They must leave
  // room for the drawing: here the sole at 95 + 18 = 113 fits in a height of 116.
  AddJointPart("soldier/leg", 64, 116, 24, 18, PaintLeg);
  AddJointPart("soldier/torso", 72, 100, 34, 84, PaintTorso);
  AddJointPart("soldier/pack", 44, 100, 32, 48, PaintPack);
  AddJointPart("soldier/head", 76, 92, 30, 70, PaintHead);
  AddJointPart("soldier/throw_arm", 64, 108, 18, 90, PaintThrowArm);
  AddJointPart("soldier/upper_arm", 62, 30, 14, 15, PaintUpperArm);
  AddJointPart("soldier/forearm", 64, 30, 14, 15, PaintForearm);
}

}  // namespace art::chars

namespace art {

using namespace chars;

// Creates the tree under root and returns handles to the body, the throwing arm and its item slot.
// A null root yields an empty rig and creates nothing.
SoldierRig BuildSoldierRig(engine::World& world, Transform* root) {
  if (!root) return {};
  SoldierRig out;
  // The body comes first so that the clips find its rig at once.
  SceneObject* body = world.CreateObject("Body", root);
  body->transform.localPosition = {kBodyPos.x, kBodyPos.y, 0};
  auto* rig = body->AddComponent<Rig>();
  Builder b(world, root, rig, 20);
  SceneObject* shadow = world.CreateObject("Shadow", root);
  shadow->transform.localPosition = {0.05f, 0.02f, 0};
  shadow->transform.localScale = {1.0f, 0.9f, 1};
  auto* sr = shadow->AddComponent<engine::SpriteRenderer>();
  // Uses the zombies' shadow picture, so this file registers none. As a child of the root, the
  // shadow ignores the body's bob and recoil.
  sr->sprite = engine::SpriteAtlas::Find("zombie/shadow");
  sr->sortingOrder = 20;
  Transform* bt = &body->transform;
  // For example, the neck at (0, 1.66) becomes (-0.867, 1.776) in the body.
  auto at = [](Vector2 rootLocal) { return rootLocal - kBodyPos; };  // root-local to body-local
  b.SetOrder(20);
  SceneObject* pack = b.Part(bt, "Pack", "soldier/pack", at(kShoulder + Vector2{-0.12f, 0.02f}), 0, -4);
  b.SetOrder(21);
  SceneObject* legB = b.Part(root, "LegB", "soldier/leg", kHip + Vector2{-0.06f, 0.01f}, 0);
  // Both legs use the same sprite; the tint sets the far one apart.
  Builder::R(legB)->color = kFarSide;
  b.SetOrder(22);
  SceneObject* legF = b.Part(root, "LegF", "soldier/leg", kHip + Vector2{0.04f, 0}, 0);
  b.SetOrder(23);
  SceneObject* torso = b.Part(bt, "Torso", "soldier/torso", at(kHip + Vector2{0.0f, 0.02f}), 0);
  b.SetOrder(24);
  SceneObject* head = b.Part(bt, "Head", "soldier/head", at(kNeck), 0);
  b.SetOrder(28);
  // kHandInBody is already body-local and equals at(kShoulder), so it needs no conversion.
  SceneObject* arm = b.Part(bt, "ThrowArm", "soldier/throw_arm", kHandInBody, 0, -8);
  b.SetOrder(29);
  // The slot matches the painted hand, around (30, -62) pixels from the shoulder, with y flipped.
  out.throwItem = b.Slot(&arm->transform, "ThrowItem", {0.3f, 0.64f}, 0);
  // The arm starts hidden; whoever plays a throw activates it through out.throwArm.
  arm->SetActive(false);
  rig->SetBone(kBody, bt);
  rig->SetBone(kTorso, &torso->transform);
  rig->SetBone(kHead, &head->transform);
  rig->SetBone(kLegF, &legF->transform);
  rig->SetBone(kLegB, &legB->transform);
  rig->SetBone(kPack, &pack->transform);
  out.body = bt;
  out.throwArm = arm;
  return out;
}

// Names match exactly, including case; an unknown name gives nullptr, which the caller must check.
const AnimationClip* SoldierClip(std::string_view name) {
  const SoldierClips& c = Clips();
  if (name == "idle") return &c.idle;
  if (name == "move") return &c.move;
  if (name == "shoot") return &c.shoot;
  return nullptr;
}

}  // namespace art
