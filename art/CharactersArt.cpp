// Registration of the character sprites, their fallback pages, the zombies' ground
// shadow and the cartoon painting helpers.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "art/Art.h"
#include "art/CharactersKit.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace art {
namespace chars {

namespace {

// The first character sprite; its presence tells whether ours are registered.
constexpr const char* kFirstName = "zombie/shadow";

// While set, parts go to our own list instead of the atlas collection.
std::vector<Painter>* g_own = nullptr;

// State kept between calls of PrepareCharacterArt. painters and sprites run in parallel:
// sprites[i] is the atlas entry of painters[i], and PaintOwn relies on that. pages holds atlas
// page indices. first is the shadow sprite as last added from here, kept so that its address can
// tell these pages from the atlas's own collection.
struct OwnPages {
  std::vector<Painter> painters;
  std::vector<engine::Sprite*> sprites;
  std::vector<int> pages;
  const engine::Sprite* first = nullptr;
  bool painted = false;
};
OwnPages& Own() {
  static OwnPages o;
  return o;
}

// Each call below ends in AddPart, so where the parts land depends on g_own at this moment. The
// order of the calls is the order CharacterSpriteNames reports.
void RegisterAll() {
  RegisterCommonZombieArt();
  RegisterWalkerArt();
  RegisterCritterArt();
  RegisterFlierArt();
  RegisterBossArt();
  RegisterSoldierArt();
  RegisterGunArt();
}

// Shelf packing of our painters onto pages 2048 wide, tallest first.
void PackOwn(OwnPages& o) {
  constexpr int kPageW = 2048, kPageH = 2048, kPad = 2;
  // Only indices are sorted; painters keeps its order, so place[i] and later sprites[i] still
  // belong to painters[i]. The stable sort leaves parts of equal height in registration order,
  // which keeps the layout repeatable.
  std::vector<size_t> order(o.painters.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return o.painters[a].height > o.painters[b].height; });
  struct Place {
    int page, x, y;
  };
  std::vector<Place> place(o.painters.size());
  std::vector<int> pageHeights;
  int page = -1, x = 0, y = 0, shelfH = 0;
  for (size_t idx : order) {
    const Painter& p = o.painters[idx];
    // The padding goes on both sides, so a 100 x 28 part takes a 104 x 32 cell and starts 2 pixels
    // inside it. Parts must be at most 2044 pixels each way to fit a page.
    int w = p.width + 2 * kPad, h = p.height + 2 * kPad;
    // A full row closes the shelf: the next one starts below its tallest part. The very first part
    // also enters here, with page still -1, and then opens page 0 below.
    if (page < 0 || x + w > kPageW) {
      y += shelfH;
      x = 0;
      shelfH = 0;
    }
    // With the tallest parts first, nothing later on a shelf is taller than the part that opened
    // it, so a page can only run out of height when a new shelf begins.
    if (page < 0 || y + h > kPageH) {
      pageHeights.push_back(0);
      page = static_cast<int>(pageHeights.size()) - 1;
      x = y = shelfH = 0;
    }
    place[idx] = {page, x + kPad, y + kPad};
    x += w;
    shelfH = std::max(shelfH, h);
    // Tracks the lowest edge used, so that the page is created only as tall as its content.
    pageHeights[static_cast<size_t>(page)] = std::max(pageHeights[static_cast<size_t>(page)], y + h);
  }
  bool paint = engine::SpriteAtlas::PaintingEnabled();
  // Painting is off only while the pages are added, then goes back to the caller's setting.
  // PaintOwn sizes and fills the pixels itself.
  engine::SpriteAtlas::SetPaintingEnabled(false);
  o.pages.clear();
  // Heights are rounded up to a multiple of 4: 130 becomes 133 / 4 * 4 = 132.
  for (int h : pageHeights) o.pages.push_back(engine::SpriteAtlas::AddPage(kPageW, (h + 3) / 4 * 4));
  engine::SpriteAtlas::SetPaintingEnabled(paint);
  o.sprites.clear();
  for (size_t i = 0; i < o.painters.size(); ++i) {
    const Painter& p = o.painters[i];
    engine::Sprite s;
    s.name = p.name;
    s.page = o.pages[static_cast<size_t>(place[i].page)];
    s.x = static_cast<float>(place[i].x);
    s.y = static_cast<float>(place[i].y);
    s.w = static_cast<float>(p.width);
    s.h = static_cast<float>(p.height);
    s.pivotX = p.pivotX;
    s.pivotY = p.pivotY;
    s.pixelsPerUnit = p.pixelsPerUnit;
    o.sprites.push_back(engine::SpriteAtlas::AddSprite(std::move(s)));
  }
  o.first = engine::SpriteAtlas::Find(kFirstName);
  // New pages hold no pictures yet, even if an earlier set had been painted.
  o.painted = false;
}

// Needs PackOwn to have run for the same painters. Wipes the pages, then lets each painter draw
// straight into its own rectangle of the page memory.
void PaintOwn(OwnPages& o) {
  for (int pi : o.pages) {
    engine::AtlasPage& page = engine::SpriteAtlas::Page(pi);
    page.pixels.Reset(static_cast<size_t>(page.width) * page.height);
  }
  for (size_t i = 0; i < o.painters.size(); ++i) {
    const Painter& p = o.painters[i];
    const engine::Sprite& s = *o.sprites[i];
    engine::AtlasPage& page = engine::SpriteAtlas::Page(s.page);
    // Address of the part's top-left pixel in the page: at (2, 2) on a 2048 wide page that is
    // pixel 2 * 2048 + 2 = 4098. The surface below takes the page's row length as its stride but
    // the part's own size, so cairo cuts off strokes that would run into neighbours.
    auto* origin = reinterpret_cast<unsigned char*>(page.pixels.data() + static_cast<size_t>(s.y) * page.width +
                                                    static_cast<size_t>(s.x));
    cairo_surface_t* surf =
        cairo_image_surface_create_for_data(origin, CAIRO_FORMAT_ARGB32, p.width, p.height, page.width * 4);
    cairo_t* cr = cairo_create(surf);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_tolerance(cr, 0.25);
    p.paint(cr, p.width, p.height);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    cairo_surface_destroy(surf);
  }
  // Raised once per page, after all its parts are in the pixels.
  for (int pi : o.pages) engine::SpriteAtlas::Page(pi).version++;
  o.painted = true;
}

}  // namespace

void AddPart(const std::string& name, int w, int h, float pivotX, float pivotY, PaintFn fn) {
  if (g_own) {
    Painter p;
    p.name = name;
    p.width = w;
    p.height = h;
    p.pivotX = pivotX;
    p.pivotY = pivotY;
    p.paint = std::move(fn);
    g_own->push_back(std::move(p));
    return;
  }
  AddWorld(name, w, h, pivotX, pivotY, std::move(fn));
}

void AddJointPart(const std::string& name, int w, int h, double pivotX, double pivotY,
                  std::function<void(cairo_t*)> fn) {
  // Turns a pivot in pixels from the top-left into fractions measured from the bottom-left: (50,
  // 40) in a 100 x 200 part gives (0.5, 1 - 40 / 200) = (0.5, 0.8). The painter's origin is moved
  // to the same point, so drawing and pivot agree.
  AddPart(name, w, h, static_cast<float>(pivotX / w), static_cast<float>(1 - pivotY / h),
          [pivotX, pivotY, fn = std::move(fn)](cairo_t* cr, double, double) {
            cairo_translate(cr, pivotX, pivotY);
            fn(cr);
          });
}

// ---------------------------------------------------------------------------
// Shared zombie pictures

void RegisterCommonZombieArt() {
  // A soft ground shadow, 1 unit wide; rigs scale it to their footprint.
  AddPart(kFirstName, 100, 28, 0.5f, 0.5f, [](cairo_t* cr, double w, double h) {
    SoftEllipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1, Rgba{0.05, 0.04, 0.03, 0.55});
  });
}

// ---------------------------------------------------------------------------
// Painting helpers

void Capsule(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double d = std::hypot(dx, dy);
  // Starts a separate subpath without clearing the path, so capsules can be added to one path and
  // no line is drawn from the previous point.
  cairo_new_sub_path(cr);
  // When one circle lies inside the other there are no outer tangents to join, so a single circle
  // of the larger radius stands in. This also keeps d = 0 out of the division.
  if (d < 1e-6 || d <= std::fabs(ra - rb)) {
    cairo_arc(cr, a.x, a.y, std::max(ra, rb), 0, 2 * M_PI);
    cairo_close_path(cr);
    return;
  }
  double ang = std::atan2(dy, dx);
  // The tangent lines of two circles meet them at angle +-(pi/2 + asin((ra - rb)/d)).
  double off = std::acos(std::clamp((ra - rb) / d, -1.0, 1.0));
  // cairo_arc joins the two arcs with straight lines, which are the tangents. With ra = 10, rb = 6
  // and d = 8, off is acos(0.5) = 60 degrees: the arc round b spans 120 degrees and the one round
  // a the other 240.
  cairo_arc(cr, b.x, b.y, rb, ang - off, ang + off);
  cairo_arc(cr, a.x, a.y, ra, ang + off, ang + 2 * M_PI - off);
  cairo_close_path(cr);
}

namespace {
void SetShade(cairo_t* cr, Rgba c, Pt from, Pt to) {
  SetLinear(cr, from.x, from.y, to.x, to.y, {{0, Shade(c, 0.3)}, {0.4, c}, {1, Shade(c, -0.35)}});
}
}  // namespace

void Cartoon(cairo_t* cr, const std::vector<Shape>& shapes, double outline, Pt from, Pt to) {
  if (outline > 0) {
    SetColor(cr, kInk);
    // A stroke is centred on its path and the fills cover the inner half, so an outline of 3 needs
    // a stroke of 6 to show 3 pixels outside.
    cairo_set_line_width(cr, outline * 2);
    for (const Shape& s : shapes) {
      cairo_new_path(cr);
      s.path(cr);
      cairo_stroke(cr);
    }
  }
  for (const Shape& s : shapes) {
    cairo_new_path(cr);
    s.path(cr);
    SetShade(cr, s.color, from, to);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
}

void Piece(cairo_t* cr, const PathFn& path, Rgba color, double outline, Pt from, Pt to) {
  cairo_new_path(cr);
  path(cr);
  SetShade(cr, color, from, to);
  // The fill must keep the path for the stroke. Here the ink goes on last, so its full width
  // shows, half inside the edge and half outside, unlike in Cartoon.
  if (outline > 0) {
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// Clips to the shape, then fills a covering rectangle with the moved shape cut out by the even-odd
// rule. Moving by (-3, -3) thus paints the lower right rim. path must only add to the current
// path: a cairo_new_path inside it would drop the rectangle.
void Crescent(cairo_t* cr, const PathFn& path, double dx, double dy, Rgba c) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
  // Comes after the rectangle on purpose: points already in the path keep their place, so only the
  // second copy of the shape is moved.
  cairo_translate(cr, dx, dy);
  path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void StrokePath(cairo_t* cr, const PathFn& path, double width, Rgba c) {
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// width2 has to be smaller than width1, or the second stroke hides the first.
void StrokeTwice(cairo_t* cr, const PathFn& path, double width1, Rgba c1, double width2, Rgba c2) {
  StrokePath(cr, path, width1, c1);
  StrokePath(cr, path, width2, c2);
}

// Painted from back to front: halo, ink disc, iris, highlight. The halo reaches 2.2 r, so an eye
// of r = 10 needs 22 pixels of room around its centre, and its iris of 7.2 leaves an ink rim of
// 2.8.
void GlowEye(cairo_t* cr, double cx, double cy, double r, Rgba iris) {
  SetRadial(cr, cx, cy, 0, r * 2.2, {{0, WithAlpha(iris, 0.55)}, {1, WithAlpha(iris, 0)}});
  Circle(cr, cx, cy, r * 2.2);
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  SetColor(cr, kInk);
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.72);
  SetRadial(cr, cx - r * 0.2, cy - r * 0.2, 0, r * 0.8, {{0, Shade(iris, 0.7)}, {0.5, iris}, {1, Shade(iris, -0.3)}});
  cairo_fill(cr);
  Circle(cr, cx - r * 0.25, cy - r * 0.28, r * 0.22);
  SetColor(cr, Rgba{1, 1, 1, 0.9});
  cairo_fill(cr);
}

void Stitches(cairo_t* cr, Pt a, Pt b, int n, double size) {
  Line(cr, a.x, a.y, b.x, b.y, size * 0.35, WithAlpha(kInk, 0.8));
  double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
  if (d < 1e-6 || n <= 0) return;
  // The seam's normal scaled to size, so each cross mark is 2 * size long. Marks sit at the middle
  // of n equal steps: for n = 4 at 0.125, 0.375, 0.625 and 0.875 of the seam.
  double nx = -dy / d * size, ny = dx / d * size;
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    double x = a.x + dx * t, y = a.y + dy * t;
    Line(cr, x - nx, y - ny, x + nx, y + ny, size * 0.3, WithAlpha(kInk, 0.8));
  }
}

// The same seed gives the same dabs. All values come from one generator in sequence, so an added
// or removed draw changes the dabs after it. Centres are picked from the area, but blobs and drips
// can reach past its edge.
void BloodDabs(cairo_t* cr, double x, double y, double w, double h, int n, double r, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    double cx = x + rng.Uniform() * w, cy = y + rng.Uniform() * h;
    double rr = r * rng.Uniform(0.5, 1.2);
    Blob(cr, cx, cy, rr, rr * 0.3, 7, seed + static_cast<uint32_t>(i) * 7u);
    SetColor(cr, Hex(0x8e1010, 0.8));
    cairo_fill(cr);
    // a drip
    if (rng.Uniform() < 0.5) {
      RoundedRect(cr, cx - rr * 0.25, cy, rr * 0.5, rr * rng.Uniform(1.0, 2.2), rr * 0.25);
      cairo_fill(cr);
    }
  }
}

}  // namespace chars

void RegisterCharacterArt() {
  // Already registered, or already in this collection: nothing to add.
  if (engine::SpriteAtlas::Find(chars::kFirstName)) return;
  const auto& painters = Painters();
  // Outside a collection the list is empty or complete; parts would be refused.
  if (painters.empty()) return;
  for (const Painter& p : painters)
    if (p.name == chars::kFirstName) return;
  chars::RegisterAll();
}

// Runs the registration into a temporary list, so the atlas is not touched and nothing is painted.
// The previous g_own is put back afterwards, so that a collection in progress keeps its target.
std::vector<std::string> CharacterSpriteNames() {
  std::vector<Painter> list;
  std::vector<Painter>* saved = chars::g_own;
  chars::g_own = &list;
  chars::RegisterAll();
  chars::g_own = saved;
  std::vector<std::string> names;
  for (const Painter& p : list) names.push_back(p.name);
  return names;
}

void PrepareCharacterArt(bool paint) {
  PrepareArt(paint);
  chars::OwnPages& o = chars::Own();
  const engine::Sprite* first = engine::SpriteAtlas::Find(chars::kFirstName);
  // The test of first matters: before the first registration both pointers are null and would
  // compare equal. After the atlas is cleared Find gives null, so the parts are registered anew.
  bool ours = first && first == o.first;
  if (first && !ours) return;  // the atlas collected them with everything else
  if (!ours) {
    auto t0 = std::chrono::steady_clock::now();
    // Without this a second registration would append every part again.
    o.painters.clear();
    chars::g_own = &o.painters;
    chars::RegisterAll();
    chars::g_own = nullptr;
    chars::PackOwn(o);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    engine::Log::Info("art: registered " + std::to_string(o.painters.size()) +
                      " character sprites on their own pages in " + std::to_string(static_cast<int>(ms + 0.5)) + " ms");
  }
  // Separate from registration, so a call without paint followed by one with it paints the
  // existing pages, and further calls do not repaint them.
  if (paint && !o.painted) {
    auto t0 = std::chrono::steady_clock::now();
    chars::PaintOwn(o);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    engine::Log::Info("art: painted " + std::to_string(o.painters.size()) + " character sprites in " +
                      std::to_string(static_cast<int>(ms + 0.5)) + " ms");
  }
}

}  // namespace art
