#pragma once
// Buttons that take part in the tutorial ask this before acting. While a tutorial
// manager exists it installs its input test (a tap outside the highlighted target
// is ignored); without one every tap is allowed.
#include "engine/Math.h"

using TutorialInputTest = bool (*)();

bool TutorialAllowsInput();
void SetTutorialInputTest(TutorialInputTest test);  // null removes it
// True while a tutorial manager has its test installed.
bool TutorialIsRunning();

// Where the tap being judged lands, in window pixels: the pointer, or while a key or a
// pad button presses a control (core/ControlPress.h), that control's place.
engine::Vector3 TutorialTapPoint();
class TutorialTapAt {
 public:
  explicit TutorialTapAt(engine::Vector3 screen);
  ~TutorialTapAt();
  TutorialTapAt(const TutorialTapAt&) = delete;
  TutorialTapAt& operator=(const TutorialTapAt&) = delete;

 private:
  engine::Vector3 at_;
  const engine::Vector3* outer_;
};

// Whether the armory's tutorial has begun and is not finished (the armory keeps its
// tabs locked meanwhile). The tutorial manager installs the answer; without one, no.
using TutorialRunningTest = bool (*)();

bool WeaponTutorialRunning();
void SetWeaponTutorialTest(TutorialRunningTest test);  // null removes it
