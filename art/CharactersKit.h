#pragma once
// Shared pieces of the character art files (cairo-aware; art/ and tests/art/ only):
// registering part sprites, the rig component that clips pose, building part trees,
// and the painting helpers of cartoon bodies.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/Characters.h"
#include "art/Painter.h"
#include "engine/SceneObject.h"

namespace art::chars {

// ---------------------------------------------------------------------------
// Registration

// A world sprite (100 px per unit) of a character part; goes to the atlas
// collection, or to the character pages of their own (PrepareCharacterArt).
void AddPart(const std::string& name, int w, int h, float pivotX, float pivotY, PaintFn fn);

// A part painted around its joint: `fn` draws with the origin at the pivot, which is
// (pivotX, pivotY) pixels from the top-left; y grows downwards as in cairo.
void AddJointPart(const std::string& name, int w, int h, double pivotX, double pivotY,
                  std::function<void(cairo_t*)> fn);

void RegisterWalkerArt();
void RegisterCritterArt();
void RegisterFlierArt();
void RegisterBossArt();
void RegisterSoldierArt();
void RegisterGunArt();
void RegisterCommonZombieArt();

// ---------------------------------------------------------------------------
// Rigs

// The parts of one character, so that clips pose them without searching the tree.
// Bones are indexed by the family's own ids; each remembers its rest pose.
class Rig : public engine::Component {
 public:
  // What every pose reads of a bone, four to a cache line; the rest place and size,
  // which clips change on few bones, are kept apart.
  struct Bone {
    engine::Transform* t = nullptr;
    float rot = 0;  // rest turn
    // What was posed since the last Rest (at first: all, not yet put to rest). A
    // turned bone gets back only its turn, which sits in fewer cache lines.
    uint8_t moved = kPosition | kRotation | kScale;
  };
  struct RestPlace {
    engine::Vector3 pos;
    engine::Vector3 scale = engine::Vector3::One();
  };
  static constexpr uint8_t kPosition = 1, kRotation = 2, kScale = 4;
  std::vector<Bone> bones;
  std::vector<RestPlace> restPlaces;  // by bone id
  std::vector<engine::SpriteRenderer*> renderers;  // faded by the die clips
  std::vector<float> alpha;                        // their rest alpha
  int kind = 0;
  // The hat slot sits on the crown; an item pivoted at its centre (a mask) is worn
  // over the face instead.
  engine::SpriteRenderer* hat = nullptr;
  engine::Vector3 crown, face;
  // The hat's sprite when Rest last placed it: nothing else moves the slot, so it is
  // placed again only when the item changes.
  const engine::Sprite* hatPlacedFor = nullptr;
  bool hatPlaced = false;
  // Whether Fade ran since the last Rest (at first: alphas not yet put to rest).
  bool faded = true;
  // Two ids on one transform: Rest puts every bone back, in id order.
  bool sharedBones = false;
  // The ids below 64 with `moved` set, so Rest visits only those bones.
  uint64_t movedIds = ~uint64_t{0};

  void SetBone(int id, engine::Transform* t);
  void AddRenderer(engine::SpriteRenderer* r);
  // Every bone back to its rest pose and every renderer to its rest alpha. Only what
  // the rig's own calls changed since the last Rest needs it (nothing else poses a
  // rig), so the rest are not touched.
  void Rest();
  bool Has(int id) const { return id < static_cast<int>(bones.size()) && bones[id].t; }
  // Offsets from the rest pose (bones that the kind lacks are ignored).
  void Rot(int id, float degrees);
  void Move(int id, float dx, float dy);
  void Scale(int id, float sx, float sy);
  void Fade(float a);

 private:
  void Mark(int id, uint8_t what) {
    bones[static_cast<size_t>(id)].moved |= what;
    if (id < 64) movedIds |= uint64_t{1} << id;
  }
};

// The rig under an animated object (the object itself or a descendant).
Rig* FindRig(engine::SceneObject& root);

// A clip that puts the animated object's rig back to rest each frame, then poses it.
engine::AnimationClip PoseClip(std::string name, float length, bool loop, std::function<void(Rig&, float t)> pose);

// Clips built the first time a zombie kind asks for them, kept for the whole run.
template <class Clips>
const Clips& ClipsOfKind(TheEnumManager::ZOMBIE kind, Clips (*build)(TheEnumManager::ZOMBIE)) {
  static std::map<int, std::unique_ptr<Clips>> cache;
  std::unique_ptr<Clips>& slot = cache[static_cast<int>(kind)];
  if (!slot) slot = std::make_unique<Clips>(build(kind));
  return *slot;
}

// Builds part objects under one rig. Layers order parts inside the rig: a higher
// layer is drawn in front. They become small z offsets relative to the rig's origin
// object, so whole characters still sort by their own z.
class Builder {
 public:
  Builder(engine::World& world, engine::Transform* origin, Rig* rig, int order)
      : world_(world), origin_(origin), rig_(rig), order_(order) {}

  // A part with a sprite (null sprite name: an empty joint). pos is in the parent's space.
  engine::SceneObject* Part(engine::Transform* parent, const std::string& name, const std::string& sprite,
                            engine::Vector2 pos, float layer, float rotation = 0);
  engine::SceneObject* Joint(engine::Transform* parent, const std::string& name, engine::Vector2 pos, float layer = 0) {
    return Part(parent, name, {}, pos, layer);
  }
  // A renderer slot without a sprite (items the game sets).
  engine::SpriteRenderer* Slot(engine::Transform* parent, const std::string& name, engine::Vector2 pos, float layer,
                               float rotation = 0);
  // The renderer of a part made by Part.
  static engine::SpriteRenderer* R(engine::SceneObject* o);
  engine::World& world() { return world_; }
  void SetOrder(int order) { order_ = order; }

 private:
  float RigZ(engine::Transform* t) const;
  engine::World& world_;
  engine::Transform* origin_;
  Rig* rig_;
  int order_;
};

constexpr float kLayerZ = 0.0004f;  // z step between layers (a rig spans < 0.01)

// A tint for parts on the far side of a body.
constexpr engine::Color kFarSide{0.72f, 0.72f, 0.78f, 1};

// The zombie's ground shadow and its small health bar (walkers, dog, spiders).
void AddShadow(engine::World& world, engine::Transform* root, Rig* rig, float width, float x = 0);
engine::Transform* AddHpBar(engine::World& world, engine::Transform* root, Rig* rig, engine::Vector2 at);

// Family builders and clips (one file each).
ZombieRig BuildWalker(engine::World& world, engine::Transform* root, TheEnumManager::ZOMBIE kind);
ZombieRig BuildCritter(engine::World& world, engine::Transform* root, TheEnumManager::ZOMBIE kind);
ZombieRig BuildFlier(engine::World& world, engine::Transform* root, TheEnumManager::ZOMBIE kind);
ZombieRig BuildBoss(engine::World& world, engine::Transform* root, TheEnumManager::ZOMBIE kind);
const engine::AnimationClip* WalkerClip(TheEnumManager::ZOMBIE kind, std::string_view state);
const engine::AnimationClip* CritterClip(TheEnumManager::ZOMBIE kind, std::string_view state);
const engine::AnimationClip* FlierClip(TheEnumManager::ZOMBIE kind, std::string_view state);
const engine::AnimationClip* BossClip(TheEnumManager::ZOMBIE kind, std::string_view state);

// The sprite-name prefix of a zombie kind: "zombie/<kind>/".
std::string ZombiePrefix(TheEnumManager::ZOMBIE kind);

// ---------------------------------------------------------------------------
// Motion helpers for clips

constexpr float kTwoPi = 6.2831853f;
float Smooth(float t);                    // smoothstep of t clamped to 0..1
float Ramp(float t, float t0, float t1);  // 0 before t0, 1 after t1, smooth between
float EaseIn(float t);                    // t^2 on 0..1
// 0 at t0, 1 at the middle, 0 at t1 (a smooth bump).
float Bump(float t, float t0, float t1);
// Keyframes: (time, value) pairs in time order, eased between; held outside.
struct Key {
  float t, v;
};
float Keys(float t, std::initializer_list<Key> keys);

// ---------------------------------------------------------------------------
// Painting helpers

using PathFn = std::function<void(cairo_t*)>;

// Tapered capsule from a (radius ra) to b (radius rb).
void Capsule(cairo_t* cr, Pt a, Pt b, double ra, double rb);

struct Shape {
  PathFn path;
  Rgba color;
};
// Paints shapes as one cartoon silhouette: all ink outlines first, then the fills
// (shaded from light at `from` to dark at `to`), so overlapping shapes merge without
// seams and only the outer edge is outlined.
void Cartoon(cairo_t* cr, const std::vector<Shape>& shapes, double outline, Pt from, Pt to);
// A shaded fill of one path, outlined, drawn on top of what is there.
void Piece(cairo_t* cr, const PathFn& path, Rgba color, double outline, Pt from, Pt to);
// Paints c on the rim of the shape that it loses when moved by (dx, dy): the cel
// shadow (or highlight) on the side away from the move.
void Crescent(cairo_t* cr, const PathFn& path, double dx, double dy, Rgba c);
// A stroke of the current path builder in ink or any colour.
void StrokePath(cairo_t* cr, const PathFn& path, double width, Rgba c);
// The same path stroked twice, the second stroke on top: an outline under a line.
void StrokeTwice(cairo_t* cr, const PathFn& path, double width1, Rgba c1, double width2, Rgba c2);
// A glowing zombie eye: ink rim, coloured iris, bright pupil highlight.
void GlowEye(cairo_t* cr, double cx, double cy, double r, Rgba iris);
// Random stitches, tears and blood dabs over an area (seeded, cheap).
void Stitches(cairo_t* cr, Pt a, Pt b, int n, double size);
void BloodDabs(cairo_t* cr, double x, double y, double w, double h, int n, double r, uint32_t seed);

}  // namespace art::chars
