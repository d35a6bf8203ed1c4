// Rigs of painted parts: the bone table clips pose, and the builder of part trees.
#include <algorithm>
#include <bit>
#include <cmath>

#include "art/CharactersKit.h"
#include "engine/Sprite.h"

namespace art::chars {

using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Takes the transform's present place, rotation and scale as the rest pose, so a part must stand
// at rest when it is registered. The id is an index and must not be negative, and t is read at
// once, so it must not be null. Both tables grow together, because Rest reads them with the same
// index.
void Rig::SetBone(int id, Transform* t) {
  if (id >= static_cast<int>(bones.size())) {
    bones.resize(static_cast<size_t>(id) + 1);
    restPlaces.resize(bones.size());
  }
  // One transform under two ids breaks the per-bone moved flags, since a change made through one
  // id is not noted on the other. The flag is not cleared here, and it sends Rest down the full
  // pass.
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].t == t && static_cast<int>(i) != id) sharedBones = true;
  bones[static_cast<size_t>(id)] = {t, t->localRotation};
  restPlaces[static_cast<size_t>(id)] = {t->localPosition, t->localScale};
  // The mask holds ids 0 to 63 only, and shifting further would be undefined. A higher id makes
  // the table longer than 64, and Rest then walks it whole.
  if (id < 64) movedIds |= uint64_t{1} << id;
}

// Keeps the opacity the renderer has now at the same index as the renderer. Fade multiplies this
// value and Rest puts it back, so set a part's own alpha before adding it.
void Rig::AddRenderer(SpriteRenderer* r) {
  renderers.push_back(r);
  alpha.push_back(r->color.a);
}

// Undoes what the last pose changed: flagged bone channels, then faded alphas, then the hat's
// place if its sprite has changed. A channel without its flag is left alone, unless bones are
// shared.
void Rig::Rest() {
  auto put = [this](size_t id) {
    Bone& b = bones[id];
    if (b.moved & kPosition) b.t->localPosition = restPlaces[id].pos;
    if (b.moved & kRotation) b.t->localRotation = b.rot;
    if (b.moved & kScale) b.t->localScale = restPlaces[id].scale;
    b.moved = 0;
  };
  if (sharedBones || bones.size() > 64) {
    for (size_t id = 0; id < bones.size(); ++id) {
      // With shared transforms every channel of every bone is put back. Ids go upwards, so where
      // two ids share a transform the higher one's rest values stand.
      if (sharedBones) bones[id].moved = kPosition | kRotation | kScale;
      if (bones[id].t && bones[id].moved) put(id);
    }
  } else {
    // Ascending ids, as the full pass goes; a large rig's bones would be read whole
    // for the few a clip moves.
    const uint64_t ids = bones.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << bones.size()) - 1;
    // Each round takes the lowest set bit and then clears it. With ids 1 and 3 marked, m is 1010
    // in binary: bone 1 is visited, m becomes 1000, bone 3 is visited, and m is 0.
    for (uint64_t m = movedIds & ids; m; m &= m - 1) {
      const size_t id = static_cast<size_t>(std::countr_zero(m));
      if (bones[id].t && bones[id].moved) put(id);
    }
  }
  movedIds = 0;
  if (faded) {
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->color.a = alpha[i];
    faded = false;
  }
  // The hat is placed once per sprite, not on every Rest. A sprite whose pivotY is above 0.3 goes
  // to the face point; a lower pivot, or no sprite, goes to the crown.
  if (hat && (!hatPlaced || hat->sprite != hatPlacedFor)) {
    hat->transform()->localPosition = hat->sprite && hat->sprite->pivotY > 0.3f ? face : crown;
    hatPlacedFor = hat->sprite;
    hatPlaced = true;
  }
}

// Turns the bone from where it stands now, so calls within one pose add up: 10 and then 5 degrees
// leave it 15 from rest.
void Rig::Rot(int id, float degrees) {
  if (!Has(id)) return;
  Bone& b = bones[static_cast<size_t>(id)];
  Mark(id, kRotation);
  b.t->localRotation += degrees;
}

void Rig::Move(int id, float dx, float dy) {
  if (!Has(id)) return;
  Mark(id, kPosition);
  Vector3& p = bones[static_cast<size_t>(id)].t->localPosition;
  p.x += dx;
  p.y += dy;
}

// Factors multiply within a pose: 1.2 and then 0.5 leave 0.6 of the rest scale.
void Rig::Scale(int id, float sx, float sy) {
  if (!Has(id)) return;
  Mark(id, kScale);
  Vector3& s = bones[static_cast<size_t>(id)].t->localScale;
  s.x *= sx;
  s.y *= sy;
}

// Works from the stored alphas, not the current ones, so two calls with 0.5 still give half
// opacity, not a quarter.
void Rig::Fade(float a) {
  faded = true;
  a = std::clamp(a, 0.0f, 1.0f);
  for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->color.a = alpha[i] * a;
}

Rig* FindRig(SceneObject& root) {
  // Only the address of this static matters, as a key that no other object shares; its value is
  // never read.
  static const char key = 0;
  return root.KeptInTree<Rig>(&key, [&root]() -> Rig* {
    if (Rig* r = root.GetComponent<Rig>()) return r;
    // The rig sits on the first child in every character, so this is short.
    for (Transform* ch : root.transform.children())
      if (Rig* r = ch->gameObject()->GetComponent<Rig>()) return r;
    return root.GetComponentInChildren<Rig>(true);
  });
}

engine::AnimationClip PoseClip(std::string name, float length, bool loop, std::function<void(Rig&, float)> pose) {
  return {std::move(name), length, loop, [pose = std::move(pose)](SceneObject& root, float t) {
            if (Rig* r = FindRig(root)) {
              // Rot, Move and Scale work on the current values, so without this Rest each frame's
              // pose would pile on top of the one before.
              r->Rest();
              pose(*r, t);
            }
          }};
}

// Sums local z from t up to, but not including, origin_. A null t gives 0.
float Builder::RigZ(Transform* t) const {
  float z = 0;
  for (; t && t != origin_; t = t->parent()) z += t->localPosition.z;
  return z;
}

SceneObject* Builder::Part(Transform* parent, const std::string& name, const std::string& sprite, Vector2 pos,
                           float layer, float rotation) {
  SceneObject* o = world_.CreateObject(name, parent);
  // Takes away the depth the parents already add, so the layer alone sets the depth within the
  // rig, whatever the part hangs on. If the layer asks for -0.5 and the parents sum to -0.3, the
  // local z is -0.2.
  float z = -layer * kLayerZ - RigZ(parent);
  o->transform.localPosition = {pos.x, pos.y, z};
  o->transform.localRotation = rotation;
  if (!sprite.empty()) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = engine::SpriteAtlas::Find(sprite);
    r->sortingOrder = order_;
    if (rig_) rig_->AddRenderer(r);
  }
  return o;
}

// Part gets an empty sprite name and so adds no renderer; the one added here has no sprite yet,
// but it already sorts and fades with the rig.
SpriteRenderer* Builder::Slot(Transform* parent, const std::string& name, Vector2 pos, float layer, float rotation) {
  SceneObject* o = Part(parent, name, {}, pos, layer, rotation);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sortingOrder = order_;
  if (rig_) rig_->AddRenderer(r);
  return r;
}

SpriteRenderer* Builder::R(SceneObject* o) { return o ? o->GetComponent<SpriteRenderer>() : nullptr; }

void AddShadow(engine::World& world, Transform* root, Rig* rig, float width, float x) {
  SceneObject* o = world.CreateObject("Shadow", root);
  o->transform.localPosition = {x, 0.02f, 0};
  // The shadow sprite is 1 unit wide.
  o->transform.localScale = {width, width * 0.9f, 1};
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = engine::SpriteAtlas::Find("zombie/shadow");
  r->sortingOrder = 10;
  if (rig) rig->AddRenderer(r);
}

Transform* AddHpBar(engine::World& world, Transform* root, Rig* rig, Vector2 at) {
  // The bar sprites are 0.8 units wide; both pivots sit on the fill's left end.
  constexpr float kW = 0.8f;
  SceneObject* bar = world.CreateObject("HpBar", root);
  // The bar hangs from its left end, so it starts half its width left of the wanted centre: for
  // at.x = 0 that is -0.4.
  bar->transform.localPosition = {at.x - kW / 2, at.y, 0};
  SceneObject* bg = world.CreateObject("Bg", &bar->transform);
  auto* rb = bg->AddComponent<SpriteRenderer>();
  rb->sprite = engine::SpriteAtlas::Find("ui/hp_bar_bg");
  rb->sortingOrder = 18;
  SceneObject* fill = world.CreateObject("HpFill", &bar->transform);
  auto* rf = fill->AddComponent<SpriteRenderer>();
  rf->sprite = engine::SpriteAtlas::Find("ui/hp_bar_fill");
  rf->sortingOrder = 19;
  if (rig) {
    rig->AddRenderer(rb);
    rig->AddRenderer(rf);
  }
  // The caller gets the fill, not the whole bar: scaling its x shortens it towards the left end
  // while the background stays.
  return &fill->transform;
}

std::string ZombiePrefix(TheEnumManager::ZOMBIE kind) { return "zombie/" + std::string(EnumName(kind)) + "/"; }

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// An empty or reversed span becomes a step at t1, which also avoids dividing by zero. Otherwise
// Ramp(0.5, 0.4, 0.8) is a quarter of the way in, and Smooth turns that into about 0.156.
float Ramp(float t, float t0, float t1) { return t1 <= t0 ? (t >= t1 ? 1.0f : 0.0f) : Smooth((t - t0) / (t1 - t0)); }
float EaseIn(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t;
}
// Keys must be in ascending time. Before the first key and after the last, their values hold;
// between two keys the value eases with Smooth. From (0, 0) to (1, 10), t = 0.25 gives about 1.56.
// Two keys at one time make a jump, and at that very time the earlier one counts.
float Keys(float t, std::initializer_list<Key> keys) {
  if (keys.size() == 0) return 0;
  const Key* prev = keys.begin();
  if (t <= prev->t) return prev->v;
  for (const Key* k = keys.begin() + 1; k != keys.end(); ++k) {
    if (t <= k->t) return prev->v + (k->v - prev->v) * Smooth((t - prev->t) / std::max(k->t - prev->t, 1e-6f));
    prev = k;
  }
  return prev->v;
}
// Half a sine wave: 0 at both ends and 1 in the middle. If t1 is not above t0, one of the two
// tests holds for any time, so the division is never reached with a zero span.
float Bump(float t, float t0, float t1) {
  if (t <= t0 || t >= t1) return 0;
  float u = (t - t0) / (t1 - t0);
  return std::sin(u * 3.14159265f);
}

}  // namespace art::chars

namespace art {

using ZOMBIE = TheEnumManager::ZOMBIE;

ZombieRig BuildZombieRig(engine::World& world, engine::Transform* root, ZOMBIE kind) {
  if (!root) return {};
  switch (kind) {
    case ZOMBIE::zombie_1:
    case ZOMBIE::zombie_2:
    case ZOMBIE::zombie_3:
    case ZOMBIE::zombie_4:
    case ZOMBIE::zombie_5:
    case ZOMBIE::zombie_6: return chars::BuildWalker(world, root, kind);
    case ZOMBIE::dog:
    case ZOMBIE::spdier_blue:
    case ZOMBIE::spider_yellow: return chars::BuildCritter(world, root, kind);
    case ZOMBIE::ruoi:
    case ZOMBIE::muoi: return chars::BuildFlier(world, root, kind);
    case ZOMBIE::boss_mug:
    case ZOMBIE::boss_soldier:
    case ZOMBIE::boss_frog: return chars::BuildBoss(world, root, kind);
  }
  return {};
}

// The kinds are grouped as in BuildZombieRig. Move a kind in both switches together, or its clips
// will pose a rig built by another family's builder. A kind outside the cases gives null.
const engine::AnimationClip* ZombieClip(ZOMBIE kind, std::string_view state) {
  switch (kind) {
    case ZOMBIE::zombie_1:
    case ZOMBIE::zombie_2:
    case ZOMBIE::zombie_3:
    case ZOMBIE::zombie_4:
    case ZOMBIE::zombie_5:
    case ZOMBIE::zombie_6: return chars::WalkerClip(kind, state);
    case ZOMBIE::dog:
    case ZOMBIE::spdier_blue:
    case ZOMBIE::spider_yellow: return chars::CritterClip(kind, state);
    case ZOMBIE::ruoi:
    case ZOMBIE::muoi: return chars::FlierClip(kind, state);
    case ZOMBIE::boss_mug:
    case ZOMBIE::boss_soldier:
    case ZOMBIE::boss_frog: return chars::BossClip(kind, state);
  }
  return nullptr;
}

}  // namespace art
