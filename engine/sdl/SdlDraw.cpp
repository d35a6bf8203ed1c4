#include "engine/sdl/SdlDraw.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/sdl/Compositor.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlText.h"

namespace engine {

// Largest side, in window pixels, of a rotated textured quad drawn in one piece by
// the software renderer.
constexpr float kSoftwareTile = 128.0f;
// Threads compositing the software renderer's frame, at most.
constexpr int kCompositorThreads = 8;
namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
int Round(float v) { return static_cast<int>(std::floor(v + 0.5f)); }
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer, const std::string& fontPath) : renderer_(renderer) {
  vertices_.reserve(4 * 4096);
  indices_.reserve(6 * 4096);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // Page pixels come premultiplied; blend them as such where the renderer can.
  SDL_BlendMode pre =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  premultiplied_ = probe && SDL_SetTextureBlendMode(probe, pre) == 0 && SDL_SetRenderDrawBlendMode(renderer_, pre) == 0;
  if (probe) SDL_DestroyTexture(probe);
  blend_ = premultiplied_ ? pre : SDL_BLENDMODE_BLEND;
  text_ = std::make_unique<SdlText>(renderer_, premultiplied_, blend_);
  // Bands of the frame composited side by side, leaving a core for the game; past
  // eight, the bands grow too thin to share much.
  if (software_)
    compositor_ = std::make_unique<Compositor>(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kCompositorThreads));
  if (!text_->Open(fontPath)) {
    std::string first = text_->error();
    // A wrong font setting should not cost the game all its text.
    if (fontPath != SdlConfig::kDefaultFont && text_->Open(SdlConfig::kDefaultFont))
      Log::Info("text: " + first + "; using " + SdlConfig::kDefaultFont);
    else
      Log::Info("text: " + first + "; text will not be drawn");
  }
}

SdlDraw::~SdlDraw() {
  text_.reset();
  for (auto& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

bool SdlDraw::hasFont() const { return text_->ok(); }
const std::string& SdlDraw::fontError() const { return text_->error(); }

SDL_Color SdlDraw::VertexColor(const Color& c) const {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  if (premultiplied_) return {Byte(c.r * a), Byte(c.g * a), Byte(c.b * a), Byte(a)};
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(a)};
}

SDL_Texture* SdlDraw::TextureForPage(int index) {
  if (index < 0) return nullptr;
  if (index >= SpriteAtlas::PageCount()) return nullptr;
  AtlasPage& page = SpriteAtlas::Page(index);
  MarkDrawn(index);
  if (pages_.size() <= static_cast<size_t>(index)) pages_.resize(static_cast<size_t>(index) + 1);
  PageTexture& t = pages_[static_cast<size_t>(index)];
  // Pixels released after their upload leave the texture as the page's only copy.
  const bool released = page.pixels.empty() && t.released;
  bool same = (released || t.pixels == page.pixels.data()) && t.version == page.version && t.width == page.width &&
              t.height == page.height;
  if (same) {
    // Pixels that were still in use at their upload go once they are not.
    if (releasePixels_ && !software_ && !t.released && t.texture && !page.pixels.empty() && !page.InUse()) {
      page.pixels.clear();
      t.pixels = nullptr;
      t.released = true;
    }
    return t.failed ? nullptr : t.texture;
  }
  if (page.width <= 0 || page.height <= 0 || !page.EnsurePixels())
    return nullptr;  // not painted (or not yet): nothing to show
  Flush();           // quads batched so far were meant for the old pixels
  if (t.texture && (t.width != page.width || t.height != page.height)) {
    SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
  }
  t.pixels = page.pixels.data();
  t.released = false;
  t.version = page.version;
  t.width = page.width;
  t.height = page.height;
  t.failed = false;
  if (!t.texture) {
    t.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
    if (!t.texture) {
      Log::Info("render: cannot create a texture for atlas page " + std::to_string(index) + " (" +
                std::to_string(page.width) + "x" + std::to_string(page.height) + "): " + SDL_GetError());
      t.failed = true;
      return nullptr;
    }
    SDL_SetTextureBlendMode(t.texture, blend_);
    // The software renderer's linear scaling stretches through a temporary surface
    // per quad; nearest keeps it usable.
    SDL_SetTextureScaleMode(t.texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }
  const void* src = page.pixels.data();
  if (!premultiplied_) {
    // Straight alpha for renderers without a premultiplied blend.
    convert_.resize(page.pixels.size());
    for (size_t i = 0; i < page.pixels.size(); ++i) {
      uint32_t p = page.pixels[i], a = p >> 24;
      if (a == 0 || a == 255) {
        convert_[i] = a ? p : 0;
        continue;
      }
      auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
      convert_[i] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
    }
    src = convert_.data();
  }
  SDL_UpdateTexture(t.texture, nullptr, src, page.width * 4);
  ++stats_.textureUploads;
  std::vector<uint32_t>().swap(convert_);  // as large as a page: not kept between uploads
  if (releasePixels_ && !software_ && !page.InUse()) {
    page.pixels.clear();
    t.pixels = nullptr;
    t.released = true;
  }
  return t.texture;
}

void SdlDraw::Use(SDL_Texture* texture, bool opaque) {
  if (texture == batchTexture_ && opaque == batchOpaque_) return;
  Flush();
  batchTexture_ = texture;
  batchOpaque_ = opaque;
}

void SdlDraw::PushRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color c) {
  int base = static_cast<int>(vertices_.size());
  vertices_.push_back({{x0, y0}, c, {u0, v0}});
  vertices_.push_back({{x1, y0}, c, {u1, v0}});
  vertices_.push_back({{x1, y1}, c, {u1, v1}});
  vertices_.push_back({{x0, y1}, c, {u0, v1}});
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  ++stats_.quads;
}

void SdlDraw::Flush() {
  if (vertices_.empty()) return;
  if (!batchTexture_) SDL_SetRenderDrawBlendMode(renderer_, blend_);
  // SDL takes the texture's blend mode when the geometry is queued.
  if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchOpaque_ ? SDL_BLENDMODE_NONE : blend_);
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++stats_.geometryCalls;
  copyRun_ = nullptr;
  compositeRun_ = -1;
  sdlQueued_ = true;
  vertices_.clear();
  indices_.clear();
}

void SdlDraw::CopyRect(int page, Vector2 topLeft, Vector2 bottomRight, float px0, float py0, float px1, float py1,
                       SDL_Color c, bool opaque) {
  // Whole window pixels, as the quads get (no gaps between neighbours).
  const int x0 = Round(topLeft.x), y0 = Round(topLeft.y);
  const SDL_Rect to{x0, y0, Round(bottomRight.x) - x0, Round(bottomRight.y) - y0};
  if (to.w <= 0 || to.h <= 0) return;
  const PageTexture& t = pages_[static_cast<size_t>(page)];
  SDL_Texture* texture = t.texture;
  SDL_Rect from{Round(px0), Round(py0), Round(px1) - Round(px0), Round(py1) - Round(py0)};
  // Art painted at the window's scale lands within a pixel of its own size: a plain
  // copy then, not a stretch.
  if (std::abs(from.w - to.w) <= 1 && from.x + to.w <= t.width) from.w = to.w;
  if (std::abs(from.h - to.h) <= 1 && from.y + to.h <= t.height) from.h = to.h;
  if (from.w <= 0 || from.h <= 0) return;
  Flush();                    // what was batched before goes first
  if (copyRun_ != texture) {  // a run of copies from one texture counts as one batch
    ++stats_.geometryCalls;
    copyRun_ = texture;
  }
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : blend_);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopy(renderer_, texture, &from, &to);
  sdlQueued_ = true;
  compositeRun_ = -1;
  // Batched quads carry their colour in their corners.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  ++stats_.quads;
  ++stats_.copies;
}

SDL_Surface* SdlDraw::TargetSurface() {
  SDL_Surface* surface = target_;
  if (!surface) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    surface = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  if (!surface || !surface->pixels || SDL_MUSTLOCK(surface)) return nullptr;
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? surface : nullptr;
}

void SdlDraw::RunComposites() {
  if (!surface_ || !compositor_->pending()) return;
  compositor_->Run(static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h, surface_->pitch,
                   surface_->format->format == SDL_PIXELFORMAT_ARGB8888);
}

void SdlDraw::SyncSdl() {
  Flush();
  if (!sdlQueued_) return;
  RunComposites();  // what was composited before it goes first
  SDL_RenderFlush(renderer_);
  sdlQueued_ = false;
}

namespace {
Compositor::Ink InkOf(const Color& c) {
  auto channel = [](float v) { return static_cast<uint16_t>(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f); };
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {channel(c.r * a), channel(c.g * a), channel(c.b * a), channel(a)};
}
}  // namespace

bool SdlDraw::Composite(const DrawCommand& c, const Sprite& s, const Vector2 (&w)[4]) {
  AtlasPage& page = SpriteAtlas::Page(s.page);
  MarkDrawn(s.page);
  // A page read now may find the cache damaged and have every page painted again:
  // what is kept to composite reads the pages as they are.
  if (page.pixels.empty()) RunComposites();
  if (page.width <= 0 || page.height <= 0 || !page.EnsurePixels()) return true;  // nothing to show yet
  const float k = page.scale;
  // The page pixels the command shows, whole pixels around it.
  const float pu0 = std::min(c.u0, c.u1) * k, pu1 = std::max(c.u0, c.u1) * k;
  const float pv0 = std::min(c.v0, c.v1) * k, pv1 = std::max(c.v0, c.v1) * k;
  const int ix0 = std::clamp(static_cast<int>(std::floor(pu0)), 0, page.width);
  const int ix1 = std::clamp(static_cast<int>(std::ceil(pu1)), 0, page.width);
  const int iy0 = std::clamp(static_cast<int>(std::floor(pv0)), 0, page.height);
  const int iy1 = std::clamp(static_cast<int>(std::ceil(pv1)), 0, page.height);
  if (ix1 <= ix0 || iy1 <= iy0 || c.u1 == c.u0 || c.v1 == c.v0) return true;
  // Window pixels per page pixel along the page's rows (top-left to top-right corner,
  // from u0 to u1) and columns (top-left to bottom-left, from v0 to v1).
  const float du = (c.u1 - c.u0) * k, dv = (c.v1 - c.v0) * k;
  const double ax = (w[2].x - w[3].x) / du, ay = (w[2].y - w[3].y) / du;
  const double bx = (w[0].x - w[3].x) / dv, by = (w[0].y - w[3].y) / dv;
  const double det = ax * by - bx * ay;
  if (std::fabs(det) < 1e-9) return true;  // no area
  // Page pixel (px, py) of the cut lands at window o + (px, py) in that basis.
  const double ox = w[3].x + (ix0 - c.u0 * k) * ax + (iy0 - c.v0 * k) * bx;
  const double oy = w[3].y + (ix0 - c.u0 * k) * ay + (iy0 - c.v0 * k) * by;
  // Upright within a hundredth of a pixel per pixel and unscaled: a plain copy, page
  // pixels onto whole window pixels (pixman then copies rows instead of sampling).
  const bool copy =
      std::fabs(ax - 1) < 1e-3 && std::fabs(by - 1) < 1e-3 && std::fabs(ay) < 1e-3 && std::fabs(bx) < 1e-3;
  // pixman wants the way back: window to page pixel.
  const double m00 = by / det, m01 = -bx / det, m10 = -ay / det, m11 = ax / det;
  auto fixed = [](double v) { return static_cast<pixman_fixed_t>(std::lround(v * 65536.0)); };
  pixman_transform_t back;
  pixman_transform_init_identity(&back);
  if (copy) {
    back.matrix[0][2] = pixman_int_to_fixed(-Round(static_cast<float>(ox)));
    back.matrix[1][2] = pixman_int_to_fixed(-Round(static_cast<float>(oy)));
  } else {
    back.matrix[0][0] = fixed(m00);
    back.matrix[0][1] = fixed(m01);
    back.matrix[0][2] = fixed(-(m00 * ox + m01 * oy));
    back.matrix[1][0] = fixed(m10);
    back.matrix[1][1] = fixed(m11);
    back.matrix[1][2] = fixed(-(m10 * ox + m11 * oy));
  }

  // The window pixels the quad covers, within the clip.
  float x0 = w[0].x, x1 = w[0].x, y0 = w[0].y, y1 = w[0].y;
  for (const Vector2& v : w) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  const int rx0 = std::max(Round(x0), clipRect_.x), ry0 = std::max(Round(y0), clipRect_.y);
  const int rx1 = std::min(Round(x1), clipRect_.x + clipRect_.w), ry1 = std::min(Round(y1), clipRect_.y + clipRect_.h);
  if (rx1 <= rx0 || ry1 <= ry0) return true;

  SyncSdl();  // on top of what SDL drew before
  const bool cover = copy && s.opaque && rx0 >= Round(static_cast<float>(ox)) && ry0 >= Round(static_cast<float>(oy)) &&
                     rx1 <= Round(static_cast<float>(ox)) + ix1 - ix0 &&
                     ry1 <= Round(static_cast<float>(oy)) + iy1 - iy0;
  if (!page.pixels.empty() && page.pixels.data() != nullptr)
    compositor_->Picture(page.pixels.data() + static_cast<size_t>(iy0) * page.width + ix0, page.width * 4, ix1 - ix0,
                         iy1 - iy0, back, {rx0, ry0, rx1, ry1}, InkOf(c.color), cover);
  if (compositeRun_ != s.page) {  // a run from one page counts as one batch
    ++stats_.geometryCalls;
    compositeRun_ = s.page;
  }
  copyRun_ = nullptr;
  ++stats_.quads;
  ++stats_.composited;
  return true;
}

void SdlDraw::CompositeCoverage(const uint8_t* coverage, int stride, int sx, int sy, int w, int h, int dx, int dy,
                                const Color& c, int glyphPage) {
  // Within the clip.
  const int x0 = std::max(dx, clipRect_.x), y0 = std::max(dy, clipRect_.y);
  const int x1 = std::min(dx + w, clipRect_.x + clipRect_.w), y1 = std::min(dy + h, clipRect_.y + clipRect_.h);
  if (x1 <= x0 || y1 <= y0 || c.a <= 0) return;
  SyncSdl();
  compositor_->Coverage(coverage + static_cast<size_t>(sy) * stride + sx, stride, dx, dy, {x0, y0, x1, y1}, InkOf(c));
  if (compositeRun_ != -3 - glyphPage) {  // a run from one glyph page counts as one batch
    ++stats_.geometryCalls;
    compositeRun_ = -3 - glyphPage;
  }
  copyRun_ = nullptr;
  ++stats_.quads;
  ++stats_.composited;
}

bool SdlDraw::FillSolid(const DrawCommand& c, const Vector2 (&w)[4]) {
  if (!(w[0].y == w[1].y && w[1].x == w[2].x)) return false;  // turned: SDL rasterises it
  const int x0 = std::max(Round(std::min(w[0].x, w[1].x)), clipRect_.x);
  const int x1 = std::min(Round(std::max(w[0].x, w[1].x)), clipRect_.x + clipRect_.w);
  const int y0 = std::max(Round(std::min(w[0].y, w[3].y)), clipRect_.y);
  const int y1 = std::min(Round(std::max(w[0].y, w[3].y)), clipRect_.y + clipRect_.h);
  if (x1 <= x0 || y1 <= y0) return true;
  SyncSdl();
  compositor_->Fill({x0, y0, x1, y1}, InkOf(c.color));
  if (compositeRun_ != -2) {  // solid fills count as a batch of their own
    ++stats_.geometryCalls;
    compositeRun_ = -2;
  }
  copyRun_ = nullptr;
  ++stats_.quads;
  ++stats_.composited;
  return true;
}

void SdlDraw::SetClip(int clip, const DrawList& list) {
  if (clip < 0 || static_cast<size_t>(clip) >= list.clips.size()) clip = -1;
  if (clip == currentClip_) return;
  Flush();
  copyRun_ = nullptr;
  compositeRun_ = -1;
  currentClip_ = clip;
  SDL_Rect r = viewportRect_;
  if (clip >= 0) {
    const ClipRect& c = list.clips[static_cast<size_t>(clip)];
    int x0 = Round(viewport_.ToWindowX(std::min(c.x0, c.x1))), x1 = Round(viewport_.ToWindowX(std::max(c.x0, c.x1)));
    int y0 = Round(viewport_.ToWindowY(std::min(c.y0, c.y1))), y1 = Round(viewport_.ToWindowY(std::max(c.y0, c.y1)));
    SDL_Rect want{x0, y0, x1 - x0, y1 - y0};
    if (!SDL_IntersectRect(&want, &viewportRect_, &r)) r = SDL_Rect{0, 0, 0, 0};
  }
  // SDL treats an empty clip rectangle as no clipping at all, so remember it instead.
  clipEmpty_ = r.w <= 0 || r.h <= 0;
  clipRect_ = r;
  if (!clipEmpty_) SDL_RenderSetClipRect(renderer_, &r);
}

void SdlDraw::Draw(const DrawList& list, int width, int height) {
  stats_ = {};
  viewport_ = Viewport::Fit(width, height);
  int vx0 = Round(viewport_.x), vy0 = Round(viewport_.y);
  viewportRect_ = {vx0, vy0, Round(viewport_.x + viewport_.w) - vx0, Round(viewport_.y + viewport_.h) - vy0};

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Color& bg = list.background;
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  if (viewportRect_.w > 0 && viewportRect_.h > 0) SDL_RenderFillRect(renderer_, &viewportRect_);

  batchTexture_ = nullptr;
  copyRun_ = nullptr;
  compositeRun_ = -1;
  sdlQueued_ = true;  // the clear
  currentClip_ = -2;
  surface_ = software_ ? TargetSurface() : nullptr;
  for (const DrawCommand& c : list.commands) {
    SetClip(c.clip, list);
    if (clipEmpty_) continue;
    if (c.kind == DrawCommand::Kind::Text) {
      text_->Draw(*this, c, viewport_);
      continue;
    }
    if (c.color.a <= 0) continue;
    if (!DrawAroundHole(c)) DrawQuad(c);
  }
  Flush();
  RunComposites();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (releasePixels_) {
    // Painted pages nothing has drawn go once the cache file holds them.
    bool released = false;
    for (int i = 0; i < SpriteAtlas::PageCount(); ++i)
      if (static_cast<size_t>(i) >= drawn_.size() || !drawn_[static_cast<size_t>(i)])
        released = SpriteAtlas::Page(i).ReleaseToCache() || released;
    // Pages are uploaded after a start or a scene change, which leave much memory
    // freed inside the allocator's heaps: give it back.
    if (released || stats_.textureUploads > 0) malloc_trim(0);
  }
}

bool SdlDraw::DrawAroundHole(const DrawCommand& c) {
  const Sprite* s = c.sprite;
  if (!s || s->page < 0 || s->hole[2] <= 0 || s->hole[3] <= 0) return false;
  if (!(c.p[0].y == c.p[1].y && c.p[1].x == c.p[2].x)) return false;  // turned: drawn whole
  // Mirrored pictures go whole: the software renderer's pieces would not meet exactly.
  if (!(c.u1 > c.u0 && c.v1 > c.v0)) return false;
  // The hole as fractions along the quad: a from the u0 side, b from the v1 (bottom) side.
  float a0 = (s->hole[0] - c.u0) / (c.u1 - c.u0), a1 = (s->hole[0] + s->hole[2] - c.u0) / (c.u1 - c.u0);
  float b0 = (c.v1 - s->hole[1] - s->hole[3]) / (c.v1 - c.v0), b1 = (c.v1 - s->hole[1]) / (c.v1 - c.v0);
  if (a0 > a1) std::swap(a0, a1);
  if (b0 > b1) std::swap(b0, b1);
  if (!(a0 > 0 && a1 < 1 && b0 > 0 && b1 < 1)) return false;  // a part of the picture around it
  auto at = [&c](float a, float b) {
    const Vector2 bottom = c.p[0] + (c.p[1] - c.p[0]) * a, top = c.p[3] + (c.p[2] - c.p[3]) * a;
    return bottom + (top - bottom) * b;
  };
  // The frame around the hole: the strips below and above it, and the pieces beside it.
  const float pieces[4][4] = {{0, 1, 0, b0}, {0, 1, b1, 1}, {0, a0, b0, b1}, {a1, 1, b0, b1}};
  for (const auto& q : pieces) {
    DrawCommand part = c;
    part.u0 = c.u0 + (c.u1 - c.u0) * q[0];
    part.u1 = c.u0 + (c.u1 - c.u0) * q[1];
    part.v1 = c.v1 + (c.v0 - c.v1) * q[2];
    part.v0 = c.v1 + (c.v0 - c.v1) * q[3];
    part.p[0] = at(q[0], q[2]);
    part.p[1] = at(q[1], q[2]);
    part.p[2] = at(q[1], q[3]);
    part.p[3] = at(q[0], q[3]);
    DrawQuad(part);
  }
  return true;
}

void SdlDraw::DrawQuad(const DrawCommand& c) {
  const Sprite* s = c.sprite ? c.sprite : SpriteAtlas::White();
  if (surface_) {
    Vector2 w[4];
    for (int k = 0; k < 4; ++k) w[k] = {viewport_.ToWindowX(c.p[k].x), viewport_.ToWindowY(c.p[k].y)};
    if (s->page >= 0 ? Composite(c, *s, w) : FillSolid(c, w)) return;
  }
  // Solid quads go untextured, which the software renderer fills much faster.
  SDL_Texture* tex = s->page < 0 ? nullptr : TextureForPage(s->page);
  if (s->page >= 0 && !tex) return;
  float u0 = 0.5f, v0 = 0.5f, u1 = 0.5f, v1 = 0.5f;
  float scale = 1;  // page pixels per sprite pixel
  if (s->page >= 0) {
    const PageTexture& t = pages_[static_cast<size_t>(s->page)];
    scale = SpriteAtlas::Page(s->page).scale;
    u0 = c.u0 * scale / t.width;
    u1 = c.u1 * scale / t.width;
    v0 = c.v0 * scale / t.height;
    v1 = c.v1 * scale / t.height;
  }
  // An opaque picture in an opaque colour needs no blending (the software renderer
  // then copies instead of blending every pixel).
  Use(tex, tex && s->opaque && c.color.a >= 1);
  SDL_Color col = VertexColor(c.color);
  // Corners come bottom-left, bottom-right, top-right, top-left; page rows grow down.
  // They go out from the top-left clockwise: the software renderer then recognises
  // an upright quad as a rectangle and copies it instead of rasterising triangles.
  const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  Vector2 w[4];
  for (int k = 0; k < 4; ++k) w[k] = {viewport_.ToWindowX(c.p[k].x), viewport_.ToWindowY(c.p[k].y)};
  // The software renderer samples large rotated textured triangles from the wrong
  // place (its fixed-point steps overflow); cut such quads into small tiles.
  const bool upright = w[0].y == w[1].y && w[1].x == w[2].x;
  if (software_ && tex && upright && w[1].x > w[0].x && w[0].y > w[3].y && c.u1 > c.u0 && c.v1 > c.v0) {
    CopyRect(s->page, w[3], w[1], c.u0 * scale, c.v0 * scale, c.u1 * scale, c.v1 * scale, col,
             s->opaque && c.color.a >= 1);
    return;
  }
  const float edge = std::max(Vector2::Distance(w[0], w[1]), Vector2::Distance(w[1], w[2]));
  if (software_ && tex && !upright && edge > kSoftwareTile) {
    const int n = static_cast<int>(std::ceil(edge / kSoftwareTile));
    auto at = [&](float a, float b) {  // a along bottom-left -> bottom-right, b along bottom -> top
      Vector2 bottom = w[0] + (w[1] - w[0]) * a, top = w[3] + (w[2] - w[3]) * a;
      return bottom + (top - bottom) * b;
    };
    for (int iy = 0; iy < n; ++iy)
      for (int ix = 0; ix < n; ++ix) {
        float a0 = static_cast<float>(ix) / n, a1 = static_cast<float>(ix + 1) / n;
        float b0 = static_cast<float>(iy) / n, b1 = static_cast<float>(iy + 1) / n;
        const float corner[4][2] = {{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}};
        int base = static_cast<int>(vertices_.size());
        for (int k : {3, 2, 1, 0}) {
          Vector2 q = at(corner[k][0], corner[k][1]);
          float u = u0 + (u1 - u0) * corner[k][0];
          float v = v1 + (v0 - v1) * corner[k][1];
          vertices_.push_back({{q.x, q.y}, col, {u, v}});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
      }
    ++stats_.quads;
    return;
  }
  int base = static_cast<int>(vertices_.size());
  for (int k : {3, 2, 1, 0}) {
    float x = w[k].x, y = w[k].y;
    // The software renderer truncates rectangle edges separately, which opens
    // one-pixel gaps between neighbouring quads (sliced images); whole pixels don't.
    if (software_) {
      x = std::floor(x + 0.5f);
      y = std::floor(y + 0.5f);
    }
    vertices_.push_back({{x, y}, col, {uv[k][0], uv[k][1]}});
  }
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  ++stats_.quads;
}

void SdlDraw::MarkDrawn(int page) {
  if (drawn_.size() <= static_cast<size_t>(page)) drawn_.resize(static_cast<size_t>(page) + 1);
  drawn_[static_cast<size_t>(page)] = true;
}

}  // namespace engine
