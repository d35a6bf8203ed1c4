#pragma once
// The game's art: every sprite is painted in code at start-up into atlas pages.
// Sprite names and sizes are listed in art/README.md.
#include <string>
#include <vector>

namespace art {

// Registers every sprite of the game with engine::SpriteAtlas. With paint set the
// sprites are also painted into the page pixels; without it (headless runs) only
// names, rectangles, pivots and borders exist. Safe to call again: registration
// happens once, painting happens once (a later call with paint set paints pages
// that an earlier headless call left empty).
void PrepareArt(bool paint);

// Page pixels per sprite pixel to paint at: the window's pixels per reference pixel
// (1920 x 1080), so a smaller window gets pages as small as it shows them and copies
// them pixel for pixel. Kept within 0.1 ... 1; 1 until set (tests, headless runs).
// Sprite sizes, pivots, borders and trims stay in sprite pixels at any scale. Set
// before PrepareArt; art registered at another scale is registered again on a
// cleared atlas (sprites found before are gone).
void SetPaintScale(float scale);
float PaintScale();

// With the atlas cache on disk, read each page when a back end first draws from it
// (AtlasPage::fetch) instead of all of them at start-up: pages a run never shows
// cost no memory. Set before PrepareArt; the game does, tests read pixels at once.
void LoadPagesWhenDrawn(bool on);

// Writes a freshly painted atlas to the cache on a thread of its own, so that the
// first frame does not wait for it; FinishArtCache waits for that thread and must
// run before the program ends (the game's main does).
void WriteArtCacheInBackground(bool on);
void FinishArtCache();

struct ArtStats {
  int sprites = 0;
  int pages = 0;
  double registerMs = 0;   // registering and packing
  double paintMs = 0;      // painting every sprite (0 until painted), wall clock
  double paintCpuMs = 0;   // the same in processor time of the painting thread
  bool fromCache = false;  // the pages came from the atlas cache on disk, not painted
};
ArtStats LastArtStats();

// Names of every sprite the art registers, in registration order.
std::vector<std::string> ArtSpriteNames();

}  // namespace art
