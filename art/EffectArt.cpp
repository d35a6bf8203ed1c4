// Projectiles and battle effects (world sprites, 100 px per unit). Player shots
// point right (+x, towards the zombies); zombie shots point left.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Painter.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A tracer: a white-hot head on the right (the pivot), a glowing streak fading
// behind it, long enough to follow across the field at a glance.
void PaintTracer(cairo_t* cr, double w, double h, Rgba glow, Rgba core) {
  // The slug sits on the point the sprite is pinned by, so changing this offset also means
  // changing the pivot in RegisterEffectArt. For the 150 x 26 bullet, head = 150 - 14.3 = 135.7,
  // next to the pivot at 0.9 * 150 = 135; for the 70 x 22 pellet it is 57.9 against 59.5.
  const double cy = h / 2, head = w - h * 0.55;
  // the glow: a tapered streak
  Polygon(cr, {{0, cy}, {head, cy - h * 0.42}, {w - 1, cy}, {head, cy + h * 0.42}});
  // The gradient runs along the whole sprite while the polygon tapers to a point at x = 0, so the
  // tail fades out by both width and alpha and leaves no visible start.
  SetLinear(cr, 0, 0, w, 0, {{0, WithAlpha(glow, 0)}, {0.55, WithAlpha(glow, 0.45)}, {1, WithAlpha(glow, 0.9)}});
  cairo_fill(cr);
  // the hot core
  Polygon(cr, {{w * 0.2, cy}, {head, cy - h * 0.17}, {w - 2, cy}, {head, cy + h * 0.17}});
  SetLinear(cr, w * 0.2, 0, w, 0, {{0, WithAlpha(core, 0)}, {0.6, WithAlpha(core, 0.9)}, {1, Hex(0xffffff)}});
  cairo_fill(cr);
  // the slug itself, outlined in the game's ink so it holds on a bright sky
  Ellipse(cr, head, cy, h * 0.5, h * 0.3);
  FillOutline(cr, Hex(0xfff6d0), 2, Hex(0x7a3a0a));
}

void PaintBullet(cairo_t* cr, double w, double h) { PaintTracer(cr, w, h, Hex(0xff9a2a), Hex(0xffe07a)); }

void PaintPellet(cairo_t* cr, double w, double h) { PaintTracer(cr, w, h, Hex(0xff7a1f), Hex(0xffd060)); }

void PaintFlamePuff(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2, h / 2, w / 2, h / 2, Hex(0xff6a1f, 0.85));
  SoftEllipse(cr, w / 2, h / 2, w * 0.3, h * 0.3, Hex(0xffe27a, 0.95));
}

// A jagged bolt along x; the line renderer stretches it between two points.
void PaintLightning(cairo_t* cr, double w, double h, uint32_t seed) {
  // The same generator places the bends and later the forks, so the seed fixes the whole bolt.
  // Adding a draw before the forks would change their directions too.
  Rng rng(seed);
  std::vector<Pt> pts;
  int n = 12;
  for (int i = 0; i <= n; ++i) {
    // Both end points stay on the centre line, because the stretched picture has to start and
    // finish exactly on the two points it joins. Only the 11 points between them are jittered, by
    // up to 0.32 of the height.
    double y = (i == 0 || i == n) ? h / 2 : h / 2 + rng.Uniform(-h * 0.32, h * 0.32);
    pts.push_back({w * i / n, y});
  }
  // cairo_stroke clears the current path, so the bolt has to be laid down again before each of the
  // three passes. All of them read the same points, which keeps the glow centred on the core.
  auto bolt = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  bolt();
  // The passes go from widest and faintest to narrowest and brightest, each covering the middle of
  // the one before. At a height of 48 the widths are 21.6, 10.6 and 3.8 pixels.
  cairo_set_line_width(cr, h * 0.45);
  SetColor(cr, Hex(0x43a8ff, 0.25));
  cairo_stroke(cr);
  bolt();
  cairo_set_line_width(cr, h * 0.22);
  SetColor(cr, Hex(0x7fd8ff, 0.7));
  cairo_stroke(cr);
  bolt();
  cairo_set_line_width(cr, h * 0.08);
  SetColor(cr, Hex(0xffffff));
  cairo_stroke(cr);
  // forks
  cairo_set_line_width(cr, h * 0.05);
  // With n = 12 this picks bends 2, 5 and 8, which keeps forks away from both ends. Each fork runs
  // 1.2 segments forward, about 25.6 pixels on a 256-wide sprite, and 0.3 of the height up or
  // down.
  for (int i = 2; i < n - 1; i += 3) {
    cairo_move_to(cr, pts[i].x, pts[i].y);
    cairo_line_to(cr, pts[i].x + w / n * 1.2, pts[i].y + (rng.Uniform() < 0.5 ? -1 : 1) * h * 0.3);
  }
  SetColor(cr, Hex(0xd8f4ff));
  cairo_stroke(cr);
}

void PaintRocket(cairo_t* cr, double w, double h) {
  double cy = h / 2;
  // exhaust
  Polygon(cr, {{0, cy}, {w * 0.22, cy - h * 0.22}, {w * 0.22, cy + h * 0.22}});
  // The exhaust is transparent at the tail and solid where it meets the rocket. It is painted
  // first so that the fins and body cover its blunt end.
  SetLinear(cr, 0, 0, w * 0.22, 0, {{0, Hex(0xff6a1f, 0)}, {1, Hex(0xffd23a)}});
  cairo_fill(cr);
  // fins
  Polygon(cr,
          {{w * 0.2, cy - h * 0.45}, {w * 0.36, cy - h * 0.16}, {w * 0.36, cy + h * 0.16}, {w * 0.2, cy + h * 0.45}});
  FillOutline(cr, Hex(0x5d6b36), 2);
  RoundedRect(cr, w * 0.24, cy - h * 0.2, w * 0.52, h * 0.4, h * 0.12);
  FillShaded(cr, Hex(0x8a949f), cy - h * 0.2, cy + h * 0.2, 2);
  // The nose starts at 0.74 of the width while the body ends at 0.76, so the small overlap hides
  // the seam between them.
  Polygon(cr, {{w * 0.74, cy - h * 0.22}, {w - 2, cy}, {w * 0.74, cy + h * 0.22}});
  FillShaded(cr, Hex(0xd9412f), cy - h * 0.22, cy + h * 0.22, 2);
}

void PaintSmoke(cairo_t* cr, double w, double h) {
  // A fixed seed keeps the puff the same each time it is painted. The four lumps shift by at most
  // 0.12 of the size and have a radius of 0.36, so they reach 0.5 + 0.12 + 0.36 = 0.98 and stay
  // inside the sprite.
  Rng rng(5);
  for (int i = 0; i < 4; ++i)
    SoftEllipse(cr, w / 2 + rng.Uniform(-w * 0.12, w * 0.12), h / 2 + rng.Uniform(-h * 0.12, h * 0.12), w * 0.36,
                h * 0.36, Hex(0xb8b8c0, 0.55));
}

void PaintMuzzleFlash(cairo_t* cr, double w, double h) {
  // The flame starts a little in from the left edge, close to the pivot at 0.08 of the width, so
  // that it appears to grow out of the barrel when the sprite is placed at the muzzle.
  double cx = w * 0.12, cy = h / 2;
  SoftEllipse(cr, w * 0.4, cy, w * 0.42, h * 0.48, Hex(0xffb347, 0.6));
  // a forward star with a long tongue
  std::vector<Pt> pts = {{cx, cy - h * 0.1},        {w * 0.3, cy - h * 0.42}, {w * 0.42, cy - h * 0.14}, {w - 2, cy},
                         {w * 0.42, cy + h * 0.14}, {w * 0.3, cy + h * 0.42}, {cx, cy + h * 0.1}};
  Polygon(cr, pts);
  FillOutline(cr, Hex(0xffd23a), 2, Hex(0xc8501a));
  Polygon(
      cr,
      {{cx, cy - h * 0.05}, {w * 0.4, cy - h * 0.08}, {w * 0.75, cy}, {w * 0.4, cy + h * 0.08}, {cx, cy + h * 0.05}});
  SetColor(cr, Hex(0xfffbe0));
  cairo_fill(cr);
}

// Lines radiating from (cx, cy) between radii r0 and r1, each a bright stroke.
void Sparks(cairo_t* cr, double cx, double cy, double r0, double r1, int count, double width, Rgba c, uint32_t seed) {
  // The generator restarts from the seed on each call. Two calls with the same seed and count
  // therefore give every spark the same angle, and an animation that changes only the radii shows
  // the same sparks flying straight outwards.
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    // Sparks are spread evenly around the circle and then nudged by up to 0.25 radians. With a
    // count of 8 the spacing is about 0.79, so neighbours cannot swap places; with 14 it is about
    // 0.45, so they may cross.
    const double a = i * 2 * kPi / count + rng.Uniform(-0.25, 0.25);
    const double a0 = r0 * rng.Uniform(0.85, 1.1), a1 = r1 * rng.Uniform(0.7, 1.05);
    Line(cr, cx + std::cos(a) * a0, cy + std::sin(a) * a0, cx + std::cos(a) * a1, cy + std::sin(a) * a1, width, c);
  }
}

// A big blast (grenade, rocket, bomb, a boss's shot), four frames: 0 the white-hot
// flash with its shock ring, 1 the fireball throwing debris and sparks, 2 the
// fireball breaking into dark smoke with embers, 3 the smoke thinning. Bright and
// outlined in every frame: it must read as fire, not as a grey cloud.
void PaintBlast(cairo_t* cr, double w, double h, int frame, uint32_t seed) {
  const double cx = w / 2, cy = h / 2, r = w * 0.46;
  // The smoke and debris are scattered afresh in each frame because the frame number is part of
  // this seed. The fireball blobs and the sparks use seeds without it, so their layout carries
  // over from one frame to the next.
  Rng rng(seed + frame);
  // The frame indexes this table directly and nothing checks it, so it must be 0 to 3. On the
  // 320-pixel sprite r is 147.2, which gives R of about 81, 125, 140 and 147 pixels.
  const double grow[4] = {0.55, 0.85, 0.95, 1.0};
  const double R = r * grow[frame];
  // the glow behind it all
  SoftEllipse(cr, cx, cy, R * 1.05, R * 1.05, Hex(0xffb347, frame == 0 ? 0.95 : frame == 1 ? 0.7 : 0.35));
  if (frame <= 1) {
    // the shock ring
    Circle(cr, cx, cy, R * (frame == 0 ? 0.8 : 0.98));
    cairo_set_line_width(cr, frame == 0 ? 10 : 6);
    SetColor(cr, Rgba{1, 1, 0.92, frame == 0 ? 0.9 : 0.55});
    cairo_stroke(cr);
  }
  if (frame >= 2) {
    // dark smoke puffs around the rim, lit from inside
    const int puffs = 10;
    for (int i = 0; i < puffs; ++i) {
      const double a = i * 2 * kPi / puffs + rng.Uniform(-0.2, 0.2);
      // The distance and puff size are balanced to stay within R: 0.68 + 0.27 = 0.95 in frame 2
      // and 0.62 + 0.3 = 0.92 in frame 3. Raising one without lowering the other pushes the smoke
      // towards the sprite's edge.
      const double d = R * (frame == 3 ? 0.62 : 0.68);
      Blob(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, R * (frame == 3 ? 0.3 : 0.27), R * 0.05, 7, rng.Next());
      FillOutline(cr, frame == 3 ? Hex(0x4a3a34, 0.6) : Hex(0x3a302c, 0.92), 3,
                  WithAlpha(kInk, frame == 3 ? 0.4 : 0.8));
    }
  }
  // the fireball: orange with a dark-red rim, yellow, then white at its heart
  const double fr = frame == 0 ? R * 0.62 : frame == 1 ? R * 0.8 : frame == 2 ? R * 0.55 : R * 0.3;
  // In the last frame this alpha makes the fire see-through, so it dies away together with the
  // thinning smoke.
  const double heat = frame == 3 ? 0.55 : 1.0;
  Blob(cr, cx, cy, fr, fr * 0.14, 11, seed);
  FillOutline(cr, WithAlpha(Hex(0xff5a14), heat), 5, WithAlpha(Hex(0x7a1a06), heat));
  Blob(cr, cx, cy, fr * 0.74, fr * 0.12, 9, seed + 1);
  SetColor(cr, WithAlpha(Hex(0xffb02a), heat));
  cairo_fill(cr);
  if (frame <= 2) {
    Blob(cr, cx, cy, fr * 0.45, fr * 0.08, 8, seed + 2);
    SetColor(cr, frame == 0 ? Hex(0xffffff) : Hex(0xfff3c0));
    cairo_fill(cr);
  }
  if (frame == 0) {
    // Drawn after the fireball so that its rays lie over the fire. At 0.95 of R they reach well
    // beyond the fire's 0.62, which gives the first frame its spiky outline.
    Star(cr, cx, cy, R * 0.95, R * 0.3, 8, 12);
    SetColor(cr, Hex(0xfff6c8, 0.85));
    cairo_fill(cr);
  }
  if (frame == 1 || frame == 2) {
    // sparks and debris flying out
    Sparks(cr, cx, cy, R * 0.75, R * 1.08, 14, frame == 1 ? 5 : 3.5, Hex(0xffe27a), seed + 5);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
      // Each shard is a thin triangle with its tip at distance d and its two back corners s and 2s
      // nearer the centre, 0.06 radians to either side. The unequal corners make it lopsided; with
      // s from 5 to 10 it is 10 to 20 pixels long.
      const double a = rng.Uniform(0, 2 * kPi), d = R * rng.Uniform(0.85, 1.02), s = rng.Uniform(5, 10);
      Polygon(cr, {{cx + std::cos(a) * d, cy + std::sin(a) * d},
                   {cx + std::cos(a + 0.06) * (d - s * 2), cy + std::sin(a + 0.06) * (d - s * 2)},
                   {cx + std::cos(a - 0.06) * (d - s), cy + std::sin(a - 0.06) * (d - s)}});
    }
    SetColor(cr, Hex(0x2a1e18));
    cairo_fill(cr);
  }
  // The embers go on last so that smoke cannot cover them. They fall in the square around the
  // blast, and their number drops from 16 to 9 as it dies down.
  if (frame >= 2) Speckle(cr, cx - R, cy - R, 2 * R, 2 * R, frame == 2 ? 16 : 9, 2, 4.5, Hex(0xffc040, 0.9), seed + 7);
}

// A bullet's impact, four frames: a white star, sparks bursting from a small orange
// puff, the sparks flying apart, a wisp. Small, but hot and outlined.
void PaintImpact(cairo_t* cr, double w, double h, int frame, uint32_t seed) {
  const double cx = w / 2, cy = h / 2, r = w * 0.46;
  // As in PaintBlast, the frame must be 0 to 3. On the 128-pixel sprite R runs through about 32,
  // 47, 56 and 59 pixels.
  const double grow[4] = {0.55, 0.8, 0.95, 1.0};
  const double R = r * grow[frame];
  SoftEllipse(cr, cx, cy, R, R, Hex(0xffc860, frame == 0 ? 0.9 : frame == 1 ? 0.6 : 0.3));
  if (frame <= 1) {
    Star(cr, cx, cy, R * (frame == 0 ? 0.95 : 0.7), R * 0.18, frame == 0 ? 6 : 8, 15 + frame * 10);
    FillOutline(cr, Hex(0xfff6d0), 2.5, Hex(0xc8501a));
  }
  // From frame 1 to 3 the inner end moves from 0.5 to 0.9 of R and the outer end from 0.87 to
  // 1.11, so the sparks get shorter as they fly out. The seed is the same in each frame, so a
  // spark keeps its direction.
  if (frame >= 1)
    Sparks(cr, cx, cy, R * (0.3 + 0.2 * frame), R * (0.75 + 0.12 * frame), 8, frame == 3 ? 2.5 : 4,
           Hex(0xffe07a, frame == 3 ? 0.6 : 1.0), seed);
  if (frame >= 1) {
    // The puff shrinks from 0.3 to 0.24 of R after frame 1 and is drawn over the sparks, covering
    // the middle that they radiate from.
    Blob(cr, cx, cy, R * (frame == 1 ? 0.3 : 0.24), R * 0.05, 7, seed + 3);
    FillOutline(cr, frame == 3 ? Hex(0x6a5a54, 0.5) : Hex(0xff8a2a, 0.95), 2.5,
                frame == 3 ? WithAlpha(kInk, 0.3) : Hex(0x7a2a0a));
  }
}

void PaintHitSpark(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2, h / 2, w / 2, h / 2, Hex(0xffd27a, 0.6));
  Star(cr, w / 2, h / 2, w * 0.46, w * 0.12, 6, 15);
  FillOutline(cr, Hex(0xfff3c0), 1.5, Hex(0xc8501a));
}

constexpr Rgba kBlood = Hex(0xb3161b);

void PaintBloodSplat(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2;
  Rng rng(77);
  cairo_new_path(cr);
  Blob(cr, cx, cy, w * 0.24, w * 0.05, 9, 78);
  for (int i = 0; i < 9; ++i) {
    // Distances and drop sizes are all taken from the width, which suits the square sprite this is
    // registered with.
    double a = rng.Uniform(0, 2 * kPi), d = w * rng.Uniform(0.26, 0.44), r = w * rng.Uniform(0.03, 0.07);
    Circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r);
    // a streak joining each drop to the middle
    cairo_move_to(cr, cx + std::cos(a + 0.15) * w * 0.2, cy + std::sin(a + 0.15) * w * 0.2);
    cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
    cairo_line_to(cr, cx + std::cos(a - 0.15) * w * 0.2, cy + std::sin(a - 0.15) * w * 0.2);
    cairo_close_path(cr);
  }
  SetColor(cr, kBlood);
  cairo_fill(cr);
  Blob(cr, cx - w * 0.05, cy - h * 0.05, w * 0.1, w * 0.02, 7, 79);
  SetColor(cr, Shade(kBlood, 0.3));
  cairo_fill(cr);
  (void)h;
}

void PaintBloodDrop(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, 1);
  cairo_curve_to(cr, w * 0.6, h * 0.4, w - 1, h * 0.55, w - 1, h * 0.7);
  // Cairo's y axis points down, so going from angle 0 to pi passes through the bottom. The arc
  // starts at (w - 1, 0.7h), where the first curve ended, and finishes at (1, 0.7h), where the
  // next one begins.
  cairo_arc(cr, w / 2, h * 0.7, w / 2 - 1, 0, kPi);
  cairo_curve_to(cr, 1, h * 0.55, w * 0.4, h * 0.4, w / 2, 1);
  cairo_close_path(cr);
  FillOutline(cr, kBlood, 1.5, Hex(0x4a0608));
  Circle(cr, w * 0.38, h * 0.66, w * 0.12);
  SetColor(cr, Rgba{1, 1, 1, 0.5});
  cairo_fill(cr);
}

void PaintBloodPool(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  // The blob is built as a unit circle under this scale, so its lumps are flattened along with the
  // pool. The path survives cairo_restore, since cairo does not save it with the state, and is
  // then filled with the normal coordinates back in force.
  cairo_scale(cr, w * 0.46, h * 0.44);
  Blob(cr, 0, 0, 1, 0.14, 10, 81);
  cairo_restore(cr);
  SetColor(cr, Shade(kBlood, -0.2));
  cairo_fill(cr);
  Ellipse(cr, w * 0.42, h * 0.42, w * 0.2, h * 0.16);
  SetColor(cr, WithAlpha(Shade(kBlood, 0.15), 0.8));
  cairo_fill(cr);
  Ellipse(cr, w * 0.36, h * 0.36, w * 0.06, h * 0.05);
  SetColor(cr, Rgba{1, 1, 1, 0.35});
  cairo_fill(cr);
}

// The root of the crystal is at (x, y) and it points along the angle, narrowing over its last
// quarter. Saving and restoring the state keeps the move and turn local, so callers can draw many
// in a loop.
void Crystal(cairo_t* cr, double x, double y, double len, double width, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  Polygon(cr, {{0, -width / 2}, {len * 0.75, -width / 2}, {len, 0}, {len * 0.75, width / 2}, {0, width / 2}});
  SetLinear(cr, 0, -width / 2, 0, width / 2,
            {{0, Hex(0xf0fcff, 0.95)}, {0.5, Hex(0x9ee4fa, 0.9)}, {1, Hex(0x4aa8d8, 0.9)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex(0x1e4a6e));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintFreezeMark(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2, h * 0.6, w * 0.5, h * 0.42, Hex(0xb8f0ff, 0.55));
  double bx = w / 2, by = h * 0.85;
  // Angles are in radians with y down, so -1.57 is straight up, lower values lean left and higher
  // ones right. Both arrays are read by the same index and need five entries. The middle crystal
  // is longest: 0.8 * 96 = 76.8 pixels from a base at 81.6, leaving its tip about 5 pixels from
  // the top.
  const double angles[] = {-2.4, -1.95, -1.57, -1.2, -0.75};
  const double lens[] = {0.42, 0.62, 0.8, 0.6, 0.45};
  for (int i = 0; i < 5; ++i) Crystal(cr, bx + (i - 2) * 6, by, h * lens[i], w * 0.2, angles[i]);
}

// The freeze blast: a frosted disc the size of its reach, ringed with white frost,
// and ice shards bursting outwards from the middle; cold blues that stand out on
// grass, sand and snow alike because every shard carries a dark outline.
void PaintFreezeRange(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2, r = w * 0.46;
  SetRadial(cr, cx, cy, 0, r, {{0, Hex(0xeafcff, 0.75)}, {0.55, Hex(0xaeeaff, 0.45)}, {1, Hex(0x6ac8f0, 0.3)}});
  Circle(cr, cx, cy, r);
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  cairo_set_line_width(cr, 14);
  SetColor(cr, Hex(0xf4fdff, 0.95));
  // The path is kept for a second stroke on the same circle. The dark 4-pixel line runs down the
  // middle of the white 14-pixel one, leaving 5 pixels of white on either side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4);
  SetColor(cr, Hex(0x1e5a86));
  cairo_stroke(cr);
  Rng rng(91);
  // shards from the middle
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * kPi / 10 + rng.Uniform(-0.15, 0.15);
    // The shards start at 0.08 of the radius and are at most 0.72 long, so they end by 0.8 and
    // leave the rim clear. Their roots are later covered by the star, whose points reach 0.2.
    Crystal(cr, cx + std::cos(a) * r * 0.08, cy + std::sin(a) * r * 0.08, r * rng.Uniform(0.5, 0.72), 26, a);
  }
  // and frost on the rim, pointing in
  for (int i = 0; i < 16; ++i) {
    const double a = i * 2 * kPi / 16 + rng.Uniform(-0.1, 0.1);
    // Adding pi turns the crystal back towards the centre. Its root lies 6 pixels inside the
    // circle, within the 7-pixel half width of the white ring, so the frost appears to grow from
    // the ring.
    Crystal(cr, cx + std::cos(a) * (r - 6), cy + std::sin(a) * (r - 6), rng.Uniform(34, 58), 16,
            a + kPi + rng.Uniform(-0.3, 0.3));
  }
  Star(cr, cx, cy, r * 0.2, r * 0.07, 6, 0);
  FillOutline(cr, Hex(0xffffff), 3, Hex(0x1e5a86));
  Speckle(cr, cx - r, cy - r, 2 * r, 2 * r, 50, 2, 4.5, Hex(0xffffff, 0.9), 92);
}

void PaintFireOnZombie(cairo_t* cr, double w, double h) {
  SoftEllipse(cr, w / 2, h * 0.6, w * 0.5, h * 0.4, Hex(0xff7a2a, 0.5));
  Rng rng(41);
  for (int i = 0; i < 4; ++i) {
    // The flames stand at 0.22, 0.41, 0.6 and 0.79 of the width, and the middle two are taller.
    // The tallest can be 0.8 * 1.05 = 0.84 of the height above a base at 0.92, so its tip stays
    // within the sprite.
    double x = w * (0.22 + 0.19 * i), fh = h * (i == 1 || i == 2 ? 0.8 : 0.55) * rng.Uniform(0.9, 1.05);
    double base = h * 0.92, fw = w * 0.36;
    cairo_new_path(cr);
    cairo_move_to(cr, x - fw / 2, base);
    cairo_curve_to(cr, x - fw * 0.7, base - fh * 0.5, x, base - fh * 0.7, x + rng.Uniform(-4, 4), base - fh);
    cairo_curve_to(cr, x + fw * 0.4, base - fh * 0.6, x + fw * 0.7, base - fh * 0.3, x + fw / 2, base);
    cairo_close_path(cr);
    // Alternating the two colours keeps neighbouring flames apart where they overlap.
    SetColor(cr, i % 2 ? Hex(0xff8a1f, 0.92) : Hex(0xff5a1a, 0.92));
    cairo_fill(cr);
  }
  SoftEllipse(cr, w / 2, h * 0.72, w * 0.28, h * 0.22, Hex(0xffe27a, 0.9));
}

void PaintWhiteFlash(cairo_t* cr, double w, double h) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // a touch warmer in the middle where the bomb went off
  SoftEllipse(cr, w / 2, h / 2, w * 0.4, h * 0.5, Hex(0xfff6d8, 0.6));
}

// The poison cloud: lumps of toxic green gas with a dark rim, lighter tops and
// bubbles rising in it; it hangs over its reach while the poison works.
void PaintPoisonCloud(cairo_t* cr, double w, double h) {
  Rng rng(61);
  const double cx = w / 2, cy = h / 2;
  SoftEllipse(cr, cx, cy, w * 0.5, h * 0.5, Hex(0x6acc2a, 0.35));
  struct Lump {
    double x, y, r;
  };
  // The lumps are stored because they are painted in two passes: first the rimmed bodies, then the
  // light tops. In a single pass, the dark rim of one lump would cut across the highlight of its
  // neighbour.
  std::vector<Lump> lumps;
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * kPi / 9 + rng.Uniform(-0.2, 0.2);
    lumps.push_back({cx + std::cos(a) * w * 0.27, cy + std::sin(a) * h * 0.24, h * rng.Uniform(0.2, 0.26)});
  }
  // The middle lump goes in last, so its body covers the inner edges of the nine around it and
  // closes the gap in the ring.
  lumps.push_back({cx, cy, h * 0.3});
  for (const Lump& l : lumps) {
    Blob(cr, l.x, l.y, l.r, l.r * 0.1, 7, rng.Next());
    FillOutline(cr, Hex(0xa6e23a, 0.85), 4, Hex(0x2a4a0a, 0.95));
  }
  for (const Lump& l : lumps) {
    Blob(cr, l.x - l.r * 0.15, l.y - l.r * 0.2, l.r * 0.55, l.r * 0.08, 6, rng.Next());
    SetColor(cr, Hex(0xe2ff8e, 0.8));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  for (int i = 0; i < 14; ++i) Circle(cr, w * rng.Uniform(0.2, 0.8), h * rng.Uniform(0.2, 0.8), rng.Uniform(5, 11));
  SetColor(cr, Hex(0xe8ffb0, 0.85));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0x2e5a0e));
  cairo_stroke(cr);
}

void PaintSpit(cairo_t* cr, double w, double h) {
  // flies left: glob in front, drips trailing to the right
  cairo_new_path(cr);
  // The drips get smaller towards the right and are painted before the glob, which covers them
  // where they touch. The glob's centre at 0.32 of the width is close to the registered pivot of
  // 0.3, so the glob is what marks the shot's position.
  Circle(cr, w * 0.62, h * 0.38, h * 0.12);
  Circle(cr, w * 0.8, h * 0.62, h * 0.09);
  Circle(cr, w * 0.93, h * 0.45, h * 0.06);
  SetColor(cr, Hex(0x9be03a, 0.85));
  cairo_fill(cr);
  Blob(cr, w * 0.32, h / 2, h * 0.34, h * 0.05, 8, 33);
  FillOutline(cr, Hex(0x8fd62e), 2, Hex(0x2e5a0e));
  Circle(cr, w * 0.26, h * 0.4, h * 0.1);
  SetColor(cr, Rgba{1, 1, 1, 0.55});
  cairo_fill(cr);
}

void PaintBossStone(cairo_t* cr, double w, double h) {
  std::vector<Pt> pts = {{w * 0.2, h * 0.15}, {w * 0.62, h * 0.05}, {w * 0.92, h * 0.34}, {w * 0.86, h * 0.78},
                         {w * 0.5, h * 0.95}, {w * 0.1, h * 0.72},  {w * 0.05, h * 0.38}};
  RoundedPolygon(cr, pts, 8);
  FillShadedDir(cr, Hex(0x8a7a6a), w * 0.2, 0, w * 0.8, h, 3.5);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, WithAlpha(kInk, 0.6));
  cairo_move_to(cr, w * 0.3, h * 0.35);
  cairo_line_to(cr, w * 0.5, h * 0.5);
  cairo_line_to(cr, w * 0.45, h * 0.7);
  // The second stroke of the crack starts again from the bend at the centre, which makes it branch
  // instead of running on from the lower end.
  cairo_move_to(cr, w * 0.5, h * 0.5);
  cairo_line_to(cr, w * 0.72, h * 0.45);
  cairo_stroke(cr);
  Ellipse(cr, w * 0.36, h * 0.24, w * 0.12, h * 0.06);
  SetColor(cr, Rgba{1, 1, 1, 0.3});
  cairo_fill(cr);
}

void PaintBossFire(cairo_t* cr, double w, double h) {
  // a fireball flying left, its tail streaming right
  double cx = h / 2, cy = h / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - h * 0.42);
  cairo_curve_to(cr, w * 0.6, cy - h * 0.4, w * 0.8, cy - h * 0.1, w - 1, cy);
  cairo_curve_to(cr, w * 0.8, cy + h * 0.1, w * 0.6, cy + h * 0.4, cx, cy + h * 0.42);
  cairo_close_path(cr);
  SetLinear(cr, 0, 0, w, 0, {{0, Hex(0xff6a1f)}, {0.7, Hex(0xff3a1a, 0.7)}, {1, Hex(0xff3a1a, 0)}});
  cairo_fill(cr);
  Circle(cr, cx, cy, h * 0.42);
  FillOutline(cr, Hex(0xff8a1f), 2.5, Hex(0x8a2a0a));
  Circle(cr, cx - 2, cy, h * 0.26);
  SetColor(cr, Hex(0xffe27a));
  cairo_fill(cr);
}

void PaintBossBullet(cairo_t* cr, double w, double h) {
  // a heavy shell, nose to the left, with a short glow trail
  double cy = h / 2;
  // The trail starts at 0.55 of the width while the casing reaches 0.62, so the casing covers its
  // bright end. The band painted last, from 0.5 to 0.64, then hides the casing's flat back.
  RoundedRect(cr, w * 0.55, cy - h * 0.16, w * 0.45, h * 0.32, h * 0.16);
  SetLinear(cr, w * 0.55, 0, w, 0, {{0, Hex(0xffb347, 0.8)}, {1, Hex(0xff8a1f, 0)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.62, cy - h * 0.3);
  cairo_line_to(cr, w * 0.3, cy - h * 0.3);
  cairo_curve_to(cr, w * 0.12, cy - h * 0.3, 2, cy - h * 0.1, 2, cy);
  cairo_curve_to(cr, 2, cy + h * 0.1, w * 0.12, cy + h * 0.3, w * 0.3, cy + h * 0.3);
  cairo_line_to(cr, w * 0.62, cy + h * 0.3);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xc9a04a), cy - h * 0.3, cy + h * 0.3, 2.5);
  RoundedRect(cr, w * 0.5, cy - h * 0.32, w * 0.14, h * 0.64, 2);
  FillShaded(cr, Hex(0x7a5a2a), cy - h * 0.32, cy + h * 0.32, 2.5);
}

}  // namespace

// Connects each sprite name to its size, pivot and painting function. Pivots are fractions of the
// sprite's size and have to follow the drawing: if the head of a shot moves in its paint function,
// the pivot here must move with it.
void RegisterEffectArt() {
  // Pivots at the head: the streak trails behind where the shot is.
  AddWorld("fx/bullet", 150, 26, 0.9f, 0.5f, PaintBullet);
  AddWorld("fx/pellet", 70, 22, 0.85f, 0.5f, PaintPellet);
  AddWorld("fx/flame_puff", 72, 72, 0.5f, 0.5f, PaintFlamePuff);
  // The pivot is at the left end so that the bolt grows from its starting point. The two variants
  // differ only in their seed.
  AddWorld("fx/lightning_1", 256, 48, 0.0f, 0.5f, [](cairo_t* cr, double w, double h) { PaintLightning(cr, w, h, 1); });
  AddWorld("fx/lightning_2", 256, 48, 0.0f, 0.5f, [](cairo_t* cr, double w, double h) { PaintLightning(cr, w, h, 2); });
  AddWorld("fx/rocket", 80, 28, 0.5f, 0.5f, PaintRocket);
  AddWorld("fx/smoke", 72, 72, 0.5f, 0.5f, PaintSmoke);
  AddWorld("fx/muzzle_flash", 96, 64, 0.08f, 0.5f, PaintMuzzleFlash);
  AddWorld("fx/hit_spark", 48, 48, 0.5f, 0.5f, PaintHitSpark);
  AddWorld("fx/explosion_small", 128, 128, 0.5f, 0.5f,
           [](cairo_t* cr, double w, double h) { PaintImpact(cr, w, h, 1, 10); });
  for (int f = 0; f < 4; ++f) {
    // The frame is captured by value, so each painter keeps its own number after the loop has
    // moved on. The loop bound has to match the four entries in the growth tables.
    AddWorld("fx/explosion_small_" + std::to_string(f), 128, 128, 0.5f, 0.5f,
             [f](cairo_t* cr, double w, double h) { PaintImpact(cr, w, h, f, 10); });
    AddWorld("fx/explosion_big_" + std::to_string(f), 320, 320, 0.5f, 0.5f,
             [f](cairo_t* cr, double w, double h) { PaintBlast(cr, w, h, f, 20); });
  }
  AddWorld("fx/blood_splat", 96, 96, 0.5f, 0.5f, PaintBloodSplat);
  AddWorld("fx/blood_drop", 16, 20, 0.5f, 0.5f, PaintBloodDrop);
  AddWorld("fx/blood_pool", 120, 52, 0.5f, 0.5f, PaintBloodPool);
  AddWorld("fx/freeze_mark", 84, 96, 0.5f, 0.5f, PaintFreezeMark);
  AddWorld("fx/freeze_range", 420, 420, 0.5f, 0.5f, PaintFreezeRange);
  AddWorld("fx/fire_on_zombie", 84, 110, 0.5f, 0.4f, PaintFireOnZombie);
  // Filled in by hand because it needs its own scale: at 10 pixels to a unit, a small 192 x 108
  // picture spans 19.2 x 10.8 units.
  Painter flash;
  flash.name = "fx/white_flash";
  flash.width = 192;
  flash.height = 108;
  flash.pixelsPerUnit = 10;  // covers the whole 19.2 x 10.8 view
  flash.paint = PaintWhiteFlash;
  AddPainter(std::move(flash));
  AddWorld("fx/poison_cloud", 420, 320, 0.5f, 0.5f, PaintPoisonCloud);
  AddWorld("fx/zombie_spit", 44, 30, 0.3f, 0.5f, PaintSpit);
  AddWorld("fx/boss_stone", 72, 66, 0.5f, 0.5f, PaintBossStone);
  AddWorld("fx/boss_fire", 96, 56, 0.3f, 0.5f, PaintBossFire);
  AddWorld("fx/boss_bullet", 60, 24, 0.35f, 0.5f, PaintBossBullet);
}

}  // namespace art
