// Drawing helpers shared by every art file.
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/Sprite.h"

#include "art/Art.h"
#include "art/Painter.h"

namespace art {

namespace {
// A full turn in radians, so kTau / 4 is a right angle.
constexpr double kTau = 6.283185307179586;
double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

void AddStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.color.r, s.color.g, s.color.b, s.color.a);
}
}  // namespace

// Alpha is mixed like the colour channels. t is not clamped here, so values outside 0 to 1 run
// past a or b.
Rgba Mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Positive amounts go towards white, negative ones towards black, and alpha stays. A channel of
// 0.5 becomes 0.64 at 0.28 and 0.34 at -0.32.
Rgba Shade(Rgba c, double amount) {
  Rgba target = amount >= 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
  return Mix(c, target, Clamp01(std::fabs(amount)));
}

Rgba WithAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

void SetColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStops(p, stops);
  cairo_set_source(cr, p);
  // cairo_set_source took its own reference, so dropping ours here does not free the pattern while
  // it is in use.
  cairo_pattern_destroy(p);
}

void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  AddStops(p, stops);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Builds the gradient on a unit circle and lets the pattern matrix stretch it, since cairo's
// radial gradients are made of circles.
void SetRadialEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  AddStops(p, stops);
  // The pattern matrix maps user space to pattern space.
  cairo_matrix_t m;
  // The translation is added second but applies to points first. With cx = 100 and rx = 40, x =
  // 140 becomes 40 and then 1, the gradient's rim. The tiny minimum keeps a zero radius from
  // dividing by zero.
  cairo_matrix_init_scale(&m, 1.0 / std::max(rx, 1e-6), 1.0 / std::max(ry, 1e-6));
  cairo_matrix_translate(&m, -cx, -cy);
  cairo_pattern_set_matrix(p, &m);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is held to half the shorter side, or the corner arcs would overlap: a 40 x 20 box
  // asked for 15 gets 10, which makes its short ends half circles.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Without a new sub-path the arc would be joined by a line to the current point. It also lets
  // callers gather several shapes in one path and fill them together.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kTau / 4, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kTau / 4);
  cairo_arc(cr, x + r, y + h - r, r, kTau / 4, kTau / 2);
  cairo_arc(cr, x + r, y + r, r, kTau / 2, kTau * 3 / 4);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
  cairo_arc(cr, 0, 0, 1, 0, kTau);
  // The path keeps its shape after the restore, while the stretched scale is gone, so a later
  // stroke has an even width all round.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, kTau);
  cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<Pt>& pts) {
  if (pts.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

// Draws a closed curve through every point. Each span is a Bezier whose control points lie a sixth
// of the way along the chord between a point's two neighbours: a chord of (12, 6) gives an offset
// of (2, 1). Fewer than three points fall back to Polygon.
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
  size_t n = p.size();
  if (n < 3) return Polygon(cr, p);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before the subtraction keeps the unsigned index from wrapping below zero when i is
    // 0.
    const Pt& p0 = p[(i + n - 1) % n];
    const Pt& p1 = p[i];
    const Pt& p2 = p[(i + 1) % n];
    const Pt& p3 = p[(i + 2) % n];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg) {
  std::vector<Pt> pts;
  // Taking off 90 degrees makes rotation 0 point the first tip up, as y grows downwards. Even
  // steps are tips, odd ones notches, so 4 points make 8 corners 45 degrees apart.
  double a0 = (rotationDeg - 90) * kTau / 360;
  for (int i = 0; i < points * 2; ++i) {
    double r = (i % 2 == 0) ? outer : inner;
    double a = a0 + i * kTau / (points * 2);
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Polygon(cr, pts);
}

// The same seed gives the same shape each time. The phase is drawn first and then one radius per
// lobe, so changing the order of these draws changes every blob.
void Blob(cairo_t* cr, double cx, double cy, double r, double jitter, int lobes, uint32_t seed) {
  Rng rng(seed);
  std::vector<Pt> pts;
  double phase = rng.Uniform(0, kTau);
  for (int i = 0; i < lobes; ++i) {
    double a = phase + i * kTau / lobes;
    double rr = r + rng.Uniform(-jitter, jitter);
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  SmoothClosed(cr, pts);
}

void RoundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, double r) {
  size_t n = pts.size();
  if (n < 3 || r <= 0) return Polygon(cr, pts);
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = pts[(i + n - 1) % n];
    const Pt& b = pts[i];
    const Pt& c = pts[(i + 1) % n];
    double ax = a.x - b.x, ay = a.y - b.y, cx = c.x - b.x, cy = c.y - b.y;
    double la = std::hypot(ax, ay), lc = std::hypot(cx, cy);
    // Each cut takes at most half of either edge, so cuts at neighbouring corners cannot cross: an
    // edge 12 long limits a radius of 10 to 6. Neighbouring points must differ, because the edge
    // lengths are divisors below.
    double rr = std::min({r, la / 2, lc / 2});
    Pt p0{b.x + ax / la * rr, b.y + ay / la * rr};
    Pt p1{b.x + cx / lc * rr, b.y + cy / lc * rr};
    if (i == 0)
      cairo_move_to(cr, p0.x, p0.y);
    else
      cairo_line_to(cr, p0.x, p0.y);
    // Both control points sit on the corner itself, so the curve hugs it more closely than a
    // circular arc would.
    cairo_curve_to(cr, b.x, b.y, b.x, b.y, p1.x, p1.y);
  }
  cairo_close_path(cr);
}

void FillOutline(cairo_t* cr, Rgba fill, double lineWidth, Rgba outline) {
  SetColor(cr, fill);
  if (lineWidth > 0) {
    // The fill keeps the path so that the stroke can use it. The stroke is centred on the edge and
    // painted last, covering the fill's rim by half its width. Either branch leaves the path
    // empty.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void FillShaded(cairo_t* cr, Rgba base, double y0, double y1, double lineWidth, Rgba outline) {
  FillShadedDir(cr, base, 0, y0, 0, y1, lineWidth, outline);
}

// Runs from a lighter tone at the first point, through the base colour at 45 percent, to a darker
// tone at the second. Beyond the two points the end tones carry on. Like FillOutline, it uses up
// the current path.
void FillShadedDir(cairo_t* cr, Rgba base, double x0, double y0, double x1, double y1, double lineWidth, Rgba outline) {
  SetLinear(cr, x0, y0, x1, y1, {{0, Shade(base, 0.28)}, {0.45, base}, {1, Shade(base, -0.32)}});
  if (lineWidth > 0) {
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, outline);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c) {
  // Radial gradients are slow to rasterise over large areas, so the falloff is
  // painted small and scaled up with bilinear filtering.
  const int n = 64;
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
  cairo_t* sc = cairo_create(small);
  // The fade ends at radius 31 of the 64 pixel tile, one pixel short of its edge, so the enlarged
  // picture shows no hard border.
  SetRadial(sc, n / 2.0, n / 2.0, 0, n / 2.0 - 1, {{0, c}, {0.5, WithAlpha(c, c.a * 0.55)}, {1, WithAlpha(c, 0)}});
  cairo_paint(sc);
  cairo_destroy(sc);
  cairo_save(cr);
  cairo_translate(cr, cx - rx, cy - ry);
  // Stretches the tile over the ellipse's box: with rx = 320 each of its pixels covers 10 units.
  cairo_scale(cr, 2 * rx / n, 2 * ry / n);
  cairo_set_source_surface(cr, small, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // This adds to the current path and the fill takes all of it, so call with no path pending.
  cairo_rectangle(cr, 0, 0, n, n);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(small);
}

void PaintLowRes(cairo_t* cr, double w, double h, double factor, const std::function<void(cairo_t*)>& fn) {
  // Rounding up keeps the last partial pixel: 130 x 900 at a factor of 4 gives 33 x 225.
  int sw = static_cast<int>(std::ceil(w / factor)), sh = static_cast<int>(std::ceil(h / factor));
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* sc = cairo_create(small);
  cairo_set_tolerance(sc, 0.25);
  // Lets fn draw in full-size coordinates; the scale by factor below brings the result back to
  // that size.
  cairo_scale(sc, 1 / factor, 1 / factor);
  fn(sc);
  cairo_destroy(sc);
  cairo_save(cr);
  cairo_scale(cr, factor, factor);
  cairo_set_source_surface(cr, small, 0, 0);
  // The filter belongs to the source pattern, which the call above has just replaced, so it has to
  // be set after it.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(small);
}

namespace {
// The map owns its surfaces until ClearPictureCache. It does no locking itself; DrawCached looks
// things up under its own mutex.
std::map<std::string, cairo_surface_t*>& Pictures() {
  static std::map<std::string, cairo_surface_t*> m;
  return m;
}
}  // namespace

// Paints a picture once under its key and copies it from then on. The key alone decides: a later
// call with another w, h or fn still gets the first picture, so anything that changes the look
// belongs in the key.
void DrawCached(cairo_t* cr, const std::string& key, int w, int h, const PaintFn& fn, double x, double y, double dw,
                double dh) {
  // Painters run on several threads; the first to need a picture paints it for all.
  static std::mutex mutex;
  std::unique_lock<std::mutex> lock(mutex);
  // Painted at the pass's scale, so that drawn at its own size it is still a copy.
  const float k = PaintScale();
  // Worked out anew on each call, also for a kept picture, so the cache must be cleared before the
  // paint scale changes.
  const int pw = engine::PagePixels(static_cast<float>(w), k), ph = engine::PagePixels(static_cast<float>(h), k);
  cairo_surface_t*& pic = Pictures()[key];
  if (!pic) {
    pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* pc = cairo_create(pic);
    cairo_scale(pc, static_cast<double>(pw) / w, static_cast<double>(ph) / h);
    cairo_set_tolerance(pc, 0.25);
    cairo_set_line_cap(pc, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pc, CAIRO_LINE_JOIN_ROUND);
    // Runs with the mutex held, so fn must not call DrawCached itself; the lock is not recursive
    // and would wait for ever.
    fn(pc, w, h);
    cairo_destroy(pc);
    // Finishes all drawing into the picture before other threads start to read it.
    cairo_surface_flush(pic);
  }
  // The pointer is copied under the lock, and the drawing happens outside it, so several threads
  // can copy finished pictures at once.
  cairo_surface_t* shown = pic;
  lock.unlock();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Goes from stored pixels to the wanted size: 200 pixels shown 100 wide are scaled by 0.5.
  cairo_scale(cr, dw / pw, dh / ph);
  cairo_set_source_surface(cr, shown, 0, 0);
  // Shown at its own size this is a plain copy; shrink by at most half for a clean result.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_rectangle(cr, 0, 0, pw, ph);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Call this only while no painter is running, since DrawCached goes on reading a surface after it
// has let go of its lock.
void ClearPictureCache() {
  for (auto& [key, pic] : Pictures()) cairo_surface_destroy(pic);
  Pictures().clear();
}

// Fills the target with the source sprite's outline in one colour. It writes pixels directly from
// the top left corner, so cr's transform and clip have no effect and what was there is replaced,
// not blended.
void PaintSilhouette(cairo_t* cr, const char* source, Rgba c) {
  // The pixels read below exist only once the source is painted, so this wait has to come first.
  WaitUntilPainted(source);
  const engine::Sprite* s = engine::SpriteAtlas::Find(source);
  if (!s || s->page < 0) return;
  const engine::AtlasPage& page = engine::SpriteAtlas::Page(s->page);
  if (page.pixels.empty()) return;
  const engine::PixelRect at = engine::PageRect(*s);
  cairo_surface_t* target = cairo_get_target(cr);
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  // The smaller of the two sizes is used, so neither the target nor the sprite's rectangle is
  // overrun.
  int w = std::min(cairo_image_surface_get_width(target), at.w);
  int h = std::min(cairo_image_surface_get_height(target), at.h);
  int stride = cairo_image_surface_get_stride(target);
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = page.pixels.data() + static_cast<size_t>(at.y + y) * page.width + static_cast<size_t>(at.x);
    auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // The target holds premultiplied colour, so each channel is scaled by the final alpha.
      // Source alpha 128 with c.a = 0.5 gives 64, and a red of 0.25 is then stored as 16.
      double a = (src[x] >> 24) * c.a;
      auto ch = [&](double v) { return static_cast<uint32_t>(v * a + 0.5); };
      dst[x] = (static_cast<uint32_t>(a + 0.5) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
  }
  // Tells cairo that the pixels changed behind its back, the counterpart of the flush above.
  cairo_surface_mark_dirty(target);
}

// The bands overlap in the corners, which come out stronger: with an alpha of 0.5 the very corner
// reaches 0.75.
void EdgeShade(cairo_t* cr, double w, double h, double size, Rgba c) {
  // Four linear bands; cheap where a radial vignette over the whole picture is not.
  Rgba clear = WithAlpha(c, 0);
  SetLinear(cr, 0, 0, 0, size, {{0, c}, {1, clear}});
  cairo_rectangle(cr, 0, 0, w, size);
  cairo_fill(cr);
  SetLinear(cr, 0, h, 0, h - size, {{0, c}, {1, clear}});
  cairo_rectangle(cr, 0, h - size, w, size);
  cairo_fill(cr);
  SetLinear(cr, 0, 0, size, 0, {{0, c}, {1, clear}});
  cairo_rectangle(cr, 0, 0, size, h);
  cairo_fill(cr);
  SetLinear(cr, w, 0, w - size, 0, {{0, c}, {1, clear}});
  cairo_rectangle(cr, w - size, 0, size, h);
  cairo_fill(cr);
}

// makePath runs twice, first on cr to measure and then on the mask, so it should only add a path
// and give the same one each time. Any path pending on cr is dropped.
void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& makePath, double dx, double dy, double spread,
                double alpha) {
  // The shape is drawn into a mask at a fraction of the size; scaling it back up
  // with bilinear filtering blurs it for free.
  cairo_new_path(cr);
  makePath(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  if (x1 <= x0 || y1 <= y0) return;
  // The mask shrinks more for wider blurs, but at least by half: a spread of 10 gives 5, a spread
  // of 3 gives 2.
  double k = std::max(2.0, spread / 2);
  // The margin leaves room for the widened outline and its blur. For a 100 x 40 shape with spread
  // 10 the area is 140 x 80, and at k = 5 the mask is 30 x 18 with its two spare pixels.
  x0 -= spread * 2;
  y0 -= spread * 2;
  x1 += spread * 2;
  y1 += spread * 2;
  int sw = static_cast<int>(std::ceil((x1 - x0) / k)) + 2;
  int sh = static_cast<int>(std::ceil((y1 - y0) / k)) + 2;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, sw, sh);
  cairo_t* mc = cairo_create(mask);
  cairo_scale(mc, 1 / k, 1 / k);
  cairo_translate(mc, -x0, -y0);
  makePath(mc);
  cairo_set_line_width(mc, spread);
  cairo_set_line_join(mc, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(mc, 0, 0, 0, 1);
  // Fill and stroke together grow the shape by half the spread on each side.
  cairo_fill_preserve(mc);
  cairo_stroke(mc);
  cairo_destroy(mc);
  cairo_save(cr);
  cairo_translate(cr, x0 + dx, y0 + dy);
  cairo_scale(cr, k, k);
  cairo_pattern_t* pat = cairo_pattern_create_for_surface(mask);
  cairo_pattern_set_filter(pat, CAIRO_FILTER_BILINEAR);
  cairo_set_source_rgba(cr, 0, 0, 0, alpha);
  // The mask holds only coverage; the colour and strength come from the black source set above.
  cairo_mask(cr, pat);
  cairo_pattern_destroy(pat);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

// Covers the upper half only, with white fading to 15 percent of alpha. The band is half as high
// as the box, so RoundedRect holds r to at most a quarter of h.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h * 0.5, r);
  SetLinear(cr, 0, y, 0, y + h * 0.5, {{0, Rgba{1, 1, 1, alpha}}, {1, Rgba{1, 1, 1, alpha * 0.15}}});
  cairo_fill(cr);
  cairo_restore(cr);
}

// Drops any path pending on cr, and leaves the width, round cap and colour set for whatever is
// drawn next. The caps reach half the width beyond both ends.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, c);
  cairo_stroke(cr);
}

namespace {
// Relies on unsigned arithmetic wrapping round, which is well defined, also for negative
// coordinates after the cast. The same cell and seed give the same value.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
// Keeps the low 24 bits and divides by their largest value, so the result runs from 0 to 1
// inclusive.
double Lattice(int x, int y, uint32_t seed) { return (Hash(x, y, seed) & 0xffffff) / 16777215.0; }
double SmoothStep(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double ValueNoise(double x, double y, uint32_t seed) {
  // Floor, not a plain cast, keeps the noise continuous below zero: -0.25 falls in cell -1 at
  // 0.75.
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  double fx = SmoothStep(x - xi), fy = SmoothStep(y - yi);
  double a = Lattice(xi, yi, seed), b = Lattice(xi + 1, yi, seed);
  double c = Lattice(xi, yi + 1, seed), d = Lattice(xi + 1, yi + 1, seed);
  // Blends along x on the lower and upper lattice rows, then between them along y. The result
  // stays within the four corner values.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Each octave has half the strength of the last and roughly twice the detail. Dividing by the
// summed strengths, 0.875 for three octaves, keeps the result within 0 to 1. At least one octave
// is needed, or that sum is zero.
double Fbm(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
    norm += amp;
    // Slightly more than 2, so that the lattices of the octaves do not line up.
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

void Speckle(cairo_t* cr, double x, double y, double w, double h, int count, double rmin, double rmax, Rgba c,
             uint32_t seed) {
  Rng rng(seed);
  SetColor(cr, c);
  for (int i = 0; i < count; ++i) {
    double px = x + rng.Uniform() * w, py = y + rng.Uniform() * h;
    double r = rng.Uniform(rmin, rmax);
    Circle(cr, px, py, r);
  }
  // All dots are filled as one path, so overlapping dots of a translucent colour do not darken
  // each other.
  cairo_fill(cr);
}

void Grain(cairo_t* cr, double amount, double cell, uint32_t seed) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // A target that is not an image surface has no pixel data, and is left as it is.
  if (!data) return;
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  cell = std::max(cell * PaintScale(), 1.0);  // cells in sprite pixels, whatever the page holds
  // Noise is sampled on a coarse lattice per row and interpolated along it, which
  // keeps this cheap enough for full-screen backgrounds.
  double inv = 1.0 / cell;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t px = row[x];
      uint32_t a = px >> 24;
      if (a == 0) continue;
      // Seven parts smooth noise to three parts noise of the single pixel, together within 0 to 1.
      // An amount of 0.1 then turns this into a factor between 0.9 and 1.1.
      double n = ValueNoise(x * inv, y * inv, seed) * 0.7 + (Hash(x, y, seed + 7) & 0xff) / 255.0 * 0.3;
      double f = 1.0 + (n - 0.5) * 2 * amount;
      auto ch = [&](int shift) {
        double v = ((px >> shift) & 0xff) * f;
        // Premultiplied channels may not exceed their alpha. With an alpha of 100, a channel of 95
        // brightened by 1.1 would be 104.5 and is held at 100.
        return static_cast<uint32_t>(std::clamp(v, 0.0, static_cast<double>(a)));
      };
      row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace art
