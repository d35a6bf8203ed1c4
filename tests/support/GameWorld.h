#pragma once
// A whole game on the headless back end: resources prepared once per process
// (sizes-only art, silent sounds, the shipped content), then per test a fresh world
// with the persistent managers, a temporary save and preferences.
#include <filesystem>
#include <string>

#include "app/Bootstrap.h"
#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "support/TestWorld.h"

namespace testkit {

// Programs that look at the pictures (the screen tour) paint the art; the others
// keep sizes only. Set before the first world is made.
inline bool& PaintArtInTests() {
  static bool paint = false;
  return paint;
}

inline bool PrepareOnce() {
  static bool ok = [] {
    std::string error;
    ResourceOptions o;
    o.paintArt = PaintArtInTests();
    o.synthesizeSound = false;
    bool good = PrepareGameResources(o, error);
    if (!good) engine::Log::Error(error);
    return good;
  }();
  return ok;
}

// The temporary folder outlives the world: tearing the world down saves into it.
struct TempFolder {
  TempFolder() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("holdline-game-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TempFolder() {
    engine::Preferences::ResetInMemory();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

// Resources, a temporary save and preferences and a fixed clock, without a world:
// for code that makes its own world (the autoplay runs).
struct GameFolder : TempFolder {
  explicit GameFolder(uint64_t seed = 7) {
    PrepareOnce();
    engine::Log::SetEnabled(false);
    engine::AppPaths::SetDataDir(dir.string());
    engine::AppPaths::SetConfigDir(dir.string());
    engine::Preferences::Open((dir / "prefs.json").string());
    engine::Clock::Set({2027, 3, 1, 12, 0, 0});
    engine::Random::Seed(seed);
  }
  ~GameFolder() { engine::Log::SetEnabled(true); }
};

class GameWorld : private GameFolder, public TestWorld {
 public:
  using TempFolder::dir;
  explicit GameWorld(const std::string& mode = "release", uint64_t seed = 7) : GameFolder(seed) {
    CreatePersistentObjects(world, mode);
  }
  void StartLevel(int number, TheEnumManager::DIFFICUFT d = TheEnumManager::DIFFICUFT::easy) {
    StartAtLevel(world, number, d);
    Frames(2);
  }
};

}  // namespace testkit
