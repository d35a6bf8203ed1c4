/*
 * Turns argv into an Options value and produces the usage and man page texts. Building a Table
 * over an Options binds the command line to its fields, so parsing writes straight into them; a
 * few texts wait in the Table until the whole line has been accepted. The help and the man page
 * build the same Table over an Options they throw away. CheckOptionsAgainstContent is a second
 * pass that has to wait until the content is loaded.
 */
#include "app/Options.h"

#include <memory>

#include "app/CommandLine.h"
#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/InputScript.h"

namespace {

// Only a bound that keeps the number well inside an int; CheckOptionsAgainstContent applies the
// real limit later.
constexpr long long kMaxLevelNumber = 100000;  // the content says which exist

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is not all digits. w and h are written only when both halves pass, so a refused text leaves the
// caller's values alone.
bool ReadSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  long long lw = 0, lh = 0;
  if (x == std::string::npos || !cli::ReadWholeNumber(text.substr(0, x), 160, 16384, lw) ||
      !cli::ReadWholeNumber(text.substr(x + 1), 90, 16384, lh))
    return false;
  w = static_cast<int>(lw);
  h = static_cast<int>(lh);
  return true;
}

// DifficultyOf in main.cpp turns these names into the enum and takes one it does not know as easy,
// so a name added here has to be added there too.
const std::vector<std::string> kDifficulties = {"easy", "normal", "nightmare"};

// The one table of options: parsing, --help and the man page all come from it.
struct Table {
  cli::CommandLine line{"holdline",
                        "Hold the Line: hold a defense line against waves of zombies. Without options the game "
                        "opens its menu in a window."};
  // Held as text until ParseOptions takes them over: windowed becomes two ints and vsync a bool.
  // vsync starts as "on" because an option that is not given leaves its target untouched.
  std::string windowed, clock, vsync = "on";
  uint64_t seed = 0;
  // Kept so that ParseOptions can ask whether --seed was given: the number alone cannot tell
  // --seed 0 from no --seed.
  CLI::Option* seedOption = nullptr;

  // Binds by reference, so o has to outlive parsing. What a value may be is stated twice, as words
  // for the reader and as the check that enforces it; change both together.
  explicit Table(Options& o) {
    using cli::Check;
    cli::CommandLine& c = line;
    const std::string play = "Play", runs = "Runs for tests, bots and support", files = "Files";
    // Kept because --difficulty and --autoplay name it in needs(), which makes CLI11 refuse them
    // without --level; it has to be defined before them.
    auto* level = c.Value("--level", o.level, "N", "a level number, 1 or more",
                          "start straight in the battle of level N", cli::WholeNumber(1, kMaxLevelNumber))
                      ->group(play);
    c.Value("--difficulty", o.difficulty, "D", cli::Choices(kDifficulties),
            "the battle's difficulty with --level, default easy", cli::OneOf(kDifficulties))
        ->needs(level)
        ->group(play);
    c.Value("--windowed", windowed, "WxH", "a size from 160x90 to 16384x16384, e.g. 1280x720",
            "the window's size, default 1280x720",
            [](const std::string& t) {
              int w, h;
              return ReadSize(t, w, h);
            })
        ->group(play);
    c.Flag("--fullscreen", o.fullscreen, "start in fullscreen (F11 toggles)")->group(play);
    c.Value("--vsync", vsync, "on|off", "on or off",
            "on, the default: each frame waits for the display's refresh; off: frames as fast as the game "
            "makes them",
            cli::OneOf({"on", "off"}))
        ->group(play);
    c.Flag("--mute", o.mute, "no sound this run")->group(play);
    c.Value("--lang", o.lang, "LANG", "zh or en", "the language of this run, default the one chosen in the settings",
            cli::OneOf({"zh", "en"}))
        ->group(play);
    c.Value("--mode", o.mode, "MODE", "release or debug", "debug lets locked levels be played and records no stars",
            cli::OneOf({"release", "debug"}))
        ->group(play);
    c.Value("--host", o.host, "HOST", "desktop or none",
            "desktop, the default: a rewarded video is a 15 s countdown that pays when it runs to its end, "
            "at most 10 a day, and the menu's gift button opens the sign-in / draw panel; none: no host, "
            "every host request does nothing",
            cli::OneOf({"desktop", "none"}))
        ->group(play);

    c.Flag("--headless", o.headless, "no window and no sound device; a fixed 1/60 s step")->group(runs);
    // Zero is accepted and stays distinct from the default -1, which cannot be typed and which
    // main takes as a run that needs a window.
    c.Value("--frames", o.frames, "N", "a whole number, 0 or more", "run N frames, then exit",
            cli::WholeNumber(0, 1LL << 40))
        ->group(runs);
    c.Path("--screenshot", o.screenshot, "FILE.png", "with --frames: save the last frame, off screen without a display")
        ->group(runs);
    c.Flag("--offscreen", o.offscreen, "render off screen even when a display exists")->group(runs);
    c.Path("--input-script", o.inputScript, "FILE", "timed input, one event a line as listed below")->group(runs);
    c.Path("--report", o.report, "FILE.json", "at exit, write frames, scene, popups and battle state")->group(runs);
    auto* autoplay = c.Flag("--autoplay", o.autoplay, "let the bot play the level given by --level")->group(runs);
    autoplay->needs(level);
    c.Value("--runs", o.runs, "K", cli::NumberRange(1, 100000), "with --autoplay: play the level K times",
            cli::WholeNumber(1, 100000))
        ->group(runs);
    c.Flag("--json", o.json, "with --autoplay: print the results as JSON")->group(runs);
    c.Flag("--kit", o.kit, "with --autoplay: the bot owns the gear a player would own by that level")->group(runs);
    seedOption = c.Value("--seed", seed, "N", "a whole number, 0 or more", "seed of the random source",
                         cli::WholeNumber(0, INT64_MAX))
                     ->group(runs);
    c.Path("--record", o.record, "FILE", "write this run as a replay")->group(runs);
    c.Path("--replay", o.replay, "FILE",
           "play a replay back (a battle kept in replays/ or a --record file) on a throwaway save and "
           "preferences: the same battle and report, nothing paid twice")
        ->group(runs);
    c.Value("--clock", clock, "TIME", "a real date YYYY-MM-DD or time YYYY-MM-DDTHH:MM[:SS]",
            "the local clock the game sees",
            [](const std::string& t) {
              // The parsed time is dropped and the text kept; main parses it again without looking
              // at the result, relying on this check.
              engine::LocalDateTime when;
              return engine::Clock::Parse(t, when);
            })
        ->group(runs);

    c.Path("--data-dir", o.dataDir, "DIR", "where the save lives, default $XDG_DATA_HOME/holdline")->group(files);
    c.Path("--config-dir", o.configDir, "DIR", "where preferences live, default $XDG_CONFIG_HOME/holdline")
        ->group(files);
    c.Path("--content-dir", o.contentDir, "DIR",
           "read the designer data from DIR, default the one installed with the game")
        ->group(files);
    c.Flag("--check-content", o.checkContent, "validate the content and exit (0 valid, 2 invalid)")->group(files);
    c.Path("--font", o.font, "PATH", "a TTF/TTC font with Chinese glyphs")->group(files);

    c.Flag("-h,--help", o.help, "print this help and exit")->group("Other");
    c.Flag("--version", o.version, "print the version and exit")->group("Other");
    std::vector<std::pair<std::string, std::string>> events;
    for (const auto& e : engine::InputScript::EventForms()) events.emplace_back(e.form, e.meaning);
    c.List("Input script events (--input-script), one a line", "INPUT SCRIPTS", events);
  }
};

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions result;
  Options& o = result.options;
  Table table(o);
  result.error = table.line.Parse(argc, argv);
  // After an error the options may be partly filled, so callers look at ok() first.
  if (!result.ok()) return result;
  if (!table.windowed.empty()) ReadSize(table.windowed, o.width, o.height);
  o.clock = table.clock;
  o.vsync = table.vsync != "off";
  // Left empty otherwise: main then seeds from the clock, and autoplay uses 1.
  if (table.seedOption->count() > 0) o.seed = table.seed;
  return result;
}

// Tests the upper end only: parsing already refused a --level below 1, and 0 means none was given.
// With 40 levels, 40 passes and 41 is refused.
std::string CheckOptionsAgainstContent(const Options& o, int totalLevels) {
  if (o.level > totalLevels)
    return "--level needs a level of the game, from 1 to " + std::to_string(totalLevels) + ", not '" +
           std::to_string(o.level) + "'";
  return "";
}

std::string UsageText() {
  Options unused;
  return Table(unused).line.Help();
}

std::string ManPageText() {
  Options unused;
  // A raw string, so the backslashes reach roff as they are. It opens with .PP rather than .SH, so
  // its first sentence continues the section before it. The exit codes are written by hand and
  // have to follow what main returns.
  const std::string files = R"(.PP
One event a line; blank lines and lines starting with # are ignored.
.SH FILES
.TP
.I $XDG_DATA_HOME/holdline/PlayerData.xml
the save (default \fI~/.local/share/holdline\fR); \fIPlayerData.xml.bak\fR is the last save that loaded
.TP
.I $XDG_CONFIG_HOME/holdline/prefs.json
sound and music settings and the first\-run flag (default \fI~/.config/holdline\fR)
.TP
.I $XDG_CACHE_HOME/holdline/
the painted art kept between starts (default \fI~/.cache/holdline\fR); safe to delete
.TP
.I share/holdline/
the designer data, found beside the installed program
.SH EXIT STATUS
0 when the game ends normally, 1 when no window or off\-screen surface can be opened, 2 on a usage error
or invalid content.
)";
  return Table(unused).line.ManPage("hold a defense line against waves of zombies", engine::AppPaths::Version(), files);
}
