#pragma once
// The one seedable random source of the simulation (xoshiro128**, so a seed
// gives the same sequence on every machine).
#include <array>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // The whole state, to continue the same sequence later (a replay).
  using State = std::array<uint32_t, 4>;
  static State GetState();
  static void SetState(const State& state);
  static uint32_t NextUInt();
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  static Vector2 InsideUnitCircle();
  static Vector2 OnUnitCircle();
  static Vector3 InsideUnitSphere();
};

}  // namespace engine
