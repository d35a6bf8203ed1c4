#pragma once
// Buttons that take part in the tutorial ask this before acting. While a tutorial
// manager exists it installs its input test (a tap outside the highlighted target
// is ignored); without one every tap is allowed.
using TutorialInputTest = bool (*)();

bool TutorialAllowsInput();
void SetTutorialInputTest(TutorialInputTest test);  // null removes it
// True while a tutorial manager has its test installed.
bool TutorialIsRunning();

// Whether the armory's tutorial has begun and is not finished (the armory keeps its
// tabs locked meanwhile). The tutorial manager installs the answer; without one, no.
using TutorialRunningTest = bool (*)();

bool WeaponTutorialRunning();
void SetWeaponTutorialTest(TutorialRunningTest test);  // null removes it
