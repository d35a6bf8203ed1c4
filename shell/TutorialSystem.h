#pragma once
// The tutorial template "Tutorial/TutorialSystem": the manager, its overlay canvas and
// one group of steps per tutorial. Each step follows a named target on screen (a
// button, a cell, the start target), rings it, points a hand at it and shows a hint.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "shell/TheTutorialManager.h"
#include "shell/TutorialPlacement.h"

// Keeps a tutorial step over its target: the step's collider covers the target and
// its ring, hand and hint sit around it. A target in a list is scrolled into view.
// Without the target on screen, or with something over it, the step is hidden, its
// collider shrinks to nothing and it gates no input (StepTutorial::bShown).
class TutorialAnchor : public Component {
 public:
  // "Name" of the first active object so called, or "Name/child/path" below it.
  std::string target;
  Vector2 sizeOverride;  // pixels; zero takes the target's own size
  // Where the hint sits on the screen (canvas pixels); by default above or below the
  // target, whichever side has the room.
  std::optional<Vector2> hintAt;
  Transform* ring = nullptr;
  Transform* hand = nullptr;
  Transform* bubble = nullptr;

  // The target's centre and size in world units; false when it does not exist.
  bool FindTarget(Vector2& center, Vector2& size) const;
  void OnEnable() override;
  void Update() override;
  // The player tapped elsewhere: the ring swells and the hint shakes for a moment.
  void Nudge() { nudge_ = kNudgeTime; }

 private:
  static constexpr float kNudgeTime = 0.45f;
  void Follow();
  bool Measure(const Transform* t, Vector2& center, Vector2& size) const;
  void ScrollIntoView(const Transform* t) const;
  bool CanBePressed(const Transform* t, Vector2 center) const;
  void Place(const Transform* t, Vector2 centerPx, Vector2 ringSize);
  HintPlacement placement_;
  Vector2 placedAt_, placedRing_;
  float replaceIn_ = 0;
  bool placed_ = false;
  float phase_ = 0;
  float nudge_ = 0;
};

struct TutorialStepSpec {
  TheTutorialManager::TUTORIAL tutorial;
  std::string target;
  float delay = 0.3f;
  std::string hint;
  Vector2 sizeOverride{};
  std::optional<Vector2> hintAt{};
  std::function<bool()> done{};  // the step's deed is already done: it finishes by itself
};

// The steps of every tutorial, in list order (the last tutorial is the final one).
const std::vector<TutorialStepSpec>& TutorialSteps();
const std::vector<TheTutorialManager::TUTORIAL>& TutorialOrder();

// Registers the template; TheDataManager instantiates it for a player without stars.
void RegisterTutorialSystem();
SceneObject* BuildTutorialSystem(World& world);
// The same system with other steps (tests).
SceneObject* BuildTutorialSystem(World& world, const std::vector<TutorialStepSpec>& steps);
