#pragma once
// Checks every UI text a built scene draws, the way a player sees it: the frame is
// rendered with the real font (the SDL back end, off screen at 1920 x 1080), and for
// each text the pixels it inks are compared with its own box, with the picture it
// sits on (a button, a panel, a board) and with the pixels behind it.
//
//   testkit::TextCheck check;                    // opens the off-screen renderer once
//   for (const auto& p : check.Run(world, popupRoot)) ADD_FAILURE() << p;
//
// Faults found:
// - runs past its box: the ink leaves the text's own rectangle;
// - runs past its picture: a text laid out inside a button or panel inks over its
//   rim (the 9-slice border of a panel counts as rim);
// - hard to read: below 4.5:1 contrast against the pixels behind it (WCAG's figure
//   for text). A text with a solid outline at least kSolidOutline pixels wide is
//   read against its outline.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Render.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/sdl/SdlPlatform.h"

namespace testkit {

struct TextProblem {
  std::string where;  // the text object's path in the hierarchy
  std::string text;
  std::string what;
  friend std::ostream& operator<<(std::ostream& o, const TextProblem& p) {
    return o << p.where << " \"" << p.text << "\": " << p.what;
  }
};

class TextCheck {
 public:
  static constexpr float kMinContrast = 4.5f;
  static constexpr float kSolidOutline = 2.5f;  // virtual pixels
  static constexpr int kSlack = 2;              // pixels a glyph's edge may stray

  TextCheck() {
    engine::SdlConfig cfg;
    cfg.width = 1920;
    cfg.height = 1080;
    cfg.offscreen = true;
    cfg.audio = false;
    platform_ = std::make_unique<engine::SdlPlatform>(cfg);
  }
  bool ok() const { return platform_->ok() && platform_->hasFont(); }

  // The texts drawn under `root` (everything when null) in the world's current frame.
  std::vector<TextProblem> Run(engine::World& world, const engine::Transform* root = nullptr) {
    std::vector<TextProblem> out;
    engine::DrawList full;
    world.CollectDraw(full);
    std::map<uint64_t, const engine::Text*> texts;
    std::vector<engine::Text*> all;
    world.FindObjectsOfType(all);
    for (const engine::Text* t : all)
      if (!root || t->transform()->IsChildOf(root)) texts[t->gameObject()->Id()] = t;
    std::map<uint64_t, const engine::Image*> images;
    std::vector<engine::Image*> pictures;
    world.FindObjectsOfType(pictures);
    for (const engine::Image* i : pictures)
      if (i->sprite) images[i->gameObject()->Id()] = i;

    // The scene without its texts: what lies behind them.
    engine::DrawList bare = full;
    std::erase_if(bare.commands,
                  [](const engine::DrawCommand& c) { return c.kind == engine::DrawCommand::Kind::Text; });
    std::vector<uint8_t> back;
    if (!Render(bare, back)) return {{"-", "", "the frame could not be read"}};

    // Only the texts, each in a colour of its own: the pixels a text covers fully
    // name it, so overlapping boxes do not mix up whose ink is whose. Colours are
    // 16 steps apart (a renderer may round them), so a pass names 255 texts.
    std::vector<const engine::DrawCommand*> checked;
    for (const engine::DrawCommand& c : full.commands) {
      if (c.kind != engine::DrawCommand::Kind::Text || !c.ui || !c.text || c.text->empty()) continue;
      if (texts.count(c.objectId) && c.color.a > 0.05f && !IsShadow(c, full)) checked.push_back(&c);
    }
    std::vector<std::vector<int>> pixels(checked.size());
    for (size_t first = 0; first < checked.size(); first += kPerPass) {
      engine::DrawList ids;
      ids.clips = full.clips;
      ids.background = engine::Color::Black();
      const size_t last = std::min(checked.size(), first + kPerPass);
      for (size_t k = first; k < last; ++k) {
        engine::DrawCommand id = *checked[k];
        const int n = static_cast<int>(k - first) + 1;
        id.color =
            engine::Color::Bytes(static_cast<uint8_t>((n % 16) * 16 + 8), static_cast<uint8_t>((n / 16) * 16 + 8), 255);
        id.outline = engine::Color::Clear();
        id.outlineWidth = 0;
        ids.commands.push_back(id);
      }
      std::vector<uint8_t> ink;
      if (!Render(ids, ink)) return {{"-", "", "the frame could not be read"}};
      std::vector<int> id(static_cast<size_t>(kW) * kH, 0);
      for (int i = 0; i < kW * kH; ++i) {
        const uint8_t* p = &ink[static_cast<size_t>(i) * 4];
        if (p[2] >= 250) id[static_cast<size_t>(i)] = p[0] / 16 + (p[1] / 16) * 16;  // else part background
      }
      // Where two texts touch, an edge pixel mixes their colours into a third one's:
      // only pixels whose four neighbours agree count (Examine adds the edge back).
      for (int y = 1; y + 1 < kH; ++y)
        for (int x = 1; x + 1 < kW; ++x) {
          const size_t i = static_cast<size_t>(y) * kW + static_cast<size_t>(x);
          const int n = id[i];
          if (n < 1 || first + static_cast<size_t>(n) > last) continue;
          if (id[i - 1] != n || id[i + 1] != n || id[i - kW] != n || id[i + kW] != n) continue;
          pixels[first + static_cast<size_t>(n) - 1].push_back(static_cast<int>(i));
        }
    }
    for (size_t k = 0; k < checked.size(); ++k) {
      const engine::DrawCommand& c = *checked[k];
      if (pixels[k].empty()) continue;  // clipped away, or too small to ink a pixel fully
      Examine(c, *texts[c.objectId], pixels[k], back, full, images, out);
    }
    return out;
  }

  // WCAG relative luminance of an sRGB colour (0..1 channels).
  static float Luminance(float r, float g, float b) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(r) + 0.7152f * lin(g) + 0.0722f * lin(b);
  }
  static float Contrast(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }

 private:
  static constexpr int kW = 1920, kH = 1080;
  static constexpr size_t kPerPass = 255;

  // A dark copy drawn a few pixels under a text of the same words (a drop shadow) is
  // part of that text's look, not a text to read.
  static bool IsShadow(const engine::DrawCommand& c, const engine::DrawList& list) {
    bool after = false;
    for (const engine::DrawCommand& o : list.commands) {
      if (&o == &c) {
        after = true;
        continue;
      }
      if (!after || o.kind != engine::DrawCommand::Kind::Text || !o.text || *o.text != *c.text) continue;
      if (std::fabs(o.p[0].x - c.p[0].x) < 16 && std::fabs(o.p[0].y - c.p[0].y) < 16) return true;
    }
    return false;
  }

  bool Render(const engine::DrawList& list, std::vector<uint8_t>& rgba) {
    platform_->Present(list);
    int w = 0, h = 0;
    return platform_->ReadFrame(rgba, w, h) && w == kW && h == kH;
  }

  static std::string Hex(engine::Color c) {
    char b[16];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(b, sizeof b, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return b;
  }

  static std::string PathOf(const engine::Transform* t) {
    std::string p;
    for (; t; t = t->parent()) p = "/" + t->gameObject()->name + p;
    return p;
  }

  // How deep a sliced sprite's rim reaches in from one side (0 left, 1 bottom,
  // 2 right, 3 top), in sprite pixels: along the middle line, the sharpest change of
  // shade within the border (the frame's inner line to the cream, an edge to the face).
  static float Rim(const engine::Sprite& sprite, int side) {
    const int border = static_cast<int>(sprite.border[side]);
    if (border <= 0 || sprite.page < 0 || sprite.page >= engine::SpriteAtlas::PageCount()) return 0;
    const engine::AtlasPage& page = engine::SpriteAtlas::Page(sprite.page);
    if (page.pixels.empty()) return 0;
    auto shade = [&](int i) {
      // i steps in from the side along the middle row or column.
      int x = static_cast<int>(sprite.x + sprite.w / 2), y = static_cast<int>(sprite.y + sprite.h / 2);
      if (side == 0) x = static_cast<int>(sprite.x) + i;
      if (side == 2) x = static_cast<int>(sprite.x + sprite.w) - 1 - i;
      if (side == 3) y = static_cast<int>(sprite.y) + i;
      if (side == 1) y = static_cast<int>(sprite.y + sprite.h) - 1 - i;
      const uint32_t p = page.pixels[static_cast<size_t>(y) * static_cast<size_t>(page.width) + static_cast<size_t>(x)];
      const float a = static_cast<float>(p >> 24) / 255.0f;
      if (a <= 0) return -1.0f;
      return Luminance(((p >> 16) & 0xFF) / 255.0f / a, ((p >> 8) & 0xFF) / 255.0f / a, (p & 0xFF) / 255.0f / a);
    };
    int rim = 0;
    float sharpest = 0;
    for (int i = 0; i + 1 < border; ++i) {
      const float a = shade(i), b = shade(i + 1);
      if (a < 0) {
        rim = i + 1;  // still outside the picture
        sharpest = 0;
      } else if (std::fabs(a - b) > sharpest) {
        sharpest = std::fabs(a - b);
        rim = i + 1;
      }
    }
    return static_cast<float>(rim);
  }

  static bool OpaqueMiddle(const engine::Sprite& sprite) {
    if (sprite.page < 0 || sprite.page >= engine::SpriteAtlas::PageCount()) return true;
    const engine::AtlasPage& page = engine::SpriteAtlas::Page(sprite.page);
    if (page.pixels.empty()) return true;
    const size_t x = static_cast<size_t>(sprite.x + sprite.w / 2), y = static_cast<size_t>(sprite.y + sprite.h / 2);
    return (page.pixels[y * static_cast<size_t>(page.width) + x] >> 24) >= 128;
  }

  // The picture the text is laid on: the last image drawn before it under its box's
  // centre (a button, a panel, a ribbon), when the box lies inside it. Its inside
  // is its rectangle less the painted rim.
  static bool Holder(const engine::DrawCommand& text, const engine::DrawList& list,
                     const std::map<uint64_t, const engine::Image*>& images, engine::ClipRect box,
                     engine::ClipRect& inner) {
    const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    const engine::DrawCommand* first = list.commands.data();
    for (const engine::DrawCommand* c = &text; c-- != first;) {
      if (c->kind != engine::DrawCommand::Kind::Quad || !c->ui) continue;
      auto it = images.find(c->objectId);
      if (it == images.end()) continue;
      const engine::Image* img = it->second;
      if (!OpaqueMiddle(*img->sprite)) continue;  // a glow or a ring around it, not under it
      engine::ClipRect r;
      engine::UiSystem::VirtualRect(img->transform(), r);
      if (cx < r.x0 || cx > r.x1 || cy < r.y0 || cy > r.y1) continue;
      if (box.x0 < r.x0 - 1 || box.x1 > r.x1 + 1 || box.y0 < r.y0 - 1 || box.y1 > r.y1 + 1) return false;
      inner = r;
      if (img->type == engine::Image::Type::Sliced && img->sprite) {
        // The painted rim (a panel's wood, a button's edge) is read off the sprite;
        // the rest of its 9-slice border is the face's rounded corner.
        const engine::Vector2 s = img->transform()->LossyScale() * 100.0f;
        const float w = r.x1 - r.x0, h = r.y1 - r.y0;
        inner.x0 += std::min(Rim(*img->sprite, 0) * s.x, w / 4);
        inner.y1 -= std::min(Rim(*img->sprite, 1) * s.y, h / 4);
        inner.x1 -= std::min(Rim(*img->sprite, 2) * s.x, w / 4);
        inner.y0 += std::min(Rim(*img->sprite, 3) * s.y, h / 4);
      }
      return true;
    }
    return false;
  }

  void Examine(const engine::DrawCommand& c, const engine::Text& text, const std::vector<int>& px,
               const std::vector<uint8_t>& back, const engine::DrawList& list,
               const std::map<uint64_t, const engine::Image*>& images, std::vector<TextProblem>& out) const {
    const std::string where = PathOf(text.transform());
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    for (int i : px) {
      x0 = std::min(x0, i % kW), x1 = std::max(x1, i % kW);
      y0 = std::min(y0, i / kW), y1 = std::max(y1, i / kW);
    }
    const bool outlined = c.outline.a > 0.05f && c.outlineWidth > 0;
    const float grow = 1 + (outlined ? c.outlineWidth : 0);  // the edge pixel, the outline
    const engine::ClipRect inkBox{x0 - grow, y0 - grow, x1 + 1 + grow, y1 + 1 + grow};
    const engine::ClipRect box{std::min(c.p[0].x, c.p[2].x), std::min(c.p[0].y, c.p[2].y), std::max(c.p[0].x, c.p[2].x),
                               std::max(c.p[0].y, c.p[2].y)};
    auto past = [](const engine::ClipRect& ink, const engine::ClipRect& r) {
      return ink.x0 < r.x0 - kSlack || ink.x1 > r.x1 + kSlack || ink.y0 < r.y0 - kSlack || ink.y1 > r.y1 + kSlack;
    };
    auto describe = [&](const char* what, const engine::ClipRect& r) {
      std::ostringstream s;
      s << what << ": ink " << inkBox.x0 << "," << inkBox.y0 << " - " << inkBox.x1 << "," << inkBox.y1 << " in " << r.x0
        << "," << r.y0 << " - " << r.x1 << "," << r.y1;
      return s.str();
    };
    if (past(inkBox, box)) out.push_back({where, *c.text, describe("runs past its box", box)});
    engine::ClipRect inner;
    if (Holder(c, list, images, box, inner) && past(inkBox, inner))
      out.push_back({where, *c.text, describe("runs past its picture", inner)});

    // Contrast, pixel by pixel; nine in ten of the glyph's pixels must reach it.
    const bool solid = outlined && c.outline.a >= 0.9f && c.outlineWidth >= kSolidOutline;
    std::vector<float> ratios;
    ratios.reserve(px.size());
    const float a = std::clamp(c.color.a, 0.0f, 1.0f);
    for (int i : px) {
      const uint8_t* b = &back[static_cast<size_t>(i) * 4];
      float br = b[0] / 255.0f, bg = b[1] / 255.0f, bb = b[2] / 255.0f;
      if (solid) br = c.outline.r, bg = c.outline.g, bb = c.outline.b;
      const float fr = c.color.r * a + br * (1 - a), fg = c.color.g * a + bg * (1 - a),
                  fb = c.color.b * a + bb * (1 - a);
      ratios.push_back(Contrast(Luminance(fr, fg, fb), Luminance(br, bg, bb)));
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 10), ratios.end());
    const float low = ratios[ratios.size() / 10];
    if (low < kMinContrast) {
      std::ostringstream s;
      s << "hard to read: contrast " << std::round(low * 10) / 10 << ":1" << (solid ? " against its outline" : "")
        << " (colour " << Hex(c.color) << ", outline " << Hex(c.outline) << " " << c.outlineWidth << " px)";
      out.push_back({where, *c.text, s.str()});
    }
  }

  std::unique_ptr<engine::SdlPlatform> platform_;
};

}  // namespace testkit
