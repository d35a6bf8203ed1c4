#pragma once
// The painting kit of the art files (cairo-aware; never included outside art/ and
// tests/art/). A painter names a sprite, gives its size, pivot and slice borders, and
// the code that paints it; PrepareArt packs all painters into atlas pages and runs
// each one on a cairo context clipped to its rectangle, origin at its top-left.
#include <cairo/cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace art {

using PaintFn = std::function<void(cairo_t* cr, double w, double h)>;

struct Painter {
  std::string name;
  int width = 0, height = 0;
  float pivotX = 0.5f, pivotY = 0.5f;  // 0..1 from the bottom-left
  float pixelsPerUnit = 100.0f;        // world sprites: 100 px per world unit
  float border[4] = {0, 0, 0, 0};      // left, bottom, right, top in pixels (9-slice)
  PaintFn paint;
};

// Registration (only while PrepareArt collects painters).
void AddPainter(Painter p);
// A world sprite at 100 px per unit with the given pivot.
void AddWorld(const std::string& name, int w, int h, float pivotX, float pivotY, PaintFn fn);
// A UI picture drawn 1:1 in reference pixels, pivot at its centre.
void AddUi(const std::string& name, int w, int h, PaintFn fn);
// A 9-slice UI picture; borders are left, bottom, right, top.
void AddSliced(const std::string& name, int w, int h, float left, float bottom, float right, float top, PaintFn fn);

// Painting runs on several threads in registration order. A painter that copies
// another sprite's pixels (which registered before it) waits for them with this.
void WaitUntilPainted(std::string_view spriteName);

// The painters collected so far (tests and the contact sheet read them).
const std::vector<Painter>& Painters();

// Groups of painters, one per art file, called by PrepareArt in this order.
void RegisterUiArt();
void RegisterIconArt();
void RegisterHudArt();
void RegisterBackgroundArt();
void RegisterDefenseArt();
void RegisterEffectArt();
void RegisterItemArt();
void RegisterMenuArt();
void RegisterMapArt();
void RegisterArmoryArt();
void RegisterUpgradeShopArt();
void RegisterPublisherArt();
void RegisterTutorialArt();
void RegisterPadArt();

// ---------------------------------------------------------------------------
// Colours

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};
constexpr Rgba Hex(uint32_t rgb, double a = 1.0) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}
Rgba Mix(Rgba a, Rgba b, double t);
// amount > 0 lightens towards white, < 0 darkens towards black.
Rgba Shade(Rgba c, double amount);
Rgba WithAlpha(Rgba c, double a);
void SetColor(cairo_t* cr, Rgba c);

// The one outline colour of the whole game: a warm near-black.
constexpr Rgba kInk = Hex(0x1e1712);

struct Stop {
  double at;
  Rgba color;
};
// Sets the source to a gradient; the caller fills or strokes.
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
// A radial gradient squashed to an ellipse.
void SetRadialEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, std::initializer_list<Stop> stops);

// ---------------------------------------------------------------------------
// Paths (each starts a new sub-path; none fills)

struct Pt {
  double x, y;
};
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Polygon(cairo_t* cr, const std::vector<Pt>& pts);
// A closed smooth curve through the points (Catmull-Rom).
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts);
// points = tips; rotationDeg 0 puts a tip straight up.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotationDeg = 0);
// An irregular round shape: radius r varied by +-jitter over `lobes` bumps.
void Blob(cairo_t* cr, double cx, double cy, double r, double jitter, int lobes, uint32_t seed);
// A rounded-corner polygon (corners cut with arcs of radius r).
void RoundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, double r);

// ---------------------------------------------------------------------------
// Filling

// Fills the current path, then strokes it with the outline; clears the path.
void FillOutline(cairo_t* cr, Rgba fill, double lineWidth, Rgba outline = kInk);
// Fills the current path with a vertical light-to-dark shade of base between y0 and
// y1 (soft cartoon shading), outlines it; clears the path.
void FillShaded(cairo_t* cr, Rgba base, double y0, double y1, double lineWidth, Rgba outline = kInk);
// The same with a gradient along any direction.
void FillShadedDir(cairo_t* cr, Rgba base, double x0, double y0, double x1, double y1, double lineWidth,
                   Rgba outline = kInk);
// A soft round shadow or glow (radial falloff to transparent).
void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c);
// Runs fn on a surface `factor` times smaller (fn still draws in full-size
// coordinates) and scales the result up with bilinear filtering: soft things
// (glows, fog, rays) cost a fraction and come out blurred.
void PaintLowRes(cairo_t* cr, double w, double h, double factor, const std::function<void(cairo_t*)>& fn);
// Darkens the edges of a w x h picture over `size` pixels (a vignette).
void EdgeShade(cairo_t* cr, double w, double h, double size, Rgba c);
// Soft shadow of an arbitrary path: the path is stroked in widening, fading rings
// and filled, offset by (dx, dy). makePath builds the path at the origin offset.
void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& makePath, double dx, double dy, double spread,
                double alpha);
// A glossy highlight band across the upper part of a rounded rectangle.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.45);
// Strokes a line with round caps.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgba c);

// Paints fn once into a w x h picture kept until the end of this painting pass
// (keyed by name), then draws it into (x, y, dw, dh). Shared pieces (a badge base, a
// symbol drawn in many icons) cost one painting. Draw it at its own size (a copy) or
// at most halved; larger blurs.
void DrawCached(cairo_t* cr, const std::string& key, int w, int h, const PaintFn& fn, double x, double y, double dw,
                double dh);
void ClearPictureCache();
// Copies the already painted sprite `source` into the current target: as a flat
// silhouette of colour c (keeping its alpha).
void PaintSilhouette(cairo_t* cr, const char* source, Rgba c);

// ---------------------------------------------------------------------------
// Randomness and texture (deterministic; never touches the game's random source)

class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9e3779b9u) {
    if (s_ == 0) s_ = 1;
  }
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  double Uniform(double a = 0, double b = 1) { return a + (b - a) * (Next() / 4294967296.0); }
  int Int(int lo, int hiExclusive) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hiExclusive - lo)); }

 private:
  uint32_t s_;
};

// Smooth value noise in 0..1, and a few octaves of it.
double ValueNoise(double x, double y, uint32_t seed);
double Fbm(double x, double y, int octaves, uint32_t seed);
// Scattered dots in a rectangle.
void Speckle(cairo_t* cr, double x, double y, double w, double h, int count, double rmin, double rmax, Rgba c,
             uint32_t seed);
// Multiplies the painted pixels' brightness by 1 +- amount of noise of the given
// cell size (pixels); alpha is kept. Works on the whole sprite rectangle.
void Grain(cairo_t* cr, double amount, double cell, uint32_t seed);

}  // namespace art
