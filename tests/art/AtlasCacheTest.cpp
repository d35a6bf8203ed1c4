// The painted atlas kept on disk: a start with a good file uploads what it holds, and
// a file damaged in any way is never used but painted and written again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "art/Art.h"
#include "engine/AtlasCache.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "support/FileDamage.h"

namespace {

namespace fs = std::filesystem;
using engine::SpriteAtlas;

struct Painted {
  std::vector<std::vector<uint32_t>> pages;
  std::vector<std::vector<float>> trims;
  bool operator==(const Painted&) const = default;
};

Painted Snapshot() {
  Painted p;
  for (int i = 0; i < SpriteAtlas::PageCount(); ++i) {
    const engine::AtlasPage& page = SpriteAtlas::Page(i);
    p.pages.emplace_back(page.pixels.begin(), page.pixels.end());
  }
  SpriteAtlas::ForEachSprite(
      [](const engine::Sprite& s, void* out) {
        static_cast<Painted*>(out)->trims.emplace_back(std::begin(s.trim), std::end(s.trim));
      },
      &p);
  return p;
}

std::uintmax_t PixelBytes(const Painted& p) {
  std::uintmax_t n = 0;
  for (const auto& page : p.pages) n += page.size() * sizeof(uint32_t);
  return n;
}

class AtlasCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("holdline-atlas-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const char* old = std::getenv("XDG_CACHE_HOME");
    saved = old ? old : "";
    ::setenv("XDG_CACHE_HOME", dir.c_str(), 1);
    file = engine::AtlasCache::FileFor(engine::AtlasCache::Folder(), 1.0f);
  }
  void TearDown() override {
    if (saved.empty())
      ::unsetenv("XDG_CACHE_HOME");
    else
      ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    fs::remove_all(dir);
  }
  // A start of its own: the atlas registered and painted (or loaded) again.
  bool Start() {
    SpriteAtlas::Clear();
    art::PrepareArt(true);
    return art::LastArtStats().fromCache;
  }
  fs::path dir;
  std::string saved, file;
};

TEST_F(AtlasCacheTest, AStartLoadsWhatTheFirstPaintedAndADamagedFileIsPaintedAgain) {
  ASSERT_FALSE(Start()) << "nothing to load yet";
  ASSERT_EQ(engine::AtlasCache::Folder(), (dir / "holdline").string());
  ASSERT_TRUE(fs::exists(file));
  const Painted painted = Snapshot();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Snapshot() == painted) << "the same pixels and trims as painting gives";

  const auto size = fs::file_size(file);
  // Its own layout first: the last common one leaves a folder where the file was.
  std::vector<test::FileDamage> cases = {
      {"a pixel of the last page", [&] { test::FlipByte(file, size - 5); }},
      {"a pixel of the first page", [&] { test::FlipByte(file, size / 3); }},
      {"a trim", [&] { test::FlipByte(file, size - PixelBytes(painted) - 3); }},
  };
  for (test::FileDamage& d : test::CommonDamages(file, size)) cases.push_back(std::move(d));
  for (const test::FileDamage& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    EXPECT_FALSE(Start()) << "a damaged file is not used";
    EXPECT_TRUE(Snapshot() == painted) << "painted as if there were no file";
    if (c.rewritten) {
      EXPECT_TRUE(Start()) << "and written again";
    }
  }
}

// The game reads each page when it is first drawn: a page found damaged then has
// every page painted (and the file written) instead.
TEST_F(AtlasCacheTest, PagesReadWhenDrawnAndADamagedOneIsPaintedOver) {
  ASSERT_FALSE(Start());
  const Painted painted = Snapshot();
  ASSERT_GE(painted.pages.size(), 2u);
  art::LoadPagesWhenDrawn(true);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(SpriteAtlas::Page(0).pixels.empty()) << "nothing read before it is drawn";
  ASSERT_TRUE(SpriteAtlas::Page(0).EnsurePixels());
  EXPECT_TRUE(SpriteAtlas::Page(0).pixels.size() == painted.pages[0].size() &&
              std::equal(painted.pages[0].begin(), painted.pages[0].end(), SpriteAtlas::Page(0).pixels.begin()));
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-7, std::ios::end);  // the last page
    f.put('\x5a');
  }
  ASSERT_TRUE(SpriteAtlas::Page(SpriteAtlas::PageCount() - 1).EnsurePixels()) << "painted instead";
  EXPECT_TRUE(Snapshot() == painted);
  EXPECT_TRUE(Start()) << "and written again";
  art::LoadPagesWhenDrawn(false);
}

TEST_F(AtlasCacheTest, AFileForOtherArtIsNotUsed) {
  ASSERT_FALSE(Start());
  engine::AtlasCache::Contents contents;
  for (int i = 0; i < SpriteAtlas::PageCount(); ++i) contents.pages.push_back(i);
  const std::string key(4096, 'k');
  std::string why;
  ASSERT_TRUE(engine::AtlasCache::Save(file, key, contents, &why)) << why;
  EXPECT_TRUE(engine::AtlasCache::Load(file, key, contents, &why)) << why;
  std::string other = key;
  other.back() = 'j';
  EXPECT_FALSE(engine::AtlasCache::Load(file, other, contents, &why));
  EXPECT_NE(why.find("another build"), std::string::npos) << why;
  EXPECT_FALSE(engine::AtlasCache::Load(file, "art 0", contents, &why));
  EXPECT_NE(why.find("size"), std::string::npos) << why;
  EXPECT_FALSE(Start()) << "a file of another key is painted over";
  EXPECT_TRUE(Start());
}

}  // namespace
