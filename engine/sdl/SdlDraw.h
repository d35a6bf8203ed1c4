#pragma once
// Turns a DrawList into SDL_RenderGeometry calls: sprite pages become textures
// (re-uploaded when a page's version changes), consecutive quads sharing a texture and
// a clip rectangle go out in one call, and text is laid out from a glyph atlas. The
// software renderer instead composites into its target with pixman. Internal to the
// SDL back end.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render.h"
#include "engine/sdl/Viewport.h"

namespace engine {

class SdlText;
class Compositor;

class SdlDraw {
 public:
  // fontPath: a TTF/TTC file (the default font is tried if it cannot be read);
  // without any, text commands draw nothing.
  SdlDraw(SDL_Renderer* renderer, const std::string& fontPath);
  ~SdlDraw();
  SdlDraw(const SdlDraw&) = delete;
  SdlDraw& operator=(const SdlDraw&) = delete;

  // Draws the whole list into a target of width x height pixels (not presented).
  void Draw(const DrawList& list, int width, int height);

  // Premultiplied blending when the renderer supports it; otherwise textures are
  // stored with straight alpha and drawn with plain alpha blending.
  bool premultiplied() const { return premultiplied_; }
  SDL_BlendMode blendMode() const { return blend_; }
  bool hasFont() const;
  // Frees a page's pixels after its upload (SdlConfig::releaseAtlasPixels); the
  // software renderer keeps them, it composites sprites from them.
  void SetReleaseAtlasPixels(bool on) { releasePixels_ = on; }
  // The surface a software renderer made with SDL_CreateSoftwareRenderer draws into
  // (a window's renderer draws into the window's surface).
  void SetTargetSurface(SDL_Surface* surface) { target_ = surface; }
  const std::string& fontError() const;

  // The software renderer composites straight into its target this frame.
  bool compositing() const { return surface_ != nullptr; }
  // Runs the compositing kept so far (before a glyph page is written over).
  void RunComposites();
  // Used by the text layout while compositing: colour c through w x h coverage bytes
  // at (sx, sy) of a glyph page (stride bytes a row) onto window pixel (dx, dy).
  void CompositeCoverage(const uint8_t* coverage, int stride, int sx, int sy, int w, int h, int dx, int dy,
                         const Color& c, int glyphPage);

  // Used by the text layout: quads into the current batch. A null texture batches
  // solid (untextured) quads.
  // opaque: the quads cover their pixels wholly and go without blending.
  void Use(SDL_Texture* texture, bool opaque = false);
  void PushRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color c);
  void Flush();
  SDL_Color VertexColor(const Color& c) const;

  struct Stats {
    int geometryCalls = 0;  // batches: geometry calls and runs of copies from one texture
    int quads = 0;
    int glyphsRendered = 0;  // glyph cache misses this frame
    int textureUploads = 0;
    int atlasResets = 0;  // the glyph atlas was full and emptied
    int copies = 0;       // upright quads copied as rectangles (software renderer)
    int composited = 0;   // sprites composited straight into the target (software renderer)
  };
  const Stats& stats() const { return stats_; }
  Stats& mutableStats() { return stats_; }

 private:
  struct PageTexture {
    SDL_Texture* texture = nullptr;
    const void* pixels = nullptr;
    uint32_t version = 0;
    int width = 0, height = 0;
    bool failed = false;
    bool released = false;  // the page's pixels were freed after this upload
  };
  SDL_Texture* TextureForPage(int page);
  // One quad of the list, through SDL or composited.
  void DrawQuad(const DrawCommand& c);
  // An upright, unmirrored quad whose sprite has a see-through middle (Sprite::hole)
  // drawn as the four pieces around it; false when it is to be drawn whole.
  bool DrawAroundHole(const DrawCommand& c);
  void MarkDrawn(int page);
  // An upright, unmirrored quad of a page as one rectangle copy, from page pixels
  // (px0, py0)-(px1, py1) to window pixels topLeft-bottomRight: the software renderer
  // copies rows where its triangles would be rasterised, and copies without stretching
  // when the sizes agree within a pixel.
  void CopyRect(int page, Vector2 topLeft, Vector2 bottomRight, float px0, float py0, float px1, float py1, SDL_Color c,
                bool opaque);
  void SetClip(int clip, const DrawList& list);
  // The software renderer's target for this frame, null when its format is not one
  // compositing draws into.
  SDL_Surface* TargetSurface();
  // A sprite composited into the target with pixman (any rotation, mirroring or
  // scale, colour); false when it must go through SDL.
  bool Composite(const DrawCommand& c, const Sprite& s, const Vector2 (&w)[4]);
  // An upright solid quad filled into the target; false when SDL must draw it.
  bool FillSolid(const DrawCommand& c, const Vector2 (&w)[4]);
  // Runs what SDL has queued, so that compositing lands on top of it.
  void SyncSdl();

  SDL_Renderer* renderer_;
  bool premultiplied_ = false;
  bool software_ = false;
  bool releasePixels_ = false;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  std::vector<PageTexture> pages_;
  std::vector<bool> drawn_;        // pages this renderer has drawn from
  std::vector<uint32_t> convert_;  // scratch for straight-alpha uploads
  std::unique_ptr<SdlText> text_;
  Viewport viewport_;
  SDL_Rect viewportRect_{};

  SDL_Texture* batchTexture_ = nullptr;
  bool batchOpaque_ = false;
  SDL_Texture* copyRun_ = nullptr;  // the texture of the rectangle copies just made
  SDL_Surface* target_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // what compositing draws into this frame
  std::unique_ptr<Compositor> compositor_;
  SDL_Rect clipRect_{};     // the current clip in window pixels
  bool sdlQueued_ = false;  // SDL holds drawing not yet run
  int compositeRun_ = -1;   // the page of the sprites just composited
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int currentClip_ = -2;
  bool clipEmpty_ = false;
  Stats stats_;
};

}  // namespace engine
