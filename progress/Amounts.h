#pragma once
// Gems, stars, ammunition and support counts add up without wrapping: a sum past the
// int range stops at its end (a player at 2147483647 gems who wins keeps 2147483647).
#include <algorithm>
#include <cstdint>
#include <limits>

inline int AddClamped(int a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + std::clamp<int64_t>(b, INT32_MIN * 2LL, INT32_MAX * 2LL);
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SubClamped(int a, int64_t b) {
  return AddClamped(a, -std::clamp<int64_t>(b, INT32_MIN * 2LL, INT32_MAX * 2LL));
}

inline int MulClamped(int a, int b) {
  const int64_t p = static_cast<int64_t>(a) * b;
  return static_cast<int>(std::clamp<int64_t>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A float amount as an int, NaN as 0.
inline int ToIntClamped(float f) {
  if (!(f == f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}
