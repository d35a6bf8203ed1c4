/*
 * Checks the art that art::PrepareArt puts into the shared SpriteAtlas. Called with false it
 * registers names, pages and rectangles but no pixels; called with true it also paints the pages.
 * Tests about names and layout use the first form, tests that read pixels need the second. The
 * atlas is global state, so the fixture clears it around each test. Loops over many pixels mostly
 * count the bad ones and check the total once, which gives one message per sprite or page instead
 * of thousands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/Art.h"
#include "core/TheEnumManager.h"
#include "engine/Sprite.h"

namespace {

using engine::Sprite;
using engine::SpriteAtlas;

// Names other folders code against (the full list is art/README.md); the per-gun,
// per-upgrade and per-item names are checked by the loops below.
const char* const kRequired[] = {
    "ui/title_bg",
    "ui/logo",
    "ui/button_green",
    "ui/button_blue",
    "ui/button_red",
    "ui/button_gray",
    "ui/panel",
    "ui/panel_dark",
    "ui/close",
    "bg/level_1",
    "bg/level_2",
    "bg/level_3",
    "bg/level_4",
    "bg/frame_1",
    "bg/frame_2",
    "bg/frame_3",
    "bg/frame_4",
    "defense/home",
    "defense/metal",
    "defense/thorn",
    "fx/fire_home_1",
    "fx/fire_home_2",
    "fx/fire_home_3",
    "ui/bar_frame",
    "ui/bar_fill_red",
    "ui/bar_fill_green",
    "ui/bar_fill_yellow",
    "ui/shell_black",
    "ui/shell_bar",
    "ui/pause",
    "ui/reload",
    "ui/panel_toggle",
    "ui/last_wave",
    "ui/boss_bar_frame",
    "ui/slot",
    "ui/start_target",
    "ui/hp_bar_bg",
    "ui/hp_bar_fill",
    "icon/gem",
    "icon/star",
    "icon/star_gray",
    "icon/support_grenade",
    "icon/support_freeze",
    "icon/support_poison",
    "icon/support_big_bomb",
    "icon/defense_home",
    "icon/defense_metal",
    "icon/defense_thorn",
    "icon/defense_home_gray",
    "icon/defense_metal_gray",
    "icon/defense_thorn_gray",
    "icon/lock",
    "icon/gift",
    "icon/check_in_gem",
    "icon/check_in_grenade",
    "icon/check_in_freeze",
    "icon/check_in_bigbomb",
    "icon/check_in_poison",
    "fx/bullet",
    "fx/pellet",
    "fx/flame_puff",
    "fx/lightning_1",
    "fx/lightning_2",
    "fx/rocket",
    "fx/smoke",
    "fx/muzzle_flash",
    "fx/explosion_small",
    "fx/explosion_small_0",
    "fx/explosion_small_3",
    "fx/explosion_big_0",
    "fx/explosion_big_3",
    "fx/blood_splat",
    "fx/blood_drop",
    "fx/blood_pool",
    "fx/freeze_mark",
    "fx/freeze_range",
    "fx/fire_on_zombie",
    "fx/white_flash",
    "fx/poison_cloud",
    "fx/zombie_spit",
    "fx/boss_stone",
    "fx/boss_fire",
    "fx/boss_bullet",
    "item/grenade",
    "item/freeze",
    "item/poison",
    "item/big_bomb",
    "item/aim_marker",
    "ui/ray",
    "ui/star_big",
    "ui/star_big_empty",
    "ui/ribbon",
    "ui/ribbon_gray",
    "ui/black",
};

// Lists the names of an enum's members from index first on. It casts plain integers to the enum,
// so it relies on the members being numbered from 0 without gaps.
template <class E>
std::vector<std::string> Members(int first = 0) {
  std::vector<std::string> out;
  for (int i = first; i < EnumCount<E>(); ++i) out.emplace_back(EnumName(static_cast<E>(i)));
  return out;
}

// Extends the fixed list with names derived from the enums, so a new member requires its sprites
// without an edit here. A weapon called ak47, for example, adds icon/gun_ak47, icon/gun_ak47_gray,
// ui/shell_ak47 and ui/shell_ak47_empty.
std::vector<std::string> RequiredNames() {
  std::vector<std::string> names(std::begin(kRequired), std::end(kRequired));
  using E = TheEnumManager;
  for (const std::string& g : Members<E::WEAPON>())
    for (const char* suffix : {"", "_gray"}) names.push_back("icon/gun_" + g + suffix);
  for (const std::string& g : Members<E::WEAPON>())
    for (const char* suffix : {"", "_empty"}) names.push_back("ui/shell_" + g + suffix);
  for (const std::string& u : Members<E::KIND_OF_UPGRADE>())
    for (const char* suffix : {"", "_gray"}) names.push_back("icon/upgrade_" + u + suffix);
  // Item sprites are named after the members (the first member of each is "none").
  for (const std::string& n : Members<E::HAT_OF_ZOMBIE>(1)) names.push_back("item/hat/" + n);
  for (const std::string& n : Members<E::WEAPON_OF_ZOMBIE>(1)) names.push_back("item/weapon/" + n);
  for (const std::string& n : Members<E::SHIELD_OF_ZOMBIE>(1)) names.push_back("item/shield/" + n);
  return names;
}

// Every test starts from an empty atlas, as a fresh process would.
class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override { SpriteAtlas::Clear(); }
  // Keeps the sprites of the last test from reaching other tests in the same process.
  void TearDown() override { SpriteAtlas::Clear(); }
};

TEST_F(ArtTest, HeadlessRegistersEveryRequiredNameWithoutPixels) {
  art::PrepareArt(false);
  for (const std::string& name : RequiredNames()) {
    const Sprite* s = SpriteAtlas::Find(name);
    // ASSERT rather than EXPECT, since the lines below go through the pointer.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GE(s->page, 0) << name;
    EXPECT_GT(s->w, 0) << name;
    EXPECT_TRUE(SpriteAtlas::Page(s->page).pixels.empty()) << name;
  }
}

// Runs through the possible repeats: unpainted twice, then painted twice. Neither the counts nor
// the address of a sprite may change, as a Sprite pointer taken before painting has to stay valid
// after it.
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
  // Painting must leave the page's version above 0, not just fill in its pixels.
  EXPECT_GT(SpriteAtlas::Page(logo->page).version, 0u);
}

// PrepareArt has to notice that the atlas was emptied; a simple "already done" flag inside it
// would fail here.
TEST_F(ArtTest, ClearedAtlasIsRegisteredAgain) {
  art::PrepareArt(false);
  SpriteAtlas::Clear();
  art::PrepareArt(false);
  EXPECT_NE(SpriteAtlas::Find("ui/title_bg"), nullptr);
  // Equal counts mean that the atlas holds nothing beyond the names the art lists, and none of
  // them twice.
  EXPECT_EQ(SpriteAtlas::SpriteCount(), art::ArtSpriteNames().size());
}

// Counts the sprite's pixels whose alpha, the top byte, is at least minAlpha. The page must be
// painted: on an unpainted one the pixel array is empty and the index would run past its end.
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
      {"ui/title_bg", 0.99},  // full-screen pictures have no holes
      {"bg/level_1", 0.99},
      {"bg/level_4", 0.99},
      {"fx/white_flash", 0.99},
      {"ui/bar_fill_red", 0.99},  // fills are cropped, so they must be solid edge to edge
      {"ui/hp_bar_fill", 0.99},
      {"ui/button_green", 0.7},
      {"ui/close", 0.5},
      {"ui/logo", 0.3},
      {"defense/home", 0.3},
      {"icon/gun_ak47", 0.1},
      {"icon/star_gray", 0.3},  // copies of sprites painted before them
      {"ui/shell_ak47_empty", 0.2},
  };
  for (const auto& c : cases) {
    const Sprite* s = SpriteAtlas::Find(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    // An alpha of 200 out of 255 counts as opaque here. A sprite of 100 by 50 with 4950 such
    // pixels gets 4950 / 5000 = 0.99 and just meets the strictest limit.
    double share = CountOpaque(*s, 200) / (s->w * s->h);
    EXPECT_GE(share, c.minCoverage) << c.name;
  }
}

// A see-through middle left out of drawing holds no painted pixel, nor does the ring
// of pixels around it that filtering may sample; the battle's frames have one.
TEST_F(ArtTest, HolesLeftOutOfDrawingAreClearToTheirEdges) {
  art::PrepareArt(true);
  for (const char* name : {"bg/frame_1", "bg/frame_2", "bg/frame_3", "bg/frame_4"}) {
    const Sprite* s = SpriteAtlas::Find(name);
    ASSERT_NE(s, nullptr) << name;
    // hole holds x, y, width and height. The hole must cover over 40% of the picture: 70% of both
    // sides gives 0.49 and passes, 60% gives 0.36 and fails.
    EXPECT_GT(s->hole[2] * s->hole[3], 0.4f * s->w * s->h) << name << ": its middle is drawn";
  }
  // The callback captures nothing, so the counter travels through the void pointer.
  int holes = 0;
  SpriteAtlas::ForEachSprite(
      [](const Sprite& s, void* count) {
        // A width or height of 0 means that the sprite has no hole.
        if (s.hole[2] <= 0 || s.hole[3] <= 0) return;
        ++*static_cast<int*>(count);
        const engine::AtlasPage& page = SpriteAtlas::Page(s.page);
        const engine::PixelRect r = engine::PageRect(s);
        const float k = page.scale;
        // The hole is given in page coordinates, not relative to the sprite. Its edges are scaled
        // to pixels, rounded, then moved out by one. With a scale of 0.5, a hole from 10.4 to 30.4
        // becomes 5 to 15 and then 4 to 16, the end being exclusive.
        const int x0 = static_cast<int>(std::lround(s.hole[0] * k)) - 1, y0 = static_cast<int>(std::lround(s.hole[1] * k)) - 1;
        const int x1 = static_cast<int>(std::lround((s.hole[0] + s.hole[2]) * k)) + 1;
        const int y1 = static_cast<int>(std::lround((s.hole[1] + s.hole[3]) * k)) + 1;
        // If the ring left the picture, it would take in pixels that belong to the padding or to a
        // neighbour on the page.
        EXPECT_TRUE(x0 >= r.x && y0 >= r.y && x1 <= r.x + r.w && y1 <= r.y + r.h) << s.name << ": inside the picture";
        int painted = 0;
        // Clamped to the page, so a bad rectangle shows up as a failed check above and not as a
        // read outside the array.
        for (int y = std::max(y0, 0); y < std::min(y1, page.height); ++y)
          for (int x = std::max(x0, 0); x < std::min(x1, page.width); ++x)
            painted += (page.pixels[static_cast<size_t>(y) * page.width + x] >> 24) != 0;
        EXPECT_EQ(painted, 0) << s.name;
      },
      &holes);
  // At least the four frames must have been visited; otherwise the callback could pass without
  // checking anything.
  EXPECT_GE(holes, 4);
}

// A picture that stands on its foot (the lines, the zombies' items) ends inside its
// sprite: nothing is cut flat by the top edge.
TEST_F(ArtTest, StandingPicturesAreNotCutByTheirTopEdge) {
  art::PrepareArt(true);
  for (const char* name : {"defense/home", "defense/metal", "defense/thorn"}) {
    const Sprite* s = SpriteAtlas::Find(name);
    ASSERT_NE(s, nullptr) << name;
    const engine::AtlasPage& page = SpriteAtlas::Page(s->page);
    int cut = 0;
    // Reads just the first row of the sprite. Alpha below 128 is let through, so a soft edge may
    // touch the top while a solid one may not.
    for (int x = 0; x < static_cast<int>(s->w); ++x)
      cut += (page.pixels[static_cast<size_t>(s->y) * page.width + s->x + x] >> 24) >= 128;
    EXPECT_EQ(cut, 0) << name << ": opaque pixels along the top row";
  }
}

// Grey icons (locked, not bought) keep the shape of their source exactly and carry
// no colour.
TEST_F(ArtTest, GrayCopiesAreGreyWithTheSourceShape) {
  art::PrepareArt(true);
  int checked = 0;
  for (const std::string& name : art::ArtSpriteNames()) {
    const std::string suffix = "_gray";
    // Skips names outside icon/, names too short to hold the suffix and names that do not end in
    // it; compare returns nonzero when they differ. The length check also keeps the subtraction
    // from wrapping around.
    if (name.rfind("icon/", 0) != 0 || name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix))
      continue;
    const Sprite* gray = SpriteAtlas::Find(name);
    // The source is the same name without its suffix: icon/star_gray is compared with icon/star.
    const Sprite* color = SpriteAtlas::Find(name.substr(0, name.size() - suffix.size()));
    ASSERT_NE(color, nullptr) << name;
    // Equal sizes are asserted because the loop uses one pair of x and y for both sprites.
    ASSERT_EQ(gray->w, color->w);
    ASSERT_EQ(gray->h, color->h);
    const auto& gp = SpriteAtlas::Page(gray->page);
    const auto& cp = SpriteAtlas::Page(color->page);
    int wrong = 0;
    for (int y = 0; y < static_cast<int>(gray->h); ++y)
      for (int x = 0; x < static_cast<int>(gray->w); ++x) {
        uint32_t g = gp.pixels[static_cast<size_t>(gray->y + y) * gp.width + gray->x + x];
        uint32_t c = cp.pixels[static_cast<size_t>(color->y + y) * cp.width + color->x + x];
        bool grey = ((g >> 16) & 0xff) == (g & 0xff) && ((g >> 8) & 0xff) == (g & 0xff);
        // A pixel is right when its alpha equals the source's and its three colour bytes are
        // equal. Brightness is not compared.
        if ((g >> 24) != (c >> 24) || !grey) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << name;
    ++checked;
  }
  // Fails if the filter above matched no name, which would leave the test empty.
  EXPECT_GT(checked, 0);
}

// In premultiplied form a colour byte is already scaled by alpha and so cannot be larger. A pixel
// of 0x80ff0000 would be counted as bad: its alpha is 128, one colour byte 255. Whole pages are
// scanned, including the space between sprites.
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

// A sprite's rectangle with its padding; x1 and y1 are exclusive.
struct Rect {
  float x0, y0, x1, y1;
};

// Positions are fixed at registration, so no painting is needed.
TEST_F(ArtTest, SpritesFitTheirPagesWithoutOverlapping) {
  art::PrepareArt(false);
  std::vector<std::vector<std::pair<Rect, std::string>>> byPage(SpriteAtlas::PageCount());
  for (const std::string& name : art::ArtSpriteNames()) {
    const Sprite* s = SpriteAtlas::Find(name);
    ASSERT_NE(s, nullptr) << name;
    // Also guards the index into byPage below, which a negative page would break.
    ASSERT_GE(s->page, 0) << name << " did not fit a page";
    const engine::AtlasPage& page = SpriteAtlas::Page(s->page);
    // one pixel of padding must exist on every side for edge extrusion
    EXPECT_GE(s->x, 1) << name;
    EXPECT_GE(s->y, 1) << name;
    EXPECT_LE(s->x + s->w + 1, page.width) << name;
    EXPECT_LE(s->y + s->h + 1, page.height) << name;
    // Both neighbours bring their own pixel of padding. A sprite at x = 1 that is 10 wide takes 0
    // to 12, so the next one beside it may start at 13, where its padding begins at 12; at 12 it
    // would overlap.
    byPage[static_cast<size_t>(s->page)].push_back({{s->x - 1, s->y - 1, s->x + s->w + 1, s->y + s->h + 1}, name});
  }
  for (auto& rects : byPage) {
    // Sorting by left edge lets the inner loop stop at the first rectangle that starts at or past
    // the right edge of the current one, since the later ones start no further left.
    std::sort(rects.begin(), rects.end(), [](const auto& a, const auto& b) { return a.first.x0 < b.first.x0; });
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size() && rects[j].first.x0 < rects[i].first.x1; ++j) {
        const Rect& a = rects[i].first;
        const Rect& b = rects[j].first;
        // The loop condition and the sort already prove overlap in x, so y alone decides.
        // Rectangles that merely touch do not count.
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
    // Borders 0 and 2 share the width, 1 and 3 the height. Their sum must stay below it, or
    // nothing would remain between them to stretch.
    EXPECT_LT(s->border[0] + s->border[2], s->w) << name;
    EXPECT_LT(s->border[1] + s->border[3], s->h) << name;
    // The pivot is a fraction of the sprite's size, so it has to lie from 0 to 1 on both axes.
    EXPECT_TRUE(s->pivotX >= 0 && s->pivotX <= 1 && s->pivotY >= 0 && s->pivotY <= 1) << name;
  }
}

}  // namespace
