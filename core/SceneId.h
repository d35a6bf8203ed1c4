#pragma once
// The game's five scenes (TheUiManager::SCENE); the member name is the scene's name.
#include <cstdint>

#include "core/TheEnumManager.h"

enum class SceneId : int32_t { Menu = 0, Gameplay = 1, Weapon = 2, LevelSelection = 3, Upgrade = 4 };

HOLDLINE_ENUM_NAMES(SceneId, "Menu", "Gameplay", "Weapon", "LevelSelection", "Upgrade")
