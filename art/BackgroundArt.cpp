// Battlefield backgrounds and their frames. A background is 1920 x 1080 (the whole
// view, 100 px per unit): sky above the horizon at y = 250 px (world y 2.9), the
// field below where zombies walk (world y -4.7..2.3), and our own strip on the left
// (x < 400 px, world x < -5.6) behind the defense line. The field is kept calm so a
// hundred zombies read on it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/Painter.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Canvas pixels from the top, with y growing downward. Depth divides by h - kHorizon, so the
// painters that use it need a canvas taller than 250; the backgrounds are registered at 1080.
constexpr double kHorizon = 250;
// A fixed pixel position, not a share of w. Scattered field marks start from here, and OurStrip
// fills everything left of it below the horizon.
constexpr double kOurEdge = 400;  // right edge of our strip

// The level painters fill this by position, so the field order must match their eleven-colour
// lists. The alpha of bandLight and bandDark is a mixing strength for Ground, not transparency on
// the canvas.
struct Theme {
  Rgba skyTop, skyBottom;
  Rgba farHills, nearHills;
  Rgba groundFar, groundNear;
  Rgba bandLight, bandDark;  // depth bands across the field
  Rgba ourStrip;             // floor behind the line
  Rgba detail, detailDark;   // tufts, pebbles
};

// 0 at the horizon, 1 at the bottom edge: sizes shrink with distance.
double Depth(double y, double h) { return std::clamp((y - kHorizon) / (h - kHorizon), 0.0, 1.0); }
// Runs from 0.45 at the horizon to 1 at the bottom, so far marks never shrink to nothing. With h =
// 1080, y = 665 has depth 415 / 830 = 0.5 and gives 0.725.
double DepthScale(double y, double h) { return 0.45 + 0.55 * Depth(y, h); }

void Sky(cairo_t* cr, double w, const Theme& t) {
  // The sky runs 20 px past the horizon so nothing is left unpainted where hills and ground meet;
  // Ground later covers the surplus.
  SetLinear(cr, 0, 0, 0, kHorizon + 20, {{0, t.skyTop}, {1, t.skyBottom}});
  cairo_rectangle(cr, 0, 0, w, kHorizon + 20);
  cairo_fill(cr);
}

// A rolling ridge: smooth noise along x.
void Ridge(cairo_t* cr, double w, double base, double amp, double freq, uint32_t seed, Rgba c) {
  cairo_new_path(cr);
  // The ridge has a skirt reaching 60 px below its base. For the bases used here that ends below
  // the horizon, so Ground must be painted afterwards to hide it.
  cairo_move_to(cr, 0, base + 60);
  // Runs one step past w so the crest reaches the right edge even when w is not a multiple of 16.
  for (double x = 0; x <= w + 16; x += 16) {
    // The second coordinate stays fixed, which takes a one-dimensional slice of the noise. A
    // larger freq packs in more hills: over 1920 px, 0.0022 spans about 4.2 noise units and 0.004
    // about 7.7.
    double n = Fbm(x * freq, 0.5, 3, seed);
    cairo_line_to(cr, x, base - n * amp);
  }
  cairo_line_to(cr, w, base + 60);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void Clouds(cairo_t* cr, double w, int count, double y0, double y1, Rgba c, uint32_t seed) {
  // The picture depends on the seed and on the order of the draws. An extra draw inside the loop
  // shifts every cloud after it.
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double cx = rng.Uniform(0, w), cy = rng.Uniform(y0, y1), s = rng.Uniform(0.6, 1.3);
    cairo_new_path(cr);
    for (int k = 0; k < 5; ++k) {
      // Radii run 20, 28, 36, 28, 20 for k = 0 to 4, set 34 px apart, all times s. The centre is
      // lifted by 0.4 r, so the large middle puff also stands highest.
      double dx = (k - 2) * 34 * s, r = (k == 2 ? 36 : (k % 2 ? 28 : 20)) * s;
      Circle(cr, cx + dx, cy - r * 0.4, r);
    }
    RoundedRect(cr, cx - 90 * s, cy - 10 * s, 180 * s, 24 * s, 12 * s);
    SetColor(cr, c);
    cairo_fill(cr);
    // a flat shaded underside
    RoundedRect(cr, cx - 88 * s, cy + 2 * s, 176 * s, 12 * s, 6 * s);
    SetColor(cr, Shade(c, -0.12));
    cairo_fill(cr);
  }
}

// Opaque bands from the horizon down, thinner far away, each a step from the far
// colour to the near one and alternately lighter and darker: depth without a
// full-screen gradient. Each band tucks under the next so no seam shows.
double BandEdge(double y, int i, double x) { return y + std::sin(x * 0.004 + i * 1.7) * 4; }

void Ground(cairo_t* cr, double w, double h, const Theme& t) {
  std::vector<double> tops;
  // The step grows with depth: the first band is 14 px high, the next about 15 (250, 264, 279.1),
  // and near the bottom they approach 80.
  for (double y = kHorizon; y < h; y += 14 + 70 * Depth(y, h) * 0.95) tops.push_back(y);
  // The closing edge lies 20 px below the canvas, so the 4 px wave of the last band's lower side
  // stays out of view.
  tops.push_back(h + 20);
  for (size_t i = 0; i + 1 < tops.size(); ++i) {
    double y0 = tops[i], y1 = tops[i + 1];
    // The colour is taken at the middle of the band, so each band is one flat step between the far
    // and near ground colours.
    Rgba c = Mix(t.groundFar, t.groundNear, Depth((y0 + y1) / 2, h));
    Rgba tint = i % 2 ? t.bandLight : t.bandDark;
    // The tint's alpha becomes the mixing weight, for example 0.35 of bandLight on level 1. The
    // tint itself goes in with alpha 1 so the band is not thinned as well.
    c = Mix(c, WithAlpha(tint, 1), tint.a);
    int k = static_cast<int>(i);
    cairo_new_path(cr);
    // The first band has a straight top so it meets the horizon exactly; the others follow the
    // wave.
    cairo_move_to(cr, -10, i == 0 ? y0 : BandEdge(y0, k, -10));
    for (double x = 30; x <= w + 40; x += 40) cairo_line_to(cr, x, i == 0 ? y0 : BandEdge(y0, k, x));
    // Walks back along the lower edge with index k + 1, the same wave the next band uses for its
    // top. The two edges are sampled at different x (30, 70, ... against 1960, 1920, ...), so the
    // lines differ slightly, and the extra 3 px covers that difference.
    for (double x = w + 40; x >= -40; x -= 40) cairo_line_to(cr, x, BandEdge(y1, k + 1, x) + 3);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

// Many small marks in one path each: cheap, and calm enough to sit under zombies.
void Tufts(cairo_t* cr, double w, double h, int count, Rgba c, uint32_t seed, double x0 = kOurEdge) {
  // A fixed seed keeps the layout the same on every paint. Callers that layer two sets of tufts
  // pass different seeds so they do not land on the same spots.
  Rng rng(seed);
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) {
    double x = rng.Uniform(x0, w), y = rng.Uniform(kHorizon + 10, h);
    double s = DepthScale(y, h) * rng.Uniform(0.7, 1.2);
    // Seven points make three blades 12, 16 and 11 px high before scaling. Every tuft winds the
    // same way, so under cairo's default winding rule overlapping tufts stay solid.
    cairo_move_to(cr, x - 8 * s, y);
    cairo_line_to(cr, x - 6 * s, y - 12 * s);
    cairo_line_to(cr, x - 2 * s, y - 2 * s);
    cairo_line_to(cr, x + 1 * s, y - 16 * s);
    cairo_line_to(cr, x + 3 * s, y - 2 * s);
    cairo_line_to(cr, x + 8 * s, y - 11 * s);
    cairo_line_to(cr, x + 9 * s, y);
    cairo_close_path(cr);
  }
  SetColor(cr, c);
  cairo_fill(cr);
}

void Pebbles(cairo_t* cr, double w, double h, int count, Rgba c, Rgba shade, uint32_t seed) {
  Rng rng(seed);
  cairo_new_path(cr);
  // The copy must be taken before the first draw. It lets the second loop replay the same numbers,
  // so each pebble lands on its own shadow without storing positions.
  Rng r2 = rng;
  for (int i = 0; i < count; ++i) {
    double x = rng.Uniform(kOurEdge, w), y = rng.Uniform(kHorizon + 10, h);
    double s = DepthScale(y, h) * rng.Uniform(4, 11);
    // The shadow is a little larger than the pebble and sits 0.25 s lower, so it shows as a rim
    // underneath.
    Ellipse(cr, x, y + s * 0.25, s * 1.3, s * 0.6);
  }
  SetColor(cr, shade);
  cairo_fill(cr);
  for (int i = 0; i < count; ++i) {
    // These draws must match the first loop in order and range, or pebbles and shadows drift
    // apart. Two loops are used so that every shadow lies beneath every pebble.
    double x = r2.Uniform(kOurEdge, w), y = r2.Uniform(kHorizon + 10, h);
    double s = DepthScale(y, h) * r2.Uniform(4, 11);
    Ellipse(cr, x, y, s * 1.2, s * 0.55);
  }
  SetColor(cr, c);
  cairo_fill(cr);
}

// Our strip behind the line: a plank floor edged by a low kerb.
void OurStrip(cairo_t* cr, double h, const Theme& t) {
  // Painted after the field, this hides ground bands and the marks that spill left of the edge,
  // such as a pebble shadow reaching up to 14.3 px past its centre.
  cairo_rectangle(cr, 0, kHorizon, kOurEdge, h - kHorizon);
  SetColor(cr, t.ourStrip);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Shade(t.ourStrip, -0.25));
  for (double y = kHorizon + 40; y < h; y += 56) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kOurEdge, y);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Shade(t.ourStrip, -0.18));
  // The seed is fixed here instead of passed in, so the plank joints are the same on every level.
  Rng rng(3);
  // Start and step must equal those of the long seams above, so that a joint spans exactly one
  // plank row from y to y + 56.
  for (double y = kHorizon + 40; y < h; y += 56) {
    double x = rng.Uniform(40, 200);
    while (x < kOurEdge) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 56);
      x += rng.Uniform(120, 220);
    }
  }
  cairo_stroke(cr);
  // shadowed edge where the field begins
  SetLinear(cr, kOurEdge - 40, 0, kOurEdge + 30, 0,
            {{0, Rgba{0, 0, 0, 0}}, {0.55, Rgba{0, 0, 0, 0.28}}, {1, Rgba{0, 0, 0, 0}}});
  // The rectangle matches the gradient's run from x = 360 to 430. Its darkest stop, 0.55, falls at
  // 398.5, just about on the edge of the strip.
  cairo_rectangle(cr, kOurEdge - 40, kHorizon, 70, h - kHorizon);
  cairo_fill(cr);
}

// Ammo crates and a drum in the far top corner of our strip, clear of the soldier.
void OurProps(cairo_t* cr, double h) {
  (void)h;
  RoundedRect(cr, 30, kHorizon + 20, 110, 70, 5);
  // The shading range repeats the top and bottom of the box (20 + 70 = 90), so move or resize the
  // two together. The same holds for the other props.
  FillShaded(cr, Hex(0x6d7b46), kHorizon + 20, kHorizon + 90, 4);
  RoundedRect(cr, 52, kHorizon + 44, 66, 20, 3);
  FillOutline(cr, Hex(0xf2c230), 3);
  RoundedRect(cr, 160, kHorizon + 10, 58, 84, 10);
  // Shaded from left to right across the drum's width, 160 to 218, which makes it look round.
  FillShadedDir(cr, Hex(0x3a6ea5), 160, 0, 218, 0, 4);
  for (double y : {kHorizon + 34, kHorizon + 70}) Line(cr, 162, y, 216, y, 3, Shade(Hex(0x3a6ea5), -0.4));
  // This crate is anchored to the bottom edge, unlike the props above: at h = 1080 it spans y 970
  // to 1046.
  RoundedRect(cr, 40, h - 110, 130, 76, 5);
  FillShaded(cr, Hex(0xa8753f), h - 110, h - 34, 4);
  Line(cr, 48, h - 102, 162, h - 42, 6, Hex(0x7b4f2a));
}

// ---- level 1: farmland by day -------------------------------------------------

void Barn(cairo_t* cr, double x, double base, double s) {
  // x is the left wall and base the ground line. At s = 1 the barn is 90 px wide, 60 high at the
  // eaves and 95 at the ridge.
  Polygon(
      cr,
      {{x, base}, {x, base - 60 * s}, {x + 45 * s, base - 95 * s}, {x + 90 * s, base - 60 * s}, {x + 90 * s, base}});
  FillShaded(cr, Hex(0xb8412f), base - 95 * s, base, 3);
  RoundedRect(cr, x + 30 * s, base - 44 * s, 30 * s, 44 * s, 2);
  FillOutline(cr, Hex(0xf1e6d0), 2.5);
  Line(cr, x + 30 * s, base - 44 * s, x + 60 * s, base, 2.5, Hex(0xb8412f));
  Line(cr, x + 60 * s, base - 44 * s, x + 30 * s, base, 2.5, Hex(0xb8412f));
}

void Windmill(cairo_t* cr, double x, double base, double s) {
  Polygon(cr, {{x - 10 * s, base}, {x - 4 * s, base - 110 * s}, {x + 4 * s, base - 110 * s}, {x + 10 * s, base}});
  FillOutline(cr, Hex(0x9aa3ad), 2.5);
  for (int i = 0; i < 8; ++i) {
    // Blades are 45 degrees apart; the extra 0.2 radians turns the wheel so no blade is exactly
    // upright or level.
    double a = i * kPi / 4 + 0.2;
    Line(cr, x, base - 110 * s, x + std::cos(a) * 34 * s, base - 110 * s + std::sin(a) * 34 * s, 3, Hex(0xd9dee5));
  }
}

void Fence(cairo_t* cr, double w, double y, Rgba c) {
  cairo_set_line_width(cr, 3);
  SetColor(cr, c);
  // Posts and both rails go into one path and are stroked together at the end. The fence starts at
  // the strip's edge, since anything further left would be covered.
  for (double x = kOurEdge + 10; x < w; x += 36) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 22);
  }
  cairo_move_to(cr, kOurEdge, y - 16);
  cairo_line_to(cr, w, y - 16);
  cairo_move_to(cr, kOurEdge, y - 7);
  cairo_line_to(cr, w, y - 7);
  cairo_stroke(cr);
}

// Here y is the centre of the bale, not its foot as base is for the barn and windmill.
void HayBale(cairo_t* cr, double x, double y, double s) {
  Ellipse(cr, x, y, 26 * s, 18 * s);
  FillShaded(cr, Hex(0xe2b54c), y - 18 * s, y + 18 * s, 2.5);
  Ellipse(cr, x - 14 * s, y, 9 * s, 15 * s);
  FillOutline(cr, Hex(0xc99a34), 2);
}

// Layers go from back to front, and a later one simply covers an earlier one. Hills and buildings
// come before Ground, which hides their feet; things standing on the field come after it; the
// strip and its props come last. The other levels follow the same order.
void PaintLevel1(cairo_t* cr, double w, double h) {
  Theme t{Hex(0x5fa8e8),       Hex(0xcfe9f7),      Hex(0x8fb4c9), Hex(0x6f9d58), Hex(0x8dbb55), Hex(0x4f8a32),
          Hex(0x9cc65f, 0.35), Hex(0x5e9a3a, 0.3), Hex(0x8a6a48), Hex(0x3f7a28), Hex(0x2f5e1f)};
  Sky(cr, w, t);
  // The soft glow goes down first so the sun's disc stays crisp on top.
  SoftEllipse(cr, w * 0.82, 70, 120, 120, Hex(0xfff7d0, 0.8));
  Circle(cr, w * 0.82, 70, 40);
  SetColor(cr, Hex(0xfff8dc));
  cairo_fill(cr);
  Clouds(cr, w, 6, 40, 170, Hex(0xffffff, 0.92), 12);
  Ridge(cr, w, kHorizon - 30, 80, 0.0022, 5, t.farHills);
  Ridge(cr, w, kHorizon + 2, 50, 0.004, 6, t.nearHills);
  // The base is 4 px below the horizon. Ground covers those pixels, so no sky shows under the
  // wall.
  Barn(cr, w * 0.6, kHorizon + 4, 1.0);
  Windmill(cr, w * 0.72, kHorizon + 2, 1.0);
  Barn(cr, w * 0.9, kHorizon + 2, 0.7);
  Ground(cr, w, h, t);
  Fence(cr, w, kHorizon + 26, Hex(0x7a5a3a));
  for (auto [x, y, s] :
       {std::array<double, 3>{w * 0.45, kHorizon + 48, 0.8}, std::array<double, 3>{w * 0.52, kHorizon + 60, 0.9},
        std::array<double, 3>{w * 0.97, kHorizon + 52, 0.85}})
    HayBale(cr, x, y, s);
  Tufts(cr, w, h, 420, t.detail, 21);
  Tufts(cr, w, h, 160, Hex(0xb4d86a), 22);
  // a few flowers
  Rng rng(23);
  cairo_new_path(cr);
  for (int i = 0; i < 60; ++i) {
    double x = rng.Uniform(kOurEdge, w), y = rng.Uniform(kHorizon + 30, h);
    // The added 1 px keeps distant flowers visible: the radius goes from about 2.2 px at the top
    // of their range to 3.5 at the bottom.
    Circle(cr, x, y, 2.5 * DepthScale(y, h) + 1);
  }
  SetColor(cr, Hex(0xfff3a0));
  cairo_fill(cr);
  Pebbles(cr, w, h, 40, Hex(0xb9b2a0), Hex(0x2f5e1f, 0.5), 24);
  OurStrip(cr, h, t);
  OurProps(cr, h);
}

// ---- level 2: desert ----------------------------------------------------------

void Mesa(cairo_t* cr, double x, double base, double wTop, double height, Rgba c) {
  // x is the left end of the flat top, not of the foot. The foot reaches 30 px further left and 40
  // px further right, which keeps the sides uneven.
  Polygon(cr, {{x - 30, base}, {x, base - height}, {x + wTop, base - height}, {x + wTop + 40, base}});
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_rectangle(cr, x, base - height, wTop, 8);
  SetColor(cr, Shade(c, 0.15));
  cairo_fill(cr);
}

void Cactus(cairo_t* cr, double x, double base, double s) {
  Rgba g = Hex(0x4f8a4a);
  RoundedRect(cr, x - 8 * s, base - 70 * s, 16 * s, 70 * s, 8 * s);
  FillShaded(cr, g, base - 70 * s, base, 2.5);
  RoundedRect(cr, x - 26 * s, base - 50 * s, 12 * s, 26 * s, 6 * s);
  FillShaded(cr, g, base - 50 * s, base - 24 * s, 2.5);
  RoundedRect(cr, x + 14 * s, base - 58 * s, 12 * s, 30 * s, 6 * s);
  FillShaded(cr, g, base - 58 * s, base - 28 * s, 2.5);
  // These stubs join the arms to the trunk. They are drawn last so they cover the outlines between
  // the two.
  Line(cr, x - 20 * s, base - 28 * s, x - 8 * s, base - 28 * s, 9 * s, g);
  Line(cr, x + 20 * s, base - 32 * s, x + 8 * s, base - 32 * s, 9 * s, g);
}

void Ripples(cairo_t* cr, double w, double h, Rgba c, uint32_t seed) {
  Rng rng(seed);
  cairo_set_line_width(cr, 3);
  SetColor(cr, c);
  for (int i = 0; i < 70; ++i) {
    double x = rng.Uniform(kOurEdge, w), y = rng.Uniform(kHorizon + 20, h);
    double s = DepthScale(y, h), len = rng.Uniform(60, 160) * s;
    cairo_move_to(cr, x, y);
    // The control points sit 8 px above and then below the line, giving a shallow S that ends at
    // its starting height.
    cairo_curve_to(cr, x + len * 0.3, y - 8 * s, x + len * 0.7, y + 8 * s, x + len, y);
  }
  // One stroke for the whole set, so with a half-transparent colour crossing ripples do not
  // darken.
  cairo_stroke(cr);
}

void PaintLevel2(cairo_t* cr, double w, double h) {
  Theme t{Hex(0xf08a3c),      Hex(0xffe1a0),      Hex(0xc9774a), Hex(0xd99a5c), Hex(0xf2cf8a), Hex(0xd9a55c),
          Hex(0xfbe0a6, 0.4), Hex(0xd39a55, 0.3), Hex(0x8c6a4a), Hex(0xb98a4a), Hex(0x9a6e38)};
  Sky(cr, w, t);
  SoftEllipse(cr, w * 0.3, 90, 150, 150, Hex(0xfff4c0, 0.85));
  Circle(cr, w * 0.3, 90, 46);
  SetColor(cr, Hex(0xfffbe6));
  cairo_fill(cr);
  Mesa(cr, w * 0.42, kHorizon + 4, 180, 120, Hex(0xb5603a));
  Mesa(cr, w * 0.78, kHorizon + 4, 120, 90, Hex(0xb5603a));
  Mesa(cr, w * 0.62, kHorizon + 4, 90, 60, Hex(0xc8784a));
  // Painted after the mesas so the near ridge overlaps their lower slopes.
  Ridge(cr, w, kHorizon + 2, 26, 0.003, 8, t.nearHills);
  Ground(cr, w, h, t);
  Ripples(cr, w, h, Hex(0xc58f4c, 0.5), 31);
  for (auto [x, s] : {std::array<double, 2>{w * 0.5, 0.8}, std::array<double, 2>{w * 0.69, 0.6},
                      std::array<double, 2>{w * 0.93, 0.75}})
    Cactus(cr, x, kHorizon + 24, s);
  Pebbles(cr, w, h, 70, Hex(0xc99a66), Hex(0x8a5e30, 0.45), 32);
  // a half-buried skull of some big animal
  Ellipse(cr, w * 0.8, h - 150, 40, 22);
  FillOutline(cr, Hex(0xf1ead2), 3);
  SetColor(cr, kInk);
  // Eye sockets, 12 px either side of the skull's centre, filled together in ink.
  Circle(cr, w * 0.8 - 12, h - 152, 6);
  Circle(cr, w * 0.8 + 12, h - 152, 6);
  cairo_fill(cr);
  OurStrip(cr, h, t);
  OurProps(cr, h);
}

// ---- level 3: ruined city at dusk ---------------------------------------------

void CitySkyline(cairo_t* cr, double w, double base, uint32_t seed, Rgba c, double hMin, double hMax) {
  Rng rng(seed);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, base);
  double x = 0;
  // Buildings are laid side by side until the right edge is reached. The last one may run past w,
  // where the canvas cuts it off.
  while (x < w) {
    double bw = rng.Uniform(60, 150), bh = rng.Uniform(hMin, hMax);
    cairo_line_to(cr, x, base - bh);
    // Some roofs get a broken notch. For a building 100 wide and 100 high, the roof is flat to 40,
    // drops 30 at 55, climbs to 10 below the top at 70, then rises to the full height at the far
    // corner.
    if (rng.Int(0, 3) == 0) {
      cairo_line_to(cr, x + bw * 0.4, base - bh);
      cairo_line_to(cr, x + bw * 0.55, base - bh + bh * 0.3);
      cairo_line_to(cr, x + bw * 0.7, base - bh + 10);
    }
    cairo_line_to(cr, x + bw, base - bh);
    x += bw;
  }
  cairo_line_to(cr, w, base);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void Fire(cairo_t* cr, double x, double base, double s) {
  SoftEllipse(cr, x, base - 20 * s, 70 * s, 50 * s, Hex(0xff7a2a, 0.5));
  for (int i = 0; i < 3; ++i) {
    // The middle flame is 60 high and yellow, the side ones 40 and orange. They go left to right,
    // so the right flame overlaps the middle one.
    double fx = x + (i - 1) * 14 * s, fh = (i == 1 ? 60 : 40) * s;
    cairo_new_path(cr);
    cairo_move_to(cr, fx - 12 * s, base);
    // Two curves meet at the tip, fx and base - fh: the first climbs the left side, the second
    // comes down the right.
    cairo_curve_to(cr, fx - 14 * s, base - fh * 0.5, fx, base - fh * 0.7, fx, base - fh);
    cairo_curve_to(cr, fx + 4 * s, base - fh * 0.6, fx + 14 * s, base - fh * 0.4, fx + 12 * s, base);
    cairo_close_path(cr);
    SetColor(cr, i == 1 ? Hex(0xffd23a) : Hex(0xff7a2a));
    cairo_fill(cr);
  }
}

void WreckedCar(cairo_t* cr, double x, double base, double s, Rgba c) {
  RoundedRect(cr, x, base - 28 * s, 110 * s, 22 * s, 6 * s);
  FillShaded(cr, c, base - 28 * s, base - 6 * s, 3);
  Polygon(cr, {{x + 24 * s, base - 28 * s},
               {x + 36 * s, base - 46 * s},
               {x + 78 * s, base - 46 * s},
               {x + 92 * s, base - 28 * s}});
  FillShaded(cr, Shade(c, -0.1), base - 46 * s, base - 28 * s, 3);
  Polygon(cr, {{x + 40 * s, base - 42 * s},
               {x + 56 * s, base - 42 * s},
               {x + 56 * s, base - 30 * s},
               {x + 32 * s, base - 30 * s}});
  SetColor(cr, Hex(0x2a3340));
  cairo_fill(cr);
  // Wheels are drawn last so they overlap the body. They reach 4 s below base, so base is not the
  // car's lowest point.
  for (double wx : {x + 24 * s, x + 86 * s}) {
    Circle(cr, wx, base - 6 * s, 10 * s);
    FillOutline(cr, Hex(0x222222), 2.5);
  }
}

void PaintLevel3(cairo_t* cr, double w, double h) {
  Theme t{Hex(0x2c2447),      Hex(0xe0745a),      Hex(0x5a3a5a), Hex(0x3a2c42), Hex(0x8a8290), Hex(0x5a5560),
          Hex(0x9c95a2, 0.3), Hex(0x4a4550, 0.3), Hex(0x6a5a4e), Hex(0x4a4550), Hex(0x3a3540)};
  Sky(cr, w, t);
  // The smoke columns share their x, 0.5 and 0.76 of w, with the two fires below. Move them
  // together.
  PaintLowRes(cr, w, kHorizon + 20, 8, [w](cairo_t* c) {
    // drifting smoke columns
    for (double x : {w * 0.5, w * 0.76}) SoftEllipse(c, x, 110, 90, 140, Hex(0x2a2030, 0.55));
  });
  CitySkyline(cr, w, kHorizon + 4, 41, t.farHills, 50, 170);
  CitySkyline(cr, w, kHorizon + 4, 42, t.nearHills, 20, 90);
  Rng rng(43);
  cairo_new_path(cr);
  for (int i = 0; i < 50; ++i) {
    // The lit windows are scattered between y 130 and 240 over both skylines, without following
    // the building outlines.
    cairo_rectangle(cr, rng.Uniform(kOurEdge, w), rng.Uniform(kHorizon - 120, kHorizon - 10), 5, 7);
  }
  SetColor(cr, Hex(0xffc46b, 0.7));
  cairo_fill(cr);
  Fire(cr, w * 0.5, kHorizon - 40, 0.8);
  Fire(cr, w * 0.76, kHorizon - 60, 1.0);
  Ground(cr, w, h, t);
  // a road: lane markings run along the zombies' way
  cairo_set_line_width(cr, 1);
  for (double ly : {450.0, 700.0, 950.0}) {
    // Nearer lanes get longer dashes and wider gaps. At y = 450 the scale is about 0.58, giving 52
    // px dashes every 147 px; at 950 it is about 0.91, giving 82 px every 197.
    double s = DepthScale(ly, h);
    SetColor(cr, Hex(0xe6d9a0, 0.55));
    for (double x = kOurEdge + 30; x < w; x += 150 * s + 60) {
      RoundedRect(cr, x, ly, 90 * s, 9 * s, 3);
      cairo_fill(cr);
    }
  }
  // cracks
  Rng cr2(44);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0x3a3540, 0.7));
  for (int i = 0; i < 18; ++i) {
    double x = cr2.Uniform(kOurEdge + 40, w - 40), y = cr2.Uniform(kHorizon + 60, h - 40);
    cairo_move_to(cr, x, y);
    // Each crack wanders right in four steps of 10 to 40 px, moving up or down by at most 14 px a
    // step.
    for (int k = 0; k < 4; ++k) {
      x += cr2.Uniform(10, 40);
      y += cr2.Uniform(-14, 14);
      cairo_line_to(cr, x, y);
    }
  }
  cairo_stroke(cr);
  // manhole covers
  for (auto [x, y] : {std::array<double, 2>{w * 0.55, 560.0}, std::array<double, 2>{w * 0.85, 840.0}}) {
    double s = DepthScale(y, h);
    Ellipse(cr, x, y, 40 * s, 16 * s);
    FillOutline(cr, Hex(0x4a4550), 3);
    // The inner ring is stroked without a fill, so the plate's colour shows through it.
    Ellipse(cr, x, y, 28 * s, 10 * s);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0x2a2630));
    cairo_stroke(cr);
  }
  WreckedCar(cr, w * 0.55, kHorizon + 30, 0.8, Hex(0x7a4a3a));
  WreckedCar(cr, w * 0.86, kHorizon + 40, 0.9, Hex(0x3a5a7a));
  Pebbles(cr, w, h, 60, Hex(0x9a929e), Hex(0x2a2630, 0.5), 45);
  OurStrip(cr, h, t);
  OurProps(cr, h);
}

// ---- level 4: graveyard at night ----------------------------------------------

void Tombstone(cairo_t* cr, double x, double base, double s, int kind) {
  Rgba stone = Hex(0x8e96a3);
  if (kind == 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20 * s, base);
    cairo_line_to(cr, x - 20 * s, base - 36 * s);
    // With y pointing down, angles from pi to 2 pi pass over the top, which rounds the head of the
    // stone. The peak is 36 + 20 = 56 s above base, where the shading starts.
    cairo_arc(cr, x, base - 36 * s, 20 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 20 * s, base);
    cairo_close_path(cr);
    FillShaded(cr, stone, base - 56 * s, base, 3);
    Line(cr, x - 8 * s, base - 36 * s, x + 8 * s, base - 36 * s, 3, Shade(stone, -0.35));
  } else {
    // Any kind other than 0 gives a cross: an upright 60 s high with a bar between 36 and 46 s
    // above base.
    RoundedRect(cr, x - 5 * s, base - 60 * s, 10 * s, 60 * s, 2);
    FillShaded(cr, stone, base - 60 * s, base, 3);
    RoundedRect(cr, x - 18 * s, base - 46 * s, 36 * s, 10 * s, 2);
    FillShaded(cr, stone, base - 46 * s, base - 36 * s, 3);
  }
}

// A flat silhouette of fixed size, with no scale argument: 170 px wide from x, its top cross
// reaching 200 px above base.
void Church(cairo_t* cr, double x, double base, Rgba c) {
  SetColor(cr, c);
  Polygon(cr, {{x, base}, {x, base - 80}, {x + 60, base - 120}, {x + 120, base - 80}, {x + 120, base}});
  cairo_fill(cr);
  Polygon(cr, {{x + 130, base}, {x + 130, base - 130}, {x + 150, base - 175}, {x + 170, base - 130}, {x + 170, base}});
  cairo_fill(cr);
  Line(cr, x + 150, base - 175, x + 150, base - 200, 4, c);
  Line(cr, x + 142, base - 192, x + 158, base - 192, 4, c);
  SetColor(cr, Hex(0xffd27a, 0.8));
  RoundedRect(cr, x + 50, base - 70, 20, 30, 10);
  cairo_fill(cr);
}

void BareTree(cairo_t* cr, double x, double base, double s, Rgba c) {
  SetColor(cr, c);
  // Round caps hide the joints where branches leave the trunk. The setting belongs to the cairo
  // context, so it outlives this call.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 10 * s);
  cairo_move_to(cr, x, base);
  cairo_line_to(cr, x + 4 * s, base - 90 * s);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 5 * s);
  // Each row is a start and an end offset from the foot, with negative y going up. Three branches
  // start on or near the trunk; the last starts near the middle of the first branch, so moving
  // that one means moving both.
  for (auto [dx, dy, ex, ey] : {std::array<double, 4>{2, -50, -40, -110}, std::array<double, 4>{4, -70, 44, -120},
                                std::array<double, 4>{4, -90, -10, -140}, std::array<double, 4>{-20, -84, -50, -96}}) {
    cairo_move_to(cr, x + dx * s, base + dy * s);
    cairo_line_to(cr, x + ex * s, base + ey * s);
  }
  cairo_stroke(cr);
}

void PaintLevel4(cairo_t* cr, double w, double h) {
  Theme t{Hex(0x0e1430),      Hex(0x34406a),       Hex(0x222a48), Hex(0x1a2236), Hex(0x4a5e58), Hex(0x2a3a36),
          Hex(0x5a7068, 0.3), Hex(0x22302e, 0.35), Hex(0x4a4238), Hex(0x1e2c28), Hex(0x16201e)};
  Sky(cr, w, t);
  Speckle(cr, 0, 0, w, kHorizon - 40, 120, 0.8, 2.2, Hex(0xf4f0ff, 0.75), 51);
  SoftEllipse(cr, w * 0.7, 100, 150, 150, Hex(0xdfe8ff, 0.45));
  Circle(cr, w * 0.7, 100, 54);
  SetColor(cr, Hex(0xf4f4e8));
  cairo_fill(cr);
  Circle(cr, w * 0.7 + 18, 88, 10);
  Circle(cr, w * 0.7 - 16, 116, 7);
  SetColor(cr, Hex(0xd8d8c8));
  cairo_fill(cr);
  Ridge(cr, w, kHorizon - 10, 60, 0.002, 52, t.farHills);
  Church(cr, w * 0.58, kHorizon + 2, Hex(0x141a2c));
  BareTree(cr, w * 0.46, kHorizon + 4, 1.0, Hex(0x141a2c));
  BareTree(cr, w * 0.88, kHorizon + 4, 1.2, Hex(0x141a2c));
  // Comes after the church and trees so the near ridge can overlap their feet.
  Ridge(cr, w, kHorizon + 2, 20, 0.004, 53, t.nearHills);
  Ground(cr, w, h, t);
  // iron fence along the horizon
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0x10141c));
  for (double x = kOurEdge + 6; x < w; x += 22) {
    cairo_move_to(cr, x, kHorizon + 30);
    cairo_line_to(cr, x, kHorizon + 2);
  }
  cairo_move_to(cr, kOurEdge, kHorizon + 10);
  cairo_line_to(cr, w, kHorizon + 10);
  cairo_stroke(cr);
  Rng rng(54);
  for (int i = 0; i < 9; ++i) {
    // Stones stay within y 300 to 400, the far part of the field, which leaves the lower part
    // open. Their scale there is only about 0.48 to 0.55.
    double x = rng.Uniform(kOurEdge + 60, w - 40), y = rng.Uniform(kHorizon + 50, kHorizon + 150);
    Tombstone(cr, x, y, DepthScale(y, h), rng.Int(0, 2));
  }
  Tufts(cr, w, h, 300, t.detail, 55);
  Pebbles(cr, w, h, 30, Hex(0x6a7270), Hex(0x101614, 0.5), 56);
  // ground fog: flat banks, a pale wash over each
  Rng fog(57);
  for (int i = 0; i < 8; ++i) {
    double fx = fog.Uniform(kOurEdge, w), fy = fog.Uniform(kHorizon + 40, h - 60);
    double rx = fog.Uniform(200, 380), ry = fog.Uniform(30, 50);
    // Both ellipses share one path and one fill, so their overlap is not painted twice. Separate
    // banks do add up: two at alpha 0.1 cover 0.19.
    cairo_new_path(cr);
    Ellipse(cr, fx, fy, rx, ry);
    Ellipse(cr, fx + rx * 0.4, fy - ry * 0.5, rx * 0.6, ry * 0.8);
    SetColor(cr, Hex(0xa8c8c0, 0.1));
    cairo_fill(cr);
  }
  // Must follow the fog, whose banks can reach up to 380 px left of their centres and would
  // otherwise lie over the strip.
  OurStrip(cr, h, t);
  OurProps(cr, h);
}

// ---- frames -------------------------------------------------------------------
// Drawn over the battle: darkened edges (the HUD sits on the top and left) and a
// strip of foreground along the bottom. Painted at half resolution (50 px per
// unit): they are soft, and still cover the whole view.

void FrameEdges(cairo_t* cr, double w, double h, Rgba c) {
  // Fades to the same colour at alpha 0, so the hue does not shift on the way. Sizes are frame
  // pixels: 90 here covers 180 background pixels.
  SetLinear(cr, 0, 0, 0, 90, {{0, c}, {1, WithAlpha(c, 0)}});
  cairo_rectangle(cr, 0, 0, w, 90);
  cairo_fill(cr);
  // The edge layers overlap in the corners and build up there. At the top left with alpha 0.4,
  // they give 1 - 0.6 x 0.68, about 0.59.
  SetLinear(cr, 0, 0, 120, 0, {{0, WithAlpha(c, c.a * 0.8)}, {1, WithAlpha(c, 0)}});
  cairo_rectangle(cr, 0, 0, 120, h);
  cairo_fill(cr);
  SetLinear(cr, w, 0, w - 70, 0, {{0, WithAlpha(c, c.a * 0.6)}, {1, WithAlpha(c, 0)}});
  cairo_rectangle(cr, w - 70, 0, 70, h);
  cairo_fill(cr);
  SetLinear(cr, 0, h, 0, h - 60, {{0, WithAlpha(c, c.a * 0.8)}, {1, WithAlpha(c, 0)}});
  cairo_rectangle(cr, 0, h - 60, w, 60);
  cairo_fill(cr);
}

void FrameGrass(cairo_t* cr, double w, double h, Rgba c, uint32_t seed) {
  Rng rng(seed);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  for (double x = 0; x <= w; x += 6) {
    double tip = h - rng.Uniform(10, 30);
    cairo_line_to(cr, x, h - 6);
    // The tip stays between x and x + 6, so a blade leans at most as far as its neighbour's root.
    cairo_line_to(cr, x + 3 + rng.Uniform(-3, 3), tip);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void FrameRocks(cairo_t* cr, double w, double h, Rgba c, uint32_t seed) {
  Rng rng(seed);
  for (double x = -10; x < w + 20; x += rng.Uniform(40, 90)) {
    double r = rng.Uniform(10, 24);
    // Placed 0.2 r below the bottom edge, so the lower part of each rock is cut off. A fresh
    // number from rng varies the shape from rock to rock.
    Blob(cr, x, h + r * 0.2, r, r * 0.25, 7, rng.Next());
    FillShaded(cr, c, h - r, h, 2.5);
  }
}

// level counts from 1. The darkened edges go first so the foreground strip keeps its full colour
// on top of them.
void PaintFrame(cairo_t* cr, double w, double h, int level) {
  switch (level) {
    case 1:
      FrameEdges(cr, w, h, Hex(0x0a1a08, 0.4));
      FrameGrass(cr, w, h, Hex(0x2f5e1f), 61);
      // Passing h + 8 lowers this lighter row by 8 px, so the tips of the darker row behind still
      // show above it.
      FrameGrass(cr, w, h + 8, Hex(0x3f7a28), 62);
      break;
    case 2:
      FrameEdges(cr, w, h, Hex(0x2a1204, 0.38));
      FrameRocks(cr, w, h, Hex(0xa86a3a), 63);
      break;
    case 3:
      FrameEdges(cr, w, h, Hex(0x0a0810, 0.5));
      FrameRocks(cr, w, h, Hex(0x5a5560), 64);
      break;
    // Serves level 4 and any number not listed above.
    default:
      FrameEdges(cr, w, h, Hex(0x02040c, 0.6));
      FrameGrass(cr, w, h, Hex(0x16201e), 65);
      break;
  }
}

}  // namespace

// Registers two painters per level, a background and a frame. The painters are handed over as
// callbacks, and nothing is drawn here.
void RegisterBackgroundArt() {
  using Fn = void (*)(cairo_t*, double, double);
  // The position in this list sets the name: index 0 becomes bg/level_1. A new level needs an
  // entry here, a higher loop limit and, unless the default frame suits it, a case in PaintFrame.
  Fn levels[] = {PaintLevel1, PaintLevel2, PaintLevel3, PaintLevel4};
  for (int i = 0; i < 4; ++i) {
    AddWorld("bg/level_" + std::to_string(i + 1), 1920, 1080, 0.5f, 0.5f, levels[i]);
    Painter frame;
    frame.name = "bg/frame_" + std::to_string(i + 1);
    frame.width = 960;
    frame.height = 540;
    // Half the background's size at half its density, so both cover 19.2 x 10.8 units. Change size
    // and density together or the frame no longer fits the view.
    frame.pixelsPerUnit = 50;
    int level = i + 1;
    // level is captured by value because the callback is stored in the painter and can outlive
    // this loop pass.
    frame.paint = [level](cairo_t* cr, double w, double h) { PaintFrame(cr, w, h, level); };
    AddPainter(std::move(frame));
  }
}

}  // namespace art
