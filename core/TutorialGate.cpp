/*
 * Keeps the installed tutorial tests and the current tap override in file-level pointers, where
 * null stands for no tutorial or no override.
 */
#include "core/TutorialGate.h"

#include "engine/Input.h"

namespace {
TutorialInputTest g_test = nullptr;
TutorialRunningTest g_weapon = nullptr;
const engine::Vector3* g_tapAt = nullptr;
}  // namespace

bool TutorialAllowsInput() { return !g_test || g_test(); }
bool TutorialIsRunning() { return g_test != nullptr; }
void SetTutorialInputTest(TutorialInputTest test) { g_test = test; }

engine::Vector3 TutorialTapPoint() { return g_tapAt ? *g_tapAt : engine::Input::mousePosition(); }
// Overrides nest: each remembers the one before it and puts it back when destroyed, so they must
// end in reverse order. g_tapAt points into the object itself, which is why it cannot be copied.
TutorialTapAt::TutorialTapAt(engine::Vector3 screen) : at_(screen), outer_(g_tapAt) { g_tapAt = &at_; }
TutorialTapAt::~TutorialTapAt() { g_tapAt = outer_; }

bool WeaponTutorialRunning() { return g_weapon && g_weapon(); }
void SetWeaponTutorialTest(TutorialRunningTest test) { g_weapon = test; }
