// holdline: the game, and its headless runs for tests, bots and benchmarks.
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/Autoplay.h"
#include "app/Bootstrap.h"
#include "app/Options.h"
#include "art/Art.h"
#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Runner.h"
#include "engine/Settings.h"
#include "engine/Window.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/sdl/SdlPlatform.h"
#include "host/DesktopHost.h"
#include "host/PublisherPanel.h"
#include "progress/ContentLoader.h"

using namespace engine;

namespace {
int Fail(const std::string& msg, int code = 2) {
  std::fprintf(stderr, "holdline: %s\n", msg.c_str());
  return code;
}

TheEnumManager::DIFFICUFT DifficultyOf(const std::string& s) {
  if (s == "normal") return TheEnumManager::DIFFICUFT::normal;
  if (s == "nightmare") return TheEnumManager::DIFFICUFT::nightmare;
  return TheEnumManager::DIFFICUFT::easy;
}
}  // namespace

int main(int argc, char** argv) {
  ParsedOptions parsed = ParseOptions(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "holdline: %s\n", parsed.error.c_str());
    return 2;
  }
  const Options& opt = parsed.options;
  std::string error;
  if (opt.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("holdline %s\n", AppPaths::Version().c_str());
    return 0;
  }
  if (opt.checkContent) {
    art::PrepareArt(false);  // so sprite names the art lacks are reported
    std::string message;
    bool ok = CheckContent(ContentDir(opt.contentDir), message);
    std::printf("%s\n", ok ? (message.empty() ? "content is valid" : ("content is valid; " + message).c_str())
                           : message.c_str());
    return ok ? 0 : 2;
  }

  // The content first: a bad file or a level it lacks stops the game before a window opens.
  if (!LoadContent(ContentDir(opt.contentDir), error)) return Fail(error);
  if (std::string bad = CheckOptionsAgainstContent(opt, GameContent::Current().TOTAL_LEVEL_IN_GAME); !bad.empty())
    return Fail(bad);

  if (!opt.dataDir.empty()) {
    if (!Files::MakeDirs(opt.dataDir)) return Fail("cannot create the data directory " + opt.dataDir);
    AppPaths::SetDataDir(opt.dataDir);
  }
  if (!opt.configDir.empty()) {
    if (!Files::MakeDirs(opt.configDir)) return Fail("cannot create the config directory " + opt.configDir);
    AppPaths::SetConfigDir(opt.configDir);
  }
  if (!opt.clock.empty()) {
    LocalDateTime t;
    Clock::Parse(opt.clock, t);  // checked with the options
    Clock::Set(t);
  }
  Random::Seed(opt.seed ? *opt.seed : static_cast<uint64_t>(Clock::MillisecondsSinceEpoch()));
  Preferences::Open(AppPaths::ConfigDir() + "/prefs.json");

  InputScript script;
  if (!opt.inputScript.empty() && !InputScript::Load(opt.inputScript, script, error))
    return Fail(opt.inputScript + ": " + error);

  // The back end first, so art can be painted only when something will be drawn.
  std::unique_ptr<Platform> platform;
  SdlPlatform* sdl = nullptr;
  if (opt.headless) {
    platform = std::make_unique<HeadlessPlatform>();
  } else {
    SdlConfig cfg;
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.fullscreen = opt.fullscreen || Settings::Fullscreen();
    cfg.audio = !opt.mute;
    cfg.offscreen = opt.offscreen;
    cfg.fontPath = opt.font;
    // A run that stops by itself or draws off screen may go without a display; a
    // player's run would play unseen until killed.
    cfg.requireWindow = opt.frames < 0;
    auto p = std::make_unique<SdlPlatform>(cfg);
    if (!p->ok() && p->error().rfind(SdlConfig::kNoDisplay, 0) == 0)
      return Fail(p->error() + "; use --headless, --offscreen or --frames N to run without one", 1);
    if (!p->ok()) return Fail("no window and no off-screen surface: " + p->error(), 1);
    p->SetCaptureFrames(!opt.screenshot.empty());
    sdl = p.get();
    platform = std::move(p);
  }

  ResourceOptions res;
  res.paintArt = !opt.headless;
  res.synthesizeSound = !opt.headless && !opt.mute;
  res.contentDir = opt.contentDir;
  res.contentLoaded = true;
  if (!PrepareGameResources(res, error)) return Fail(error);

  if (opt.autoplay) {
    AutoplayOptions ao;
    ao.level = opt.level;
    ao.difficulty = DifficultyOf(opt.difficulty);
    ao.runs = opt.runs;
    ao.seed = opt.seed ? *opt.seed : 1;
    ao.json = opt.json;
    ao.headless = opt.headless || opt.offscreen;  // off screen nobody watches: run at full speed
    ao.mode = opt.mode;
    ao.screenshotPath = opt.screenshot;
    ao.plausibleKit = opt.kit;
    int code = RunAutoplay(*platform, ao);
    Preferences::Save();
    return code;
  }

  int rc = 0;
  Window::Attach(platform.get());  // the settings switch fullscreen through it
  DesktopHost desktopHost;
  if (opt.host == "desktop") HostBridge::Install(&desktopHost);
  {
    World world;
    world.SetAudio(&platform->Audio());
    int w = 0, h = 0;
    platform->WindowSize(w, h);
    world.SetScreenSize(w, h);
    CreatePersistentObjects(world, opt.mode);
    if (opt.host == "desktop") CreateAdMore(world);
    if (opt.level > 0)
      StartAtLevel(world, opt.level, DifficultyOf(opt.difficulty));
    else
      StartAtMenu(world);

    Runner runner(world, *platform);
    RunOptions ro;
    ro.maxFrames = opt.frames;
    // Off screen nobody watches: run the steps as fast as the machine allows.
    ro.realTime = !(opt.headless || platform->IsHeadless() || (sdl && sdl->offscreen()));
    ro.screenshotPath = opt.screenshot;
    ro.reportPath = opt.report;
    ro.script = opt.inputScript.empty() ? nullptr : &script;
    rc = runner.Run(ro);
  }
  HostBridge::Install(nullptr);
  Window::Detach(platform.get());
  Preferences::Save();
  return rc;
}
