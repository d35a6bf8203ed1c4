// Shared drawings: supports, currencies, badges and the ten guns.
#include "art/Symbols.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Sprite.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Cairo applies the current scale when it strokes, so this width shrinks and grows with the
// drawing: at size 40 the scale is 0.4 and the outline comes out 2 units wide for the caller.
constexpr double kW = 5;  // outline width on the 100-unit grid

// Draws on a 100-unit grid centred on (cx, cy).
struct Grid {
  // The constructor saves the context and the destructor restores it, so colour, line width, caps
  // and transform set by a drawing do not reach the caller. It must be a named local that lives to
  // the end of the function, since a temporary would restore at once. Cairo does not save the
  // current path, and nothing is clipped to the square, so shapes may run past 50 units. The size
  // must not be zero, because cairo rejects a scale that can't be inverted.
  cairo_t* cr;
  Grid(cairo_t* c, double cx, double cy, double size) : cr(c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100.0, size / 100.0);
  }
  ~Grid() { cairo_restore(cr); }
};

// A borderless white ellipse whose alpha sets the strength. Call it after the surface it lies on
// has been painted, or that surface will cover it.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55) {
  Ellipse(cr, cx, cy, rx, ry);
  SetColor(cr, Rgba{1, 1, 1, alpha});
  cairo_fill(cr);
}

}  // namespace

void DrawGem(cairo_t* cr, double cx, double cy, double size, Rgba c) {
  Grid g(cr, cx, cy, size);
  std::vector<Pt> outline = {{-30, -30}, {30, -30}, {46, -10}, {0, 42}, {-46, -10}};
  Polygon(cr, outline);
  FillOutline(cr, c, kW);
  // facets
  Polygon(cr, {{-30, -30}, {30, -30}, {18, -10}, {-18, -10}});
  SetColor(cr, Shade(c, 0.45));
  cairo_fill(cr);
  // The side facets share the corners (-18, -10), (18, -10) and (0, 42) with the gap between them,
  // which stays unpainted and shows the base colour as the middle facet.
  Polygon(cr, {{-46, -10}, {-18, -10}, {0, 42}});
  SetColor(cr, Shade(c, 0.15));
  cairo_fill(cr);
  Polygon(cr, {{46, -10}, {18, -10}, {0, 42}});
  SetColor(cr, Shade(c, -0.3));
  cairo_fill(cr);
  // The facets run right up to the edge and cover the inner half of a stroke centred on it, so the
  // outline is stroked again to get its full width back.
  Polygon(cr, outline);
  cairo_set_line_width(cr, kW);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2.5);
  // The girdle and the V go into one path and one stroke. Stroked apart, the half-transparent ink
  // would turn darker where they meet.
  SetColor(cr, WithAlpha(kInk, 0.5));
  cairo_move_to(cr, -46, -10);
  cairo_line_to(cr, 46, -10);
  cairo_move_to(cr, -18, -10);
  cairo_line_to(cr, 0, 42);
  cairo_line_to(cr, 18, -10);
  cairo_stroke(cr);
  Star(cr, -16, -20, 9, 2.5, 4);
  SetColor(cr, Rgba{1, 1, 1, 0.95});
  cairo_fill(cr);
}

void DrawStarSymbol(cairo_t* cr, double cx, double cy, double size, Rgba c) {
  Grid g(cr, cx, cy, size);
  // The centre sits at y 4 with an outer radius of 48, so 4 - 48 = -44 is the highest a tip can
  // reach, which is where the shading range below starts.
  Star(cr, 0, 4, 48, 22, 5);
  FillShaded(cr, c, -44, 44, kW);
  Star(cr, 0, 4, 30, 13, 5);
  SetColor(cr, WithAlpha(Shade(c, 0.45), 0.7));
  cairo_fill(cr);
  Shine(cr, -12, -10, 8, 5, 0.6);
}

// Painted back to front: ring, lever and neck come first so that the body ellipse hides their
// lower parts, then the grooves and the highlight go on top.
void DrawGrenade(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Rgba body = Hex(0x5f8f35);
  // pin ring and lever
  cairo_set_line_width(cr, 5);
  SetColor(cr, kInk);
  Circle(cr, -22, -32, 11);
  cairo_stroke(cr);
  // The same circle is stroked again at half the width, which leaves 1.25 units of ink showing on
  // either side of the metal.
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0xd8dde3));
  Circle(cr, -22, -32, 11);
  cairo_stroke(cr);
  Polygon(cr, {{2, -40}, {16, -40}, {34, 8}, {26, 10}});
  FillShaded(cr, Hex(0xb9c0c8), -40, 10, 4);
  RoundedRect(cr, -13, -44, 26, 16, 4);
  FillShaded(cr, Hex(0x9aa2ab), -44, -28, 4);
  Ellipse(cr, 0, 6, 34, 40);
  FillShaded(cr, body, -34, 46, kW);
  // segment grooves
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Shade(body, -0.45));
  for (double x : {-12.0, 12.0}) {
    cairo_move_to(cr, x, -30);
    // The control points lie at 1.5 times x, so the groove bulges outward with the body. For x =
    // 12 the middle of the curve is at (12 + 3 * 18 + 3 * 18 + 12) / 8 = 16.5.
    cairo_curve_to(cr, x * 1.5, -5, x * 1.5, 20, x, 42);
  }
  // The body is an ellipse of radii 34 and 40 about y 6, so its half-width is about 31.8 at y -8
  // and 32.4 at y 18. Ends at 32 therefore meet the outline without sticking out. A groove moved
  // up or down needs a new length.
  for (double y : {-8.0, 18.0}) {
    cairo_move_to(cr, -32, y);
    cairo_line_to(cr, 32, y);
  }
  cairo_stroke(cr);
  Shine(cr, -14, -12, 8, 11, 0.4);
}

void DrawFreezeBomb(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  RoundedRect(cr, -12, -46, 24, 14, 4);
  FillShaded(cr, Hex(0xa8b3bf), -46, -32, 4);
  Circle(cr, 0, 6, 38);
  // The gradient is centred up and left of the ball, whose own centre is (0, 6), so the pale side
  // matches the highlight added at the end.
  SetRadial(cr, -10, -6, 4, 46, {{0, Hex(0xe9fbff)}, {0.45, Hex(0x7fd8f5)}, {1, Hex(0x2b7fc2)}});
  // Keeps the circle as the current path so that the ink stroke below can reuse it.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, kW);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  // This opens a second Grid inside the first, so position and size are in the bomb's units. For a
  // bomb of size 80 the snowflake is 40 across and sits 4.8 below the centre.
  DrawSnowflake(cr, 0, 6, 50, Hex(0xffffff));
  Shine(cr, -16, -12, 8, 5, 0.7);
}

void DrawPoisonFlask(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Rgba glass = Hex(0xcfe9e4, 0.9), liquid = Hex(0x7ddc2e);
  // Filling, clipping and stroking each use up the path, so the flask shape is rebuilt for all
  // three. The reset at its start keeps leftovers of an earlier path out of it.
  auto flask = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -36);
    cairo_line_to(cr, -10, -16);
    cairo_curve_to(cr, -40, -4, -42, 42, 0, 44);
    cairo_curve_to(cr, 42, 42, 40, -4, 10, -16);
    cairo_line_to(cr, 10, -36);
    cairo_close_path(cr);
  };
  flask();
  SetColor(cr, glass);
  cairo_fill(cr);
  // The clip trims the liquid rectangle and bubbles to the curved glass. A cairo clip can only be
  // narrowed, so it is lifted by the matching restore. That has to happen before the outline is
  // stroked, or the outer half of the ink would be cut off.
  cairo_save(cr);
  flask();
  cairo_clip(cr);
  cairo_rectangle(cr, -45, 0, 90, 50);
  FillShaded(cr, liquid, 0, 44, 0);
  SetColor(cr, Shade(liquid, 0.4));
  // The bubbles share a single fill, which relies on Circle adding to the current path instead of
  // clearing it. Other drawings here depend on the same behaviour.
  Circle(cr, -10, 14, 5);
  Circle(cr, 8, 26, 4);
  Circle(cr, 14, 10, 3);
  cairo_fill(cr);
  cairo_restore(cr);
  flask();
  cairo_set_line_width(cr, kW);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  // The cork reaches down to y -33 and is painted after the glass, so it hides the flat top edge
  // of the neck at y -36.
  RoundedRect(cr, -14, -46, 28, 13, 4);
  FillShaded(cr, Hex(0x9b6a3a), -46, -33, 4);
  Shine(cr, -18, 8, 4, 12, 0.55);
  DrawSkull(cr, 0, 24, 26);  // on the label
}

void DrawBigBomb(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  // an air-dropped bomb, nose down, tail fins up
  Polygon(cr, {{-26, -46}, {26, -46}, {14, -20}, {-14, -20}});
  FillShaded(cr, Hex(0x4f5a3a), -46, -20, kW);
  Line(cr, 0, -46, 0, -20, 4, kInk);
  cairo_new_path(cr);
  // The body starts at y -22, two units above the lower edge of the fins, so no gap opens between
  // them.
  cairo_move_to(cr, -22, -22);
  cairo_curve_to(cr, -30, 0, -26, 30, 0, 46);
  cairo_curve_to(cr, 26, 30, 30, 0, 22, -22);
  cairo_close_path(cr);
  // Shaded from left to right instead of top to bottom, which makes the upright body look round.
  FillShadedDir(cr, Hex(0x6d7b46), -24, 0, 24, 0, kW);
  RoundedRect(cr, -23, -8, 46, 9, 3);
  FillOutline(cr, Hex(0xf2c230), 3);
  RoundedRect(cr, -20, 10, 40, 6, 3);
  FillOutline(cr, Hex(0xf2c230), 3);
  Shine(cr, -10, 12, 4, 14, 0.35);
}

void DrawSnowflake(cairo_t* cr, double cx, double cy, double size, Rgba c) {
  Grid g(cr, cx, cy, size);
  // The first pass lays down the whole flake in ink 14 wide, the second the colour 7 wide, leaving
  // a 3.5 border. The passes must not be merged into the arm loop: the ink of a later arm would
  // cover the colour of earlier ones at the centre.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 14 : 7);
    SetColor(cr, pass == 0 ? kInk : c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
      double a = i * kPi / 3;
      double ca = std::cos(a), sa = std::sin(a);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 44 * ca, 44 * sa);
      for (int side = -1; side <= 1; side += 2) {
        // Two twigs leave each arm 26 units out, turned 0.7 radians to either side. On the arm
        // with a = 0 they run from (26, 0) to about (36.7, 9) and (36.7, -9).
        double b = a + side * 0.7;
        cairo_move_to(cr, 26 * ca, 26 * sa);
        cairo_line_to(cr, 26 * ca + 14 * std::cos(b), 26 * sa + 14 * std::sin(b));
      }
    }
    cairo_stroke(cr);
  }
}

void DrawSkull(cairo_t* cr, double cx, double cy, double size, Rgba bone) {
  Grid g(cr, cx, cy, size);
  cairo_new_path(cr);
  cairo_move_to(cr, -22, 30);
  cairo_line_to(cr, -22, 16);
  cairo_curve_to(cr, -50, 2, -44, -44, 0, -44);
  cairo_curve_to(cr, 44, -44, 50, 2, 22, 16);
  cairo_line_to(cr, 22, 30);
  cairo_close_path(cr);
  // The outline is heavier than kW, which helps at small sizes: at size 26 on the flask it is 7 *
  // 0.26 = 1.8 flask units, where 5 would give 1.3.
  FillShaded(cr, bone, -44, 30, 7);
  SetColor(cr, kInk);
  Ellipse(cr, -16, -6, 11, 12);
  Ellipse(cr, 16, -6, 11, 12);
  cairo_fill(cr);
  Polygon(cr, {{0, 6}, {-6, 16}, {6, 16}});
  cairo_fill(cr);
  cairo_set_line_width(cr, 4);
  for (double x : {-8.0, 0.0, 8.0}) {
    cairo_move_to(cr, x, 22);
    cairo_line_to(cr, x, 30);
  }
  cairo_stroke(cr);
}

void DrawLock(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  // Butt caps let the left leg, which is a separate sub-path, end flush against the start of the
  // arc at (-22, -12). Round or square caps would poke past the joint.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle, from
    // the left leg over the top to the right one.
    cairo_arc(cr, 0, -12, 22, kPi, 2 * kPi);
    cairo_line_to(cr, 22, 4);
    cairo_move_to(cr, -22, 4);
    cairo_line_to(cr, -22, -12);
    cairo_set_line_width(cr, pass == 0 ? 18 : 9);
    SetColor(cr, pass == 0 ? kInk : Hex(0xb9c2cc));
    cairo_stroke(cr);
  }
  // The body starts at y -4 while the shackle legs run on to y 4, so painting it afterwards hides
  // their cut ends.
  RoundedRect(cr, -36, -4, 72, 52, 10);
  FillShaded(cr, Hex(0xf0b429), -4, 48, kW);
  Circle(cr, 0, 16, 8);
  SetColor(cr, kInk);
  cairo_fill(cr);
  Polygon(cr, {{-4, 18}, {4, 18}, {6, 36}, {-6, 36}});
  cairo_fill(cr);
  Shine(cr, -20, 6, 9, 4, 0.5);
}

void DrawClock(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Circle(cr, 0, 0, 44);
  FillShaded(cr, Hex(0xf4f1e6), -44, 44, 8);
  cairo_set_line_width(cr, 4);
  SetColor(cr, kInk);
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    // Every third mark starts at radius 28 instead of 33. Both kinds end at 38, so the
    // quarter-hour marks are 10 long and the others 5.
    double r0 = i % 3 == 0 ? 28 : 33;
    cairo_move_to(cr, r0 * std::cos(a), r0 * std::sin(a));
    cairo_line_to(cr, 38 * std::cos(a), 38 * std::sin(a));
  }
  cairo_stroke(cr);
  Line(cr, 0, 0, 0, -28, 7, kInk);
  Line(cr, 0, 0, 20, 8, 7, kInk);
  // The hub is painted last to cover the place where the two hands meet.
  Circle(cr, 0, 0, 6);
  SetColor(cr, Hex(0xd9412f));
  cairo_fill(cr);
}

void DrawRangeRing(cairo_t* cr, double cx, double cy, double size, Rgba c) {
  Grid g(cr, cx, cy, size);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 14 : 7);
    SetColor(cr, pass == 0 ? kInk : c);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 36, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  // outward arrows on four sides
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    // The turns start at 45 degrees, so the arrows sit on the diagonals. A tip 54 units out then
    // lands near (38, 38) and stays inside the square, which it would not do on an axis. The save
    // and restore around each arrow keep the rotations from adding up.
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    Polygon(cr, {{40, -12}, {54, 0}, {40, 12}});
    FillOutline(cr, c, 4);
    cairo_restore(cr);
  }
}

void DrawBurst(cairo_t* cr, double cx, double cy, double size, Rgba c) {
  Grid g(cr, cx, cy, size);
  Star(cr, 0, 0, 48, 26, 9, 10);
  FillShaded(cr, c, -48, 48, kW);
  // Uses the same point count and turn as the outer star, so the tips of the two line up.
  Star(cr, 0, 0, 28, 15, 9, 10);
  SetColor(cr, Shade(c, 0.55));
  cairo_fill(cr);
}

void DrawChevrons(cairo_t* cr, double cx, double cy, double size, int count, Rgba c) {
  Grid g(cr, cx, cy, size);
  // Chevrons are stacked from the bottom up, 24 units apart, around the middle. For count 3, y0 is
  // 24 and y takes the values 34, 10 and -14, so the stack spans -44 to 48. A count of 4 would
  // reach from -56 to 60 and leave the square; zero or less draws nothing.
  double step = 24, y0 = (count - 1) * step / 2;
  for (int i = 0; i < count; ++i) {
    double y = y0 - i * step + 10;
    Polygon(cr, {{-36, y}, {0, y - 30}, {36, y}, {36, y + 14}, {0, y - 16}, {-36, y + 14}});
    FillShaded(cr, c, y - 30, y + 14, kW);
  }
}

void DrawDownArrow(cairo_t* cr, double cx, double cy, double size, Rgba c) {
  Grid g(cr, cx, cy, size);
  Polygon(cr, {{-14, -42}, {14, -42}, {14, 2}, {34, 2}, {0, 42}, {-34, 2}, {-14, 2}});
  FillShaded(cr, c, -42, 42, kW);
}

void DrawSandbags(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Rgba bag = Hex(0xb59a63);
  struct {
    double x, y;
  } bags[] = {{-24, 24}, {24, 24}, {0, 0}, {-44, 2}, {44, 2}, {-22, -22}, {22, -22}};
  // The array order is the paint order, from the bottom row to the top, so higher bags overlap the
  // ones beneath. The middle row reaches x -70 and 70, so the pile is 1.4 times as wide as the
  // size passed in.
  for (const auto& b : bags) {
    RoundedRect(cr, b.x - 26, b.y - 13, 52, 26, 12);
    FillShaded(cr, bag, b.y - 13, b.y + 13, 4);
    Line(cr, b.x - 16, b.y - 7, b.x - 16, b.y + 7, 2.5, WithAlpha(kInk, 0.5));
  }
}

void DrawSteelWall(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  for (int i = 0; i < 3; ++i) {
    // Three plates of width 28 start at -42, -14 and 14 and together fill -42 to 42. The middle
    // one is raised by 4 units to break the top edge.
    double x = -42 + i * 28;
    RoundedRect(cr, x, -40 + (i == 1 ? -4 : 0), 28, 84, 4);
    FillShadedDir(cr, Hex(0x8d99a6), x, 0, x + 28, 0, 4);
    for (double y : {-30.0, 0.0, 30.0}) {
      Circle(cr, x + 14, y, 3.5);
      SetColor(cr, Hex(0xe1e7ee));
      cairo_fill(cr);
    }
  }
  // hazard band
  cairo_save(cr);
  cairo_rectangle(cr, -42, 22, 84, 12);
  // Preserving the path lets the yellow fill below reuse the band rectangle that has just become
  // the clip.
  cairo_clip_preserve(cr);
  SetColor(cr, Hex(0xf2c230));
  cairo_fill(cr);
  SetColor(cr, kInk);
  // The stripes are 8 wide, repeat every 16 and lean 12 units over a height of 12, so they run at
  // 45 degrees. They begin and end beyond the band so that the slanted ends leave no bare corner,
  // and the clip trims the excess.
  for (double x = -60; x < 60; x += 16) {
    Polygon(cr, {{x, 34}, {x + 8, 34}, {x + 20, 22}, {x + 12, 22}});
  }
  cairo_fill(cr);
  cairo_restore(cr);
  // The border is drawn after the clip is gone, otherwise only its inner half would show. The path
  // has to be built again because the fills used it up.
  cairo_rectangle(cr, -42, 22, 84, 12);
  cairo_set_line_width(cr, 3);
  SetColor(cr, kInk);
  cairo_stroke(cr);
}

void DrawBarbedWire(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  // a wooden X frame with wire coils and spikes
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_rotate(cr, s * 0.6);
    RoundedRect(cr, -6, -46, 12, 92, 4);
    FillShaded(cr, Hex(0x8a5a2b), -46, 46, 4);
    cairo_restore(cr);
  }
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 7 : 3);
    SetColor(cr, pass == 0 ? kInk : Hex(0xb8c0c8));
    cairo_new_path(cr);
    // The coils are 28 wide but only 18 apart, so they interlock. All five are inked before any is
    // coloured, which keeps ink lines from cutting across finished coils.
    for (int i = 0; i < 5; ++i) Ellipse(cr, -36 + i * 18, 0, 14, 20);
    cairo_stroke(cr);
  }
  SetColor(cr, kInk);
  for (int i = 0; i < 9; ++i) {
    double x = -40 + i * 10;
    // Even spikes sit at the bottom of the coils and odd ones at the top.
    Star(cr, x, (i % 2 ? -18 : 18), 5, 1.5, 4, 45);
  }
  cairo_fill(cr);
}

void DrawBullet(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  cairo_new_path(cr);
  cairo_move_to(cr, -14, -10);
  // The second control point equals the end point, here and mirrored on the other side, so the two
  // curves meet at an angle and give a pointed tip.
  cairo_curve_to(cr, -14, -34, 0, -46, 0, -46);
  cairo_curve_to(cr, 0, -46, 14, -34, 14, -10);
  cairo_close_path(cr);
  FillShadedDir(cr, Hex(0xc98a4b), -14, 0, 14, 0, kW);
  // The case is painted over the flat base of the bullet, and the rim over the foot of the case.
  RoundedRect(cr, -16, -10, 32, 50, 3);
  FillShadedDir(cr, Hex(0xe8b64a), -16, 0, 16, 0, kW);
  RoundedRect(cr, -18, 34, 36, 8, 2);
  FillOutline(cr, Hex(0xd39b35), 4);
}

void DrawZombieHead(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Rgba skin = Hex(0x8fbf5a);
  cairo_new_path(cr);
  cairo_move_to(cr, -34, -10);
  cairo_curve_to(cr, -36, -46, 36, -50, 36, -10);
  cairo_curve_to(cr, 38, 20, 22, 42, 0, 42);
  cairo_curve_to(cr, -22, 42, -36, 22, -34, -10);
  cairo_close_path(cr);
  FillShaded(cr, skin, -46, 42, kW);
  // stitched scar and messy hair
  Line(cr, -20, -30, 6, -22, 3, kInk);
  // The stitches follow the slope of the scar, which falls 8 units over 26, or about 0.3 per unit.
  // The first one, at x = -14, runs from y -29.2 to -20.2 and crosses the scar near -28.
  for (double x : {-14.0, -6.0, 2.0}) Line(cr, x, -31 + (x + 20) * 0.3, x + 2, -22 + (x + 20) * 0.3, 2.5, kInk);
  // eyes: one big, one small
  Circle(cr, -13, 0, 10);
  FillOutline(cr, Hex(0xfff6c8), 3.5);
  Circle(cr, 15, 2, 7);
  FillOutline(cr, Hex(0xfff6c8), 3.5);
  SetColor(cr, Hex(0xc0262b));
  Circle(cr, -11, 1, 4);
  Circle(cr, 15, 3, 3);
  cairo_fill(cr);
  // jagged mouth
  Polygon(cr, {{-16, 20}, {16, 18}, {12, 30}, {-12, 31}});
  FillOutline(cr, Hex(0x3a1414), 3.5);
  SetColor(cr, Hex(0xf1ead2));
  // Both teeth have their wide side near the upper lip and point down. They come after the mouth
  // so that its dark fill does not hide them.
  Polygon(cr, {{-10, 20}, {-6, 26}, {-2, 20}});
  Polygon(cr, {{4, 19}, {8, 25}, {11, 19}});
  cairo_fill(cr);
}

void DrawBoot(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Polygon(cr, {{-22, -44}, {10, -44}, {12, 10}, {42, 18}, {44, 38}, {-26, 38}});
  FillShaded(cr, Hex(0x6b4a2e), -44, 38, kW);
  RoundedRect(cr, -28, 30, 74, 12, 4);
  FillOutline(cr, Hex(0x2e2a26), 4);
  Line(cr, -14, -20, 6, -20, 3, Hex(0xd8c9a8));
  Line(cr, -14, -6, 6, -6, 3, Hex(0xd8c9a8));
}

void DrawWing(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  cairo_new_path(cr);
  cairo_move_to(cr, -40, 30);
  cairo_curve_to(cr, -40, -20, 0, -44, 44, -40);
  cairo_curve_to(cr, 30, -24, 40, -10, 24, -4);
  cairo_curve_to(cr, 30, 6, 20, 14, 8, 12);
  cairo_curve_to(cr, 10, 24, -10, 30, -40, 30);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xcfd6de), -44, 30, kW);
  cairo_set_line_width(cr, 3);
  SetColor(cr, WithAlpha(kInk, 0.6));
  cairo_move_to(cr, -30, 20);
  cairo_curve_to(cr, -20, -10, 10, -28, 36, -36);
  cairo_move_to(cr, -24, 24);
  cairo_curve_to(cr, -10, 6, 10, -6, 22, -4);
  cairo_stroke(cr);
}

void DrawClaw(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Rgba skin = Hex(0x8fbf5a);
  RoundedRect(cr, -26, 0, 52, 44, 14);
  FillShaded(cr, skin, 0, 44, kW);
  for (int i = 0; i < 4; ++i) {
    double x = -22 + i * 14.5;
    // The outer two claws stop at y -28 and the inner two reach -38. Keep the decimal points: the
    // choice is made at run time, and an int result would be a narrowing conversion inside braces,
    // which does not compile.
    Polygon(cr, {{x - 6, 4}, {x + 6, 4}, {x + 2, (i == 0 || i == 3) ? -28.0 : -38.0}});
    // One shading range serves all four claws, so the short ones have the same tone as the long
    // ones at equal height.
    FillShaded(cr, Hex(0xe8e0c4), -38, 4, 4);
  }
}

void DrawShieldBadge(cairo_t* cr, double cx, double cy, double size, Rgba c) {
  Grid g(cr, cx, cy, size);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -44);
  cairo_curve_to(cr, 18, -34, 34, -36, 38, -36);
  cairo_curve_to(cr, 40, 0, 30, 30, 0, 46);
  // The left side repeats the right side's control points with x negated and in reverse order.
  // Change both sides together to keep the shield symmetric.
  cairo_curve_to(cr, -30, 30, -40, 0, -38, -36);
  cairo_curve_to(cr, -34, -36, -18, -34, 0, -44);
  cairo_close_path(cr);
  FillShaded(cr, c, -44, 46, kW);
  Line(cr, 0, -36, 0, 34, 4, WithAlpha(Shade(c, 0.5), 0.9));
}

void DrawGift(cairo_t* cr, double cx, double cy, double size, Rgba box, Rgba ribbon) {
  Grid g(cr, cx, cy, size);
  RoundedRect(cr, -36, -6, 72, 50, 5);
  FillShaded(cr, box, -6, 44, kW);
  RoundedRect(cr, -42, -22, 84, 20, 5);
  FillShaded(cr, Shade(box, 0.1), -22, -2, kW);
  // The ribbon runs from the top of the lid at -22 to the foot of the box at 44, so it must follow
  // both.
  cairo_rectangle(cr, -8, -22, 16, 66);
  FillOutline(cr, ribbon, 3.5);
  // bow
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -22);
    // The sign s mirrors one loop into the other. Both start at (0, -22), where the knot painted
    // afterwards covers the joint.
    cairo_curve_to(cr, s * 10, -50, s * 40, -46, s * 26, -24);
    cairo_close_path(cr);
    FillShaded(cr, ribbon, -48, -22, 4);
  }
  Circle(cr, 0, -24, 7);
  FillOutline(cr, Shade(ribbon, -0.1), 3.5);
}

void DrawCoin(cairo_t* cr, double cx, double cy, double size) {
  Grid g(cr, cx, cy, size);
  Circle(cr, 0, 0, 42);
  FillShaded(cr, Hex(0xf2b825), -42, 42, kW);
  Circle(cr, 0, 0, 30);
  cairo_set_line_width(cr, 4);
  SetColor(cr, Hex(0xb9801a));
  cairo_stroke(cr);
  Star(cr, 0, 2, 18, 8, 5);
  SetColor(cr, Hex(0xfff0b0));
  cairo_fill(cr);
  Shine(cr, -16, -18, 9, 5, 0.55);
}

// ---------------------------------------------------------------------------
// Guns, drawn on a 200 x 100 grid facing right.

const char* const kGunNames[kGunCount] = {"colt_python", "shotgun", "shotgun2barrel", "fn_p90", "ak47",
                                          "m16",         "m134",    "firegun",        "bazoka", "stun_gun"};

namespace {

constexpr Rgba kSteel = Hex(0x4a5059), kSteelLight = Hex(0x858d97), kBlack = Hex(0x2b2e33), kWood = Hex(0x9a5f2c),
               kOlive = Hex(0x5d6b36), kBrass = Hex(0xe0ad45);
// In units of the 200-wide gun grid, so a gun drawn 100 wide gets an outline of 2.25.
constexpr double kG = 4.5;  // outline width on the gun grid

// Finds the vertical extent of the points so that the shading always spans the part itself. The
// list must not be empty, or the starting values would remain as an upside-down range.
void Part(cairo_t* cr, const std::vector<Pt>& pts, Rgba c, double r = 2) {
  double y0 = 1e9, y1 = -1e9;
  for (const Pt& p : pts) {
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  RoundedPolygon(cr, pts, r);
  FillShaded(cr, c, y0, y1, kG);
}

// Takes two opposite corners, unlike RoundedRect, which wants a width and a height. Pass x0 < x1
// and y0 < y1.
void Box(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba c, double r = 3) {
  RoundedRect(cr, x0, y0, x1 - x0, y1 - y0, r);
  FillShaded(cr, c, y0, y1, kG);
}

void TriggerGuard(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  // The guard is an open curve 24 wide. Its control points are 16 below y, which makes its lowest
  // point y + 12.
  cairo_curve_to(cr, x, y + 16, x + 22, y + 16, x + 24, y);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 7 : 3);
    SetColor(cr, pass == 0 ? kInk : kSteel);
    cairo_stroke_preserve(cr);
  }
  // Both passes above preserve the path, so it has to be dropped here or the guard would still be
  // in the path when the trigger is drawn.
  cairo_new_path(cr);
  Line(cr, x + 10, y, x + 8, y + 9, 4, kInk);
}

void Grooves(cairo_t* cr, double x0, double x1, double step, double y0, double y1) {
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, WithAlpha(kInk, 0.55));
  // The end is inclusive: 44 to 60 in steps of 6 gives lines at 44, 50 and 56. The step must be
  // positive or the loop would not finish.
  for (double x = x0; x <= x1; x += step) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  cairo_stroke(cr);
}

// As in the other guns, the order of calls is the layering. Frame and grip come early, and the
// cylinder comes near the end because it overlaps both the frame and the rear of the barrel, which
// starts at 96 while the cylinder ends at 104.
void Revolver(cairo_t* cr) {
  Part(cr, {{40, 52}, {72, 52}, {66, 90}, {36, 92}, {30, 84}}, kWood, 6);  // grip
  Grooves(cr, 44, 60, 6, 64, 84);
  TriggerGuard(cr, 66, 56);
  Part(cr, {{38, 26}, {96, 26}, {100, 58}, {42, 58}}, kSteel, 4);  // frame
  Part(cr, {{30, 18}, {44, 24}, {42, 32}}, kSteel);                // hammer
  Box(cr, 96, 28, 188, 44, kSteelLight, 3);                        // barrel
  Box(cr, 96, 22, 188, 29, kSteel, 2);                             // rib
  Box(cr, 180, 14, 187, 23, kSteel, 1);                            // sight
  Box(cr, 100, 44, 170, 50, kSteel, 2);                            // ejector rod
  Box(cr, 58, 24, 104, 58, kSteelLight, 8);                        // cylinder
  Grooves(cr, 66, 98, 10, 30, 52);
}

void PumpShotgun(cairo_t* cr) {
  Part(cr, {{4, 38}, {52, 30}, {56, 52}, {14, 72}, {4, 68}}, kWood, 5);  // stock
  TriggerGuard(cr, 58, 54);
  Box(cr, 48, 28, 92, 56, kBlack, 4);   // receiver
  Box(cr, 90, 30, 196, 40, kSteel, 2);  // barrel
  Box(cr, 90, 40, 176, 50, kSteel, 2);  // magazine tube
  // Spans y 38 to 58 and so wraps over the tube and the lower edge of the barrel, which is why it
  // follows both.
  Box(cr, 112, 38, 156, 58, kWood, 6);  // pump
  Grooves(cr, 118, 152, 7, 42, 54);
  Box(cr, 188, 25, 194, 31, kSteelLight, 1);  // bead sight
}

void DoubleBarrel(cairo_t* cr) {
  // The stock is traced by hand because Part takes only corner points, not curves.
  cairo_new_path(cr);
  cairo_move_to(cr, 4, 44);
  cairo_curve_to(cr, 20, 34, 40, 30, 58, 30);
  cairo_line_to(cr, 62, 54);
  cairo_curve_to(cr, 52, 56, 46, 70, 44, 84);
  cairo_line_to(cr, 30, 84);
  cairo_curve_to(cr, 32, 70, 24, 62, 6, 66);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x7b3f1c), 30, 84, kG);  // dark walnut stock with a pistol grip
  TriggerGuard(cr, 60, 54);
  Box(cr, 56, 26, 86, 56, Hex(0xc8b27a), 5);  // engraved brass-tinted receiver
  Circle(cr, 72, 40, 5);
  SetColor(cr, kInk);
  cairo_fill(cr);
  Box(cr, 84, 26, 172, 38, kSteel, 3);  // upper barrel
  Box(cr, 84, 38, 172, 50, kSteel, 3);  // lower barrel
  Box(cr, 88, 48, 134, 58, Hex(0x7b3f1c), 5);
  // Covers the ends of both barrels at x 172, so it has to come after them.
  Box(cr, 166, 24, 176, 52, kSteelLight, 2);  // muzzle band
}

void P90(cairo_t* cr) {
  Rgba body = Hex(0xa89a72);  // desert tan
  cairo_new_path(cr);
  cairo_move_to(cr, 16, 40);
  cairo_curve_to(cr, 16, 26, 40, 26, 60, 28);
  cairo_line_to(cr, 160, 32);
  cairo_curve_to(cr, 172, 34, 172, 62, 160, 62);
  cairo_line_to(cr, 118, 62);
  cairo_line_to(cr, 108, 84);
  cairo_line_to(cr, 90, 84);
  cairo_line_to(cr, 86, 66);
  cairo_curve_to(cr, 60, 78, 24, 78, 18, 64);
  cairo_close_path(cr);
  FillShaded(cr, body, 26, 84, kG);
  // thumbhole
  Ellipse(cr, 58, 58, 14, 8);
  SetColor(cr, kInk);
  cairo_fill(cr);
  // translucent top magazine with rounds inside
  Box(cr, 54, 16, 156, 30, Hex(0xa9b98f, 0.95), 4);
  SetColor(cr, kBrass);
  // Draws 13 rounds, at x 60 to 144, all inside the magazine box. They are painted on top of it,
  // and it is the margin around them that makes them look enclosed.
  for (double x = 60; x < 150; x += 7) {
    cairo_rectangle(cr, x, 20, 4, 6);
  }
  cairo_fill(cr);
  Box(cr, 164, 40, 194, 50, kBlack, 2);  // muzzle
  Box(cr, 100, 6, 124, 16, kBlack, 2);   // sight
  Circle(cr, 118, 11, 3);
  SetColor(cr, Hex(0xff4030));
  cairo_fill(cr);
}

void Ak47(cairo_t* cr) {
  Part(cr, {{2, 40}, {54, 32}, {56, 50}, {10, 66}, {2, 62}}, kWood, 5);  // stock
  Part(cr, {{64, 48}, {78, 48}, {72, 78}, {58, 76}}, kWood, 4);          // pistol grip
  Box(cr, 52, 30, 114, 52, kSteel, 3);                                   // receiver
  // curved magazine
  cairo_new_path(cr);
  cairo_move_to(cr, 86, 50);
  cairo_line_to(cr, 104, 50);
  cairo_curve_to(cr, 106, 66, 114, 80, 124, 90);
  cairo_line_to(cr, 108, 98);
  cairo_curve_to(cr, 96, 84, 88, 68, 86, 50);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xb5622a), 50, 98, kG);                          // orange bakelite magazine
  Box(cr, 112, 36, 150, 52, kWood, 5);                                // handguard
  Box(cr, 112, 26, 156, 34, kSteel, 2);                               // gas tube
  Box(cr, 148, 38, 194, 45, kSteel, 2);                               // barrel
  Part(cr, {{176, 38}, {180, 22}, {186, 22}, {186, 38}}, kSteel, 1);  // front sight
}

void M16(cairo_t* cr) {
  Part(cr, {{4, 34}, {52, 32}, {52, 54}, {4, 60}}, kBlack, 4);    // stock
  Part(cr, {{62, 52}, {76, 52}, {70, 80}, {56, 78}}, kBlack, 4);  // grip
  Box(cr, 50, 30, 114, 54, Hex(0x3c4046), 3);                     // receiver
  Box(cr, 88, 52, 104, 88, Hex(0x3c4046), 2);                     // straight magazine
  // The first four points trace the outside of the handle and the last four come back along the
  // inside, so the opening under it stays unpainted and shows the background.
  Part(cr, {{58, 30}, {62, 14}, {100, 14}, {104, 30}, {96, 30}, {94, 20}, {68, 20}, {66, 30}}, kBlack,
       2);                               // carry handle
  Box(cr, 112, 32, 156, 52, kBlack, 8);  // round handguard
  Grooves(cr, 120, 150, 6, 36, 48);
  Part(cr, {{150, 32}, {156, 12}, {162, 12}, {164, 32}}, kBlack, 1);  // triangle sight
  Box(cr, 156, 39, 186, 45, kSteel, 2);                               // barrel
  Box(cr, 184, 36, 196, 48, kBlack, 2);                               // flash hider
}

void Minigun(cairo_t* cr) {
  // ammo belt hanging below
  cairo_new_path(cr);
  cairo_move_to(cr, 60, 66);
  cairo_curve_to(cr, 58, 84, 36, 92, 14, 90);
  cairo_set_line_width(cr, 16);
  SetColor(cr, kInk);
  // Keeps the belt curve for the narrower brass stroke, which leaves 3.5 units of ink on either
  // side. The belt is drawn first so that the motor housing hides its upper end.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 9);
  SetColor(cr, kBrass);
  cairo_stroke(cr);
  Grooves(cr, 20, 56, 6, 82, 92);
  Part(cr, {{6, 26}, {22, 26}, {22, 64}, {6, 64}}, kBlack, 4);  // spade grips
  Box(cr, 20, 36, 40, 54, kSteel, 2);
  Box(cr, 38, 24, 98, 68, Hex(0x5c636c), 8);  // motor housing
  Part(cr, {{48, 24}, {52, 8}, {86, 8}, {90, 24}, {82, 24}, {80, 16}, {58, 16}, {56, 24}}, kBlack,
       2);  // carry handle
  // barrel cluster
  Box(cr, 96, 28, 192, 38, kSteelLight, 3);
  Box(cr, 96, 38, 192, 48, kSteel, 3);
  Box(cr, 96, 48, 192, 58, kSteelLight, 3);
  Box(cr, 128, 24, 138, 62, kBlack, 2);
  Box(cr, 178, 24, 188, 62, kBlack, 2);
}

void Flamethrower(cairo_t* cr) {
  Rgba tank = Hex(0xc9302a);
  // hose from the tanks to the gun
  cairo_new_path(cr);
  // The hose starts inside the upper tank and ends inside the body. Both are painted later and
  // cover its ends.
  cairo_move_to(cr, 30, 60);
  cairo_curve_to(cr, 30, 30, 70, 30, 80, 50);
  cairo_set_line_width(cr, 11);
  SetColor(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5);
  SetColor(cr, Hex(0x3b3b3b));
  cairo_stroke(cr);
  Box(cr, 4, 56, 96, 74, tank, 9);
  Box(cr, 4, 74, 96, 92, Shade(tank, -0.1), 9);
  Box(cr, 44, 54, 52, 94, kSteelLight, 1);
  Box(cr, 70, 30, 120, 52, kSteel, 4);                            // body
  Part(cr, {{84, 50}, {98, 50}, {94, 70}, {80, 68}}, kBlack, 3);  // grip
  Box(cr, 116, 34, 184, 46, kSteel, 2);                           // nozzle
  Box(cr, 124, 28, 166, 52, Hex(0x6f757d), 6);                    // heat shield
  SetColor(cr, kInk);
  for (double x = 130; x < 162; x += 8)
    for (double y : {34.0, 44.0}) Circle(cr, x, y, 2);
  cairo_fill(cr);
  // pilot flame
  cairo_new_path(cr);
  cairo_move_to(cr, 184, 34);
  cairo_curve_to(cr, 196, 32, 200, 40, 198, 40);
  cairo_curve_to(cr, 200, 42, 196, 48, 184, 46);
  cairo_close_path(cr);
  FillOutline(cr, Hex(0xffa020), 3);
}

void Bazooka(cairo_t* cr) {
  // The sight and the two grips come before the tube, so its outline closes over the places where
  // they join.
  Box(cr, 100, 12, 118, 24, kBlack, 2);  // sight
  Part(cr, {{84, 52}, {96, 52}, {94, 78}, {82, 76}}, kWood, 3);
  Part(cr, {{116, 52}, {128, 52}, {126, 72}, {114, 70}}, kWood, 3);
  Box(cr, 12, 24, 168, 54, kOlive, 6);                                       // tube
  Part(cr, {{2, 18}, {18, 24}, {18, 54}, {2, 60}}, Shade(kOlive, -0.2), 3);  // flared back
  for (double x : {40.0, 140.0}) Box(cr, x, 22, x + 8, 56, Hex(0x3f4a22), 1);
  // warhead peeking from the front
  Part(cr, {{166, 28}, {182, 28}, {198, 39}, {182, 50}, {166, 50}}, Hex(0xd9412f), 3);
  RoundedRect(cr, 60, 32, 60, 12, 4);
  SetColor(cr, Rgba{1, 1, 1, 0.18});
  cairo_fill(cr);
}

void StunGun(cairo_t* cr) {
  Rgba shell = Hex(0xe6eef5), glow = Hex(0x43d4ff);
  Part(cr, {{56, 54}, {74, 54}, {70, 86}, {52, 84}}, Hex(0x30445a), 5);  // grip
  cairo_new_path(cr);
  cairo_move_to(cr, 22, 42);
  cairo_curve_to(cr, 22, 26, 50, 24, 70, 24);
  cairo_line_to(cr, 122, 30);
  cairo_line_to(cr, 122, 58);
  cairo_line_to(cr, 40, 60);
  cairo_curve_to(cr, 26, 60, 22, 52, 22, 42);
  cairo_close_path(cr);
  FillShaded(cr, shell, 24, 60, kG);
  Box(cr, 40, 14, 90, 26, glow, 5);  // power cell
  Box(cr, 118, 36, 170, 50, kSteel, 2);
  for (double x : {126.0, 142.0, 158.0}) Box(cr, x, 28, x + 9, 58, Hex(0xd0873a), 4);  // coils
  Part(cr, {{168, 30}, {186, 36}, {186, 40}, {168, 40}}, kSteelLight, 1);
  Part(cr, {{168, 46}, {186, 46}, {186, 50}, {168, 56}}, kSteelLight, 1);
  // The glow goes down first so that the white spark stays crisp on top of it.
  SoftEllipse(cr, 190, 43, 12, 12, WithAlpha(glow, 0.9));
  cairo_new_path(cr);
  cairo_move_to(cr, 184, 43);
  cairo_line_to(cr, 190, 36);
  cairo_line_to(cr, 192, 46);
  cairo_line_to(cr, 199, 40);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex(0xffffff));
  cairo_stroke(cr);
  RoundedRect(cr, 30, 40, 88, 6, 3);
  SetColor(cr, WithAlpha(glow, 0.8));
  cairo_fill(cr);
}

}  // namespace

// The gun grid has its origin at the top left and is half as high as it is wide, so the shift by
// width / 2 and width / 4 centres it. For width 120 the scale is 0.6 and the gun fills 120 by 60
// around (cx, cy).
void DrawGun(cairo_t* cr, int gun, double cx, double cy, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx - width / 2, cy - width / 4);
  cairo_scale(cr, width / 200.0, width / 200.0);
  // The case numbers follow the order of kGunNames, so a gun that is added or moved needs the same
  // change in both. Index 9 and any index out of range, negative ones included, draw the stun gun.
  switch (gun) {
    case 0: Revolver(cr); break;
    case 1: PumpShotgun(cr); break;
    case 2: DoubleBarrel(cr); break;
    case 3: P90(cr); break;
    case 4: Ak47(cr); break;
    case 5: M16(cr); break;
    case 6: Minigun(cr); break;
    case 7: Flamethrower(cr); break;
    case 8: Bazooka(cr); break;
    default: StunGun(cr); break;
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------

void PaintGrayCopy(cairo_t* cr, const char* source, double darken) {
  // Must come before the lookup, because the source's finished pixels are read straight from its
  // atlas page.
  WaitUntilPainted(source);
  const engine::Sprite* s = engine::SpriteAtlas::Find(source);
  // Without a placed sprite, or with an empty page below, the target is left untouched.
  if (!s || s->page < 0) return;
  const engine::AtlasPage& page = engine::SpriteAtlas::Page(s->page);
  if (page.pixels.empty()) return;
  const engine::PixelRect at = engine::PageRect(*s);
  cairo_surface_t* target = cairo_get_target(cr);
  // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards. The
  // target has to be an image surface with 32-bit pixels. Writing this way ignores the transform
  // and clip of cr.
  cairo_surface_flush(target);
  unsigned char* data = cairo_image_surface_get_data(target);
  // Copies from the top left corner without scaling, limited to the smaller of the two sizes so
  // that neither buffer is overrun.
  int w = std::min(cairo_image_surface_get_width(target), at.w);
  int h = std::min(cairo_image_surface_get_height(target), at.h);
  int stride = cairo_image_surface_get_stride(target);
  double keep = 1 - darken;
  for (int y = 0; y < h; ++y) {
    // The page is indexed in pixels by its width, while the cairo stride below counts bytes, hence
    // the byte pointer there.
    const uint32_t* src = page.pixels.data() + static_cast<size_t>(at.y + y) * page.width + static_cast<size_t>(at.x);
    auto* dst = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = src[x];
      uint32_t a = p >> 24;
      // Luma of premultiplied channels stays premultiplied.
      double l = 0.3 * ((p >> 16) & 0xff) + 0.59 * ((p >> 8) & 0xff) + 0.11 * (p & 0xff);
      // Adds a lift of 6% of alpha to the darkened luma. An opaque pixel with luma 100 and darken
      // 0.25 gives 75 + 15.3, stored as 90. The cap at alpha is needed because a premultiplied
      // channel may not exceed it: opaque white with darken 0 would otherwise reach 270 and spill
      // into the next channel.
      uint32_t v = static_cast<uint32_t>(std::min<double>(a, l * keep + a * 0.06));
      dst[x] = (a << 24) | (v << 16) | (v << 8) | v;
    }
  }
  cairo_surface_mark_dirty(target);
}

void AddGray(const std::string& name) {
  const auto& all = Painters();
  auto it = std::find_if(all.begin(), all.end(), [&](const Painter& p) { return p.name == name; });
  // An unknown name is skipped silently, so the coloured painter has to be registered before this
  // is called.
  if (it == all.end()) return;
  // Works on a copy: the original entry stays as it is, and the gray one inherits every field
  // except the name and the paint function.
  Painter gray = *it;
  gray.name = name + "_gray";
  std::string source = name;
  // Captures its own string, since name is only a reference and may be gone by the time the
  // painter runs. The size arguments are unused because PaintGrayCopy takes its size from the
  // target and the sprite.
  gray.paint = [source](cairo_t* cr, double, double) { PaintGrayCopy(cr, source.c_str()); };
  AddPainter(std::move(gray));
}

// Works directly in the caller's units without a Grid, and leaves its line width and colour set on
// the context. Everything is drawn in ink at double width first, then in colour, so half a width
// of ink shows on either side.
void DrawSight(cairo_t* cr, double cx, double cy, double r, Rgba color, double width) {
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba c = pass == 0 ? kInk : color;
    const double lw = pass == 0 ? width * 2 : width;
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
      // Each arc starts 0.25 radians after an axis and stops 0.25 before the next, leaving gaps
      // through which the ticks pass.
      const double a = i * kPi / 2 + 0.25;
      // Without a new sub-path cairo_arc would draw a straight line from the end of the previous
      // arc.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r, a, a + kPi / 2 - 0.5);
    }
    cairo_set_line_width(cr, lw);
    SetColor(cr, c);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 2;
      // The ticks run from 0.45 to 1.25 times the radius, for r = 40 from 18 to 50, so they cross
      // the ring and leave the centre free for the dot.
      Line(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45, cx + std::cos(a) * r * 1.25,
           cy + std::sin(a) * r * 1.25, lw, c);
    }
  }
  Circle(cr, cx, cy, width * 1.1);
  FillOutline(cr, color, width * 0.55);
}

void PaintChoiceFrame(cairo_t* cr, double w, double h) {
  PaintLowRes(cr, w, h, 2, [w, h](cairo_t* c) {
    RoundedRect(c, 8, 8, w - 16, h - 16, 40);
    cairo_set_line_width(c, 16);
    SetColor(c, Hex(0xffe066, 0.5));
    cairo_stroke(c);
  });
  // Ink 10 wide under yellow 6 wide leaves a 2-unit border on both sides, laid over the glow. Both
  // w and h must be greater than 28 for the rectangle to have any size.
  RoundedRect(cr, 14, 14, w - 28, h - 28, 34);
  cairo_set_line_width(cr, 10);
  SetColor(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColor(cr, Hex(0xffd23f));
  cairo_stroke(cr);
}

}  // namespace art
