// Collects the painters, packs them into atlas pages and paints them.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>

#include "art/Art.h"
#include "art/Characters.h"
#include "art/Painter.h"
#include "engine/AppPaths.h"
#include "engine/AtlasCache.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace art {

namespace {

// 4096 is within what every renderer in use takes (SDL_RendererInfo::max_texture_width),
// and a battle's pictures fit one page 4096 x 2048.
constexpr int kPageSize = 4096;
constexpr int kPageHeight = 2048;  // at most 32 MB a page
constexpr int kPad = 2;            // transparent (or edge-extruded) ring around every sprite
constexpr float kLeastScale = 0.1f;

struct Placement {
  int page = -1, x = 0, y = 0;  // the sprite's own rectangle, inside its padding (page pixels)
  int w = 0, h = 0;             // its size in page pixels
};

// Page pixels per sprite pixel of the next registration, and of the current one.
float g_scale = 1;

// Sprites drawn together share pages, and pages hold no sprite of another group: a
// battle's own pictures fit one page, so drawing a battle rarely switches textures,
// and with pages read when first drawn (LoadPagesWhenDrawn) a battle keeps only its
// own page and its level's backdrop in memory, and the menu only its screen's.
// Screens: one group per art file, the menu's with the common UI.
enum class Group { Battle = 0, Backdrop = 1, Screens = 100 };
Group ScreenGroup(int k) { return static_cast<Group>(static_cast<int>(Group::Screens) + k); }

// Icons that the battle's HUD shows and other screens show too (the gun and support
// slots, the gift button on every screen): a small page of their own, so that a battle
// does not read the whole icon page for them.
constexpr int kSharedIcons = 99;
bool SharedIcon(const std::string& name) {
  auto starts = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
  const bool gray = name.size() >= 5 && name.compare(name.size() - 5, 5, "_gray") == 0;
  return name == "icon/gift" || (!gray && (starts("icon/gun_") || starts("icon/support_")));
}

// The backdrop of level N (bg/level_N, bg/frame_N) is a group of its own; the
// buttons of the battle's HUD go with the battle.
int PackingGroup(Group g, const std::string& name) {
  if (g == Group::Backdrop) {
    const size_t at = name.find_last_of('_');
    return 1 + (at == std::string::npos ? 0 : std::atoi(name.c_str() + at + 1));
  }
  if (g == Group::Battle || name.rfind("ui/button_", 0) == 0) return 0;
  if (SharedIcon(name)) return kSharedIcons;
  return static_cast<int>(g);
}

struct State {
  std::vector<Painter> painters;
  std::vector<Group> groups;  // per painter
  Group collectingGroup = Group::Screens;
  std::map<std::string, size_t, std::less<>> byName;
  bool collecting = false;
  // What was registered with the atlas, to notice an atlas cleared behind our back.
  const engine::Sprite* firstSprite = nullptr;
  std::vector<engine::Sprite*> sprites;
  std::vector<Placement> placements;
  std::vector<int> pages;  // atlas page indices
  float scale = 1;         // what the pages were packed for
  bool painted = false;
  ArtStats stats;
  // While painting: which painters are done, for painters that copy another sprite.
  std::unique_ptr<std::atomic<bool>[]> done;
  std::mutex doneMutex;
  std::condition_variable doneChanged;
  std::mutex logMutex;
};

State& S() {
  static State s;
  return s;
}

// Skyline packing: each page keeps the height of its filled area per column run.
class Skyline {
 public:
  Skyline(int w, int h) : w_(w), h_(h) { segs_.push_back({0, 0, w}); }

  // Finds the lowest, then leftmost spot for a w x h rectangle.
  bool Insert(int w, int h, int& outX, int& outY) {
    int bestY = h_ + 1, bestX = 0, bestI = -1, bestWaste = 0;
    for (size_t i = 0; i < segs_.size(); ++i) {
      int x = segs_[i].x;
      if (x + w > w_) break;
      int y = 0, width = 0;
      size_t j = i;
      while (width < w) {
        y = std::max(y, segs_[j].y);
        width += segs_[j].w;
        ++j;
      }
      if (y + h > h_) continue;
      int waste = 0;  // area lost under the rectangle
      int covered = 0;
      for (size_t k = i; k < j; ++k) {
        int cw = std::min(segs_[k].w, w - covered);
        waste += (y - segs_[k].y) * cw;
        covered += cw;
      }
      if (y < bestY || (y == bestY && waste < bestWaste)) {
        bestY = y;
        bestX = x;
        bestI = static_cast<int>(i);
        bestWaste = waste;
      }
    }
    if (bestI < 0) return false;
    Place(static_cast<size_t>(bestI), bestX, bestY, w, h);
    outX = bestX;
    outY = bestY;
    return true;
  }
  int UsedWidth() const {
    int m = 0;
    for (const Seg& s : segs_)
      if (s.y > 0) m = s.x + s.w;
    return m;
  }
  int UsedHeight() const {
    int m = 0;
    for (const Seg& s : segs_) m = std::max(m, s.y);
    return m;
  }

 private:
  struct Seg {
    int x, y, w;
  };
  void Place(size_t i, int x, int y, int w, int h) {
    Seg top{x, y + h, w};
    // Remove or trim the segments the new rectangle covers.
    size_t j = i;
    int end = x + w;
    while (j < segs_.size() && segs_[j].x < end) {
      int segEnd = segs_[j].x + segs_[j].w;
      if (segEnd <= end) {
        segs_.erase(segs_.begin() + static_cast<long>(j));
      } else {
        segs_[j].w = segEnd - end;
        segs_[j].x = end;
        break;
      }
    }
    segs_.insert(segs_.begin() + static_cast<long>(i), top);
    // Merge neighbours of equal height.
    for (size_t k = 0; k + 1 < segs_.size();) {
      if (segs_[k].y == segs_[k + 1].y) {
        segs_[k].w += segs_[k + 1].w;
        segs_.erase(segs_.begin() + static_cast<long>(k) + 1);
      } else {
        ++k;
      }
    }
  }
  int w_, h_;
  std::vector<Seg> segs_;
};

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

bool Registered() {
  State& s = S();
  return s.firstSprite && !s.painters.empty() && engine::SpriteAtlas::Find(s.painters.front().name) == s.firstSprite;
}

void Collect() {
  State& s = S();
  s.painters.clear();
  s.groups.clear();
  s.byName.clear();
  s.collecting = true;
  auto in = [&s](Group g, void (*registerArt)()) {
    s.collectingGroup = g;
    registerArt();
  };
  in(ScreenGroup(0), RegisterUiArt);
  in(ScreenGroup(1), RegisterIconArt);
  in(Group::Battle, RegisterHudArt);
  in(Group::Backdrop, RegisterBackgroundArt);
  in(Group::Battle, RegisterDefenseArt);
  in(Group::Battle, RegisterEffectArt);
  in(Group::Battle, RegisterItemArt);
  in(ScreenGroup(0), RegisterMenuArt);
  in(ScreenGroup(2), RegisterMapArt);
  in(ScreenGroup(3), RegisterArmoryArt);
  in(ScreenGroup(4), RegisterUpgradeShopArt);
  in(ScreenGroup(5), RegisterPublisherArt);
  in(ScreenGroup(6), RegisterTutorialArt);
  in(ScreenGroup(7), RegisterPadArt);
  in(Group::Battle, RegisterCharacterArt);
  s.collecting = false;
}

// Packs group by group, tallest first within a group; a sprite too large for a page is
// logged and left without a page.
void Pack() {
  State& s = S();
  const float scale = s.scale;
  size_t n = s.painters.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> group(n);
  for (size_t i = 0; i < n; ++i) group[i] = PackingGroup(s.groups[i], s.painters[i].name);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (group[a] != group[b]) return group[a] < group[b];
    const Painter& pa = s.painters[a];
    const Painter& pb = s.painters[b];
    if (pa.height != pb.height) return pa.height > pb.height;
    return pa.width > pb.width;
  });
  s.placements.assign(n, Placement{});
  std::vector<Skyline> lines;
  size_t groupFirstPage = 0;
  for (size_t k = 0; k < n; ++k) {
    const size_t idx = order[k];
    if (k > 0 && group[idx] != group[order[k - 1]]) groupFirstPage = lines.size();
    const Painter& p = s.painters[idx];
    const int pw = engine::PagePixels(static_cast<float>(p.width), scale);
    const int ph = engine::PagePixels(static_cast<float>(p.height), scale);
    int w = pw + 2 * kPad, h = ph + 2 * kPad;
    if (w > kPageSize || h > kPageHeight) {
      engine::Log::Warning("art: sprite too large for a page: " + p.name);
      continue;
    }
    int x = 0, y = 0;
    size_t page = groupFirstPage;
    for (; page < lines.size(); ++page)
      if (lines[page].Insert(w, h, x, y)) break;
    if (page == lines.size()) {
      lines.emplace_back(kPageSize, kPageHeight);
      lines.back().Insert(w, h, x, y);
    }
    s.placements[idx] = {static_cast<int>(page), x + kPad, y + kPad, pw, ph};
  }
  // Pages are only as wide and as tall as their content.
  bool paint = engine::SpriteAtlas::PaintingEnabled();
  engine::SpriteAtlas::SetPaintingEnabled(false);
  s.pages.clear();
  for (const Skyline& l : lines) {
    int w = (l.UsedWidth() + 3) / 4 * 4, h = (l.UsedHeight() + 3) / 4 * 4;
    s.pages.push_back(engine::SpriteAtlas::AddPage(std::max(w, 4), std::max(h, 4), scale));
  }
  engine::SpriteAtlas::SetPaintingEnabled(paint);
}

void RegisterSprites() {
  State& s = S();
  s.sprites.clear();
  for (size_t i = 0; i < s.painters.size(); ++i) {
    const Painter& p = s.painters[i];
    const Placement& pl = s.placements[i];
    engine::Sprite sp;
    sp.name = p.name;
    sp.page = pl.page >= 0 ? s.pages[static_cast<size_t>(pl.page)] : -1;
    // Rectangles stay in sprite pixels whatever the scale: sizes, pivots, borders and
    // trims mean the same to the game, and only the page holds more or fewer pixels.
    sp.x = static_cast<float>(pl.x) / s.scale;
    sp.y = static_cast<float>(pl.y) / s.scale;
    sp.w = static_cast<float>(p.width);
    sp.h = static_cast<float>(p.height);
    sp.pivotX = p.pivotX;
    sp.pivotY = p.pivotY;
    sp.pixelsPerUnit = p.pixelsPerUnit;
    std::copy(std::begin(p.border), std::end(p.border), sp.border);
    s.sprites.push_back(engine::SpriteAtlas::AddSprite(std::move(sp)));
  }
  s.firstSprite = s.sprites.empty() ? nullptr : s.sprites.front();
}

// Copies the outermost pixels one step into the padding so that filtered sampling
// at a sprite's edge never blends in a transparent gap.
void Extrude(engine::AtlasPage& page, int x, int y, int w, int h) {
  uint32_t* px = page.pixels.data();
  int W = page.width;
  for (int r = 0; r < h; ++r) {
    uint32_t* row = px + static_cast<size_t>(y + r) * W;
    row[x - 1] = row[x];
    row[x + w] = row[x + w - 1];
  }
  uint32_t* top = px + static_cast<size_t>(y) * W + x - 1;
  uint32_t* bottom = px + static_cast<size_t>(y + h - 1) * W + x - 1;
  std::memcpy(top - W, top, static_cast<size_t>(w + 2) * 4);
  std::memcpy(bottom + W, bottom, static_cast<size_t>(w + 2) * 4);
}

// Cuts of at least this many page pixels are searched for a see-through middle.
constexpr int64_t kLeastHoleCut = 256 * 256;

// The largest see-through rectangle of a w x h cut of the page (x, y, w, h in its
// pixels); w 0 when there is none.
engine::PixelRect LargestClearRect(const uint32_t* px, size_t stride, int w, int h) {
  engine::PixelRect best{0, 0, 0, 0};
  std::vector<int> run(static_cast<size_t>(w) + 1, 0);  // clear pixels up to this row, per column
  std::vector<int> stack;
  for (int r = 0; r < h; ++r) {
    const uint32_t* row = px + static_cast<size_t>(r) * stride;
    for (int c = 0; c < w; ++c) run[static_cast<size_t>(c)] = (row[c] >> 24) == 0 ? run[static_cast<size_t>(c)] + 1 : 0;
    stack.clear();
    for (int c = 0; c <= w; ++c) {  // the largest rectangle under the runs, a zero run closing it
      const int height = c < w ? run[static_cast<size_t>(c)] : 0;
      while (!stack.empty() && run[static_cast<size_t>(stack.back())] >= height) {
        const int top = run[static_cast<size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (top * (c - left) > best.w * best.h) best = {left, r - top + 1, c - left, top};
      }
      stack.push_back(c);
    }
  }
  return best;
}

// The transparent margin of a painted sprite, less one pixel that filtering may
// still sample.
void MeasureTrim(const engine::AtlasPage& page, const Placement& pl, const Painter& p, engine::Sprite& sprite) {
  const uint32_t* px = page.pixels.data();
  const size_t W = static_cast<size_t>(page.width);
  const int width = pl.w, height = pl.h;
  int x0 = width, x1 = -1, y0 = height, y1 = -1;
  for (int r = 0; r < height; ++r) {
    const uint32_t* row = px + static_cast<size_t>(pl.y + r) * W + static_cast<size_t>(pl.x);
    int first = 0;
    while (first < width && (row[first] >> 24) == 0) ++first;
    if (first == width) continue;
    int last = width - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, r);
    y1 = r;
  }
  if (x1 < 0) return;  // nothing painted: drawn as it is
  if (x0 == 0 && y0 == 0 && x1 == width - 1 && y1 == height - 1) {
    bool opaque = true;
    for (int r = 0; r < height && opaque; ++r) {
      const uint32_t* row = px + static_cast<size_t>(pl.y + r) * W + static_cast<size_t>(pl.x);
      for (int c = 0; c < width && opaque; ++c) opaque = (row[c] >> 24) == 255;
    }
    sprite.opaque = opaque;
  }
  // Measured in page pixels, kept in sprite pixels.
  const float fx = static_cast<float>(p.width) / static_cast<float>(width);
  const float fy = static_cast<float>(p.height) / static_cast<float>(height);
  auto keep = [](int transparent, float f) { return static_cast<float>(std::max(0, transparent - 1)) * f; };
  sprite.trim[0] = keep(x0, fx);
  sprite.trim[1] = keep(height - 1 - y1, fy);
  sprite.trim[2] = keep(width - 1 - x1, fx);
  sprite.trim[3] = keep(y0, fy);
  // A large picture that is mostly frame (the battle's darkened edges) keeps the
  // see-through middle out of drawing, less the pixel filtering may sample.
  if (static_cast<int64_t>(width) * height >= kLeastHoleCut) {
    engine::PixelRect hole = LargestClearRect(px + static_cast<size_t>(pl.y) * W + pl.x, W, width, height);
    hole = {hole.x + 1, hole.y + 1, hole.w - 2, hole.h - 2};
    if (hole.w > 0 && hole.h > 0 && static_cast<int64_t>(hole.w) * hole.h * 4 >= static_cast<int64_t>(width) * height) {
      // In the page's own terms, as drawing maps it back (page pixels over its scale).
      const float k = page.scale;
      sprite.hole[0] = static_cast<float>(pl.x + hole.x) / k;
      sprite.hole[1] = static_cast<float>(pl.y + hole.y) / k;
      sprite.hole[2] = static_cast<float>(hole.w) / k;
      sprite.hole[3] = static_cast<float>(hole.h) / k;
    }
  }
}

void PaintOne(size_t i, double profileMs) {
  State& s = S();
  const Painter& p = s.painters[i];
  const Placement& pl = s.placements[i];
  if (pl.page < 0 || !p.paint) return;
  engine::AtlasPage& page = engine::SpriteAtlas::Page(s.pages[static_cast<size_t>(pl.page)]);
  auto* origin = reinterpret_cast<unsigned char*>(page.pixels.data() + static_cast<size_t>(pl.y) * page.width + pl.x);
  cairo_surface_t* surf = cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, pl.w, pl.h, page.width * 4);
  auto t0 = std::chrono::steady_clock::now();
  cairo_t* cr = cairo_create(surf);
  // Painters draw in sprite pixels; the rectangle is filled exactly at any scale.
  cairo_scale(cr, static_cast<double>(pl.w) / p.width, static_cast<double>(pl.h) / p.height);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A coarser curve tolerance halves the cost of outlined shapes and is invisible.
  cairo_set_tolerance(cr, 0.25);
  // Full-screen pictures are soft and large: coarser antialiasing costs a fifth less.
  if (pl.w * pl.h >= 500000) cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  p.paint(cr, p.width, p.height);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  cairo_surface_destroy(surf);
  Extrude(page, pl.x, pl.y, pl.w, pl.h);
  MeasureTrim(page, pl, p, *s.sprites[i]);
  if (profileMs >= 0 && MsSince(t0) >= profileMs) {
    std::lock_guard<std::mutex> lock(s.logMutex);
    engine::Log::Info("art: " + p.name + " " + std::to_string(MsSince(t0)) + " ms");
  }
}

// Painters claim the next sprite in registration order, several at a time: each paints
// its own rectangle (and padding) of a page, so they never write the same pixels.
void PaintAll() {
  State& s = S();
  // HOLDLINE_ART_PROFILE=ms logs every painter slower than that.
  const char* profileEnv = std::getenv("HOLDLINE_ART_PROFILE");
  double profileMs = profileEnv ? std::atof(profileEnv) : -1;
  auto t00 = std::chrono::steady_clock::now();
  for (int pi : s.pages) {
    // Fresh zero pages (painting composites over what is there); fresh memory is
    // zero without clearing it.
    engine::AtlasPage& page = engine::SpriteAtlas::Page(pi);
    page.pixels.Reset(static_cast<size_t>(page.width) * page.height);
  }
  if (profileMs >= 0) engine::Log::Info("art: pages ready " + std::to_string(MsSince(t00)) + " ms");
  const size_t n = s.painters.size();
  s.done = std::make_unique<std::atomic<bool>[]>(n);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < n; i = next++) {
      PaintOne(i, profileMs);
      {
        std::lock_guard<std::mutex> lock(s.doneMutex);
        s.done[i] = true;
      }
      s.doneChanged.notify_all();
    }
  };
  // Leave a core for the sound synthesis running beside the art.
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  const unsigned helpers = std::min(3u, cores - 2);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();
  s.done.reset();
  ClearPictureCache();
  for (int pi : s.pages) engine::SpriteAtlas::Page(pi).version++;
}

// Bumped when the cache file's meaning changes without the program changing.
constexpr int kCacheFormat = 2;
std::string CacheKey() {
  State& s = S();
  std::string layout;
  for (const engine::Sprite* sp : s.sprites)
    layout += sp->name + " " + std::to_string(sp->page) + " " + std::to_string(sp->x) + " " + std::to_string(sp->y) +
              " " + std::to_string(sp->w) + " " + std::to_string(sp->h) + "\n";
  return "art " + std::to_string(kCacheFormat) + "; holdline " + engine::AppPaths::Version() + "; build " +
         engine::AtlasCache::ProgramBuild() + "; scale " + std::to_string(s.scale) + "; sprites " +
         std::to_string(std::hash<std::string>{}(layout));
}

engine::AtlasCache::Contents CacheContents() {
  State& s = S();
  return {s.pages, s.sprites};
}

bool g_pagesWhenDrawn = false;
bool g_writeInBackground = false;
std::thread g_writer;

bool SaveCached(const std::string& path) {
  if (path.empty()) return false;
  std::string error;
  if (engine::AtlasCache::Save(path, CacheKey(), CacheContents(), &error)) {
    // The art of another window size is painted again if that size comes back.
    engine::AtlasCache::RemoveOtherScales(path);
    return true;
  }
  engine::Log::Info("art: the atlas cache is not written: " + error);
  return false;
}

// A page of the cache file turned out damaged when it was needed: nothing more is
// read from the file, every page is painted and the file written again.
void PaintOverDamagedCache(const std::string& path, const std::string& why) {
  State& s = S();
  engine::Log::Info("art: the atlas cache " + path + " is not used (" + why + "); painting");
  for (int pi : s.pages) {
    engine::SpriteAtlas::Page(pi).fetch = nullptr;
    engine::SpriteAtlas::Page(pi).refetch = nullptr;
  }
  PaintAll();
  SaveCached(path);
}

// The pages from the cache file, when it holds this art: all at once, or with
// LoadPagesWhenDrawn each when it is first drawn. HOLDLINE_ART_CACHE=off paints
// every time.
bool LoadCached(std::string& path) {
  const char* env = std::getenv("HOLDLINE_ART_CACHE");
  if (env && std::strcmp(env, "off") == 0) return false;
  const std::string folder = engine::AtlasCache::Folder();
  if (folder.empty()) return false;
  path = engine::AtlasCache::FileFor(folder, S().scale);
  std::string why;
  if (!g_pagesWhenDrawn) {
    if (engine::AtlasCache::Load(path, CacheKey(), CacheContents(), &why)) {
      engine::AtlasCache::RemoveOtherScales(path);
      return true;
    }
  } else if (auto reader = engine::AtlasCache::Open(path, CacheKey(), CacheContents(), &why)) {
    engine::AtlasCache::RemoveOtherScales(path);
    State& s = S();
    for (size_t i = 0; i < s.pages.size(); ++i) {
      engine::AtlasPage& page = engine::SpriteAtlas::Page(s.pages[i]);
      page.pixels.clear();
      page.fetch = [reader, i, path](engine::AtlasPage& p) {
        std::string problem;
        if (!reader->ReadPage(i, &problem)) PaintOverDamagedCache(path, problem);
        return !p.pixels.empty();
      };
    }
    return true;
  }
  engine::Log::Info("art: the atlas cache " + path + " is not used (" + why + "); painting");
  return false;
}

}  // namespace

void LoadPagesWhenDrawn(bool on) { g_pagesWhenDrawn = on; }

void SetPaintScale(float scale) { g_scale = std::isfinite(scale) ? std::clamp(scale, kLeastScale, 1.0f) : 1.0f; }
float PaintScale() { return g_scale; }
void WriteArtCacheInBackground(bool on) { g_writeInBackground = on; }
void FinishArtCache() {
  if (g_writer.joinable()) g_writer.join();
}

void WaitUntilPainted(std::string_view spriteName) {
  State& s = S();
  if (!s.done) return;
  auto it = s.byName.find(spriteName);
  if (it == s.byName.end()) return;
  const size_t i = it->second;
  std::unique_lock<std::mutex> lock(s.doneMutex);
  s.doneChanged.wait(lock, [&] { return s.done[i].load(); });
}

void AddPainter(Painter p) {
  State& s = S();
  if (!s.collecting) {
    engine::Log::Warning("art: painter added outside PrepareArt: " + p.name);
    return;
  }
  if (p.width <= 0 || p.height <= 0 || s.byName.count(p.name)) {
    engine::Log::Warning("art: painter ignored (empty or duplicate): " + p.name);
    return;
  }
  s.byName[p.name] = s.painters.size();
  s.painters.push_back(std::move(p));
  s.groups.push_back(s.collectingGroup);
}

void AddWorld(const std::string& name, int w, int h, float pivotX, float pivotY, PaintFn fn) {
  Painter p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.pivotX = pivotX;
  p.pivotY = pivotY;
  p.paint = std::move(fn);
  AddPainter(std::move(p));
}

void AddUi(const std::string& name, int w, int h, PaintFn fn) { AddWorld(name, w, h, 0.5f, 0.5f, std::move(fn)); }

void AddSliced(const std::string& name, int w, int h, float left, float bottom, float right, float top, PaintFn fn) {
  Painter p;
  p.name = name;
  p.width = w;
  p.height = h;
  p.border[0] = left;
  p.border[1] = bottom;
  p.border[2] = right;
  p.border[3] = top;
  p.paint = std::move(fn);
  AddPainter(std::move(p));
}

const std::vector<Painter>& Painters() { return S().painters; }

void PrepareArt(bool paint) {
  State& s = S();
  if (Registered() && s.scale != g_scale) {
    FinishArtCache();  // it reads the pages about to go
    engine::SpriteAtlas::Clear();
  }
  if (!Registered()) {
    auto t0 = std::chrono::steady_clock::now();
    s.scale = g_scale;
    Collect();
    Pack();
    RegisterSprites();
    s.painted = false;
    s.stats = {};
    s.stats.sprites = static_cast<int>(s.sprites.size());
    s.stats.pages = static_cast<int>(s.pages.size());
    s.stats.registerMs = MsSince(t0);
  }
  if (paint && !s.painted) {
    auto t0 = std::chrono::steady_clock::now();
    double cpu0 = ThreadCpuMs();
    std::string cachePath;
    s.stats.fromCache = LoadCached(cachePath);
    if (!s.stats.fromCache) {
      PaintAll();
      if (!g_writeInBackground) {
        SaveCached(cachePath);
      } else if (!cachePath.empty()) {
        // The pages stay in memory until written; the first frame need not wait.
        FinishArtCache();
        auto inUse = std::make_shared<std::atomic<bool>>(true);
        auto saved = std::make_shared<std::atomic<bool>>(false);
        // Once written, a page nothing draws can go and be read back from the file.
        auto reader = std::make_shared<std::shared_ptr<engine::AtlasCache::Reader>>();
        for (size_t i = 0; i < s.pages.size(); ++i) {
          engine::AtlasPage& page = engine::SpriteAtlas::Page(s.pages[i]);
          page.inUse = inUse;
          page.saved = saved;
          page.refetch = [reader, i, cachePath](engine::AtlasPage& p) {
            std::string problem;
            if (!*reader) *reader = engine::AtlasCache::Open(cachePath, CacheKey(), CacheContents(), &problem);
            if (!*reader || !(*reader)->ReadPage(i, &problem)) PaintOverDamagedCache(cachePath, problem);
            return !p.pixels.empty();
          };
        }
        g_writer = std::thread([cachePath, inUse, saved] {
          saved->store(SaveCached(cachePath));
          inUse->store(false);
        });
      }
    }
    s.painted = true;
    s.stats.paintMs = MsSince(t0);
    s.stats.paintCpuMs = ThreadCpuMs() - cpu0;
    engine::Log::Info(std::string(s.stats.fromCache ? "art: loaded " : "art: painted ") +
                      std::to_string(s.stats.sprites) + " sprites on " + std::to_string(s.stats.pages) + " pages in " +
                      std::to_string(static_cast<int>(s.stats.paintMs + 0.5)) + " ms (" +
                      std::to_string(static_cast<int>(s.stats.paintCpuMs + 0.5)) + " ms processor)" +
                      (s.stats.fromCache ? " from " + cachePath : ""));
  }
}

ArtStats LastArtStats() { return S().stats; }

std::vector<std::string> ArtSpriteNames() {
  std::vector<std::string> names;
  for (const Painter& p : S().painters) names.push_back(p.name);
  return names;
}

}  // namespace art
