// holdline: the game, and its headless runs for tests, bots and benchmarks.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <memory>

#include "app/Autoplay.h"
#include "app/Bootstrap.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "art/Art.h"
#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/InputScript.h"
#include "engine/Language.h"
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
#include "progress/TheDataManager.h"

using namespace engine;

namespace {
int Fail(const std::string& msg, int code = 2) {
  std::fprintf(stderr, "holdline: %s\n", msg.c_str());
  return code;
}

// A folder of our own under the system's temporary folder, removed at exit.
struct TempFolder {
  std::string path;
  bool Make(const std::string& prefix) {
    std::error_code ec;
    path = (std::filesystem::temp_directory_path(ec) / (prefix + "-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(path, ec);
    return Files::MakeDirs(path);
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

void KeepBattle(ReplayRecorder& battle) {
  std::string why;
  if (!KeepBattleReplay(battle, &why)) Log::Warning("battle replay not kept: " + why);
  battle.End();
}

// The process's resident memory now (/proc/self/statm), 0 when unknown.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  const bool ok = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
  std::fclose(f);
  return ok ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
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
  Options opt = parsed.options;  // a replay sets the level and mode it was played with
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

  InputScript script;
  if (!opt.inputScript.empty() && !InputScript::Load(opt.inputScript, script, error))
    return Fail(opt.inputScript + ": " + error);

  // A replay plays on a throwaway save and preferences made from its header.
  const std::string content = ContentFingerprint(ContentDir(opt.contentDir));
  ReplayStart replay;
  TempFolder replayFolder;
  if (!opt.replay.empty()) {
    if (!ReadReplay(opt.replay, replay, script, error)) return Fail("replay " + opt.replay + ": " + error);
    const std::string why = ReplayMismatch(replay, content);
    if (!why.empty()) return Fail("replay " + opt.replay + " refused: " + why);
    if (!replayFolder.Make("holdline-replay") || !PrepareReplayFolders(replay, replayFolder.path, error))
      return Fail("replay " + opt.replay + ": " + error, 1);
    opt.level = replay.atLevel ? replay.level : 0;
    opt.difficulty = replay.difficulty;
    opt.mode = replay.mode;
    opt.host = replay.host;
  }
  Preferences::Open(AppPaths::ConfigDir() + "/prefs.json");
  if (!opt.replay.empty()) Settings::SetScreenShake(replay.shake);
  // Chinese unless the player chose otherwise, whatever the system's locale says.
  Language::Use(opt.lang.empty() ? Settings::Language() : opt.lang);

  // Art is painted only when something will be drawn; with a display, on other
  // threads while the window opens.
  art::LoadPagesWhenDrawn(true);
  art::WriteArtCacheInBackground(true);
  struct WaitForArtCache {
    ~WaitForArtCache() { art::FinishArtCache(); }
  } waitForArtCache;  // before anything static goes
  ResourceOptions res;
  res.paintArt = !opt.headless;
  res.synthesizeSound = !opt.headless && !opt.mute;
  res.contentDir = opt.contentDir;
  res.contentLoaded = true;
  struct WaitForResources {
    ~WaitForResources() { FinishPreparingGameResources(); }
  } waitForResources;  // a start that fails leaves no thread behind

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
    cfg.vsync = opt.vsync;
    cfg.releaseAtlasPixels = true;  // one renderer for the whole run
    cfg.offscreen = opt.offscreen;
    cfg.fontPath = opt.font;
    // A run that stops by itself or draws off screen may go without a display; a
    // player's run would play unseen until killed.
    cfg.requireWindow = opt.frames < 0;
    cfg.onDisplay = [&res, &cfg] {
      art::SetPaintScale(SdlPlatform::ArtScaleFor(cfg));  // a 1280 x 720 window gets pages painted at 2/3
      StartPreparingGameResources(res);
    };
    auto p = std::make_unique<SdlPlatform>(cfg);
    if (!p->ok() && p->error().rfind(SdlConfig::kNoDisplay, 0) == 0)
      return Fail(p->error() + "; use --headless, --offscreen or --frames N to run without one", 1);
    if (!p->ok()) return Fail("no window and no off-screen surface: " + p->error(), 1);
    p->SetCaptureFrames(!opt.screenshot.empty());
    sdl = p.get();
    platform = std::move(p);
  }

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
    if (!opt.replay.empty()) RestoreReplayState(replay);
    ReplayStart runStart = CaptureReplayStart(content, opt.mode, opt.host);
    runStart.atLevel = opt.level > 0;
    if (runStart.atLevel) {
      runStart.level = opt.level;
      runStart.difficulty = opt.difficulty.empty() ? "easy" : opt.difficulty;
    }

    Runner::AddReportSection("player", [] {
      nlohmann::json j = nullptr;
      if (!TheDataManager::Instance) return j;
      const auto& record = TheDataManager::Instance->THE_DATA_PLAYER();
      return nlohmann::json{{"gems", record.iGem}, {"stars", record.GetTotalStar()}};
    });
    if (sdl && !sdl->offscreen())
      Runner::AddReportSection("render", [sdl] {
        const SdlPlatform::DrawnStats d = sdl->drawnStats();
        return nlohmann::json{{"renderer", sdl->rendererName()},
                              {"fps", d.FramesPerSecond()},
                              {"frames_drawn", d.frames},
                              {"sprites_per_frame", d.SpritesPerFrame()},
                              {"batches_per_frame", d.BatchesPerFrame()},
                              {"resident_mb", ResidentMegabytes()}};
      });
    Runner runner(world, *platform);
    RunOptions ro;
    ro.maxFrames = opt.frames;
    // Off screen nobody watches: run the steps as fast as the machine allows.
    ro.realTime = !(opt.headless || platform->IsHeadless() || (sdl && sdl->offscreen()));
    ro.screenshotPath = opt.screenshot;
    ro.reportPath = opt.report;
    ro.script = opt.inputScript.empty() && opt.replay.empty() ? nullptr : &script;
    // Every battle is kept as a replay (not those a replay plays again), and with
    // --record the whole run.
    ReplayRecorder run, battle;
    if (!opt.record.empty()) run.Begin(runStart, 0);
    world.beforeSceneBuild = [&](const std::string& scene) {
      if (battle.active()) KeepBattle(battle);
      if (scene != "Gameplay" || !opt.replay.empty()) return;
      ReplayStart start = CaptureReplayStart(content, opt.mode, opt.host);
      start.atLevel = true;  // the level and difficulty of the record
      battle.Begin(start, world.time().FrameCount());
    };
    runner.inputHook = [&](World& w, std::vector<InputEvent>& events) {
      const uint64_t step = w.time().FrameCount() + 1;
      run.Add(w, step, events);
      battle.Add(w, step, events);
    };
    if (opt.level > 0)
      StartAtLevel(world, opt.level, DifficultyOf(opt.difficulty));
    else
      StartAtMenu(world);
    rc = runner.Run(ro);
    // Nothing plays from here on: the device drains and closes beside the rest of
    // leaving.
    if (sdl) sdl->CloseAudioInBackground();
    world.beforeSceneBuild = nullptr;
    if (battle.active()) KeepBattle(battle);
    if (run.active() && !Files::WriteAtomic(opt.record, run.Text(), &error)) rc = Fail("--record: " + error, 1);
  }
  HostBridge::Install(nullptr);
  Window::Detach(platform.get());
  Preferences::Save();
  return rc;
}
