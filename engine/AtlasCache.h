#pragma once
// The painted atlas kept on disk between runs, so that a start uploads pages instead
// of painting them again. One file per scale; it holds a key naming the art it was
// painted from (game version, program build, every sprite's rectangle), each page's
// pixels with a checksum, and each sprite's trim. Nothing in it is trusted: a file of
// another key, size or layout, or whose checksums do not match, is not used, and the
// art is painted and written again.
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace engine::AtlasCache {

// $XDG_CACHE_HOME/holdline (default ~/.cache/holdline); "" when neither that nor
// $HOME is set.
std::string Folder();
// The file for art painted at `scale` (window pixels per reference pixel) in folder.
std::string FileFor(const std::string& folder, float scale);

// What was painted: atlas page indices and the sprites whose trims go with them.
struct Contents {
  std::vector<int> pages;
  std::vector<Sprite*> sprites;
};

// Fills the pages' pixels (allocating them) and the sprites' trims from path when
// the file is whole and was written for key and for pages and sprites of these
// sizes. False, with why set, otherwise; pages are then left zero.
bool Load(const std::string& path, const std::string& key, const Contents& contents, std::string* why);
// Writes the pages and trims to path atomically (temp file, rename; not flushed).
bool Save(const std::string& path, const std::string& key, const Contents& contents, std::string* error);

// Identifies the running program's build: its path, size and modification time.
std::string ProgramBuild();

}  // namespace engine::AtlasCache
