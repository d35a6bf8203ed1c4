#pragma once
// Animation: named states whose clips are procedures that pose an object tree at a
// time t. Clips are code (art is painted in code too), so a "keyframe" is whatever
// the clip computes. Parameters (bool, int) can drive transitions between states.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class SceneObject;

struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = true;
  // Poses the animated object's tree at local time t (seconds, already wrapped for loops).
  std::function<void(SceneObject& root, float t)> apply;
};

class Animator : public Component {
  // What every Update reads sits first, next to the component's own fields.
  const AnimationClip* clip_ = nullptr;
  float time_ = 0;

 public:
  float speed = 1.0f;
  bool useUnscaledTime = false;
  // Played from its start every time the object is enabled (pooled effects).
  std::string defaultState;

  void AddState(const std::string& name, const AnimationClip* clip);
  bool HasState(std::string_view name) const;
  // Plays a state from normalizedTime (0..1) of its clip; layer is accepted for
  // the game's calls and ignored (one layer).
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  const std::string& currentState() const { return current_; }
  float normalizedTime() const;
  float stateTime() const { return time_; }

  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;
  // When a parameter takes a value, the animator switches to a state.
  void AddTransition(const std::string& param, int value, const std::string& state);

  void Update() override;
  void OnEnable() override;

 private:
  struct State {
    std::string name;
    const AnimationClip* clip;
  };
  struct Param {
    std::string name;
    int value;
  };
  struct Transition {
    std::string param;
    int value;
    std::string state;
  };
  void Apply();
  void CheckTransitions();
  const State* Find(std::string_view name) const;
  std::vector<State> states_;
  std::vector<Param> params_;
  std::vector<Transition> transitions_;
  std::string current_;
};

// The soldier's skeletal animation player: animations set by name on a track.
class SkeletonAnimation : public Component {
 public:
  float timeScale = 1.0f;
  void AddAnimation(const std::string& name, const AnimationClip* clip);
  void SetAnimation(int track, std::string_view name, bool loop);
  const std::string& currentAnimation() const { return current_; }
  bool currentLoops() const { return loop_; }
  float trackTime() const { return time_; }
  void Update() override;

 private:
  std::vector<std::pair<std::string, const AnimationClip*>> anims_;
  std::string current_;
  const AnimationClip* clip_ = nullptr;
  bool loop_ = false;
  float time_ = 0;
};

}  // namespace engine
