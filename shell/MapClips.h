#pragma once
// Short appearance animations of the level map's boards and the check-in pages.
#include "core/Engine.h"

// Grows the animated object from a little smaller to its size, with a small bounce.
const AnimationClip* PopInClip();

// An animator that plays PopInClip in real time whenever its object is enabled;
// restart it with Play(currentState(), 0, 0).
Animator* AddPopInAnimator(SceneObject* object);
