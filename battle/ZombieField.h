#pragma once
// The zombies on the field, filed by where they stand, so a landing bullet asks only
// the zombies it can reach instead of every one. A zombie comes onto the field when
// enabled and leaves when disabled. The field listens to TheEventManager's landings
// while any zombie is on it and hits the zombies near the landing in the order they
// came onto the field: the order in which each would have heard the landing itself.
//
// Zombies are filed by their feet (their root), once a step at the first landing.
// Each keeps a reach: how far its hit point (the centre) may stand from its feet,
// taken when it comes on and doubled, plus what it can walk within a step. A landing
// asks every zombie whose feet stand within the landing's range (the boss's wider one)
// plus its reach; Zombie::HitBullet then measures the centre exactly as before.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/TheEnumManager.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}
class Zombie;

class ZombieField {
 public:
  static void Enter(Zombie* z);
  static void Leave(Zombie* z);
  // A zombie on the field was put somewhere else at once, maybe at another size
  // (placed for a new life).
  static void Moved(Zombie* z);
  static size_t Count();

  void Landing(TheEnumManager::WEAPON weapon, engine::Vector2 at, float range, int damage);

 private:
  struct Entry {
    Zombie* zombie;  // null: it left since the filing
    engine::Transform* root;
    uint64_t order;  // when it came onto the field
    float reach;
    engine::Vector2 feet;  // at the filing
  };
  void File();
  void Listen();

  std::vector<Entry> entries_;
  std::vector<uint32_t> cellStart_, filed_, unfiled_, scratch_;
  std::vector<Zombie*> found_;  // a stack: landings may nest
  std::vector<std::pair<uint64_t, Zombie*>> near_;
  size_t live_ = 0;
  uint64_t nextOrder_ = 0;
  uint64_t filedAtStep_ = UINT64_MAX;
  bool stale_ = true;
  float minX_ = 0, cellWidth_ = 1, maxReach_ = 0, maxSpeed_ = 0;
};
