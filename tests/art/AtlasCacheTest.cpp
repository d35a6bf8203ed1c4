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
#include <map>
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
        static_cast<Painted*>(out)->trims.back().insert(static_cast<Painted*>(out)->trims.back().end(),
                                                        std::begin(s.hole), std::end(s.hole));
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
    art::SetPaintScale(1);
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

// What the game sees of a sprite, which the scale it is painted at must not change.
struct Geometry {
  float w, h, pivotX, pivotY, pixelsPerUnit, worldWidth, worldHeight;
  std::vector<float> border;
  bool opaque;
  bool operator==(const Geometry&) const = default;
};

struct Measured {
  std::map<std::string, Geometry> sprites;
  std::map<std::string, std::vector<float>> trims;
  std::map<std::string, double> coverage;  // mean alpha of the painted rectangle, 0..1
  double pagePixels = 0;
};

Measured Measure() {
  Measured m;
  for (int i = 0; i < SpriteAtlas::PageCount(); ++i)
    m.pagePixels += static_cast<double>(SpriteAtlas::Page(i).width) * SpriteAtlas::Page(i).height;
  SpriteAtlas::ForEachSprite(
      [](const engine::Sprite& s, void* out) {
        auto& m = *static_cast<Measured*>(out);
        m.sprites[s.name] = {s.w,
                             s.h,
                             s.pivotX,
                             s.pivotY,
                             s.pixelsPerUnit,
                             s.WorldWidth(),
                             s.WorldHeight(),
                             {std::begin(s.border), std::end(s.border)},
                             s.opaque};
        m.trims[s.name].assign(std::begin(s.trim), std::end(s.trim));
        if (s.page < 0) return;
        const engine::AtlasPage& page = SpriteAtlas::Page(s.page);
        const engine::PixelRect r = engine::PageRect(s);
        double sum = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
          for (int x = r.x; x < r.x + r.w; ++x) sum += page.pixels[static_cast<size_t>(y) * page.width + x] >> 24;
        m.coverage[s.name] = sum / 255.0 / (static_cast<double>(r.w) * r.h);
      },
      &m);
  return m;
}

// Art painted for a 1280 x 720 window: pages at 2/3 in each direction, every sprite
// the same size to the game, painted whole into its smaller rectangle, and kept in a
// cache file of its own beside the one of full-size art.
TEST_F(AtlasCacheTest, ArtPaintedForASmallerWindowKeepsEverySpritesSizeInAFileOfItsOwn) {
  ASSERT_FALSE(Start());
  const Measured full = Measure();
  const float scale = 1280.0f / 1920.0f;
  art::SetPaintScale(scale);
  const std::string small = engine::AtlasCache::FileFor(engine::AtlasCache::Folder(), scale);
  ASSERT_NE(small, file);
  EXPECT_FALSE(Start()) << "the full-size file is not art for this window";
  EXPECT_TRUE(fs::exists(small));
  EXPECT_FALSE(fs::exists(file)) << "only the file of the scale in use is kept";
  const Measured painted = Measure();
  EXPECT_TRUE(painted.sprites == full.sprites) << "sizes, pivots, borders and opacity as at full size";
  EXPECT_LT(painted.pagePixels, full.pagePixels * 0.55) << "4/9 of the pixels, and the padding";
  for (const auto& [name, trim] : painted.trims) {
    SCOPED_TRACE(name);
    // A page pixel is 1.5 sprite pixels; the trims are measured in page pixels.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(trim[i], full.trims.at(name)[i], 3.0f);
    const Geometry& g = full.sprites.at(name);
    if (g.w * g.h >= 400) {
      EXPECT_NEAR(painted.coverage.at(name), full.coverage.at(name), 0.05) << "painted whole, not cut or shrunk";
    }
  }
  // Page rectangles inside their page and apart.
  std::map<int, std::vector<std::pair<engine::PixelRect, std::string>>> byPage;
  SpriteAtlas::ForEachSprite(
      [](const engine::Sprite& s, void* out) {
        if (s.page >= 0) (*static_cast<decltype(byPage)*>(out))[s.page].push_back({engine::PageRect(s), s.name});
      },
      &byPage);
  for (const auto& [page, rects] : byPage) {
    const engine::AtlasPage& p = SpriteAtlas::Page(page);
    EXPECT_FLOAT_EQ(p.scale, scale);
    for (size_t i = 0; i < rects.size(); ++i) {
      const engine::PixelRect& a = rects[i].first;
      EXPECT_TRUE(a.x >= 1 && a.y >= 1 && a.x + a.w < p.width && a.y + a.h < p.height) << rects[i].second;
      for (size_t j = 0; j < i; ++j) {
        const engine::PixelRect& b = rects[j].first;
        EXPECT_TRUE(a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y)
            << rects[i].second << " overlaps " << rects[j].second;
      }
    }
  }
  const Painted snapshot = Snapshot();
  EXPECT_TRUE(Start()) << "this window's file";
  EXPECT_TRUE(Snapshot() == snapshot);
  art::SetPaintScale(1);
  EXPECT_FALSE(Start()) << "painted again at full size";
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(fs::exists(small));
}

// Files of other scales go once this scale's file is written or read; whatever else
// the folder holds (the sound cache) stays.
TEST_F(AtlasCacheTest, OnlyTheFileOfTheScaleInUseIsKept) {
  const float scale = 1280.0f / 1920.0f;
  art::SetPaintScale(scale);
  const std::string mine = engine::AtlasCache::FileFor(engine::AtlasCache::Folder(), scale);
  const fs::path folder = fs::path(mine).parent_path();
  fs::create_directories(folder);
  auto put = [&folder](const std::string& name) { std::ofstream(folder / name) << "old"; };
  const std::vector<std::string> kept = {"sounds.bin", "atlas-.bin", "atlas-1000.bin.tmp", "atlas-x.bin", "notes"};
  for (const std::string& name : kept) put(name);
  for (const char* name : {"atlas-1000.bin", "atlas-500.bin"}) put(name);
  EXPECT_FALSE(Start());
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_FALSE(fs::exists(folder / "atlas-1000.bin"));
  EXPECT_FALSE(fs::exists(folder / "atlas-500.bin"));
  put("atlas-1000.bin");  // left by an older game that kept every scale's
  EXPECT_TRUE(Start());
  EXPECT_FALSE(fs::exists(folder / "atlas-1000.bin"));
  EXPECT_TRUE(fs::exists(mine));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

// A start that paints writes the file on a thread of its own: once written, a page
// can go and is read back when drawn; a file that could not be written keeps them.
TEST_F(AtlasCacheTest, PaintedPagesGoOnlyOnceTheFileHoldsThem) {
  art::WriteArtCacheInBackground(true);
  ASSERT_FALSE(Start());
  art::FinishArtCache();
  const Painted painted = Snapshot();
  for (int i = 0; i < SpriteAtlas::PageCount(); ++i) {
    EXPECT_TRUE(SpriteAtlas::Page(i).ReleaseToCache()) << i;
    EXPECT_TRUE(SpriteAtlas::Page(i).pixels.empty()) << i;
  }
  for (int i = 0; i < SpriteAtlas::PageCount(); ++i) ASSERT_TRUE(SpriteAtlas::Page(i).EnsurePixels()) << i;
  EXPECT_TRUE(Snapshot() == painted) << "read back as painted";

  fs::remove(file);
  fs::create_directories(fs::path(file) / "x");  // the file cannot be written
  ASSERT_FALSE(Start());
  art::FinishArtCache();
  for (int i = 0; i < SpriteAtlas::PageCount(); ++i) EXPECT_FALSE(SpriteAtlas::Page(i).ReleaseToCache()) << i;
  EXPECT_TRUE(Snapshot() == painted) << "kept";
  art::WriteArtCacheInBackground(false);
}

}  // namespace
