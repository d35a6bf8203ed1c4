#include "core/TutorialGate.h"

namespace {
TutorialInputTest g_test = nullptr;
TutorialRunningTest g_weapon = nullptr;
}  // namespace

bool TutorialAllowsInput() { return !g_test || g_test(); }
bool TutorialIsRunning() { return g_test != nullptr; }
void SetTutorialInputTest(TutorialInputTest test) { g_test = test; }

bool WeaponTutorialRunning() { return g_weapon && g_weapon(); }
void SetWeaponTutorialTest(TutorialRunningTest test) { g_weapon = test; }
