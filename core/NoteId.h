#pragma once
// The messages of the note popup (Note::NOTE).
#include <cstdint>

#include "core/TheEnumManager.h"

enum class NoteId : int32_t { no_gem = 0, reset_game = 1, no_enought_star = 2, no_enought_star_to_upgrade = 3 };

HOLDLINE_ENUM_NAMES(NoteId, "no_gem", "reset_game", "no_enought_star", "no_enought_star_to_upgrade")
