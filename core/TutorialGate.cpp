#include "core/TutorialGate.h"

namespace {
TutorialInputTest g_test = nullptr;
}

bool TutorialAllowsInput() { return !g_test || g_test(); }
void SetTutorialInputTest(TutorialInputTest test) { g_test = test; }
