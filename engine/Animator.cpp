/*
 * Plays clips by calling their apply function with the owning object and a time. Animator chooses
 * its clip by named states, and changing a parameter may switch state through the transitions.
 * SkeletonAnimation has no parameters and is told directly what to play. Both advance their time
 * in Update and pose the object at once when a clip starts, without waiting for the next frame.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

// For a clip of length 2, time 5 gives 1 when it loops and 2, the last pose, when it does not.
static float LocalClipTime(const AnimationClip* clip, float t) {
  if (!clip || clip->length <= 0) return 0;
  if (clip->loop) return std::fmod(t, clip->length);
  return t < clip->length ? t : clip->length;
}

// Giving a known name a new clip does not touch what is playing; the new clip is used from the
// next Play of that state.
void Animator::AddState(const std::string& name, const AnimationClip* clip) {
  for (auto& s : states_)
    if (s.name == name) {
      s.clip = clip;
      return;
    }
  states_.push_back({name, clip});
}

const Animator::State* Animator::Find(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// An unknown state changes nothing. Playing the current state again restarts it at the given
// fraction: 0.25 of a 4 second clip is time 1.
void Animator::Play(std::string_view state, int, float normalizedTime) {
  const State* s = Find(state);
  if (!s) return;
  if (current_ != s->name) current_ = s->name;
  clip_ = s->clip;
  time_ = clip_ ? normalizedTime * clip_->length : 0;
  Apply();
}

float Animator::normalizedTime() const {
  if (!clip_ || clip_->length <= 0) return 0;
  return time_ / clip_->length;
}

void Animator::SetBool(std::string_view name, bool v) { SetInteger(name, v ? 1 : 0); }
bool Animator::GetBool(std::string_view name) const { return GetInteger(name) != 0; }

void Animator::SetInteger(std::string_view name, int v) {
  for (auto& p : params_)
    if (p.name == name) {
      // Setting the same value again does not look at transitions. The first set of a name does,
      // even with 0, which is also what an unset name reads as.
      if (p.value == v) return;
      p.value = v;
      CheckTransitions();
      return;
    }
  params_.push_back({std::string(name), v});
  CheckTransitions();
}

int Animator::GetInteger(std::string_view name) const {
  for (auto& p : params_)
    if (p.name == name) return p.value;
  return 0;
}

void Animator::AddTransition(const std::string& param, int value, const std::string& state) {
  transitions_.push_back({param, value, state});
}

// The first match in the order of adding wins, and only one is taken per change. Skipping the
// current state keeps its clip from restarting.
void Animator::CheckTransitions() {
  for (auto& t : transitions_)
    if (GetInteger(t.param) == t.value && current_ != t.state) {
      Play(t.state);
      return;
    }
}

void Animator::Apply() {
  if (clip_ && clip_->apply) clip_->apply(*gameObject(), LocalClipTime(clip_, time_));
}

// Enabling goes to the default state without consulting the transitions, while parameters keep
// their values.
void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
  if (!clip_) return;
  float dt = useUnscaledTime ? world().time().UnscaledDeltaTime() : world().time().DeltaTime();
  time_ += dt * speed;
  // Wrapping keeps the float from growing until small steps are lost. It waits for 1000 lengths,
  // so normalizedTime() counts past 1 in between.
  if (clip_->loop && clip_->length > 0 && time_ > 1000 * clip_->length) time_ = std::fmod(time_, clip_->length);
  Apply();
}

void SkeletonAnimation::AddAnimation(const std::string& name, const AnimationClip* clip) {
  anims_.emplace_back(name, clip);
}

void SkeletonAnimation::SetAnimation(int, std::string_view name, bool loop) {
  // Setting the animation that is still playing keeps it going (callers set their
  // state every frame); a finished one starts over.
  if (clip_ && current_ == name && (loop_ || time_ < clip_->length)) {
    loop_ = loop;
    return;
  }
  for (auto& [n, c] : anims_)
    if (n == name) {
      if (current_ != n) current_ = n;
      clip_ = c;
      loop_ = loop;
      time_ = 0;
      if (clip_ && clip_->apply) clip_->apply(*gameObject(), 0);
      return;
    }
}

void SkeletonAnimation::Update() {
  if (!clip_ || !clip_->apply) return;
  time_ += world().time().DeltaTime() * timeScale;
  float t = time_;
  // time_ itself keeps growing; only the value handed to the clip is wrapped or held at the end.
  if (clip_->length > 0) t = loop_ ? std::fmod(time_, clip_->length) : std::min(time_, clip_->length);
  clip_->apply(*gameObject(), t);
}

}  // namespace engine
