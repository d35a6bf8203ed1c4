#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/Art.h"
#include "engine/Sprite.h"

namespace {

using engine::Sprite;
using engine::SpriteAtlas;

// Names other folders code against (the full list is art/README.md).
const char* const kRequired[] = {
    "ui/title_bg", "ui/logo", "ui/button_green", "ui/button_blue", "ui/button_red",
    "ui/button_gray", "ui/panel", "ui/panel_dark", "ui/close",
};

// Every test starts from an empty atlas, as a fresh process would.
class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override { SpriteAtlas::Clear(); }
  void TearDown() override { SpriteAtlas::Clear(); }
};

TEST_F(ArtTest, HeadlessRegistersEveryRequiredNameWithoutPixels) {
  art::PrepareArt(false);
  for (const char* name : kRequired) {
    const Sprite* s = SpriteAtlas::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GE(s->page, 0) << name;
    EXPECT_GT(s->w, 0) << name;
    EXPECT_TRUE(SpriteAtlas::Page(s->page).pixels.empty()) << name;
  }
}

TEST_F(ArtTest, SecondCallRegistersNothingNewAndPaintsLater) {
  art::PrepareArt(false);
  size_t count = SpriteAtlas::SpriteCount();
  int pages = SpriteAtlas::PageCount();
  const Sprite* logo = SpriteAtlas::Find("ui/logo");
  art::PrepareArt(false);
  art::PrepareArt(true);
  art::PrepareArt(true);
  EXPECT_EQ(SpriteAtlas::SpriteCount(), count);
  EXPECT_EQ(SpriteAtlas::PageCount(), pages);
  EXPECT_EQ(SpriteAtlas::Find("ui/logo"), logo);
  EXPECT_FALSE(SpriteAtlas::Page(logo->page).pixels.empty());
  EXPECT_GT(SpriteAtlas::Page(logo->page).version, 0u);
}

TEST_F(ArtTest, ClearedAtlasIsRegisteredAgain) {
  art::PrepareArt(false);
  SpriteAtlas::Clear();
  art::PrepareArt(false);
  EXPECT_NE(SpriteAtlas::Find("ui/title_bg"), nullptr);
  EXPECT_EQ(SpriteAtlas::SpriteCount(), art::ArtSpriteNames().size());
}

int CountOpaque(const Sprite& s, uint32_t minAlpha) {
  const engine::AtlasPage& page = SpriteAtlas::Page(s.page);
  int n = 0;
  for (int y = 0; y < static_cast<int>(s.h); ++y)
    for (int x = 0; x < static_cast<int>(s.w); ++x) {
      uint32_t px = page.pixels[static_cast<size_t>(s.y + y) * page.width + s.x + x];
      if ((px >> 24) >= minAlpha) ++n;
    }
  return n;
}

TEST_F(ArtTest, PaintedSpritesHaveVisiblePixels) {
  art::PrepareArt(true);
  struct {
    const char* name;
    double minCoverage;  // share of the rectangle that is (nearly) opaque
  } cases[] = {
      {"ui/title_bg", 0.99},   // a full-screen picture, no holes
      {"ui/button_green", 0.7},
      {"ui/close", 0.5},
      {"ui/logo", 0.3},
  };
  for (const auto& c : cases) {
    const Sprite* s = SpriteAtlas::Find(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    double share = CountOpaque(*s, 200) / (s->w * s->h);
    EXPECT_GE(share, c.minCoverage) << c.name;
  }
}

TEST_F(ArtTest, PremultipliedPixelsNeverExceedTheirAlpha) {
  art::PrepareArt(true);
  for (int p = 0; p < SpriteAtlas::PageCount(); ++p) {
    const engine::AtlasPage& page = SpriteAtlas::Page(p);
    size_t bad = 0;
    for (uint32_t px : page.pixels) {
      uint32_t a = px >> 24;
      if (((px >> 16) & 0xff) > a || ((px >> 8) & 0xff) > a || (px & 0xff) > a) ++bad;
    }
    EXPECT_EQ(bad, 0u) << "page " << p;
  }
}

struct Rect {
  float x0, y0, x1, y1;
};

TEST_F(ArtTest, SpritesFitTheirPagesWithoutOverlapping) {
  art::PrepareArt(false);
  std::vector<std::vector<std::pair<Rect, std::string>>> byPage(SpriteAtlas::PageCount());
  for (const std::string& name : art::ArtSpriteNames()) {
    const Sprite* s = SpriteAtlas::Find(name);
    ASSERT_NE(s, nullptr) << name;
    ASSERT_GE(s->page, 0) << name << " did not fit a page";
    const engine::AtlasPage& page = SpriteAtlas::Page(s->page);
    // one pixel of padding must exist on every side for edge extrusion
    EXPECT_GE(s->x, 1) << name;
    EXPECT_GE(s->y, 1) << name;
    EXPECT_LE(s->x + s->w + 1, page.width) << name;
    EXPECT_LE(s->y + s->h + 1, page.height) << name;
    byPage[static_cast<size_t>(s->page)].push_back(
        {{s->x - 1, s->y - 1, s->x + s->w + 1, s->y + s->h + 1}, name});
  }
  for (auto& rects : byPage) {
    std::sort(rects.begin(), rects.end(),
              [](const auto& a, const auto& b) { return a.first.x0 < b.first.x0; });
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size() && rects[j].first.x0 < rects[i].first.x1; ++j) {
        const Rect& a = rects[i].first;
        const Rect& b = rects[j].first;
        bool overlap = a.y0 < b.y1 && b.y0 < a.y1;
        EXPECT_FALSE(overlap) << rects[i].second << " overlaps " << rects[j].second;
      }
  }
}

TEST_F(ArtTest, NamesAreUniqueAndSlicesLeaveAMiddle) {
  art::PrepareArt(false);
  std::vector<std::string> names = art::ArtSpriteNames();
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const std::string& name : names) {
    const Sprite* s = SpriteAtlas::Find(name);
    ASSERT_NE(s, nullptr);
    EXPECT_LT(s->border[0] + s->border[2], s->w) << name;
    EXPECT_LT(s->border[1] + s->border[3], s->h) << name;
    EXPECT_TRUE(s->pivotX >= 0 && s->pivotX <= 1 && s->pivotY >= 0 && s->pivotY <= 1) << name;
  }
}

}  // namespace
