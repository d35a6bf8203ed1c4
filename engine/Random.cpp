/*
 * Keeps one 128-bit state that each draw reads and advances. Seed or SetState fixes that state,
 * NextUInt steps it, and the ranges, circles and sphere are built from its output. Results
 * therefore depend on the order and number of calls as well as the seed.
 */
#include "engine/Random.h"

#include <cmath>

namespace engine {
namespace {
uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s[0] = static_cast<uint32_t>(a);
  s[1] = static_cast<uint32_t>(a >> 32);
  s[2] = static_cast<uint32_t>(b);
  s[3] = static_cast<uint32_t>(b >> 32);
  // From an all-zero state the generator would return 0 forever.
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

Random::State Random::GetState() { return {s[0], s[1], s[2], s[3]}; }

void Random::SetState(const State& state) {
  for (int i = 0; i < 4; ++i) s[i] = state[static_cast<size_t>(i)];
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t Random::NextUInt() {
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range uses up no draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  uint32_t span = static_cast<uint32_t>(maxExclusive - minInclusive);
  return minInclusive + static_cast<int>(NextUInt() % span);
}

// Keeps the top 24 bits, which a float holds exactly; 16777215 is the largest, so 1.0 can occur.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 Random::InsideUnitCircle() {
  // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
  // encloses a quarter of the disc.
  float r = std::sqrt(Value());
  float t = Value() * 2.0f * kPi;
  return {r * std::cos(t), r * std::sin(t)};
}

Vector2 Random::OnUnitCircle() {
  float t = Value() * 2.0f * kPi;
  return {std::cos(t), std::sin(t)};
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    // Points in the cube's corners are drawn again, so the number of draws varies.
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace engine
