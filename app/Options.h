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
  bool vsync = true;  // --vsync on|off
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
  bool kit = false;              // autoplay with the gear a player would own by then
  std::string host = "desktop";  // "desktop" or "none" (no host answers)
  std::string replay;            // a replay to play back
  std::string record;            // where to write this run's replay
  std::string lang;              // "", "zh" or "en": the language of this run
};

struct ParsedOptions {
  Options options;
  std::string error;  // a usage error (one line naming the option and what it takes)
  bool ok() const { return error.empty(); }
};

// Parses argv (argv[0] is the program). Never exits and never prints.
ParsedOptions ParseOptions(int argc, const char* const* argv);
// What only the content knows: --level must be one of its levels. "" when fine.
std::string CheckOptionsAgainstContent(const Options& o, int totalLevels);

std::string UsageText();
// holdline.6, made from the same definitions as UsageText().
std::string ManPageText();
