/*
 * Paints the icon with Cairo and hands it back as plain RGBA bytes. PaintAppIcon scales a square
 * surface so that PaintIcon can draw in fixed 512-unit coordinates, back to front, each shape
 * covering the ones before it. The finished pixels are then converted one by one into a buffer
 * that no longer depends on the surface.
 */
#include "art/AppIcon.h"

#include "art/Painter.h"

namespace art {
namespace {

// Drawn on a 512 x 512 grid; the caller scales. Shapes stay bold so the icon still
// reads at 48 pixels.
void PaintIcon(cairo_t* cr) {
  constexpr double S = 512, cx = S / 2;
  // The tile: dusk sky over a burnt field, with the game's dark outline.
  RoundedRect(cr, 16, 16, S - 32, S - 32, 88);
  // The stops at 0.55 and 0.56 nearly touch, so the sky turns to field within about 5 units, near
  // y = 16 + 0.55 * 480 = 280.
  SetLinear(cr, 0, 16, 0, S - 16,
            {{0, Hex(0x3b2a4a)}, {0.55, Hex(0xb4532f)}, {0.56, Hex(0x4a3a28)}, {1, Hex(0x2a2119)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 14);
  SetColor(cr, kInk);
  cairo_stroke(cr);
  cairo_save(cr);
  RoundedRect(cr, 16, 16, S - 32, S - 32, 88);
  cairo_clip(cr);
  SoftEllipse(cr, cx, 290, 230, 70, Hex(0xffb35c, 0.55));  // the glow on the horizon
  cairo_restore(cr);

  // Crossed rifles behind the shield.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, cx, 270);
    cairo_rotate(cr, side * 0.72);
    RoundedRect(cr, -215, -15, 430, 30, 10);
    FillShaded(cr, Hex(0x4b4f57), -15, 15, 7);
    // The stock sits on the end that the rotation swings downward: the right end for side 1, the
    // left for side -1.
    RoundedRect(cr, side > 0 ? 70 : -215, -24, 145, 48, 14);
    FillShaded(cr, Hex(0x9a6a3c), -24, 24, 7);
    cairo_restore(cr);
  }

  // A positive inset shrinks the outline: 22 gives top 114 and bottom 430, the range shaded below.
  // The shadow's -4 enlarges it.
  auto shield = [&](double inset) {
    double top = 92 + inset, bottom = 452 - inset, half = 150 - inset;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + half * 0.6, top + 26, cx + half, top + 8, cx + half, top + 8);
    cairo_curve_to(cr, cx + half, bottom - 130, cx + half * 0.7, bottom - 48, cx, bottom);
    cairo_curve_to(cr, cx - half * 0.7, bottom - 48, cx - half, bottom - 130, cx - half, top + 8);
    cairo_curve_to(cr, cx - half, top + 8, cx - half * 0.6, top + 26, cx, top);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  cairo_translate(cr, 0, 12);
  shield(-4);
  SetColor(cr, Rgba{0, 0, 0, 0.35});
  cairo_fill(cr);
  cairo_restore(cr);
  shield(0);
  FillShaded(cr, Hex(0x8c96a3), 92, 452, 12);
  shield(22);
  FillShaded(cr, Hex(0x7d2b2b), 114, 430, 6);
  Star(cr, cx, 250, 92, 38, 5);
  FillShaded(cr, Hex(0xffcc33), 158, 330, 9);
  // Claw marks across the shield: the line is under attack.
  for (int i = 0; i < 3; ++i) {
    double x = 300 + i * 24;
    Line(cr, x, 330 - i * 6, x - 56, 410 - i * 6, 13, kInk);
    Line(cr, x, 330 - i * 6, x - 56, 410 - i * 6, 6, Hex(0xd8d0c0));
  }
}

}  // namespace

std::vector<uint8_t> PaintAppIcon(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / 512.0, size / 512.0);
  PaintIcon(cr);
  cairo_destroy(cr);
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  // Cairo keeps premultiplied native-endian ARGB words.
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Rows are stepped by Cairo's stride, which may exceed size * 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      uint32_t a = px >> 24;
      uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int c = 0; c < 3; ++c) {
        uint32_t v = (px >> (16 - 8 * c)) & 0xff;
        // Undoes the premultiplication, rounding to nearest: v = 64 at a = 128 gives (16320 + 64)
        // / 128 = 128. Zero alpha gives 0 instead of dividing by it.
        out[c] = static_cast<uint8_t>(a ? (v * 255 + a / 2) / a : 0);
      }
      out[3] = static_cast<uint8_t>(a);
    }
  // The surface owns data, so it goes only after the last read.
  cairo_surface_destroy(surface);
  return rgba;
}

}  // namespace art
