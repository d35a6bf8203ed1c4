#pragma once
// The program's window, for settings that change it while the game runs. Whoever
// runs the loop attaches its platform; with none attached nothing happens and the
// window reads as not fullscreen.
namespace engine {

class Platform;

class Window {
 public:
  static void Attach(Platform* platform);
  // Detaches only the platform attached (a later one stays).
  static void Detach(Platform* platform);
  static void SetFullscreen(bool on);
  static bool IsFullscreen();
};

}  // namespace engine
