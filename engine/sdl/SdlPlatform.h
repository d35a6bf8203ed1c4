#pragma once
// The SDL2 back end: a resizable window (or an off-screen surface when there is no
// display), draw lists through SDL_Renderer, text through SDL_ttf, sound through
// SDL_mixer, mouse / touch / keyboard / game controller input (pads hot-plugged) and a
// performance-counter clock.
//
//   engine::SdlPlatform platform({.width = 1280, .height = 720});
//   if (!platform.ok()) { /* platform.error() says why */ }
//   world.SetAudio(&platform.Audio());
//   platform.SetCaptureFrames(!screenshotPath.empty());
//   engine::Runner(world, platform).Run(options);
//
// The draw list's 1920 x 1080 virtual screen is scaled uniformly to fit the window
// and centred, with black bars. F11 toggles desktop fullscreen and remembers the
// choice in Settings (the key still reaches the game as Key::F11); Esc arrives as
// Key::Escape; closing the window makes PollEvents return false. This header
// includes no SDL header, so any folder may use it.
#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

class SdlAudio;

struct SdlConfig {
  int width = 1280, height = 720;  // window size; the surface size when off screen
  bool fullscreen = false;         // start in desktop fullscreen
  bool vsync = true;
  bool audio = true;       // false: no device is opened, Audio() is silent
  bool offscreen = false;  // render into a surface even when a display exists
  // No silent fall back to the surface: without a usable display the platform is not
  // ok() and error() starts with kNoDisplay (a player's run must show a window).
  bool requireWindow = false;
  // A TTF/TTC file; empty means DefaultFontPath(). When it cannot be read,
  // kDefaultFont is tried before giving up on text.
  std::string fontPath;
  std::string title = "Hold the Line";
  // Frees each atlas page's pixels once they are in a texture: the renderer holds its
  // own copy. Only for a program with one renderer that never repaints its pages (the
  // game); another renderer made later would find nothing to upload.
  bool releaseAtlasPixels = false;
  // Called once the display answers, before the window and its renderer are made
  // (the slow part): the caller may begin other start-up work then.
  std::function<void()> onDisplay;

  static constexpr const char* kNoDisplay = "no display to open a window on";
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // $HOLDLINE_FONT if set and not empty, else kDefaultFont.
  static std::string DefaultFontPath();
};

class SdlPlatform : public Platform {
 public:
  // Opens the window, or falls back to the off-screen surface when no display can be
  // used (no video device, window or renderer creation fails, the dummy video driver)
  // or config.offscreen is set. Logs one line naming the mode chosen.
  explicit SdlPlatform(SdlConfig config = {});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False when neither a window nor an off-screen surface could be made; error() says why.
  bool ok() const;
  const std::string& error() const;
  bool offscreen() const;
  // The SDL renderer in use ("opengl", "software", ...).
  std::string rendererName() const;
  // Window pixels per reference pixel (1920 x 1080) of the window cfg makes (the
  // desktop's size when fullscreen), at most 1: the scale to paint art at. Needs the
  // video subsystem (SdlConfig::onDisplay runs then).
  static float ArtScaleFor(const SdlConfig& cfg);
  // False when no font could be loaded (text then draws nothing; the log says why).
  bool hasFont() const;

  bool PollEvents(std::vector<InputEvent>& out) override;
  // Window pixels (the surface size off screen).
  void WindowSize(int& width, int& height) override;
  // In a window: draws and presents. Off screen the list is kept and drawn only when
  // the frame is read (ReadFrame, SaveScreenshot): nobody sees the frames in between.
  void Present(const DrawList& list) override;
  // Writes the last presented frame as a PNG. In a window this needs frame capture
  // turned on before that frame (off screen every frame can be saved).
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  AudioOut& Audio() override;
  double Seconds() override;
  bool IsHeadless() const override { return false; }
  bool HasFocus() const override;

  // Copies each frame back before it is presented (a window's pixels cannot be read
  // reliably afterwards). Costs a read-back per frame; turn on for --screenshot.
  void SetCaptureFrames(bool on);
  bool captureFrames() const;
  // The last presented frame as RGBA bytes, rows top to bottom.
  bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string* error = nullptr);

  void SetFullscreen(bool on) override;
  bool IsFullscreen() const override;

  // The SDL_mixer output (silent if its device did not open), or null when
  // config.audio is false.
  SdlAudio* sdlAudio();
  // Sound stops for good; the device closes on a thread of its own while the program
  // goes on leaving (SdlAudio::CloseInBackground).
  void CloseAudioInBackground();

  // Counts from the last frame actually drawn.
  struct FrameStats {
    int geometryCalls = 0;  // batches: SDL_RenderGeometry calls and runs of rectangle copies
    int quads = 0;
    int glyphsRendered = 0;  // glyph cache misses
    int textureUploads = 0;
    int atlasResets = 0;  // the glyph atlas filled up and was emptied
    int copies = 0;       // quads drawn as rectangle copies (software renderer)
    int composited = 0;   // sprites composited straight into the target (software renderer)
  };
  FrameStats lastFrameStats() const;
  uint64_t presented() const;
  // Over every frame drawn so far (the report's render section).
  struct DrawnStats {
    uint64_t frames = 0;
    double quads = 0, batches = 0;             // sums over the frames
    double firstSeconds = 0, lastSeconds = 0;  // Seconds() at the first and the last
    double FramesPerSecond() const;
    double SpritesPerFrame() const { return frames ? quads / static_cast<double>(frames) : 0; }
    double BatchesPerFrame() const { return frames ? batches / static_cast<double>(frames) : 0; }
  };
  DrawnStats drawnStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
