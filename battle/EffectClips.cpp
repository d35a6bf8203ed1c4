/*
 * Builds animation clips whose apply function computes a full pose from the object and the time t.
 * The functions capture only constants, so one clip can play on several objects at once. Finished
 * clips go through Keep into a static store, and callers receive a pointer to the stored clip.
 * Sequence gathers the sprites that Frames steps through.
 */
#include "battle/EffectClips.h"

#include <cmath>
#include <deque>

namespace effects {
namespace {
// A deque, because push_back leaves existing elements where they are. A vector would move them
// when it grows and break the pointers already handed out.
std::deque<AnimationClip>& Store() {
  static std::deque<AnimationClip> clips;
  return clips;
}

const AnimationClip* Keep(AnimationClip c) {
  Store().push_back(std::move(c));
  return &Store().back();
}

// Clips ask every frame; the answers hold until some tree changes.
SpriteRenderer* RendererOf(SceneObject& o) {
  // Only the address matters: it is the cache key, and being a separate static in each function it
  // keeps this entry apart from the one in TextOf.
  static const char key = 0;
  return o.KeptInTree<SpriteRenderer>(&key, [&o]() -> SpriteRenderer* {
    if (auto* r = o.GetComponent<SpriteRenderer>()) return r;
    return o.GetComponentInChildren<SpriteRenderer>(true);
  });
}

TextMesh* TextOf(SceneObject& o) {
  static const char key = 0;
  return o.KeptInTree<TextMesh>(&key, [&o] { return o.GetComponentInChildren<TextMesh>(true); });
}

// Without a child named "body" the clip poses the object itself and overwrites its local
// transform.
Transform* Body(SceneObject& o) {
  Transform* b = o.transform.Find("body");
  return b ? b : &o.transform;
}

// The text outline fades along with the fill; otherwise it would stay visible around clear text.
void SetAlpha(SceneObject& o, float a) {
  if (auto* r = RendererOf(o)) r->color.a = a;
  if (auto* t = TextOf(o)) {
    t->color.a = a;
    t->outline.a = a;
  }
}
}  // namespace

const AnimationClip* Frames(const std::string& name, std::vector<const Sprite*> frames, float length, bool fade) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = false;
  c.apply = [frames = std::move(frames), length, fade](SceneObject& o, float t) {
    SpriteRenderer* r = RendererOf(o);
    if (!r) return;
    float u = length > 0 ? t / length : 1;
    // An empty list must be skipped, since size() - 1 would wrap around. With 4 frames over 0.4 s,
    // t = 0.25 gives index 2, and t = 0.4 gives 4, which is limited to 3.
    if (!frames.empty()) {
      size_t i = std::min(frames.size() - 1, static_cast<size_t>(u * static_cast<float>(frames.size())));
      r->sprite = frames[i];
    }
    // At u = 0.8 alpha is 0.5; the lower limit covers t running past the length.
    if (fade) r->color.a = u < 0.6f ? 1.0f : std::max(0.0f, 1.0f - (u - 0.6f) / 0.4f);
  };
  return Keep(std::move(c));
}

const AnimationClip* FloatUp(const std::string& name, float rise, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = false;
  c.apply = [rise, length](SceneObject& o, float t) {
    float u = length > 0 ? std::min(1.0f, t / length) : 1;
    Transform* b = Body(o);
    // Eases out: three quarters of the rise is done at half time.
    b->localPosition.y = rise * (1 - (1 - u) * (1 - u));
    // Pops from 0.6 to 1.2 in the first 15 % of the time, then shrinks slowly to about 0.99.
    float pop = u < 0.15f ? 0.6f + u / 0.15f * 0.6f : 1.2f - (u - 0.15f) * 0.25f;
    b->localScale = {pop, pop, 1};
    SetAlpha(o, u < 0.6f ? 1.0f : std::max(0.0f, 1 - (u - 0.6f) / 0.4f));
  };
  return Keep(std::move(c));
}

const AnimationClip* FallAway(const std::string& name, float drop, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = false;
  c.apply = [drop, length](SceneObject& o, float t) {
    float u = length > 0 ? std::min(1.0f, t / length) : 1;
    Transform* b = Body(o);
    // A small hop before the fall. With drop 1, y peaks at 0.0625 when u = 0.25 and ends at -0.5,
    // so the net fall is drop minus 0.5.
    b->localPosition = {-0.6f * u, 0.5f * u - drop * u * u, 0};
    b->localRotation = 260 * u;
    SetAlpha(o, 1 - u * u);
  };
  return Keep(std::move(c));
}

const AnimationClip* PulseFade(const std::string& name, float from, float to, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = false;
  c.apply = [from, to, length](SceneObject& o, float t) {
    float u = length > 0 ? std::min(1.0f, t / length) : 1;
    // Fast at first, then slowing: from 1 to 2, the scale is already 1.75 at half time, when the
    // fade starts.
    float s = from + (to - from) * (1 - (1 - u) * (1 - u));
    Body(o)->localScale = {s, s, 1};
    SetAlpha(o, u < 0.5f ? 1.0f : 1 - (u - 0.5f) / 0.5f);
  };
  return Keep(std::move(c));
}

const AnimationClip* Flicker(const std::string& name, float amount, float period) {
  AnimationClip c;
  c.name = name;
  c.length = period;
  c.loop = true;
  c.apply = [amount, period](SceneObject& o, float t) {
    // One period is a full turn of w. The whole multiples 2 and 3 make the loop join without a
    // jump, and their difference keeps width and height out of step. The period must be above
    // zero.
    float w = 2 * kPi * t / period;
    Transform* b = Body(o);
    b->localScale = {1 + amount * std::sin(w * 2), 1 + amount * std::sin(w * 3 + 1), 1};
  };
  return Keep(std::move(c));
}

const AnimationClip* Linger(const std::string& name, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = false;
  c.apply = [length](SceneObject& o, float t) {
    float u = length > 0 ? std::min(1.0f, t / length) : 1;
    // The swell takes 0.35 s whatever the clip's length, growing from 0.55 to full size; the sine
    // then adds a 4 % breathing.
    float grow = std::min(1.0f, t / 0.35f);
    float s = (0.55f + 0.45f * (1 - (1 - grow) * (1 - grow))) * (1 + 0.04f * std::sin(t * 5));
    Body(o)->localScale = {s, s, 1};
    SetAlpha(o, u < 0.75f ? 0.95f : 0.95f * (1 - (u - 0.75f) / 0.25f));
  };
  return Keep(std::move(c));
}

const AnimationClip* FadeOut(const std::string& name, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = false;
  c.apply = [length](SceneObject& o, float t) {
    float u = length > 0 ? std::min(1.0f, t / length) : 1;
    SetAlpha(o, 1 - u);
  };
  return Keep(std::move(c));
}

std::vector<const Sprite*> Sequence(const std::string& prefix, int count) {
  std::vector<const Sprite*> out;
  // Missing numbers are skipped, so the result can be shorter than count. It can also be empty,
  // which Frames accepts.
  for (int i = 0; i < count; ++i)
    if (const Sprite* s = SpriteAtlas::Find(prefix + std::to_string(i))) out.push_back(s);
  if (out.empty())
    if (const Sprite* s = SpriteAtlas::Find(prefix)) out.push_back(s);
  return out;
}

}  // namespace effects
