#include "app/Options.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
bool ToInt(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}
}  // namespace

const char* UsageText() {
  return R"(Usage: holdline [options]

Play:
  --level N              start straight in the battle of level N (1..45)
  --difficulty D         with --level: easy, normal or nightmare (default easy)
  --windowed WxH         window size (default 1280x720)
  --fullscreen           start in fullscreen (F11 toggles)
  --mute                 no sound this run
  --lang zh|en           the language of this run (default: the one chosen in the settings)
  --mode release|debug   debug lets locked levels be played and records no stars
  --host desktop|none    desktop (default): rewarded videos count as watched at once
                         and the menu's gift button opens the sign-in / draw panel;
                         none: no host, every host request does nothing

Runs for tests, bots and support:
  --headless             no window and no sound device; a fixed 1/60 s step
  --frames N             run N frames, then exit
  --screenshot FILE.png  with --frames: save the last frame (off screen without a display)
  --offscreen            render off screen even when a display exists
  --input-script FILE    timed input: "SECONDS press|move|release X Y" or "SECONDS key NAME"
                         (X, Y in pixels of the 1920 x 1080 screen, origin top-left)
  --report FILE.json     at exit, write frames, scene, popups and battle state
  --autoplay             let the bot play (with --level); --runs K, --json, and --kit to
                         give it the gear a player would own by that level
  --seed N               seed of the random source
  --clock TIME           the local clock, YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS]
  --record FILE          write this run as a replay
  --replay FILE          play a replay back (a battle kept in replays/ or a --record
                         file) on a throwaway save: the same battle, nothing paid twice

Files:
  --data-dir DIR         where the save lives (default $XDG_DATA_HOME/holdline)
  --config-dir DIR       where preferences live (default $XDG_CONFIG_HOME/holdline)
  --content-dir DIR      read the designer data from DIR
  --check-content        validate the content and exit (0 valid, 2 invalid)
  --font PATH            a TTF/TTC font with Chinese glyphs

  --help, --version
)";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  auto need = [&](int& i, std::string& value) {
    if (i + 1 >= argc) {
      error = std::string(argv[i]) + " needs a value";
      return false;
    }
    value = argv[++i];
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    std::string v;
    long long n = 0;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--check-content") {
      o.checkContent = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--kit") {
      o.kit = true;
    } else if (a == "--frames") {
      if (!need(i, v)) return false;
      if (!ToInt(v, 0, 1LL << 40, n)) return error = "--frames needs a whole number, not '" + v + "'", false;
      o.frames = n;
    } else if (a == "--seed") {
      if (!need(i, v)) return false;
      if (!ToInt(v, 0, (1LL << 62), n)) return error = "--seed needs a whole number, not '" + v + "'", false;
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--runs") {
      if (!need(i, v)) return false;
      if (!ToInt(v, 1, 100000, n)) return error = "--runs needs a number from 1, not '" + v + "'", false;
      o.runs = static_cast<int>(n);
    } else if (a == "--level") {
      if (!need(i, v)) return false;
      if (!ToInt(v, 1, 100000, n)) return error = "--level needs a level number, not '" + v + "'", false;
      o.level = static_cast<int>(n);
    } else if (a == "--difficulty") {
      if (!need(i, v)) return false;
      if (v != "easy" && v != "normal" && v != "nightmare")
        return error = "--difficulty is easy, normal or nightmare, not '" + v + "'", false;
      o.difficulty = v;
    } else if (a == "--mode") {
      if (!need(i, v)) return false;
      if (v != "release" && v != "debug") return error = "--mode is release or debug, not '" + v + "'", false;
      o.mode = v;
    } else if (a == "--host") {
      if (!need(i, v)) return false;
      if (v != "desktop" && v != "none") return error = "--host is desktop or none, not '" + v + "'", false;
      o.host = v;
    } else if (a == "--windowed") {
      if (!need(i, v)) return false;
      size_t x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !ToInt(v.substr(0, x), 160, 16384, w) || !ToInt(v.substr(x + 1), 90, 16384, h))
        return error = "--windowed needs WIDTHxHEIGHT, e.g. 1280x720, not '" + v + "'", false;
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--data-dir") {
      if (!need(i, o.dataDir)) return false;
    } else if (a == "--config-dir") {
      if (!need(i, o.configDir)) return false;
    } else if (a == "--content-dir") {
      if (!need(i, o.contentDir)) return false;
    } else if (a == "--screenshot") {
      if (!need(i, o.screenshot)) return false;
    } else if (a == "--input-script") {
      if (!need(i, o.inputScript)) return false;
    } else if (a == "--report") {
      if (!need(i, o.report)) return false;
    } else if (a == "--clock") {
      if (!need(i, o.clock)) return false;
    } else if (a == "--font") {
      if (!need(i, o.font)) return false;
    } else if (a == "--replay") {
      if (!need(i, o.replay)) return false;
    } else if (a == "--record") {
      if (!need(i, o.record)) return false;
    } else if (a == "--lang") {
      if (!need(i, v)) return false;
      if (v != "zh" && v != "en") return error = "--lang is zh or en, not '" + v + "'", false;
      o.lang = v;
    } else {
      error = "unknown option '" + std::string(a) + "' (see --help)";
      return false;
    }
  }
  if (!o.difficulty.empty() && o.level == 0) return error = "--difficulty goes with --level", false;
  if (o.autoplay && o.level == 0) return error = "--autoplay needs --level", false;
  return true;
}
