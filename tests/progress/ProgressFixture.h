#pragma once
// A temporary data and config folder, fresh preferences, the shipped content and a
// headless world, for tests of the player record and the catalogs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/GameEvent.h"
#include "engine/Files.h"
#include "progress/ContentLoader.h"
#include "progress/GameData.h"
#include "progress/RewardData.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"
#include "support/TestWorld.h"

namespace progress_test {

inline std::string MakeTempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "holdline-progress-XXXXXX").string();
  char* p = mkdtemp(tmpl.data());
  return p ? std::string(p) : std::string();
}

// The shipped content, loaded once per test program.
inline void EnsureShippedContent() {
  static bool loaded = [] {
    std::string error;
    bool ok = LoadContent(ContentDir(), error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }();
  ASSERT_TRUE(loaded);
}

class ProgressTest : public ::testing::Test {
 protected:
  std::string dir;
  std::unique_ptr<testkit::TestWorld> tw;

  void SetUp() override {
    EnsureShippedContent();
    dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    engine::AppPaths::SetDataDir(dir + "/data");
    engine::AppPaths::SetConfigDir(dir + "/config");
    engine::Files::MakeDirs(dir + "/data");
    engine::Files::MakeDirs(dir + "/config");
    engine::Preferences::Open(dir + "/config/prefs.json");
    unsetenv("HOLDLINE_SAVE_PASSPHRASE");
    TheEncryptionManager::KEY_FOR_ENCRYPTION.clear();
    engine::Clock::Set({2025, 3, 10, 12, 0, 0});
    engine::Log::SetEnabled(false);
    engine::Log::StartRecording();
    tw = std::make_unique<testkit::TestWorld>();
  }

  void TearDown() override {
    tw.reset();
    ClearAllGameEvents();
    RewardData::SetRewardHook = nullptr;
    RewardData::FactorDefenseHook = nullptr;
    RewardData::X2GemHook = nullptr;
    engine::Log::StopRecording();
    engine::Log::SetEnabled(true);
    engine::Clock::UseSystemClock();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  engine::World& world() { return tw->world; }
  std::string SavePath() const { return dir + "/data/PlayerData.xml"; }
  TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }

  // The persistent objects of a run, as the app makes them.
  TheDataManager* StartGame() { return CreateGameData(world()); }

  // The run ends: the world goes, the data manager saving on its way out.
  void StopGame() {
    tw.reset();
    ClearAllGameEvents();
  }
  // A restart: the run ends, `between` may change the files, a new run loads them.
  TheDataManager* Restart(const std::function<void()>& between = {}) {
    StopGame();
    if (between) between();
    tw = std::make_unique<testkit::TestWorld>();
    return StartGame();
  }

  // The record in the save file as it is on disk now.
  TheDataManager::ThePlayerData SavedRecord() {
    TheDataManager::ThePlayerData d;
    auto text = engine::Files::Read(SavePath());
    EXPECT_TRUE(text.has_value());
    std::string why;
    EXPECT_TRUE(text && TheDataManager::DecodeSaveFile(*text, d, why)) << why;
    return d;
  }

  void WriteFile(const std::string& path, const std::string& data) {
    ASSERT_TRUE(engine::Files::WriteAtomic(path, data));
  }
};

}  // namespace progress_test
