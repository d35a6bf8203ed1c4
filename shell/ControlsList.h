#pragma once
// The keys and pad buttons of a battle, two columns on a dark board (the pause popup
// shows it). The README's list says the same.
#include "core/Engine.h"

void AddControlsList(Transform* parent, Vector2 center, Vector2 size);
