#pragma once
// The characters: zombies, the soldier and his guns, built as trees of painted parts
// (one sprite per body part, pivot at its joint) that procedural clips pose.
#include <string>
#include <string_view>
#include <vector>

#include "core/TheEnumManager.h"
#include "engine/Animator.h"
#include "engine/Render.h"
#include "engine/World.h"

namespace art {

// Registers every character sprite with the painting infrastructure. Meant to run
// while PrepareArt collects painters; harmless to call twice.
void RegisterCharacterArt();

// Names of every character sprite, in registration order.
std::vector<std::string> CharacterSpriteNames();

// PrepareArt(paint), then, when the atlas did not collect the character sprites,
// registers (and with paint set, paints) them on atlas pages of their own. Safe to
// call again; re-registers after SpriteAtlas::Clear.
void PrepareCharacterArt(bool paint);

struct ZombieRig {
  engine::SceneObject* visual = nullptr;      // child of the zombie root holding all parts
  engine::Transform* center = nullptr;        // hit and effect point (chest)
  engine::Transform* freezeAnchor = nullptr;  // where the ice mark sits
  engine::Transform* hpBarFill = nullptr;     // fill anchor: at the bar's left end, scale x = fraction; null for bosses
  engine::SpriteRenderer* hat = nullptr;      // item slots; null when the kind has none
  engine::SpriteRenderer* weapon = nullptr;
  engine::SpriteRenderer* shield = nullptr;
  engine::Transform* muzzle = nullptr;  // fliers and bosses: where their shots start
  float colliderRadius = 0.35f;         // circle collider for the zombie root
  engine::Vector2 colliderOffset{0, 0.6f};
};

// Builds the look of a zombie kind under `root` (root = the zombie's feet, or a
// flier's body centre). Zombies face left. Parts draw at sorting order 12, layered
// by small z offsets so that zombies overlap each other correctly (their z is their
// y); the ground shadow is at 10, the health bar at 18 and 19.
ZombieRig BuildZombieRig(engine::World& world, engine::Transform* root, TheEnumManager::ZOMBIE kind);

// Animator clips: walkers, the dog and the spiders "move", "attack", "die"; fliers
// "move", "attack", "die"; bosses "walk", "idle", "attack", "die". Null for an
// unknown state. Clips pose only the parts under the rig (never the zombie root), so
// the root's position and scale stay the game's.
const engine::AnimationClip* ZombieClip(TheEnumManager::ZOMBIE kind, std::string_view state);

struct SoldierRig {
  engine::Transform* body = nullptr;            // parent of the gun hands; local (-0.847, 1.696) is the shoulder
  engine::SceneObject* throwArm = nullptr;      // arm shown while throwing (starts hidden)
  engine::SpriteRenderer* throwItem = nullptr;  // picture of the support in the throwing hand
};

// root = the soldier's feet at about (-7, -0.3); the soldier faces right, ~2.2 units tall.
// Sorting orders 20..29.
SoldierRig BuildSoldierRig(engine::World& world, engine::Transform* root);

// SkeletonAnimation clips: "idle" (breathing), "move" (steps), "shoot" (body recoil).
const engine::AnimationClip* SoldierClip(std::string_view name);

struct GunRig {
  engine::Transform* muzzle = nullptr;   // tip of the barrel; the muzzle flash goes here
  engine::SceneObject* flash = nullptr;  // muzzle flash object (starts inactive)
};

// A gun in the soldier's hands under `handRoot`: the hand root is the pivot (shoulder),
// the gun points along +x at rotation 0. Sorting orders 30..39.
GunRig BuildGunHand(engine::World& world, engine::Transform* handRoot, TheEnumManager::WEAPON weapon);

// Hand animator clips: "idle", "shake" (recoil kick, 0.12 s), "reload" (tilt down and
// back, 2 s). They pose a child of the hand root, never its rotation (that is the aim).
const engine::AnimationClip* GunClip(std::string_view name);

}  // namespace art
