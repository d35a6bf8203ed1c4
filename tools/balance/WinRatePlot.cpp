/*
 * Draws the summary rows as a chart with cairo and writes it to a PNG. Two small functions map
 * level and rate to pixels, and everything drawn goes through them, so grid, bands and lines
 * agree. The layers are painted in order, later over earlier: background, grid, chapter borders
 * and labels, then band, line, dots and legend entry for each difficulty, and the frame last.
 * Drawing calls return no errors; failure is reported only by the final write.
 */
#include "tools/balance/WinRatePlot.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace balance {
namespace {
constexpr int kWidth = 1200, kHeight = 600;
// Margins in pixels, leaving a plot area of 960 by 500; the wide right one holds the legend.
constexpr double kLeft = 70, kRight = 170, kTop = 40, kBottom = 60;

struct Rgb {
  double r, g, b;
};
constexpr Rgb kColours[3] = {{0.20, 0.62, 0.25}, {0.95, 0.60, 0.10}, {0.80, 0.15, 0.15}};
const char* kNames[3] = {"easy", "normal", "nightmare"};

void Text(cairo_t* cr, double x, double y, const char* text, double alignX = 0) {
  // alignX is the share of the text's width that lies left of x: 0 starts at x, 0.5 centres, 1
  // ends there. y is the baseline.
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, x - alignX * e.width, y);
  cairo_show_text(cr, text);
}
}  // namespace

bool PlotWinRates(const std::vector<LevelSummary>& rows, const std::vector<int>& wavesOfLevel, const std::string& path,
                  std::string& error) {
  // Starting at 1 keeps the axis valid when there are no rows.
  int last = 1;
  for (const LevelSummary& s : rows) last = std::max(last, s.level);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), &cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface.get()), &cairo_destroy);
  cairo_t* cr = owner.get();
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  // With last = 45, level 1 lies at 70, level 23 at 550 and level 45 at 1030. A single level sits
  // in the middle, which avoids dividing by zero.
  auto X = [&](double level) { return kLeft + (last > 1 ? (level - 1) / (last - 1) : 0.5) * plotW; };
  // Image y grows downwards: rate 1 is at 40, 0.8 at 140 and 0 at 540.
  auto Y = [&](double rate) { return kTop + (1 - rate) * plotH; };

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 13);

  // Grid: every 10 %, and a vertical where the wave count changes (a new chapter).
  cairo_set_line_width(cr, 1);
  for (int p = 0; p <= 100; p += 10) {
    cairo_set_source_rgb(cr, p % 50 == 0 ? 0.75 : 0.9, p % 50 == 0 ? 0.75 : 0.9, p % 50 == 0 ? 0.75 : 0.9);
    cairo_move_to(cr, kLeft, Y(p / 100.0));
    cairo_line_to(cr, kLeft + plotW, Y(p / 100.0));
    cairo_stroke(cr);
    char label[16];
    std::snprintf(label, sizeof label, "%d %%", p);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    Text(cr, kLeft - 8, Y(p / 100.0) + 4, label, 1);
  }
  // Starts at 2 because each level is compared with the one before; the border falls halfway
  // between the two.
  for (int level = 2; level <= last && level <= static_cast<int>(wavesOfLevel.size()); ++level)
    if (wavesOfLevel[static_cast<size_t>(level - 1)] != wavesOfLevel[static_cast<size_t>(level - 2)]) {
      cairo_set_source_rgb(cr, 0.6, 0.6, 0.8);
      cairo_move_to(cr, X(level - 0.5), kTop);
      cairo_line_to(cr, X(level - 0.5), kTop + plotH);
      cairo_stroke(cr);
    }
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  for (int level = 1; level <= last; ++level)
    if (level == 1 || level % 5 == 0) {
      char label[16];
      std::snprintf(label, sizeof label, "%d", level);
      Text(cr, X(level), kTop + plotH + 18, label, 0.5);
    }
  Text(cr, kLeft + plotW / 2, kHeight - 15, "level", 0.5);
  cairo_set_font_size(cr, 16);
  Text(cr, kLeft, kTop - 14, "Campaign player: first-try win rate per level (95 % Wilson band)");
  cairo_set_font_size(cr, 13);

  for (int d = 0; d < 3; ++d) {
    std::vector<const LevelSummary*> line;
    // Keeps the order of `rows`, which must rise by level as from Summarize, or the line would run
    // back and forth.
    for (const LevelSummary& s : rows)
      if (s.difficulty == d) line.push_back(&s);
    if (line.empty()) continue;
    const Rgb c = kColours[d];
    // The band: up along the high ends, back along the low ends.
    cairo_new_path(cr);
    // On an empty path the first cairo_line_to only sets the starting point, so no cairo_move_to
    // is needed.
    for (const LevelSummary* s : line) cairo_line_to(cr, X(s->level), Y(s->firstTryWin.high));
    for (auto it = line.rbegin(); it != line.rend(); ++it)
      cairo_line_to(cr, X((*it)->level), Y((*it)->firstTryWin.low));
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.15);
    cairo_fill(cr);
    cairo_new_path(cr);
    for (const LevelSummary* s : line) cairo_line_to(cr, X(s->level), Y(s->firstTryWin.value));
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (const LevelSummary* s : line) {
      cairo_arc(cr, X(s->level), Y(s->firstTryWin.value), 3, 0, 6.2832);
      cairo_fill(cr);
    }
    // The legend.
    const double ly = kTop + 20 + 24 * d;
    cairo_move_to(cr, kLeft + plotW + 20, ly);
    cairo_line_to(cr, kLeft + plotW + 50, ly);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, kLeft + plotW + 58, ly + 4, kNames[d]);
  }
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_rectangle(cr, kLeft, kTop, plotW, plotH);
  cairo_stroke(cr);

  cairo_surface_flush(surface.get());
  if (cairo_surface_write_to_png(surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace balance
