#pragma once
// A value over time given by keys and joined by straight lines; before the first key
// and after the last it holds their values.
#include <utility>
#include <vector>

struct AnimationCurve {
  std::vector<std::pair<float, float>> keys;  // (time, value), times increasing

  float Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
      const auto& [t1, v1] = keys[i];
      if (t <= t1) {
        const auto& [t0, v0] = keys[i - 1];
        return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
      }
    }
    return keys.back().second;
  }
};
