#pragma once
// What a back end provides: input events, a window size, presenting a draw list,
// screenshots, audio output, fullscreen and a monotonic clock.
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Render.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  // Appends this frame's input (window pixels); false once the user closed the window.
  virtual bool PollEvents(std::vector<InputEvent>& out) = 0;
  virtual void WindowSize(int& width, int& height) = 0;
  virtual void Present(const DrawList& list) = 0;
  // Saves the last presented frame as a PNG.
  virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
  virtual AudioOut& Audio() = 0;
  virtual double Seconds() = 0;
  virtual bool IsHeadless() const = 0;
  // Whether the runner should build draw lists at all (headless may skip them).
  virtual bool WantsDraw() const { return true; }
  virtual bool HasFocus() const { return true; }
  // Desktop fullscreen or a window; a back end without a window only remembers it.
  virtual void SetFullscreen(bool on) { fullscreen_ = on; }
  virtual bool IsFullscreen() const { return fullscreen_; }

 private:
  bool fullscreen_ = false;
};

// Application-wide requests from game code.
class Application {
 public:
  static void Quit();
  static bool QuitRequested();
  static void ClearQuit();
};

}  // namespace engine
