#pragma once
// The player's settings, kept in the preferences and saved as each one changes.
// With nothing stored they are the game as it always played: full volumes, a
// window, a shaking camera, a pause while the window is in the background, Chinese.
//
//   Preference key      values         default
//   "MusicVolume"       0 .. 100       100
//   "SoundVolume"       0 .. 100       100
//   "Fullscreen"        "on" / "off"   "off"
//   "ScreenShake"       "on" / "off"   "on"
//   "PauseOnFocusLoss"  "on" / "off"   "on"
//   "Language"          "zh" / "en"    "zh"
//
// The music and sound on / off switches stay where they always were ("Music",
// "Sound"); a volume only scales what is not muted.
#include <string>

namespace engine {

class Settings {
 public:
  static constexpr int kFullVolume = 100;

  static int MusicVolume();
  static int SoundVolume();
  // Clamped to 0 .. 100. With save false the value is kept in memory only (a slider
  // being dragged); the next save writes it.
  static void SetMusicVolume(int percent, bool save = true);
  static void SetSoundVolume(int percent, bool save = true);

  static bool Fullscreen();
  // Stores the choice and switches the window (Window::SetFullscreen).
  static void SetFullscreen(bool on);
  // Stores the window's state without switching it (F11 already did).
  static void RememberFullscreen(bool on);

  static bool ScreenShake();
  static void SetScreenShake(bool on);

  static bool PauseWhenUnfocused();
  static void SetPauseWhenUnfocused(bool on);

  // "zh" or "en"; anything else stored reads as "zh".
  static std::string Language();
  static bool IsLanguage(const std::string& code);
  // False (and nothing stored) for a code that is not one of the game's languages.
  static bool SetLanguage(const std::string& code);
};

}  // namespace engine
