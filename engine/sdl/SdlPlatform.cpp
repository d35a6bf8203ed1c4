/*
 * Opens an SDL window, or a software-rendered surface when no window is wanted or possible, and
 * turns SDL events into engine input and draw lists into pictures. The constructor settles the
 * mode once, and a non-null surface marks the off-screen one from then on. In a window, Present
 * draws at once and copies the pixels if capture is on; off screen it only keeps the list, and
 * ReadFrame draws it when somebody asks. PollEvents maps keys, wheel and window events here and
 * passes mouse, finger and pad events to PointerInput and PadInput. Present and ReadFrame refuse
 * to work unless construction finished.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/sdl/Viewport.h"

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <cstring>

#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Settings.h"
#include "engine/sdl/PadInput.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDraw.h"

namespace engine {
namespace {

// The offsets below need Key to keep A to Z and Num0 to Num9 in consecutive order, as SDL's
// keycodes do.
Key MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  // The keypad digits start from 1 here because SDL numbers KP_0 after KP_9: KP_3 is KP_1 + 2 and
  // so becomes Num1 + 2, which is Num3. KP_0 gets its own case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_KP_0: return Key::Num0;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    // The Android back button acts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_F11: return Key::F11;
    case SDLK_F12: return Key::F12;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
  }
}

// A button without a counterpart comes out as Count, and PollEvents passes that on to PadInput
// unfiltered, so PadInput has to cope with it.
PadButton MapPadButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return PadButton::Count;
  }
}

// As with the buttons, Count stands for an axis that has no counterpart.
PadAxis MapPadAxis(Uint8 a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return PadAxis::Count;
  }
}

}  // namespace

// An environment variable that is set but empty counts as unset and gives the built-in path.
std::string SdlConfig::DefaultFontPath() {
  const char* env = std::getenv("HOLDLINE_FONT");
  return env && *env ? std::string(env) : std::string(kDefaultFont);
}

// All the state sits here, together with the steps that open a target and draw into it. Handles
// are raw SDL pointers, released by hand in ~SdlPlatform, so each stays null until its object
// exists.
struct SdlPlatform::Impl {
  SdlConfig config;
  // Set only at the end of a constructor run that got as far as a renderer; error holds the reason
  // otherwise.
  bool ok = false;
  std::string error;
  // Which SDL subsystems this object has started. The destructor quits just these, which keeps
  // SDL's per-subsystem counts balanced after a partial start.
  bool events = false, video = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // off-screen target
  SDL_Renderer* renderer = nullptr;
  std::string rendererName;
  std::unique_ptr<SdlDraw> draw;
  std::unique_ptr<SdlAudio> audio;
  NullAudio silent;
  // Performance counter at construction; differences from it divided by frequency give seconds.
  uint64_t start = 0;
  double frequency = 1;
  bool quit = false;
  bool focus = true;
  bool fullscreen = false;
  // Fullscreen made by hand (no window manager): the window's place to go back to.
  bool byHand = false;
  SDL_Rect windowed{0, 0, 0, 0};
  bool capture = false;
  // The captured frame (window mode): RGBA rows.
  std::vector<uint8_t> frame;
  // Zero means that no captured frame can be read, which is what ReadFrame tests.
  int frameW = 0, frameH = 0;
  uint64_t presented = 0;
  // Output for pointer and pad until the first PollEvents hands them the caller's vector. Members
  // are built in the order declared, so it has to stand before both.
  std::vector<InputEvent> unused;
  PointerInput pointer{unused};
  bool controllers = false;
  // Open controllers by instance id. The map holds one open handle for each pad, closed on removal
  // or in the destructor.
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  PadInput pad{unused};
  FrameStats stats;
  DrawnStats drawn;

  // Returns false with the reason in why and with window and renderer null, so the caller can go
  // on to OpenSurface. The video subsystem may still be running then; the video flag records it
  // for whoever cleans up.
  bool OpenWindow(std::string& why) {
    // Without a display the video drivers would only print their own complaints
    // (libwayland's about XDG_RUNTIME_DIR) before one of them says no.
    auto set = [](const char* var) {
      const char* v = std::getenv(var);
      return v && *v;
    };
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
      why = "DISPLAY and WAYLAND_DISPLAY are not set";
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      why = SDL_GetError();
      return false;
    }
    video = true;
    // These drivers start without a display and would give a window nobody can see, so they count
    // as having no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
      why = std::string("video driver '") + driver + "' shows nothing";
      return false;
    }
    // Called once video is up and before a window exists.
    if (config.onDisplay) config.onDisplay();
    // Windowed first: fullscreen is switched on below, the way F11 does it.
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                              config.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
      why = SDL_GetError();
      return false;
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer = SDL_CreateRenderer(window, -1, rflags);
    // Falls back to SDL's software renderer in the same window when no accelerated one can be
    // made.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
      why = SDL_GetError();
      SDL_DestroyWindow(window);
      // Nulled as well as destroyed, because SetFullscreen, WindowSize and the destructor take a
      // non-null window as a live one.
      window = nullptr;
      return false;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    return true;
  }

  bool OpenSurface() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    // One test covers both failures: without a surface the renderer is never made and is still
    // null.
    if (!renderer) {
      error = std::string("no off-screen renderer: ") + SDL_GetError();
      return false;
    }
    return true;
  }

  // The last off-screen frame, not drawn yet; its texts are copied so the list stays
  // valid whatever happens to the objects that made it.
  DrawList pending;
  std::vector<std::string> pendingTexts;
  bool pendingDirty = false;

  // Copies the list and repoints each text at a string owned here, since a command holds only a
  // pointer to its text. A later call overwrites a list that was never read, so that frame is
  // never drawn.
  void Keep(const DrawList& list) {
    pending.commands.assign(list.commands.begin(), list.commands.end());
    pending.clips.assign(list.clips.begin(), list.clips.end());
    pending.background = list.background;
    size_t n = 0;
    for (const DrawCommand& c : pending.commands)
      if (c.kind == DrawCommand::Kind::Text && c.text) ++n;
    // The strings are counted and the vector grown before any pointer is taken, because growing it
    // later would move the strings and leave earlier commands dangling. It never shrinks, so a
    // list with 3 texts after one with 10 reuses the first 3 strings.
    if (pendingTexts.size() < n) pendingTexts.resize(n);
    n = 0;
    for (DrawCommand& c : pending.commands) {
      if (c.kind != DrawCommand::Kind::Text || !c.text) continue;
      pendingTexts[n].assign(*c.text);
      c.text = &pendingTexts[n++];
    }
    pendingDirty = true;
  }

  // Draws without presenting; the caller does that, and can read the pixels in between.
  void Render(const DrawList& list, int w, int h) {
    draw->Draw(list, w, h);
    const auto& s = draw->stats();
    // Filled by position, so the order has to match the members of FrameStats.
    stats = {s.geometryCalls, s.quads, s.glyphsRendered, s.textureUploads, s.atlasResets, s.copies, s.composited};
    const double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    // The first frame sets both ends of the measured span. Off screen only frames that were read
    // count here, as the others are not drawn.
    if (drawn.frames++ == 0) drawn.firstSeconds = now;
    drawn.lastSeconds = now;
    drawn.quads += s.quads;
    drawn.batches += s.geometryCalls;
  }

  // The target's size in pixels, which can differ from WindowSize on high-density displays. It
  // stays 0 x 0 when there is no target.
  void OutputSize(int& w, int& h) const {
    w = h = 0;
    if (surface) {
      w = surface->w;
      h = surface->h;
    } else if (renderer) {
      SDL_GetRendererOutputSize(renderer, &w, &h);
    }
  }
};

SdlPlatform::SdlPlatform(SdlConfig config) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  // A size of 0 or below becomes 1, so the surface and window never get an empty one. The
  // corrected values are what m.config keeps.
  config.width = std::max(config.width, 1);
  config.height = std::max(config.height, 1);
  if (config.fontPath.empty()) config.fontPath = SdlConfig::DefaultFontPath();
  m.config = config;
  // Hints are set before the window and renderer are made, since SDL reads several of them only at
  // that point.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The software renderer's window surface goes to the display as it is, not through
  // a texture of another renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as fingers only
  SDL_SetHint(SDL_HINT_APP_NAME, config.title.c_str());
  m.frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  m.start = SDL_GetPerformanceCounter();
  // Without events the platform does not start, whereas missing controller support below is only
  // logged.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    m.error = std::string("SDL events: ") + SDL_GetError();
    Log::Error("sdl: " + m.error);
    return;
  }
  m.events = true;
  // Pads plugged in now arrive as device-added events at the first poll, like those
  // plugged in later.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    m.controllers = true;
  else
    Log::Info(std::string("sdl: no game controllers: ") + SDL_GetError());

  // Keeps this text when off-screen mode was asked for, because OpenWindow is then not called; the
  // log line below prints it.
  std::string why = "as configured";
  bool windowed = !config.offscreen && m.OpenWindow(why);
  // A required window that cannot open ends the start here with ok still false. The destructor
  // then lets go of what was started.
  if (!windowed && config.requireWindow && !config.offscreen) {
    m.error = std::string(SdlConfig::kNoDisplay) + " (" + why + ")";
    return;
  }
  if (!windowed) {
    // A software renderer on a plain surface needs no video subsystem, so whatever a failed
    // OpenWindow left running is stopped first.
    if (m.video) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      m.video = false;
    }
    if (!m.OpenSurface()) {
      Log::Error("sdl: " + m.error);
      return;
    }
  }
  SDL_RendererInfo info;
  m.rendererName = SDL_GetRendererInfo(m.renderer, &info) == 0 && info.name ? info.name : "?";
  std::string size = std::to_string(config.width) + "x" + std::to_string(config.height);
  if (windowed)
    Log::Info("sdl: window " + size + ", renderer " + m.rendererName + (config.vsync ? ", vsync" : ""));
  else
    Log::Info("sdl: off screen " + size + ", software renderer (" + (config.offscreen ? why : "no display: " + why) +
              ")");

  m.draw = std::make_unique<SdlDraw>(m.renderer, config.fontPath);
  m.draw->SetReleaseAtlasPixels(config.releaseAtlasPixels);
  // Null in window mode, where a software renderer draws into the window's own surface instead.
  m.draw->SetTargetSurface(m.surface);
  if (config.audio) m.audio = std::make_unique<SdlAudio>();
  m.ok = true;
  // Comes last because SetFullscreen needs the window, and a failed switch still leaves a working
  // windowed platform.
  if (windowed && config.fullscreen) SetFullscreen(true);
}

// Also runs after a constructor that gave up early, hence the test before each release. SdlDraw
// goes before the renderer its textures belong to, and the surface is freed only after the
// renderer that draws into it.
SdlPlatform::~SdlPlatform() {
  Impl& m = *impl_;
  // The window goes first: a device closing (SdlAudio::CloseInBackground) may take a
  // while yet, and SDL's subsystems are let go only once it is done.
  m.draw.reset();
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  if (m.window) SDL_DestroyWindow(m.window);
  m.audio.reset();
  if (m.surface) SDL_FreeSurface(m.surface);
  if (m.video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  for (auto& [id, pad] : m.pads) SDL_GameControllerClose(pad);
  if (m.controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (m.events) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlPlatform::ok() const { return impl_->ok; }
const std::string& SdlPlatform::error() const { return impl_->error; }
bool SdlPlatform::offscreen() const { return impl_->surface != nullptr; }
std::string SdlPlatform::rendererName() const { return impl_->rendererName; }
bool SdlPlatform::hasFont() const { return impl_->draw && impl_->draw->hasFont(); }
bool SdlPlatform::HasFocus() const { return impl_->focus; }
void SdlPlatform::SetCaptureFrames(bool on) { impl_->capture = on; }
bool SdlPlatform::captureFrames() const { return impl_->capture; }
bool SdlPlatform::IsFullscreen() const { return impl_->fullscreen; }
uint64_t SdlPlatform::presented() const { return impl_->presented; }
SdlPlatform::FrameStats SdlPlatform::lastFrameStats() const { return impl_->stats; }
SdlPlatform::DrawnStats SdlPlatform::drawnStats() const { return impl_->drawn; }
// Counts the intervals between frames, not the frames: 61 frames drawn from second 2 to second 3
// make 60 intervals, so 60 a second. Fewer than two frames, or no time between them, gives 0.
double SdlPlatform::DrawnStats::FramesPerSecond() const {
  const double span = lastSeconds - firstSeconds;
  return frames > 1 && span > 0 ? static_cast<double>(frames - 1) / span : 0;
}
// Null when audio was not configured; Audio() gives a silent output in that case.
SdlAudio* SdlPlatform::sdlAudio() { return impl_->audio.get(); }
void SdlPlatform::CloseAudioInBackground() {
  if (impl_->audio) impl_->audio->CloseInBackground();
}

AudioOut& SdlPlatform::Audio() {
  if (impl_->audio) return *impl_->audio;
  return impl_->silent;
}

double SdlPlatform::Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter() - impl_->start) / impl_->frequency;
}

// SDL's desktop fullscreen asks the window manager to resize the window. Without one
// (a bare X server, a kiosk) nothing happens, yet SDL reports the screen's size and
// the picture is drawn for the screen into the old window, cropped, even after the
// way back. A window with no frame from a manager gets the screen by hand instead:
// borderless, moved and sized over its display, which an X server does at once.
void SdlPlatform::SetFullscreen(bool on) {
  // m.fullscreen changes only after a switch was made, so it can be relied on for the early return
  // and for F11's toggle.
  Impl& m = *impl_;
  if (!m.window || on == m.fullscreen) return;
  if (on) {
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool framed =
        SDL_GetWindowBordersSize(m.window, &top, &left, &bottom, &right) == 0 && (top | left | bottom | right) != 0;
    SDL_Rect screen;
    // A failed border query counts as no frame. SDL gives a negative display index on error, which
    // becomes display 0.
    if (!framed && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m.window)), &screen) == 0) {
      // Position and size are stored before the border goes and the window moves, as they are what
      // the way back restores.
      SDL_GetWindowPosition(m.window, &m.windowed.x, &m.windowed.y);
      SDL_GetWindowSize(m.window, &m.windowed.w, &m.windowed.h);
      SDL_SetWindowBordered(m.window, SDL_FALSE);
      SDL_SetWindowPosition(m.window, screen.x, screen.y);
      SDL_SetWindowSize(m.window, screen.w, screen.h);
      m.byHand = m.fullscreen = true;
      return;
    }
  } else if (m.byHand) {
    // Undoes the switch made by hand. SDL's own fullscreen was never turned on in this case, so
    // SDL_SetWindowFullscreen is left out.
    SDL_SetWindowBordered(m.window, SDL_TRUE);
    SDL_SetWindowSize(m.window, m.windowed.w, m.windowed.h);
    SDL_SetWindowPosition(m.window, m.windowed.x, m.windowed.y);
    m.byHand = m.fullscreen = false;
    return;
  }
  if (SDL_SetWindowFullscreen(m.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    m.fullscreen = on;
  else
    Log::Info(std::string("sdl: fullscreen switch failed: ") + SDL_GetError());
}

// The fitted scale of the configured or desktop size, at most 1: a fit of 0.5 gives 0.5 and a fit
// of 2 gives 1. A scale of 0 or less also gives 1.
float SdlPlatform::ArtScaleFor(const SdlConfig& cfg) {
  int w = cfg.width, h = cfg.height;
  SDL_DisplayMode desktop;
  // Fails when SDL's video is not running, and the configured size is used then.
  if (cfg.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    w = desktop.w;
    h = desktop.h;
  }
  const float scale = Viewport::Fit(w, h).scale;
  return scale > 0 ? std::min(scale, 1.0f) : 1.0f;
}

// Measured in window units, the same as mouse positions; off screen it is the configured size.
void SdlPlatform::WindowSize(int& width, int& height) {
  Impl& m = *impl_;
  if (m.window) {
    SDL_GetWindowSize(m.window, &width, &height);
  } else {
    width = m.config.width;
    height = m.config.height;
  }
}

// Empties SDL's queue into out, adding to what is there already. Returns false once a quit has
// been seen, and on every later call too.
bool SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
  Impl& m = *impl_;
  if (!m.events) return !m.quit;
  m.pointer.SetOutput(out);
  m.pad.SetOutput(out);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: m.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          m.focus = true;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          m.focus = false;
          // A release that happens while another window has the focus may never arrive here, so
          // both input helpers are told.
          m.pointer.FocusLost();
          m.pad.FocusLost();
        }
        break;
      // Touches reach us as fingers only (SDL's mouse emulation is off), but some
      // drivers still mark emulated mouse events: skip those.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          m.pointer.MouseDown(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          m.pointer.MouseUp(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          m.pointer.MouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        // Purely horizontal scrolling is dropped.
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        InputEvent ev;
        ev.type = InputEvent::Type::Wheel;
        ev.screen = {static_cast<float>(x), static_cast<float>(y)};
        // SDL marks reversed scrolling as FLIPPED; negating it gives the same sign either way, so
        // a flipped -1 becomes 1.
        ev.wheel = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        out.push_back(ev);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are 0..1 across the window.
        int w = 0, h = 0;
        // Scaled to window units so fingers and mouse share coordinates: 0.5 across a window 1280
        // wide is 640.
        WindowSize(w, h);
        float x = e.tfinger.x * static_cast<float>(w), y = e.tfinger.y * static_cast<float>(h);
        if (e.type == SDL_FINGERDOWN)
          m.pointer.FingerDown(e.tfinger.fingerId, x, y);
        else if (e.type == SDL_FINGERMOTION)
          m.pointer.FingerMove(e.tfinger.fingerId, x, y);
        else
          m.pointer.FingerUp(e.tfinger.fingerId, x, y);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;  // held keys act once
        Key k = MapKey(e.key.keysym.sym);
        if (k == Key::Unknown) break;
        // The switch is made here, and the key event still goes out below. m.fullscreen is read
        // again after the call, so a failed switch saves the state that really holds.
        if (e.type == SDL_KEYDOWN && k == Key::F11) {
          SetFullscreen(!m.fullscreen);
          Settings::RememberFullscreen(m.fullscreen);  // the player's choice outlasts the run
        }
        InputEvent ev;
        ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        ev.key = k;
        out.push_back(ev);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: {
        // `which` is a device index here and an instance id everywhere else.
        SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
        if (!c) {
          Log::Info(std::string("sdl: a game controller would not open: ") + SDL_GetError());
          break;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (m.pads.count(id)) {
          SDL_GameControllerClose(c);  // opened twice; SDL counts the opens
          break;
        }
        m.pads[id] = c;
        m.pad.Added(id);
        const char* name = SDL_GameControllerName(c);
        Log::Info(std::string("sdl: game controller connected: ") + (name ? name : "?"));
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = m.pads.find(e.cdevice.which);
        // A pad that never opened, or was already removed, is not in the map and needs nothing
        // done.
        if (it == m.pads.end()) break;
        SDL_GameControllerClose(it->second);
        m.pads.erase(it);
        m.pad.Removed(e.cdevice.which);
        Log::Info("sdl: game controller disconnected");
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        m.pad.Button(e.cbutton.which, MapPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      // Dividing by 32767 makes a full positive push exactly 1. The lowest value, -32768, would
      // give about -1.00003, so it is held at -1.
      case SDL_CONTROLLERAXISMOTION: {
        // The sticks span -32768..32767 and the triggers 0..32767.
        const float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
        m.pad.Axis(e.caxis.which, MapPadAxis(e.caxis.axis), v);
        break;
      }
      default: break;
    }
  }
  return !m.quit;
}

// Counts a frame as presented even off screen, where it has only been kept, because ReadFrame uses
// the count to tell whether there is anything to read.
void SdlPlatform::Present(const DrawList& list) {
  Impl& m = *impl_;
  if (!m.ok) return;
  if (m.surface) {
    // Nobody sees an off-screen frame until it is read, and the software renderer is
    // slow, so keep the list and draw it on demand.
    m.Keep(list);
    ++m.presented;
    return;
  }
  int w = 0, h = 0;
  m.OutputSize(w, h);
  if (w <= 0 || h <= 0) return;  // minimised
  m.Render(list, w, h);
  // Read before SDL_RenderPresent, after which the contents of the back buffer are no longer
  // defined.
  if (m.capture) {
    m.frame.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m.frame.data(), w * 4) == 0) {
      m.frameW = w;
      m.frameH = h;
    } else {
      // Drops the earlier capture as well, so ReadFrame reports a failure instead of returning an
      // old picture.
      m.frameW = m.frameH = 0;
      Log::Info(std::string("sdl: frame capture failed: ") + SDL_GetError());
    }
  }
  SDL_RenderPresent(m.renderer);
  ++m.presented;
}

// Gives tightly packed RGBA rows, width * 4 bytes each. Off screen it works whether or not capture
// is on; a window needs a frame captured by Present.
bool SdlPlatform::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height, std::string* error) {
  Impl& m = *impl_;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!m.ok) return fail("the SDL back end did not start: " + m.error);
  if (m.presented == 0) return fail("no frame has been presented");
  if (m.surface) {
    // Drawn once per kept list; reading the same frame again only converts the surface's pixels
    // again.
    if (m.pendingDirty) {
      m.Render(m.pending, m.surface->w, m.surface->h);
      // SDL batches its drawing, and presenting makes it run what is queued, so the surface holds
      // the whole frame before its pixels are read.
      SDL_RenderPresent(m.renderer);
      m.pendingDirty = false;
    }
    width = m.surface->w;
    height = m.surface->h;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    if (SDL_MUSTLOCK(m.surface)) SDL_LockSurface(m.surface);
    int rc = SDL_ConvertPixels(width, height, m.surface->format->format, m.surface->pixels, m.surface->pitch,
                               SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    // Unlocked before rc is looked at, so a failed conversion does not leave the surface locked.
    if (SDL_MUSTLOCK(m.surface)) SDL_UnlockSurface(m.surface);
    if (rc != 0) return fail(std::string("cannot read the frame: ") + SDL_GetError());
    return true;
  }
  if (!m.capture) return fail("frame capture is off (SetCaptureFrames(true) before the frame is drawn)");
  if (m.frameW <= 0) return fail("no frame was captured since capture was turned on");
  width = m.frameW;
  height = m.frameH;
  rgba = m.frame;
  return true;
}

// Works under the same conditions as ReadFrame, and error is filled by whichever step failed.
bool SdlPlatform::SaveScreenshot(const std::string& path, std::string* error) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadFrame(rgba, w, h, error)) return false;
  // Screens have no transparency.
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return WritePng(path, w, h, rgba.data(), error);
}

}  // namespace engine
