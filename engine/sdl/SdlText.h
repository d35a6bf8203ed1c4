#pragma once
// Text with SDL_ttf through a glyph atlas: each glyph (codepoint, pixel size, outline
// width, bold) is rendered once into an atlas texture and then drawn as a quad, so
// steady frames render no strings and allocate nothing. Internal to the SDL back end.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Render.h"
#include "engine/sdl/Utf8.h"
#include "engine/sdl/Viewport.h"

namespace engine {

class SdlDraw;

class SdlText {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 4;
  static constexpr int kMaxPixelSize = 400;

  SdlText(SDL_Renderer* renderer, bool premultiplied, SDL_BlendMode blend);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool Open(const std::string& path);
  bool ok() const { return fontData_ != nullptr; }
  const std::string& error() const { return error_; }

  void Draw(SdlDraw& out, const DrawCommand& cmd, const Viewport& vp);
  // Cached glyphs and atlas pages in use (tests and diagnostics).
  size_t glyphCount() const { return glyphs_.size(); }
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Glyph {
    int16_t page = -1;  // -1: nothing to draw (space, or it did not fit)
    uint16_t x = 0, y = 0, w = 0, h = 0;
    int16_t ox = 0, oy = 0;  // top-left of the bitmap from the pen and the line top
    int16_t advance = 0;
  };
  struct Font {
    TTF_Font* font = nullptr;
    int lineSkip = 0, height = 0, ascent = 0;
    int style = -1, outline = -1;
    uint64_t lastUse = 0;
  };
  struct Shelf {
    int y, h, x;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    std::vector<uint8_t> alpha;  // the same coverage, for the software renderer's compositing
    std::vector<Shelf> shelves;
    int bottom = 0;
  };
  struct Placed {
    Glyph fill, outline;
    float x;  // pen, relative to the line start
  };
  struct Line {
    size_t first, count;
    float width;
  };

  Font* FontFor(int px);
  void SetState(Font& f, bool bold, int outline);
  Glyph GlyphFor(Font& f, int px, uint32_t cp, bool bold, int outline);
  Glyph Render(Font& f, uint32_t cp, bool bold, int outline);
  bool Place(int w, int h, int& page, int& x, int& y);
  void ResetAtlas();
  bool Layout(Font& f, int px, std::string_view text, bool bold, int outline);

  SDL_Renderer* renderer_;
  bool premultiplied_;
  SDL_BlendMode blend_;
  bool ttf_ = false;
  std::string error_;
  const uint8_t* fontData_ = nullptr;  // the font file, mapped
  size_t fontSize_ = 0;
  void UnmapFont();
  std::map<int, Font> fonts_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<Page> pages_;
  std::vector<uint32_t> scratch_;
  std::vector<Placed> placed_;
  std::vector<Line> lines_;
  uint64_t useClock_ = 0;
  uint64_t generation_ = 0;
  SdlDraw* out_ = nullptr;
};

}  // namespace engine
