#pragma once
// A handle to a scene object: its slot in the world and the slot's generation.
// Destroying the object moves the generation on, so an old handle never reaches
// whatever reuses the slot; World::Get answers null for it.
#include <cstdint>

namespace engine {

struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no object
  bool Valid() const { return generation != 0; }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

}  // namespace engine
