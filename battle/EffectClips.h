#pragma once
// Short procedural animations of battle effects (frames, fades, falls, pulses).
// Each clip poses the object it plays on; clips live for the whole run.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace effects {

// Cycles the sprites of the object's SpriteRenderer over `length` seconds; the last
// frame stays. With fade the colour's alpha falls to 0 over the last 40 %.
const AnimationClip* Frames(const std::string& name, std::vector<const Sprite*> frames, float length, bool fade);
// The child named "body": rises by `rise` units and fades out over `length`.
const AnimationClip* FloatUp(const std::string& name, float rise, float length);
// The child named "body": falls by `drop` units, spinning, and fades out.
const AnimationClip* FallAway(const std::string& name, float drop, float length);
// Scales the object from `from` to `to` and fades it out.
const AnimationClip* PulseFade(const std::string& name, float from, float to, float length);
// A looping flicker of the object's scale (flames).
const AnimationClip* Flicker(const std::string& name, float amount, float period);
// Swells in, hangs there breathing, and fades over its last quarter (a cloud of gas).
const AnimationClip* Linger(const std::string& name, float length);
// Fades the object's sprite from opaque to clear.
const AnimationClip* FadeOut(const std::string& name, float length);

// The sprites named prefix + "0", "1", ...; the single sprite `prefix` when there are none.
std::vector<const Sprite*> Sequence(const std::string& prefix, int count);

}  // namespace effects
