#pragma once
// The holdline command line.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool offscreen = false;
  int64_t frames = -1;
  std::string dataDir;
  std::string configDir;
  std::string contentDir;
  bool checkContent = false;
  std::optional<uint64_t> seed;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool mute = false;
  std::string mode;  // "", "release" or "debug"
  std::string screenshot;
  std::string inputScript;
  std::string report;
  int level = 0;           // 0: start at the menu
  std::string difficulty;  // with level
  std::string clock;
  std::string font;
  bool autoplay = false;
  int runs = 1;
  bool json = false;
  bool kit = false;  // autoplay with the gear a player would own by then
  std::string host = "desktop";  // "desktop" or "none" (no host answers)
  std::string replay;  // a replay to play back
  std::string record;  // where to write this run's replay
  std::string lang;    // "", "zh" or "en": the language of this run
};

// Parses argv; false with a one-line reason in error.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();
