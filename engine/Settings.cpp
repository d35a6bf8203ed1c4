/*
 * Reads and writes the player's choices through Preferences and holds no copy here, so a getter
 * reflects what is stored at that moment. Getters tolerate bad values: volumes are clamped, while
 * unknown flags and languages read as their defaults. Setters store and then save, except for a
 * volume set with save false.
 */
#include "engine/Settings.h"

#include <algorithm>

#include "engine/Preferences.h"
#include "engine/Window.h"

namespace engine {
namespace {
// These names are the stored keys: renaming one makes an existing choice read as its default.
constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kSoundVolume = "SoundVolume";
constexpr const char* kFullscreen = "Fullscreen";
constexpr const char* kScreenShake = "ScreenShake";
constexpr const char* kPauseOnFocusLoss = "PauseOnFocusLoss";
constexpr const char* kLanguage = "Language";

// Clamped on reading too, as the stored number may be out of range: 250 reads as 100, -5 as 0.
int Volume(const char* key) { return std::clamp(Preferences::GetInt(key, Settings::kFullVolume), 0, 100); }
void StoreVolume(const char* key, int percent, bool save) {
  Preferences::SetInt(key, std::clamp(percent, 0, 100));
  if (save) Preferences::Save();
}
// Only the exact opposite of the default changes it: a damaged value reads as the default.
bool Flag(const char* key, bool fallback) {
  // With fallback true, a stored "no" is not "off" and reads as true; with fallback false, "yes"
  // is not "on" and reads as false.
  const std::string v = Preferences::GetString(key);
  return fallback ? v != "off" : v == "on";
}
void StoreFlag(const char* key, bool on) {
  Preferences::SetString(key, on ? "on" : "off");
  Preferences::Save();
}
}  // namespace

int Settings::MusicVolume() { return Volume(kMusicVolume); }
int Settings::SoundVolume() { return Volume(kSoundVolume); }
void Settings::SetMusicVolume(int percent, bool save) { StoreVolume(kMusicVolume, percent, save); }
void Settings::SetSoundVolume(int percent, bool save) { StoreVolume(kSoundVolume, percent, save); }

bool Settings::Fullscreen() { return Flag(kFullscreen, false); }
void Settings::SetFullscreen(bool on) {
  StoreFlag(kFullscreen, on);
  Window::SetFullscreen(on);
}
void Settings::RememberFullscreen(bool on) { StoreFlag(kFullscreen, on); }

bool Settings::ScreenShake() { return Flag(kScreenShake, true); }
void Settings::SetScreenShake(bool on) { StoreFlag(kScreenShake, on); }

bool Settings::PauseWhenUnfocused() { return Flag(kPauseOnFocusLoss, true); }
void Settings::SetPauseWhenUnfocused(bool on) { StoreFlag(kPauseOnFocusLoss, on); }

bool Settings::IsLanguage(const std::string& code) { return code == "zh" || code == "en"; }
std::string Settings::Language() {
  const std::string v = Preferences::GetString(kLanguage, "zh");
  // A stored "fr" reads as "zh", but stays in the preferences until SetLanguage replaces it.
  return IsLanguage(v) ? v : "zh";
}
bool Settings::SetLanguage(const std::string& code) {
  if (!IsLanguage(code)) return false;
  Preferences::SetString(kLanguage, code);
  Preferences::Save();
  return true;
}

}  // namespace engine
