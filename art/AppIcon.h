#pragma once
// The game's icon for the desktop (menus, launchers, the window), painted like the
// rest of the art: the title emblem's shield and star over crossed rifles on a dusk
// battlefield tile.
#include <cstdint>
#include <vector>

namespace art {

// size x size pixels, 4 bytes each (R, G, B, A, not premultiplied), rows top to bottom.
std::vector<uint8_t> PaintAppIcon(int size);

}  // namespace art
