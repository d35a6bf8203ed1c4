#include "core/TutorialGate.h"

namespace {
TutorialInputTest g_test = nullptr;
}

bool TutorialAllowsInput() { return !g_test || g_test(); }
bool TutorialIsRunning() { return g_test != nullptr; }
void SetTutorialInputTest(TutorialInputTest test) { g_test = test; }
