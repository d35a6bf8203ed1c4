// The level map: its backdrop, path dots and next-level marker, the difficulty
// buttons and selection frame, and the daily check-in cells.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/Symbols.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- backdrop -------------------------------------------------------------
// A top-down battlefield at dusk: fields, a river, roads, woods, ruined farms and
// shell craters, under a faint map grid. Kept dark and calm in the middle, where the
// level buttons sit.

// A smooth open curve through the points (Catmull-Rom), as a new path.
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p) {
  cairo_new_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const Pt& a = p[i > 0 ? i - 1 : i];
    const Pt& b = p[i];
    const Pt& c = p[i + 1];
    const Pt& d = p[i + 2 < p.size() ? i + 2 : i + 1];
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6, c.x,
                   c.y);
  }
}

void StrokeCurve(cairo_t* cr, const std::vector<Pt>& p, double width, Rgba c) {
  SmoothOpen(cr, p);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  SetColor(cr, c);
  cairo_stroke(cr);
}

void Fields(cairo_t* cr, double w, double h) {
  // The ground and its soft-edged patches of ploughed land and meadow, in one
  // low-resolution pass (full-size gradients are slow).
  PaintLowRes(cr, w, h, 8, [w, h](cairo_t* c) {
    SetLinear(c, 0, 0, w, h, {{0, Hex(0x3d4a2c)}, {0.5, Hex(0x4a5531)}, {1, Hex(0x33402a)}});
    cairo_paint(c);
    Rng rng(41);
    const Rgba tones[] = {Hex(0x5b6236, 0.55), Hex(0x2f3b25, 0.5), Hex(0x6a5a3a, 0.45), Hex(0x55683a, 0.5)};
    for (int i = 0; i < 46; ++i) {
      SoftEllipse(c, rng.Uniform(0, w), rng.Uniform(0, h), rng.Uniform(120, 320), rng.Uniform(80, 220),
                  tones[rng.Int(0, 4)]);
    }
  });
  // Field strips: thin furrows in a few rectangles.
  Rng rng(42);
  cairo_new_path(cr);
  for (int f = 0; f < 9; ++f) {
    double x0 = rng.Uniform(0, w - 260), y0 = rng.Uniform(0, h - 200);
    double fw = rng.Uniform(160, 300), fh = rng.Uniform(110, 200);
    for (double y = y0; y < y0 + fh; y += 11) {
      cairo_move_to(cr, x0, y);
      cairo_line_to(cr, x0 + fw, y + fw * 0.08);
    }
  }
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0x232b1a, 0.28));
  cairo_stroke(cr);
}

void River(cairo_t* cr, double w, double h) {
  const std::vector<Pt> bed = {{w + 60, 120},   {w * 0.8, 220},  {w * 0.68, 420}, {w * 0.52, 520},
                               {w * 0.36, 600}, {w * 0.24, 800}, {w * 0.1, 900},  {-60, h - 40}};
  StrokeCurve(cr, bed, 110, Hex(0x3a3e2a));  // muddy banks
  StrokeCurve(cr, bed, 84, Hex(0x1d3f55));
  StrokeCurve(cr, bed, 50, Hex(0x2f5f7a));
  StrokeCurve(cr, bed, 14, Hex(0x5f93a8, 0.6));
  // A broken bridge where the main road crosses.
  cairo_save(cr);
  cairo_translate(cr, w * 0.52, 520);
  cairo_rotate(cr, -0.5);
  RoundedRect(cr, -70, -26, 60, 52, 4);
  RoundedRect(cr, 14, -26, 56, 52, 4);
  FillOutline(cr, Hex(0x7b6a55), 4);
  cairo_restore(cr);
}

void Roads(cairo_t* cr, double w, double h) {
  const std::vector<std::vector<Pt>> roads = {
      {{-40, 300}, {w * 0.2, 360}, {w * 0.4, 470}, {w * 0.6, 560}, {w * 0.82, 600}, {w + 40, 700}},
      {{w * 0.3, -40}, {w * 0.33, 220}, {w * 0.4, 470}, {w * 0.45, 760}, {w * 0.4, h + 40}},
      {{w * 0.62, h + 40}, {w * 0.7, 860}, {w * 0.82, 600}, {w * 0.9, 300}, {w * 0.86, -40}},
  };
  for (const auto& r : roads) StrokeCurve(cr, r, 30, Hex(0x2a2418, 0.8));
  for (const auto& r : roads) StrokeCurve(cr, r, 22, Hex(0x8e7a57));
  for (const auto& r : roads) StrokeCurve(cr, r, 6, Hex(0xa9946c, 0.7));
}

// One tree seen from above: its shadow, the crown and a lit side.
void PaintTree(cairo_t* cr, double, double) {
  Circle(cr, 39, 41, 24);
  SetColor(cr, Hex(0x141a10, 0.45));
  cairo_fill(cr);
  Circle(cr, 30, 30, 24);
  FillOutline(cr, Hex(0x243a1f), 3);
  Circle(cr, 23, 23, 11);
  SetColor(cr, Hex(0x3f5e30));
  cairo_fill(cr);
}

void Woods(cairo_t* cr, double w, double h) {
  Rng rng(43);
  for (int c = 0; c < 16; ++c) {
    double cx = rng.Uniform(0, w), cy = rng.Uniform(0, h);
    int n = rng.Int(6, 16);
    // Painted once, copied for every tree.
    for (int i = 0; i < n; ++i)
      DrawCached(cr, "map/tree", 68, 68, PaintTree, cx + rng.Uniform(-90, 90) - 30, cy + rng.Uniform(-60, 60) - 30, 68,
                 68);
  }
}

void Farms(cairo_t* cr, double w, double h) {
  Rng rng(44);
  for (int i = 0; i < 18; ++i) {
    double x = rng.Uniform(40, w - 40), y = rng.Uniform(40, h - 40);
    double bw = rng.Uniform(40, 80), bh = rng.Uniform(30, 56);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.Uniform(-0.6, 0.6));
    cairo_rectangle(cr, -bw / 2 + 6, -bh / 2 + 8, bw, bh);
    SetColor(cr, Hex(0x141a10, 0.45));
    cairo_fill(cr);
    cairo_rectangle(cr, -bw / 2, -bh / 2, bw, bh);
    FillOutline(cr, Hex(0x6e5040), 3);
    // Roof ridge, and a dark hole where a shell came through.
    Line(cr, -bw / 2 + 4, 0, bw / 2 - 4, 0, 3, Hex(0x3e2c22));
    if (i % 3 == 0) {
      Blob(cr, bw * 0.15, -bh * 0.1, bh * 0.28, 0.3, 6, static_cast<uint32_t>(i));
      SetColor(cr, Hex(0x1a1410));
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
}

void Craters(cairo_t* cr, double w, double h) {
  Rng rng(45);
  std::vector<std::array<double, 3>> cs;
  for (int i = 0; i < 34; ++i) cs.push_back({rng.Uniform(0, w), rng.Uniform(0, h), rng.Uniform(10, 34)});
  cairo_new_path(cr);
  for (const auto& c : cs) Ellipse(cr, c[0], c[1], c[2] * 1.35, c[2]);
  SetColor(cr, Hex(0x8a7d5c, 0.55));
  cairo_fill(cr);
  cairo_new_path(cr);
  for (const auto& c : cs) Ellipse(cr, c[0] + 2, c[1] + 2, c[2] * 0.95, c[2] * 0.7);
  SetColor(cr, Hex(0x1b1a12, 0.8));
  cairo_fill(cr);
}

void MapGrid(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  for (double x = 60; x < w; x += 160) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  for (double y = 60; y < h; y += 160) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex(0xe8dcb0, 0.08));
  cairo_stroke(cr);
}

void PaintMapBackground(cairo_t* cr, double w, double h) {
  Fields(cr, w, h);
  River(cr, w, h);
  Roads(cr, w, h);
  Craters(cr, w, h);
  Farms(cr, w, h);
  Woods(cr, w, h);
  MapGrid(cr, w, h);
  // Dusk light from the top, a darker middle for the buttons, dark edges.
  PaintLowRes(cr, w, h, 8, [w, h](cairo_t* c) {
    SetLinear(c, 0, 0, 0, h, {{0, Hex(0xff9a50, 0.12)}, {0.4, Hex(0x000000, 0)}, {1, Hex(0x0c0a14, 0.35)}});
    cairo_paint(c);
    SoftEllipse(c, w / 2, h * 0.48, w * 0.42, h * 0.4, Hex(0x0a0c08, 0.4));
    EdgeShade(c, w, h, 220, Hex(0x07060a, 0.7));
  });
}

// ---- level board pieces ---------------------------------------------------

void PaintPathDot(cairo_t* cr, double w, double h) {
  Circle(cr, w / 2, h / 2, w / 2 - 3);
  FillShaded(cr, Hex(0xf2e2b0), 2, h - 2, 3);
}

// A turning sunburst with four arrowheads pointing in at the next level to play.
void PaintLevelMarker(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  PaintLowRes(cr, w, h, 2, [cx, cy](cairo_t* c) {
    SoftEllipse(c, cx, cy, 118, 118, Hex(0xffd75a, 0.55));
    cairo_new_path(c);
    for (int i = 0; i < 12; ++i) {
      double a = i * kPi / 6;
      cairo_move_to(c, cx + std::cos(a - 0.1) * 60, cy + std::sin(a - 0.1) * 60);
      cairo_line_to(c, cx + std::cos(a) * 122, cy + std::sin(a) * 122);
      cairo_line_to(c, cx + std::cos(a + 0.1) * 60, cy + std::sin(a + 0.1) * 60);
      cairo_close_path(c);
    }
    SetColor(c, Hex(0xfff0a0, 0.6));
    cairo_fill(c);
  });
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 94, 0, 2 * kPi);
  cairo_set_line_width(cr, 8);
  double dash[] = {22, 14};
  cairo_set_dash(cr, dash, 2, 0);
  SetColor(cr, Hex(0xffd23f));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (int i = 0; i < 4; ++i) {
    double a = i * kPi / 2 + kPi / 4;
    double ux = std::cos(a), uy = std::sin(a), px = -uy, py = ux;
    double tip = 98, back = 118;
    Polygon(cr, {{cx + ux * tip, cy + uy * tip},
                 {cx + ux * back + px * 14, cy + uy * back + py * 14},
                 {cx + ux * back - px * 14, cy + uy * back - py * 14}});
    FillOutline(cr, Hex(0xffb020), 3);
  }
}

// A locked level: the playable face in grey, with a small lock under the number.
void PaintLockedLevel(cairo_t* cr, double w, double h) {
  PaintGrayCopy(cr, "ui/level_current", 0.3);
  DrawLock(cr, w / 2, h * 0.77, 44);
}

// ---- difficulty buttons ---------------------------------------------------

struct Difficulty {
  const char* name;
  Rgba face;
  int skulls;
};
constexpr Difficulty kDifficulties[] = {
    {"easy", Hex(0x4fae3c), 1},
    {"normal", Hex(0xe08a1e), 2},
    {"nightmare", Hex(0xb8322c), 3},
};

void PaintDifficulty(cairo_t* cr, double w, double h, const Difficulty& d) {
  const double r = 30;
  RoundedRect(cr, 4, 8, w - 8, h - 10, r);
  SetColor(cr, Hex(0x000000, 0.35));
  cairo_fill(cr);
  RoundedRect(cr, 4, 4, w - 8, h - 12, r);
  FillShaded(cr, d.face, 4, h - 8, 5);
  Gloss(cr, 10, 8, w - 20, h - 24, r - 6, 0.35);
  // A badge on the left with one skull per step of difficulty.
  const double bx = 66, by = h / 2 - 2;
  Circle(cr, bx, by, 44);
  FillShaded(cr, Shade(d.face, -0.45), by - 44, by + 44, 4);
  if (d.skulls == 1) {
    DrawSkull(cr, bx, by, 56);
  } else if (d.skulls == 2) {
    DrawSkull(cr, bx - 14, by + 4, 42);
    DrawSkull(cr, bx + 14, by - 4, 42);
  } else {
    DrawSkull(cr, bx - 18, by + 10, 34);
    DrawSkull(cr, bx + 18, by + 10, 34);
    DrawSkull(cr, bx, by - 12, 40, Hex(0xffd6c8));
  }
}

void PaintLockedDifficulty(cairo_t* cr, const std::string& source, double h) {
  PaintGrayCopy(cr, source.c_str(), 0.35);
  DrawLock(cr, 66, h / 2 - 2, 62);
}

// ---- check-in -------------------------------------------------------------

// A dark steel card: the day on a header band, the reward on the board below.
void PaintCheckInCell(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 6, 10, w - 12, h - 12, 24);
  SetColor(cr, Hex(0x000000, 0.35));
  cairo_fill(cr);
  RoundedRect(cr, 4, 4, w - 8, h - 12, 24);
  FillShaded(cr, Hex(0x3a4452), 4, h - 8, 5);
  // Header band.
  RoundedRect(cr, 14, 14, w - 28, 64, 16);
  FillShaded(cr, Hex(0x8a5a2a), 14, 78, 3);
  // Inner board.
  RoundedRect(cr, 18, 90, w - 36, h - 124, 18);
  SetLinear(cr, 0, 90, 0, h - 34, {{0, Hex(0x1e2530)}, {1, Hex(0x2b3442)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0x11151b));
  cairo_stroke(cr);
  // Rivets.
  cairo_new_path(cr);
  for (double x : {26.0, w - 26}) Circle(cr, x, h - 24, 5);
  SetColor(cr, Hex(0xa8b3c0));
  cairo_fill(cr);
}

// A red tag with a notched tail for today's cell.
void PaintTodayTag(cairo_t* cr, double w, double h) {
  Polygon(cr, {{4, 6}, {w - 4, 6}, {w - 22, h / 2}, {w - 4, h - 8}, {4, h - 8}});
  FillShaded(cr, Hex(0xd63a2c), 6, h - 8, 4);
  Line(cr, 12, 14, w - 30, 14, 3, Hex(0xffffff, 0.35));
}

}  // namespace

void RegisterMapArt() {
  AddUi("map/background", 1920, 1080, PaintMapBackground);
  AddUi("map/path_dot", 28, 28, PaintPathDot);
  AddUi("map/level_marker", 260, 260, PaintLevelMarker);
  AddUi("map/level_locked", 150, 150, PaintLockedLevel);
  for (const Difficulty& d : kDifficulties)
    AddUi(std::string("map/difficulty_") + d.name, 400, 124,
          [d](cairo_t* cr, double w, double h) { PaintDifficulty(cr, w, h, d); });
  // Locked copies follow their sources.
  for (const char* name : {"normal", "nightmare"}) {
    const std::string source = std::string("map/difficulty_") + name;
    AddUi(source + "_lock", 400, 124,
          [source](cairo_t* cr, double, double h) { PaintLockedDifficulty(cr, source, h); });
  }
  AddUi("map/difficulty_frame", 440, 164, PaintChoiceFrame);
  AddUi("map/checkin_cell", 270, 360, PaintCheckInCell);
  AddUi("map/checkin_today", 150, 64, PaintTodayTag);
}

}  // namespace art
