/*
 * Writes painted atlas pages and sprite trims to one file, and takes them back only when the file
 * matches what the caller expects. Save hashes each page and passes header and pixels to
 * BinaryFile::WriteCache. Open rebuilds the expected header shape from the same Contents, compares
 * size, checksum, key and counts, and returns a Reader whose ReadPage fills one page at a time;
 * Load does both steps for all pages. Pages need their width and height set in SpriteAtlas
 * beforehand, because sizes and offsets are derived from them.
 */
#include "engine/AtlasCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/BinaryFile.h"
#include "engine/Files.h"

namespace engine::AtlasCache {
namespace {

using BinaryFile::Get;
using BinaryFile::Put;

constexpr char kMagic[8] = {'H', 'L', 'A', 'T', 'L', 'A', 'S', '2'};

size_t PageBytes(const AtlasPage& p) {
  // The casts come before the multiplication, so a large page does not overflow int.
  return static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * sizeof(uint32_t);
}

// Everything after the header checksum: the key, the page sizes and checksums, the trims.
std::string HeaderBody(const std::string& key, const Contents& c, const std::vector<uint64_t>& pageHashes) {
  // Save needs these bytes, Open only their number. Apart from the key every field has a fixed
  // width, so the length is 4 + key + 4 + 16 per page + 4 + 36 per sprite, whatever the hashes
  // are.
  std::string h;
  Put<uint32_t>(h, static_cast<uint32_t>(key.size()));
  h += key;
  Put<uint32_t>(h, static_cast<uint32_t>(c.pages.size()));
  for (size_t i = 0; i < c.pages.size(); ++i) {
    const AtlasPage& p = SpriteAtlas::Page(c.pages[i]);
    Put<uint32_t>(h, static_cast<uint32_t>(p.width));
    Put<uint32_t>(h, static_cast<uint32_t>(p.height));
    Put<uint64_t>(h, pageHashes[i]);
  }
  Put<uint32_t>(h, static_cast<uint32_t>(c.sprites.size()));
  for (const Sprite* s : c.sprites) {
    for (float t : s->trim) Put<float>(h, t);
    // Kept as a float so that a sprite is nine equal values, which Open can read in one loop.
    Put<float>(h, s->opaque ? 1.0f : 0.0f);
    for (float t : s->hole) Put<float>(h, t);
  }
  return h;
}

// Reads from the descriptor's current position, which in Open is the start of the file. A short
// read goes on where it stopped; the end of the file gives false.
bool ReadExactly(int fd, void* to, size_t bytes) {
  auto* p = static_cast<char*>(to);
  while (bytes > 0) {
    ssize_t n = ::read(fd, p, bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string Folder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // A relative XDG_CACHE_HOME is passed over in favour of HOME.
  if (xdg && *xdg == '/') return std::string(xdg) + "/holdline";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.cache/holdline";
  return "";
}

std::string FileFor(const std::string& folder, float scale) {
  // Thousandths give a whole number for the name: 1.5 becomes atlas-1500.bin. Scales that round to
  // the same thousandth share a file.
  const long permille = std::lround(scale * 1000.0f);
  return folder + "/atlas-" + std::to_string(permille) + ".bin";
}

void RemoveOtherScales(const std::string& keep) {
  std::error_code ec;
  const std::filesystem::path kept(keep);
  for (const auto& entry : std::filesystem::directory_iterator(kept.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    constexpr std::string_view kPrefix = "atlas-", kSuffix = ".bin";
    // Something must stand between prefix and suffix: atlas-.bin has exactly 6 + 4 characters and
    // is skipped.
    if (name.size() <= kPrefix.size() + kSuffix.size() || name.rfind(kPrefix, 0) != 0 ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
      continue;
    const std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // Only names FileFor could have made are candidates, so atlas-old.bin stays.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    std::error_code e;
    if (entry.path().filename() == kept.filename() || !entry.is_regular_file(e)) continue;
    std::filesystem::remove(entry.path(), e);
  }
}

std::string ProgramBuild() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  struct stat st {};
  if (ec || ::stat(exe.c_str(), &st) != 0) return "unknown";
  return exe.string() + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

Reader::~Reader() {
  if (fd_ >= 0) ::close(fd_);
}

bool Reader::ReadPage(size_t i, std::string* why) {
  // at() throws for an index past the last page, before offsets_ and hashes_ are indexed without a
  // check.
  AtlasPage& p = SpriteAtlas::Page(pages_.at(i));
  const size_t bytes = PageBytes(p);
  p.pixels.Reset(static_cast<size_t>(p.width) * static_cast<size_t>(p.height));
  auto* to = reinterpret_cast<char*>(p.pixels.data());
  size_t done = 0;
  while (done < bytes) {
    // pread takes its own offset, so pages can be read in any order and the descriptor's position
    // does not matter.
    ssize_t n = ::pread(fd_, to + done, bytes - done, static_cast<off_t>(offsets_[i] + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // A short read is decided first, so the checksum is computed only over a completely filled page.
  const char* problem = done < bytes ? "cannot be read" : XXH3_64bits(to, bytes) != hashes_[i] ? "damaged" : nullptr;
  if (!problem) return true;
  p.pixels.clear();
  if (why) *why = "page " + std::to_string(i) + " " + problem;
  return false;
}

std::shared_ptr<Reader> Open(const std::string& path, const std::string& key, const Contents& contents,
                             std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::shared_ptr<Reader>();
  };
  // The constructor is private and open to this function as a friend, which make_shared is not.
  // From here on the Reader owns the descriptor, so each early return closes it.
  std::shared_ptr<Reader> r(new Reader());
  r->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (r->fd_ < 0) return fail(std::string("cannot open: ") + std::strerror(errno));
  struct stat st {};
  if (::fstat(r->fd_, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a file");
  // Everything the file must hold is known from what it is for: its exact size first.
  const std::vector<uint64_t> noHashes(contents.pages.size(), 0);
  const size_t bodyBytes = HeaderBody(key, contents, noHashes).size();
  size_t expected = sizeof kMagic + sizeof(uint64_t) + bodyBytes;
  for (int index : contents.pages) {
    // With a 100-byte body the first page starts at 8 + 8 + 100 = 116; if it is 2 by 2 pixels, the
    // next starts 16 bytes later, at 132.
    r->offsets_.push_back(expected);
    expected += PageBytes(SpriteAtlas::Page(index));
  }
  if (static_cast<uint64_t>(st.st_size) != expected)
    return fail("size " + std::to_string(st.st_size) + " where " + std::to_string(expected) + " was due");
  std::string header(sizeof kMagic + sizeof(uint64_t) + bodyBytes, '\0');
  if (!ReadExactly(r->fd_, header.data(), header.size())) return fail("cannot read the header");
  if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return fail("not an atlas cache");
  size_t at = sizeof kMagic;
  const uint64_t headerHash = Get<uint64_t>(header, at);
  if (XXH3_64bits(header.data() + at, bodyBytes) != headerHash) return fail("damaged header");
  // Length and bytes must both agree before at moves past the key. Together with the count checks
  // below this keeps every Get inside the header, whose size was computed for exactly these
  // counts.
  if (Get<uint32_t>(header, at) != key.size() || header.compare(at, key.size(), key) != 0)
    return fail("painted by another build or for other art");
  at += key.size();
  if (Get<uint32_t>(header, at) != contents.pages.size()) return fail("another number of pages");
  for (int index : contents.pages) {
    const AtlasPage& p = SpriteAtlas::Page(index);
    const auto w = Get<uint32_t>(header, at), h = Get<uint32_t>(header, at);
    if (w != static_cast<uint32_t>(p.width) || h != static_cast<uint32_t>(p.height)) return fail("another page size");
    r->hashes_.push_back(Get<uint64_t>(header, at));
  }
  if (Get<uint32_t>(header, at) != contents.sprites.size()) return fail("another number of sprites");
  // Per sprite its four trims, whether it is opaque (0 or 1) and its hole.
  constexpr size_t kPerSprite = 9;
  // Values are gathered and checked here first, so a header refused for its trims leaves the
  // sprites unchanged.
  std::vector<float> trims(contents.sprites.size() * kPerSprite);
  for (size_t i = 0; i < trims.size(); ++i) {
    const float t = trims[i] = Get<float>(header, at);
    const bool flag = i % kPerSprite == 4;
    // Written as negated ranges so that NaN is refused too: its comparisons are false.
    if (flag ? !(t == 0 || t == 1) : !(t >= 0 && t < 65536)) return fail("a trim out of range");
  }
  for (size_t i = 0; i < contents.sprites.size(); ++i) {
    for (size_t k = 0; k < 4; ++k) contents.sprites[i]->trim[k] = trims[i * kPerSprite + k];
    contents.sprites[i]->opaque = trims[i * kPerSprite + 4] == 1;
    for (size_t k = 0; k < 4; ++k) contents.sprites[i]->hole[k] = trims[i * kPerSprite + 5 + k];
  }
  r->pages_ = contents.pages;
  return r;
}

bool Load(const std::string& path, const std::string& key, const Contents& contents, std::string* why) {
  // One bad page empties them all: a failure on page 3 also drops pages 0 to 2, which had matched.
  auto clear = [&] {
    for (int index : contents.pages) SpriteAtlas::Page(index).pixels.clear();
    return false;
  };
  auto reader = Open(path, key, contents, why);
  if (!reader) return clear();
  for (size_t i = 0; i < reader->pageCount(); ++i)
    if (!reader->ReadPage(i, why)) return clear();
  // Versions rise only after every page is in. ReadPage does not touch them, so a caller using it
  // directly has to see to that itself.
  for (int index : contents.pages) SpriteAtlas::Page(index).version++;
  return true;
}

bool Save(const std::string& path, const std::string& key, const Contents& contents, std::string* error) {
  std::vector<uint64_t> hashes;
  for (int index : contents.pages) {
    const AtlasPage& p = SpriteAtlas::Page(index);
    // The hash below covers width times height pixels, so a page holding fewer would be read past
    // its end.
    if (p.pixels.size() != static_cast<size_t>(p.width) * static_cast<size_t>(p.height)) {
      if (error) *error = "page " + std::to_string(index) + " is not painted";
      return false;
    }
    hashes.push_back(XXH3_64bits(p.pixels.data(), PageBytes(p)));
  }
  std::vector<std::string_view> data;
  for (int index : contents.pages) {
    const AtlasPage& p = SpriteAtlas::Page(index);
    // These views borrow the pixels, so the pages must not change until WriteCache returns.
    data.emplace_back(reinterpret_cast<const char*>(p.pixels.data()), PageBytes(p));
  }
  return BinaryFile::WriteCache(path, std::string_view(kMagic, sizeof kMagic), HeaderBody(key, contents, hashes), data,
                                error);
}

}  // namespace engine::AtlasCache
