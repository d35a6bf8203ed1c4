// Screens and popups: the title backdrop, the emblem, buttons, panels.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "art/Painter.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- title backdrop -------------------------------------------------------

// A ragged skyline of ruined buildings along baseY.
void Skyline(cairo_t* cr, double w, double baseY, double minH, double maxH, double minW, double maxW, uint32_t seed,
             Rgba c) {
  Rng rng(seed);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, baseY + 400);
  double x = -20;
  while (x < w + 20) {
    double bw = rng.Uniform(minW, maxW);
    double bh = rng.Uniform(minH, maxH);
    double top = baseY - bh;
    cairo_line_to(cr, x, top + rng.Uniform(0, 10));
    // Broken roofs: a notch or a slanted cut now and then.
    int kind = rng.Int(0, 4);
    if (kind == 0) {
      cairo_line_to(cr, x + bw * 0.3, top);
      cairo_line_to(cr, x + bw * 0.45, top + bh * 0.18);
      cairo_line_to(cr, x + bw * 0.6, top + bh * 0.05);
    } else if (kind == 1) {
      cairo_line_to(cr, x + bw * 0.5, top - 14);
      cairo_line_to(cr, x + bw * 0.52, top - 40);
      cairo_line_to(cr, x + bw * 0.55, top - 14);
    }
    cairo_line_to(cr, x + bw, top + rng.Uniform(0, 30));
    x += bw;
  }
  cairo_line_to(cr, w + 20, baseY + 400);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

// Lit windows scattered over a skyline band.
void Windows(cairo_t* cr, double w, double y0, double y1, int count, uint32_t seed) {
  Rng rng(seed);
  cairo_new_path(cr);
  for (int i = 0; i < count; ++i) cairo_rectangle(cr, rng.Uniform(0, w), rng.Uniform(y0, y1), 6, 9);
  SetColor(cr, Hex(0xffb347, 0.6));
  cairo_fill(cr);
}

// A leafless tree: a trunk and forking branches, as tapered quads in one path.
void DeadTree(cairo_t* cr, double x, double y, double h, uint32_t seed, Rgba c) {
  Rng rng(seed);
  cairo_new_path(cr);
  std::function<void(double, double, double, double, double, int)> branch = [&](double bx, double by, double len,
                                                                                double ang, double width, int depth) {
    double ex = bx + std::cos(ang) * len, ey = by + std::sin(ang) * len;
    double nx = -std::sin(ang), ny = std::cos(ang);
    double w0 = width / 2, w1 = width * 0.65 / 2;
    Polygon(cr, {{bx + nx * w0, by + ny * w0},
                 {ex + nx * w1, ey + ny * w1},
                 {ex - nx * w1, ey - ny * w1},
                 {bx - nx * w0, by - ny * w0}});
    if (depth == 0) return;
    branch(ex, ey, len * rng.Uniform(0.6, 0.78), ang - rng.Uniform(0.3, 0.7), width * 0.65, depth - 1);
    branch(ex, ey, len * rng.Uniform(0.6, 0.78), ang + rng.Uniform(0.3, 0.7), width * 0.65, depth - 1);
  };
  branch(x, y, h * 0.42, -kPi / 2 + rng.Uniform(-0.1, 0.1), h * 0.07, 4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetColor(cr, c);
  cairo_fill(cr);
}

// A shambling figure, head and reaching arms, standing on baseY; adds to the path.
void ZombieSilhouette(cairo_t* cr, double x, double baseY, double h, bool facingLeft) {
  double s = h / 100.0;
  double d = facingLeft ? -1 : 1;
  auto P = [&](double px, double py) { return Pt{x + px * s * d, baseY + py * s}; };
  Polygon(cr, {P(-12, 0), P(-6, -45), P(4, -45), P(0, -20), P(-4, 0)});
  Polygon(cr, {P(6, 0), P(2, -45), P(12, -45), P(14, -22), P(14, 0)});
  Polygon(cr, {P(-14, -44), P(-12, -80), P(14, -84), P(16, -44)});
  Circle(cr, x + 8 * s * d, baseY - 88 * s, 11 * s);
  Polygon(cr, {P(6, -78), P(36, -74), P(36, -66), P(6, -70)});
  Polygon(cr, {P(2, -70), P(32, -62), P(31, -54), P(2, -62)});
}

// A row of sandbags as one shape: one shaded fill, one outline, one set of seams.
void SandbagRow(cairo_t* cr, const std::vector<double>& xs, double cy, double w, double h, Rgba base) {
  cairo_new_path(cr);
  for (double x : xs) RoundedRect(cr, x - w / 2, cy - h / 2, w, h, h * 0.45);
  FillShaded(cr, base, cy - h / 2, cy + h / 2, 3);
  cairo_new_path(cr);
  for (double x : xs) {
    cairo_move_to(cr, x - w * 0.32, cy - h * 0.3);
    cairo_curve_to(cr, x - w * 0.36, cy, x - w * 0.36, cy, x - w * 0.32, cy + h * 0.3);
  }
  cairo_set_line_width(cr, 2);
  SetColor(cr, WithAlpha(kInk, 0.45));
  cairo_stroke(cr);
}

void PaintTitleBackdrop(cairo_t* cr, double w, double h) {
  double horizon = h * 0.62;
  // Dusk sky: deep violet down to a burning orange horizon.
  SetLinear(cr, 0, 0, 0, horizon,
            {{0, Hex(0x1d1a3a)}, {0.35, Hex(0x4a2c5e)}, {0.7, Hex(0xc2545a)}, {1, Hex(0xf59b4c)}});
  cairo_rectangle(cr, 0, 0, w, horizon + 4);
  cairo_fill(cr);
  // Setting sun with a wide glow.
  SoftEllipse(cr, w * 0.7, horizon - 110, 420, 260, Hex(0xffc46b, 0.55));
  Circle(cr, w * 0.7, horizon - 110, 110);
  SetColor(cr, Hex(0xffc46b));
  cairo_fill(cr);
  Circle(cr, w * 0.7, horizon - 110, 92);
  SetColor(cr, Hex(0xffe7a8));
  cairo_fill(cr);
  // Thin clouds across the sun.
  Rng rng(11);
  for (int i = 0; i < 9; ++i) {
    double cy = rng.Uniform(h * 0.12, horizon - 60), cx = rng.Uniform(-100, w);
    double cw = rng.Uniform(260, 620);
    RoundedRect(cr, cx, cy, cw, rng.Uniform(10, 22), 11);
    SetColor(cr, Mix(Hex(0x6b3a64), Hex(0xe2785e), cy / horizon));
    cairo_fill(cr);
  }
  // Stars in the upper sky.
  Speckle(cr, 0, 0, w, h * 0.28, 90, 0.8, 2.0, Hex(0xfff6e0, 0.7), 5);
  // Three layers of ruined city, far to near.
  Skyline(cr, w, horizon + 10, 60, 200, 50, 140, 21, Hex(0x8a4158));
  Skyline(cr, w, horizon + 30, 40, 150, 70, 190, 22, Hex(0x5a2d47));
  Windows(cr, w, horizon - 110, horizon + 10, 40, 23);
  Skyline(cr, w, horizon + 60, 20, 90, 90, 240, 24, Hex(0x35203a));
  // Ground: dark earth, lit from the horizon.
  SetLinear(cr, 0, horizon + 40, 0, h, {{0, Hex(0x4a2a36)}, {0.4, Hex(0x2c1c26)}, {1, Hex(0x140e14)}});
  cairo_rectangle(cr, 0, horizon + 40, w, h - horizon - 40);
  cairo_fill(cr);
  // A horde on the horizon.
  Rng zr(31);
  cairo_new_path(cr);
  for (int i = 0; i < 26; ++i) {
    double zx = zr.Uniform(w * 0.42, w * 1.02);
    double zh = zr.Uniform(44, 70);
    ZombieSilhouette(cr, zx, horizon + 58 + zr.Uniform(0, 24), zh, true);
  }
  SetColor(cr, Hex(0x1e1420));
  cairo_fill(cr);
  DeadTree(cr, w * 0.08, horizon + 70, 360, 41, Hex(0x1a1219));
  DeadTree(cr, w * 0.93, horizon + 80, 260, 42, Hex(0x1a1219));
  // The barricade across the foreground: sandbags, crates, spikes and wire.
  double by = h - 120;
  // wooden spikes behind
  cairo_new_path(cr);
  for (int i = 0; i < 14; ++i) {
    double sx = 40 + i * 140;
    Polygon(cr, {{sx - 12, by + 20}, {sx + 70, by - 130}, {sx + 84, by - 122}, {sx + 14, by + 30}});
  }
  FillShaded(cr, Hex(0x7a5234), by - 130, by + 30, 4);
  // crates
  for (double cx : {180.0, 980.0, 1580.0}) {
    double cw = 190, ch = 170, cy0 = by - ch + 40;
    RoundedRect(cr, cx, cy0, cw, ch, 8);
    FillShaded(cr, Hex(0xb27a41), cy0, cy0 + ch, 5);
    SetColor(cr, Hex(0x7b4f2a));
    cairo_set_line_width(cr, 10);
    cairo_rectangle(cr, cx + 12, cy0 + 12, cw - 24, ch - 24);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 16, cy0 + 16);
    cairo_line_to(cr, cx + cw - 16, cy0 + ch - 16);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, kInk);
    cairo_rectangle(cr, cx + 17, cy0 + 17, cw - 34, ch - 34);
    cairo_stroke(cr);
  }
  // two rows of sandbags
  for (int row = 0; row < 2; ++row) {
    double y = by + 40 - row * 44;
    double off = row * 56;
    std::vector<double> xs;
    for (double x = -40 + off; x < w + 60; x += 112) {
      if (row == 1 && ((x > 160 && x < 390) || (x > 960 && x < 1190) || (x > 1560 && x < 1790))) continue;
      xs.push_back(x);
    }
    SandbagRow(cr, xs, y, 112, 50, Hex(row ? 0xa89468 : 0x938055));
  }
  // barbed wire coil along the top
  cairo_new_path(cr);
  for (double x = 0; x < w; x += 38) Ellipse(cr, x, by - 40, 30, 22);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0x2a2a30));
  cairo_stroke(cr);
  SetColor(cr, Hex(0x101014));
  cairo_rectangle(cr, 0, h - 60, w, 60);
  cairo_fill(cr);
  // Darker at the top and bottom so the centre (logo and buttons) stays the focus.
  SetLinear(cr, 0, 0, 0, 200, {{0, Rgba{0, 0, 0, 0.45}}, {1, Rgba{0, 0, 0, 0}}});
  cairo_rectangle(cr, 0, 0, w, 200);
  cairo_fill(cr);
}

// ---- emblem -----------------------------------------------------------------

// A shield badge with wings of crossed rifles and a banner plaque for the title.
void PaintLogo(cairo_t* cr, double w, double h) {
  double cx = w / 2;
  auto shield = [&](cairo_t* c, double inset) {
    double top = 20 + inset, bottom = h - 30 - inset, half = 190 - inset;
    cairo_new_sub_path(c);
    cairo_move_to(c, cx, top);
    cairo_curve_to(c, cx + half * 0.6, top + 30, cx + half, top + 10, cx + half, top + 10);
    cairo_curve_to(c, cx + half, bottom - 160, cx + half * 0.7, bottom - 60, cx, bottom);
    cairo_curve_to(c, cx - half * 0.7, bottom - 60, cx - half, bottom - 160, cx - half, top + 10);
    cairo_curve_to(c, cx - half, top + 10, cx - half * 0.6, top + 30, cx, top);
    cairo_close_path(c);
  };
  // crossed rifles behind the shield
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, cx, h * 0.5);
    cairo_rotate(cr, side * 0.42);
    RoundedRect(cr, -w * 0.46, -14, w * 0.92, 28, 10);
    FillShaded(cr, Hex(0x5b4636), -14, 14, 5);
    RoundedRect(cr, side > 0 ? w * 0.2 : -w * 0.46, -20, w * 0.26, 40, 12);
    FillShaded(cr, Hex(0x9a6a3c), -20, 20, 5);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 0, 10);
  shield(cr, -4);
  SetColor(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  cairo_restore(cr);
  shield(cr, 0);
  FillShaded(cr, Hex(0x8c96a3), 20, h - 30, 8);
  shield(cr, 18);
  FillShaded(cr, Hex(0x7d2b2b), 40, h - 50, 4);
  // a star on the shield
  Star(cr, cx, h * 0.3, 62, 26, 5);
  FillShaded(cr, Hex(0xffcc33), h * 0.3 - 62, h * 0.3 + 50, 5);
  // rivets on the rim
  for (int i = 0; i < 6; ++i) {
    double t = (i + 0.5) / 6.0;
    for (int side = -1; side <= 1; side += 2) {
      double rx = cx + side * (178 - 30 * t * t), ry = 40 + t * (h - 220);
      Circle(cr, rx, ry, 5);
      FillOutline(cr, Hex(0xdfe6ee), 2);
    }
  }
  // banner plaque across the middle, where the title text sits
  double by = h * 0.52, bh = 130, bw = w - 40;
  for (int side = -1; side <= 1; side += 2) {
    double ex = cx + side * (bw / 2);
    Polygon(cr, {{ex - side * 90, by + 10},
                 {ex + side * 10, by + 10},
                 {ex - side * 30, by + bh / 2 + 20},
                 {ex + side * 10, by + bh + 30},
                 {ex - side * 90, by + bh + 30}});
    FillShaded(cr, Hex(0x9e2a22), by, by + bh + 30, 6);
  }
  RoundedRect(cr, cx - bw / 2 + 60, by - 10, bw - 120, bh, 14);
  FillShaded(cr, Hex(0xd8372b), by - 10, by + bh - 10, 7);
  RoundedRect(cr, cx - bw / 2 + 72, by, bw - 144, bh - 20, 10);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0xffd08a, 0.8));
  cairo_stroke(cr);
  Gloss(cr, cx - bw / 2 + 72, by, bw - 144, bh - 20, 10, 0.25);
}

// ---- buttons and panels -------------------------------------------------------

// A chunky 9-slice button: dark outline, coloured face, gloss on top, a darker lip
// at the bottom. Only the flat face band in the middle is stretched.
void PaintButton(cairo_t* cr, double w, double h, Rgba face) {
  double r = 36;
  RoundedRect(cr, 2, 6, w - 4, h - 8, r);
  SetColor(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  RoundedRect(cr, 3, 3, w - 6, h - 9, r);
  SetColor(cr, kInk);
  cairo_fill(cr);
  // lip
  RoundedRect(cr, 8, 8, w - 16, h - 18, r - 6);
  SetColor(cr, Shade(face, -0.42));
  cairo_fill(cr);
  // face
  RoundedRect(cr, 8, 8, w - 16, h - 30, r - 6);
  SetLinear(cr, 0, 8, 0, h - 22, {{0, Shade(face, 0.35)}, {0.42, face}, {0.58, face}, {1, Shade(face, -0.12)}});
  cairo_fill(cr);
  // gloss and rim light
  RoundedRect(cr, 18, 14, w - 36, 28, 14);
  SetLinear(cr, 0, 14, 0, 42, {{0, Rgba{1, 1, 1, 0.55}}, {1, Rgba{1, 1, 1, 0.08}}});
  cairo_fill(cr);
  RoundedRect(cr, 8, 8, w - 16, h - 30, r - 6);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Shade(face, 0.5));
  cairo_stroke(cr);
}

// Planks along each side; the grain runs along the plank so slicing stretches it cleanly.
void PaintWoodPanel(cairo_t* cr, double w, double h) {
  const double b = 64;  // frame thickness
  Rgba wood = Hex(0xa86a36), inner = Hex(0xf1dfb6);
  RoundedRect(cr, 4, 8, w - 8, h - 10, 30);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  RoundedRect(cr, 4, 4, w - 8, h - 10, 30);
  FillOutline(cr, wood, 6);
  // grain: horizontal on top and bottom planks, vertical on the sides
  Rng rng(3);
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 5; ++i) {
    double t = 14 + i * 9 + rng.Uniform(-2, 2);
    SetColor(cr, Shade(wood, i % 2 ? -0.25 : 0.18));
    cairo_move_to(cr, 30, t);
    cairo_line_to(cr, w - 30, t);
    cairo_move_to(cr, 30, h - t - 6);
    cairo_line_to(cr, w - 30, h - t - 6);
    cairo_move_to(cr, t, 30);
    cairo_line_to(cr, t, h - 30);
    cairo_move_to(cr, w - t, 30);
    cairo_line_to(cr, w - t, h - 30);
    cairo_stroke(cr);
  }
  // mitred corner seams
  cairo_set_line_width(cr, 3);
  SetColor(cr, Shade(wood, -0.45));
  for (auto [x0, y0, x1, y1] :
       {std::array<double, 4>{10, 10, b, b}, std::array<double, 4>{w - 10, 10, w - b, b},
        std::array<double, 4>{10, h - 14, b, h - b - 4}, std::array<double, 4>{w - 10, h - 14, w - b, h - b - 4}}) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  cairo_stroke(cr);
  // the inner board
  RoundedRect(cr, b - 8, b - 8, w - 2 * b + 16, h - 2 * b + 10, 12);
  SetColor(cr, kInk);
  cairo_fill(cr);
  RoundedRect(cr, b - 3, b - 3, w - 2 * b + 6, h - 2 * b, 9);
  SetColor(cr, inner);
  cairo_fill(cr);
  // inner shadow under the top plank
  cairo_rectangle(cr, b - 3, b - 3, w - 2 * b + 6, 12);
  SetLinear(cr, 0, b - 3, 0, b + 9, {{0, Rgba{0.3, 0.18, 0.08, 0.35}}, {1, Rgba{0.3, 0.18, 0.08, 0}}});
  cairo_fill(cr);
  // iron corner brackets with rivets
  for (int cxi = 0; cxi < 2; ++cxi)
    for (int cyi = 0; cyi < 2; ++cyi) {
      double x = cxi ? w - 52 : 6, y = cyi ? h - 58 : 6;
      RoundedRect(cr, x, y, 46, 46, 10);
      FillShaded(cr, Hex(0x8b939e), y, y + 46, 3);
      Circle(cr, x + 23, y + 23, 6);
      FillOutline(cr, Hex(0xd9dee5), 2);
    }
}

void PaintDarkPanel(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 3, 3, w - 6, h - 6, 24);
  SetColor(cr, Hex(0x0d1118, 0.92));
  cairo_fill(cr);
  RoundedRect(cr, 8, 8, w - 16, h - 16, 18);
  SetColor(cr, Hex(0x1f2a38, 0.9));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex(0x5a6f88));
  cairo_stroke(cr);
  // top bevel light
  RoundedRect(cr, 12, 12, w - 24, 16, 8);
  SetColor(cr, Rgba{1, 1, 1, 0.07});
  cairo_fill(cr);
  for (double x : {20.0, w - 20}) {
    for (double y : {20.0, h - 20}) {
      Circle(cr, x, y, 4);
      FillOutline(cr, Hex(0x9fb0c4), 1.5, Hex(0x0d1118));
    }
  }
}

void PaintClose(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2, r = w / 2 - 5;
  Circle(cr, cx, cy + 3, r);
  SetColor(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  FillShaded(cr, Hex(0xe0402e), cy - r, cy + r, 5);
  Gloss(cr, cx - r * 0.7, cy - r * 0.85, r * 1.4, r * 1.1, r * 0.5, 0.4);
  for (int i = 0; i < 2; ++i) {
    double a = i ? 1 : -1, d = r * 0.42;
    Line(cr, cx - d, cy - d * a, cx + d, cy + d * a, 18, kInk);
  }
  for (int i = 0; i < 2; ++i) {
    double a = i ? 1 : -1, d = r * 0.42;
    Line(cr, cx - d, cy - d * a, cx + d, cy + d * a, 10, Hex(0xffffff));
  }
}

}  // namespace

void RegisterUiArt() {
  AddUi("ui/title_bg", 1920, 1080, PaintTitleBackdrop);
  AddUi("ui/logo", 760, 520, PaintLogo);
  struct {
    const char* name;
    uint32_t face;
  } buttons[] = {{"ui/button_green", 0x4fb83a},
                 {"ui/button_blue", 0x3a86d8},
                 {"ui/button_red", 0xd9412f},
                 {"ui/button_gray", 0x8a9099},
                 {"ui/button_yellow", 0xf0b323}};
  for (const auto& b : buttons) {
    Rgba face = Hex(b.face);
    AddSliced(b.name, 160, 128, 52, 60, 52, 50,
              [face](cairo_t* cr, double w, double h) { PaintButton(cr, w, h, face); });
  }
  AddSliced("ui/panel", 240, 240, 80, 82, 80, 80, PaintWoodPanel);
  AddSliced("ui/panel_dark", 128, 128, 40, 40, 40, 40, PaintDarkPanel);
  AddUi("ui/close", 96, 96, PaintClose);
}

}  // namespace art
