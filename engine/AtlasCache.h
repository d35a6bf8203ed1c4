#pragma once
// The painted atlas kept on disk between runs, so that a start uploads pages instead
// of painting them again. One file per scale; it holds a key naming the art it was
// painted from (game version, program build, every sprite's rectangle), each page's
// pixels with a checksum, and each sprite's trim. Nothing in it is trusted: a file of
// another key, size or layout, or whose checksums do not match, is not used, and the
// art is painted and written again.
#include <cstdint>
#include <memory>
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

// A cache file whose header matched: pages are read from it one at a time.
class Reader {
 public:
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  // Fills page `i` of the contents (allocating its pixels) when its checksum matches;
  // false, with why set and the pixels left empty, otherwise.
  bool ReadPage(size_t i, std::string* why);
  size_t pageCount() const { return pages_.size(); }

 private:
  friend std::shared_ptr<Reader> Open(const std::string&, const std::string&, const Contents&, std::string*);
  Reader() = default;
  int fd_ = -1;
  std::vector<int> pages_;
  std::vector<uint64_t> offsets_, hashes_;
};

// Checks path's size and header against key, pages and sprites of these sizes, and
// sets the sprites' trims; null, with why set, when anything differs.
std::shared_ptr<Reader> Open(const std::string& path, const std::string& key, const Contents& contents,
                             std::string* why);
// Open, then every page read: false, with why set and every page's pixels left
// empty, when anything does not match.
bool Load(const std::string& path, const std::string& key, const Contents& contents, std::string* why);
// Writes the pages and trims to path atomically (temp file, rename; not flushed).
bool Save(const std::string& path, const std::string& key, const Contents& contents, std::string* error);

// Deletes the files of other scales beside `keep` (atlas-<n>.bin of its folder but
// keep itself): a start keeps only the file for the scale it draws at. Other files
// in the folder are left alone.
void RemoveOtherScales(const std::string& keep);

// Identifies the running program's build: its path, size and modification time.
std::string ProgramBuild();

}  // namespace engine::AtlasCache
