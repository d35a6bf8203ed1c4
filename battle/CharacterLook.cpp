#include "battle/CharacterLook.h"

#if __has_include("art/Characters.h")
#include "art/Characters.h"
#define HOLDLINE_HAVE_CHARACTERS 1
#endif

#ifdef HOLDLINE_HAVE_CHARACTERS

ZombieLook BuildZombieLook(World& world, Transform* root, TheEnumManager::ZOMBIE kind) {
  art::ZombieRig r = art::BuildZombieRig(world, root, kind);
  ZombieLook l;
  l.center = r.center;
  l.freezeAnchor = r.freezeAnchor;
  l.hpBarFill = r.hpBarFill;
  l.hat = r.hat;
  l.weapon = r.weapon;
  l.shield = r.shield;
  l.muzzle = r.muzzle;
  l.colliderRadius = r.colliderRadius;
  l.colliderOffset = r.colliderOffset;
  return l;
}

const AnimationClip* ZombieLookClip(TheEnumManager::ZOMBIE kind, std::string_view state) {
  return art::ZombieClip(kind, state);
}

SoldierLook BuildSoldierLook(World& world, Transform* root) {
  art::SoldierRig r = art::BuildSoldierRig(world, root);
  return {r.body, r.throwArm, r.throwItem};
}

const AnimationClip* SoldierLookClip(std::string_view name) { return art::SoldierClip(name); }

GunLook BuildGunLook(World& world, Transform* handRoot, TheEnumManager::WEAPON weapon) {
  art::GunRig r = art::BuildGunHand(world, handRoot, weapon);
  return {r.muzzle, r.flash};
}

const AnimationClip* GunLookClip(std::string_view name) { return art::GunClip(name); }

#else
// Plain shapes until the painted characters exist.
namespace {
SpriteRenderer* Box(World& w, Transform* parent, const char* name, Vector3 pos, Vector2 size, Color c, int order) {
  SceneObject* o = w.CreateObject(name, parent);
  o->transform.localPosition = pos;
  o->transform.localScale = {size.x / 0.04f, size.y / 0.04f, 1};
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = SpriteAtlas::White();
  r->color = c;
  r->sortingOrder = order;
  return r;
}
Transform* Anchor(World& w, Transform* parent, const char* name, Vector3 pos) {
  SceneObject* o = w.CreateObject(name, parent);
  o->transform.localPosition = pos;
  return &o->transform;
}
AnimationClip g_still{"still", 1, true, {}};
}  // namespace

ZombieLook BuildZombieLook(World& w, Transform* root, TheEnumManager::ZOMBIE kind) {
  ZombieLook l;
  bool boss = kind >= TheEnumManager::ZOMBIE::boss_mug;
  float h = boss ? 3.0f : 1.6f;
  Box(w, root, "body", {0, h / 2, 0}, {h * 0.5f, h}, Color::Bytes(90, 140, 80), 10);
  l.center = Anchor(w, root, "center", {0, h * 0.55f, 0});
  l.freezeAnchor = l.center;
  l.muzzle = Anchor(w, root, "muzzle", {-0.4f, h * 0.6f, 0});
  if (!boss) {
    SpriteRenderer* fill = Box(w, root, "hp", {-0.4f, h + 0.1f, 0}, {0.8f, 0.08f}, Color::Bytes(220, 40, 40), 19);
    l.hpBarFill = fill->transform();
    l.hat = Box(w, root, "hat", {0, h, 0}, {0.4f, 0.2f}, Color::White(), 12);
    l.weapon = Box(w, root, "weapon", {-0.4f, h * 0.5f, 0}, {0.2f, 0.6f}, Color::White(), 12);
    l.shield = Box(w, root, "shield", {-0.35f, h * 0.45f, 0}, {0.15f, 0.7f}, Color::White(), 13);
  }
  l.colliderRadius = boss ? 0.8f : 0.35f;
  l.colliderOffset = {0, h * 0.4f};
  return l;
}

const AnimationClip* ZombieLookClip(TheEnumManager::ZOMBIE, std::string_view) { return &g_still; }

SoldierLook BuildSoldierLook(World& w, Transform* root) {
  Box(w, root, "torso", {0, 1.1f, 0}, {0.6f, 1.6f}, Color::Bytes(60, 90, 140), 20);
  SoldierLook l;
  SceneObject* body = w.CreateObject("body", root);
  body->transform.localPosition = {0.85f, 0, 0};
  l.body = &body->transform;
  SceneObject* arm = w.CreateObject("throwArm", root);
  l.throwArm = arm;
  l.throwItem = Box(w, &arm->transform, "item", {0.3f, 1.9f, 0}, {0.3f, 0.3f}, Color::White(), 31);
  return l;
}

const AnimationClip* SoldierLookClip(std::string_view) { return &g_still; }

GunLook BuildGunLook(World& w, Transform* handRoot, TheEnumManager::WEAPON) {
  Box(w, handRoot, "gun", {0.45f, 0, 0}, {0.9f, 0.18f}, Color::Bytes(50, 50, 55), 30);
  GunLook l;
  l.muzzle = Anchor(w, handRoot, "muzzle", {0.95f, 0, 0});
  SpriteRenderer* flash = Box(w, l.muzzle, "flash", {0.1f, 0, 0}, {0.25f, 0.2f}, Color::Bytes(255, 220, 90), 31);
  l.flash = flash->gameObject();
  l.flash->SetActive(false);
  return l;
}

const AnimationClip* GunLookClip(std::string_view) { return &g_still; }
#endif
