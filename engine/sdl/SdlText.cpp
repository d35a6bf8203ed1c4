/*
 * Turns text commands into glyph quads, rendering a glyph's bitmap only on a cache miss. Draw
 * scales the font size to window pixels, takes a font from FontFor and has Layout resolve the
 * text; a miss goes through GlyphFor to Render, which packs the bitmap into an atlas page with
 * Place. When no room is left the pages are emptied and generation_ moves on, which is how Layout
 * learns that glyphs it took earlier have lost their places. Open has to succeed before Draw shows
 * anything, and the open fonts read the mapped file for as long as they live.
 */
#include "engine/sdl/SdlText.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/sdl/SdlDraw.h"

namespace engine {
namespace {
constexpr size_t kMaxFonts = 24;
constexpr int kPad = 1;  // empty pixels between glyphs
// Has to stay within the eight bits GlyphKey gives the outline.
constexpr int kMaxOutline = 64;

// Packs the codepoint into bits 0-20, the pixel size into 21-30, the outline into 31-38 and bold
// into bit 39. Draw caps the size at 400 and the outline at 64, so neither is cut by its mask and
// two different glyphs cannot share a key.
uint64_t GlyphKey(uint32_t cp, int px, int outline, bool bold) {
  return static_cast<uint64_t>(cp & 0x1FFFFF) | (static_cast<uint64_t>(px & 0x3FF) << 21) |
         (static_cast<uint64_t>(outline & 0xFF) << 31) | (static_cast<uint64_t>(bold) << 39);
}
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, bool premultiplied, SDL_BlendMode blend)
    : renderer_(renderer), premultiplied_(premultiplied), blend_(blend) {
  glyphs_.reserve(4096);
  placed_.reserve(256);
  lines_.reserve(16);
  ttf_ = TTF_Init() == 0;
  if (!ttf_) error_ = std::string("SDL_ttf: ") + TTF_GetError();
}

// The order matters: fonts read from the mapping, so they close before it goes, and TTF_Quit comes
// last. The page textures belong to the renderer, so this object has to be destroyed before it.
SdlText::~SdlText() {
  for (auto& [px, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  fonts_.clear();
  UnmapFont();
  for (auto& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  if (ttf_) TTF_Quit();
}

void SdlText::UnmapFont() {
  if (fontData_) ::munmap(const_cast<uint8_t*>(fontData_), fontSize_);
  fontData_ = nullptr;
  fontSize_ = 0;
}

// The old font is dropped before the new file is looked at, so a failed Open leaves no font at all
// and ok() turns false.
bool SdlText::Open(const std::string& path) {
  if (!ttf_) return false;
  for (auto& [px, f] : fonts_)  // they read the file about to go
    if (f.font) TTF_CloseFont(f.font);
  fonts_.clear();
  UnmapFont();
  // Mapped, not read: of a Chinese font's megabytes only the pages of the glyphs
  // drawn are ever in memory.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  // mmap refuses a length of zero, so an empty file is turned away here together with directories
  // and devices.
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
    if (fd >= 0) ::close(fd);
    error_ = "cannot open font " + path;
    return false;
  }
  void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (at == MAP_FAILED) {
    error_ = "cannot open font " + path;
    return false;
  }
  fontData_ = static_cast<const uint8_t*>(at);
  fontSize_ = static_cast<size_t>(st.st_size);
  SDL_RWops* rw = SDL_RWFromConstMem(fontData_, static_cast<int>(fontSize_));
  // Opening at 16 px only proves that SDL_ttf can parse the file; FontFor opens the sizes really
  // drawn. The 1 hands rw over to SDL_ttf, which frees it, and face 0 is used when the file is a
  // collection.
  TTF_Font* probe = rw ? TTF_OpenFontIndexRW(rw, 1, 16, 0) : nullptr;
  if (!probe) {
    error_ = "not a usable font: " + path + " (" + TTF_GetError() + ")";
    UnmapFont();
    return false;
  }
  TTF_CloseFont(probe);
  error_.clear();
  return true;
}

// Keeps one open font per pixel size and closes the least recently used when a new size would
// exceed kMaxFonts. The pointer stays good until its size is evicted, since map nodes do not move.
// Glyphs of an evicted size remain usable, because the atlas is keyed by size and not by font.
SdlText::Font* SdlText::FontFor(int px) {
  ++useClock_;
  auto it = fonts_.find(px);
  if (it != fonts_.end()) {
    it->second.lastUse = useClock_;
    return it->second.font ? &it->second : nullptr;
  }
  if (fonts_.size() >= kMaxFonts) {
    auto lru = fonts_.begin();
    for (auto j = fonts_.begin(); j != fonts_.end(); ++j)
      if (j->second.lastUse < lru->second.lastUse) lru = j;
    if (lru->second.font) TTF_CloseFont(lru->second.font);
    fonts_.erase(lru);
  }
  Font f;
  f.lastUse = useClock_;
  SDL_RWops* rw = SDL_RWFromConstMem(fontData_, static_cast<int>(fontSize_));
  f.font = rw ? TTF_OpenFontIndexRW(rw, 1, px, 0) : nullptr;
  if (!f.font) {
    Log::Info("text: cannot open the font at " + std::to_string(px) + " px: " + TTF_GetError());
  } else {
    f.lineSkip = TTF_FontLineSkip(f.font);
    f.height = TTF_FontHeight(f.font);
    f.ascent = TTF_FontAscent(f.font);
    f.style = TTF_STYLE_NORMAL;
    f.outline = 0;
  }
  Font& stored = fonts_[px] = f;  // a failed size is remembered, not retried every frame
  return stored.font ? &stored : nullptr;
}

// SDL_ttf's setters flush its own glyph cache even when nothing changes, so they are called only
// on a real change.
void SdlText::SetState(Font& f, bool bold, int outline) {
  int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (f.style != style) TTF_SetFontStyle(f.font, f.style = style);
  if (f.outline != outline) TTF_SetFontOutline(f.font, f.outline = outline);
}

void SdlText::ResetAtlas() {
  // Quads already batched may point into the pages: send them before overwriting.
  if (out_) {
    out_->Flush();
    out_->RunComposites();  // they may read the coverage about to be written over
    ++out_->mutableStats().atlasResets;
  }
  // The cached positions are about to be reused, so they all go. The pages keep their textures and
  // only their shelves are cleared; packing starts again from the first page.
  glyphs_.clear();
  for (auto& p : pages_) {
    p.shelves.clear();
    p.bottom = 0;
  }
  ++generation_;
}

// Shelf packing: a glyph goes on the first shelf of fitting height with room to its right, else on
// a new shelf at the page's bottom, else on the next page. A page is created only once the
// existing ones have refused. False means that the caller has to empty the atlas or give up.
bool SdlText::Place(int w, int h, int& page, int& x, int& y) {
  int gw = w + kPad, gh = h + kPad;
  if (gw > kPageSize || gh > kPageSize) return false;
  for (size_t pi = 0; pi <= pages_.size(); ++pi) {
    if (pi == pages_.size()) {
      if (pages_.size() >= static_cast<size_t>(kMaxPages)) return false;
      Page p;
      p.texture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
      if (!p.texture) {
        Log::Info(std::string("text: cannot create a glyph page: ") + SDL_GetError());
        return false;
      }
      SDL_SetTextureBlendMode(p.texture, blend_);
      SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
      pages_.push_back(std::move(p));
    }
    Page& p = pages_[pi];
    // A shelf a little taller than the glyph is fine; much taller wastes the page.
    for (Shelf& s : p.shelves) {
      // A glyph 20 high needs gh = 21 and takes shelves from 21 to 21 + 5 + 2 = 28 high.
      if (s.h >= gh && s.h <= gh + gh / 4 + 2 && s.x + gw <= kPageSize) {
        page = static_cast<int>(pi);
        x = s.x;
        y = s.y;
        s.x += gw;
        return true;
      }
    }
    if (p.bottom + gh <= kPageSize) {
      p.shelves.push_back({p.bottom, gh, gw});
      page = static_cast<int>(pi);
      x = 0;
      y = p.bottom;
      p.bottom += gh;
      return true;
    }
  }
  return false;
}

// Returns a copy because a later miss may clear or rehash glyphs_, which would leave a reference
// dangling.
SdlText::Glyph SdlText::GlyphFor(Font& f, int px, uint32_t cp, bool bold, int outline) {
  uint64_t key = GlyphKey(cp, px, outline, bold);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  if (outline > 0) {
    // The outline is the fill glyph grown on every side: centre it on the fill's bitmap.
    Glyph fill = GlyphFor(f, px, cp, bold, 0);
    g = Render(f, cp, bold, outline);
    g.advance = fill.advance;
    // A fill 10 wide at ox 1 with an outline bitmap 14 wide gives 1 + (10 - 14) / 2 = -1, so the
    // outline sticks out 2 pixels on both sides.
    g.ox = static_cast<int16_t>(fill.ox + (fill.w - g.w) / 2);
    g.oy = static_cast<int16_t>(fill.oy + (fill.h - g.h) / 2);
    if (fill.w == 0) g.page = -1;
  } else {
    g = Render(f, cp, bold, 0);
  }
  // Stored after Render on purpose: a reset inside Render clears glyphs_, and this glyph already
  // lies in the refilled pages.
  glyphs_.emplace(key, g);
  return g;
}

SdlText::Glyph SdlText::Render(Font& f, uint32_t cp, bool bold, int outline) {
  Glyph g;
  // Metrics are read without the outline, so the advance and bearings are those of the plain
  // glyph; the outline is set just before rendering.
  SetState(f, bold, 0);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(f.font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  g.advance = static_cast<int16_t>(advance);
  if (maxx <= minx || maxy <= miny) return g;  // blank (a space)
  SetState(f, bold, outline);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, cp, SDL_Color{255, 255, 255, 255});
  if (!s) return g;
  if (out_) ++out_->mutableStats().glyphsRendered;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  // Only the covered pixels go into the atlas.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  auto alpha = [s](int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24;
  };
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alpha(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  // x1 is still -1 if no pixel was covered; the glyph then keeps its advance but has no page.
  if (x1 >= x0) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1;
    scratch_.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t a = alpha(x0 + x, y0 + y);
        // White scaled by coverage, to be tinted by the vertex colour: a coverage of 0x80 is
        // stored as 0x80808080 when premultiplied and as 0x80FFFFFF otherwise.
        scratch_[static_cast<size_t>(y) * w + x] =
            premultiplied_ ? (a << 24) | (a << 16) | (a << 8) | a : (a << 24) | 0xFFFFFFu;
      }
    int page = -1, px = 0, py = 0;
    if (!Place(w, h, page, px, py)) {
      ResetAtlas();
      if (!Place(w, h, page, px, py)) page = -1;
    }
    if (page >= 0) {
      SDL_Rect r{px, py, w, h};
      SDL_UpdateTexture(pages_[page].texture, &r, scratch_.data(), w * 4);
      if (out_ && out_->compositing()) {
        std::vector<uint8_t>& cover = pages_[page].alpha;
        cover.resize(static_cast<size_t>(kPageSize) * kPageSize);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            cover[static_cast<size_t>(py + y) * kPageSize + static_cast<size_t>(px + x)] =
                static_cast<uint8_t>(alpha(x0 + x, y0 + y));
      }
      g.page = static_cast<int16_t>(page);
      g.x = static_cast<uint16_t>(px);
      g.y = static_cast<uint16_t>(py);
      g.w = static_cast<uint16_t>(w);
      g.h = static_cast<uint16_t>(h);
      // The surface's origin sits left of the pen for negative bearings and above the
      // line for glyphs taller than the ascent.
      g.ox = static_cast<int16_t>(std::min(0, minx) + x0);
      g.oy = static_cast<int16_t>(std::min(0, f.ascent - maxy) + y0);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return g;
}

// Fills placed_ and lines_ with pens relative to each line's start. Returns false if the atlas was
// reset on the way, as earlier entries then point at overwritten pixels. Text ending in a newline
// yields a last empty line, which still counts towards the block's height.
bool SdlText::Layout(Font& f, int px, std::string_view text, bool bold, int outline) {
  placed_.clear();
  lines_.clear();
  uint64_t gen = generation_;
  size_t lineStart = 0;
  float pen = 0;
  size_t i = 0;
  while (i < text.size()) {
    uint32_t cp = NextCodepoint(text, i);
    if (cp == '\n') {
      lines_.push_back({lineStart, placed_.size() - lineStart, pen});
      lineStart = placed_.size();
      pen = 0;
      continue;
    }
    if (cp == '\t') cp = ' ';
    // Other control characters take no space, so the \r of a \r\n pair vanishes.
    if (cp < 0x20 || cp == 0x7F) continue;
    Placed p;
    p.fill = GlyphFor(f, px, cp, bold, 0);
    if (outline > 0) p.outline = GlyphFor(f, px, cp, bold, outline);
    p.x = pen;
    pen += p.fill.advance;
    placed_.push_back(p);
  }
  lines_.push_back({lineStart, placed_.size() - lineStart, pen});
  return gen == generation_;
}

void SdlText::Draw(SdlDraw& out, const DrawCommand& c, const Viewport& vp) {
  if (!c.text || c.text->empty() || !fontData_) return;
  // Set before any glyph is looked up: Render counts its work through it and ResetAtlas flushes
  // the batched quads.
  out_ = &out;
  int px = static_cast<int>(std::lround(c.fontSize * vp.scale));
  if (px < 2) return;
  px = std::min(px, kMaxPixelSize);
  bool fill = c.color.a > 0;
  // A visible outline never rounds away: width 2 at scale 0.2 is 0.4 pixels and becomes 1.
  int outline = 0;
  if (c.outline.a > 0 && c.outlineWidth > 0)
    outline = std::clamp(static_cast<int>(std::lround(c.outlineWidth * vp.scale)), 1, kMaxOutline);
  if (!fill && outline == 0) return;
  Font* f = FontFor(px);
  if (!f) return;
  // A full atlas is emptied while laying out; the glyphs taken before that are gone,
  // so lay the text out once more.
  if (!Layout(*f, px, *c.text, c.bold, outline) && !Layout(*f, px, *c.text, c.bold, outline)) return;

  float x0 = vp.ToWindowX(std::min(c.p[0].x, c.p[2].x)), x1 = vp.ToWindowX(std::max(c.p[0].x, c.p[2].x));
  float y0 = vp.ToWindowY(std::min(c.p[0].y, c.p[2].y)), y1 = vp.ToWindowY(std::max(c.p[0].y, c.p[2].y));
  int n = static_cast<int>(lines_.size());
  // Three lines with a skip of 28 and a height of 26 make 2 * 28 + 26 = 82 pixels.
  float blockH = static_cast<float>((n - 1) * f->lineSkip + f->height);
  int a = static_cast<int>(c.align);
  // The alignment is read as a cell of a 3 x 3 grid, row by row: 5 gives column 2 and row 1,
  // right-aligned and vertically centred.
  int col = a % 3, row = a / 3;
  float top = row == 0 ? y0 : row == 1 ? (y0 + y1 - blockH) * 0.5f : y1 - blockH;
  // Whole-pixel origins keep texels on pixels under nearest sampling. Advances and offsets are
  // whole too, so the casts to int for CompositeCoverage lose nothing.
  top = std::floor(top + 0.5f);
  SDL_Color fillColor = out.VertexColor(c.color), outlineColor = out.VertexColor(c.outline);
  const float inv = 1.0f / kPageSize;
  // All outlines are drawn before any fill, so a glyph's outline cannot cover its neighbour's
  // fill.
  for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
    if (pass == 1 && !fill) break;
    for (int li = 0; li < n; ++li) {
      const Line& line = lines_[li];
      float left = col == 0 ? x0 : col == 1 ? (x0 + x1 - line.width) * 0.5f : x1 - line.width;
      left = std::floor(left + 0.5f);
      float lineTop = top + static_cast<float>(li * f->lineSkip);
      for (size_t k = line.first; k < line.first + line.count; ++k) {
        const Placed& p = placed_[k];
        const Glyph& g = pass == 0 ? p.outline : p.fill;
        if (g.page < 0) continue;
        float gx = left + p.x + g.ox, gy = lineTop + g.oy;
        const std::vector<uint8_t>& cover = pages_[g.page].alpha;
        if (out.compositing() && !cover.empty()) {
          out.CompositeCoverage(cover.data(), kPageSize, g.x, g.y, g.w, g.h, static_cast<int>(gx), static_cast<int>(gy),
                                pass == 0 ? c.outline : c.color, g.page);
          continue;
        }
        out.Use(pages_[g.page].texture);
        out.PushRect(gx, gy, gx + g.w, gy + g.h, g.x * inv, g.y * inv, (g.x + g.w) * inv, (g.y + g.h) * inv,
                     pass == 0 ? outlineColor : fillColor);
      }
    }
  }
}

}  // namespace engine
