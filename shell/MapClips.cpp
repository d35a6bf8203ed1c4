/*
 * Provides the grow-in animation as one shared clip, built on first use, and an animator set up to
 * play it.
 */
#include "shell/MapClips.h"

#include <cmath>

namespace {
constexpr float kLength = 0.35f;
constexpr float kFrom = 0.86f;
}  // namespace

const AnimationClip* PopInClip() {
  static const AnimationClip clip = [] {
    AnimationClip c;
    c.name = "PopIn";
    c.length = kLength;
    c.loop = false;
    c.apply = [](SceneObject& o, float t) {
      const float u = std::fmin(1.0f, t / kLength);
      // Ease out with a slight overshoot (back easing).
      constexpr float k = 1.7f;
      const float v = u - 1.0f;
      // At t = 0, v is -1 and e is 0, so the scale starts at 0.86; near u = 0.58, e peaks at about
      // 1.1 (scale 1.014), then settles at 1.
      const float e = 1.0f + (k + 1.0f) * v * v * v + k * v * v;
      const float s = kFrom + (1.0f - kFrom) * e;
      o.transform.localScale = {s, s, 1};
    };
    return c;
  }();
  return &clip;
}

Animator* AddPopInAnimator(SceneObject* object) {
  auto* a = object->AddComponent<Animator>();
  a->AddState("PopIn", PopInClip());
  a->defaultState = "PopIn";
  a->useUnscaledTime = true;
  return a;
}
