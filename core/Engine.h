#pragma once
// What every game file sees of the engine.
#include "engine/Animator.h"
#include "engine/AppPaths.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Ui.h"
#include "engine/World.h"

using namespace engine;
