#pragma once
// Replays: a run or one battle kept as an input script whose '#' header tells what it
// started from, so the file still plays as a plain --input-script:
//
//   # holdline replay 1
//   # version 0.1.0
//   # content 3f2a...            (SHA-256 of the content files)
//   # start level 3 normal       (or: start menu)
//   # mode release
//   # host desktop
//   # random 9e3779b9243f6a88b7e1516212345678
//   # clock 2027-03-01T12:00:00
//   # shake on
//   # record PFRoZVBs...         (the player record's XML in Base64, or "none")
//   # prefs eyJNdXNpYyI6...      (the preferences file in Base64, or "none")
//   0.008333 press 1240.000 560.000
//
// Each input sits half a step before the step that took it, so it is fed at that
// very step again. A replay plays on a throwaway save and preferences: nothing it
// wins is paid twice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/InputScript.h"
#include "engine/World.h"

struct ReplayStart {
  std::string version;
  std::string content;
  bool atLevel = false;  // false: the menu
  int level = 0;
  std::string difficulty = "easy";
  std::string mode = "release";
  std::string host = "desktop";
  std::string random;  // 32 hex digits
  std::string clock;   // YYYY-MM-DDTHH:MM:SS
  bool shake = true;
  std::string record;  // XML, "" for a new player
  std::string prefs;   // JSON text, "" for none
};

// Records the input of the steps after the one it began at.
class ReplayRecorder {
 public:
  void Begin(const ReplayStart& start, uint64_t stepBefore);
  void End() { active_ = false; }
  bool active() const { return active_; }
  const ReplayStart& start() const { return start_; }
  // The events a step takes (window pixels of the world).
  void Add(const engine::World& world, uint64_t step, const std::vector<engine::InputEvent>& events);
  std::string Text() const;

 private:
  ReplayStart start_;
  uint64_t stepBefore_ = 0;
  std::string lines_;
  bool active_ = false;
};

// SHA-256 of every .json file under the content folder (names and bytes), in hex.
std::string ContentFingerprint(const std::string& contentDir);
// Reads a replay; false with the reason.
bool ReadReplay(const std::string& path, ReplayStart& start, engine::InputScript& script, std::string& error);
// Why a replay does not play with this program and content ("" when it does).
std::string ReplayMismatch(const ReplayStart& start, const std::string& contentFingerprint);
// Writes one battle into the replays folder of the data directory and keeps only
// the newest kKeptBattles; false with the reason.
inline constexpr int kKeptBattles = 20;
bool KeepBattleReplay(const ReplayRecorder& battle, std::string* error);

// What a replay starting now needs: version, content, the player record, the
// preferences file, the random state, the clock and the shake setting.
ReplayStart CaptureReplayStart(const std::string& contentFingerprint, const std::string& mode, const std::string& host);
// Makes the throwaway folders a replay plays in (the save and preferences it starts
// from) and points the game at them; false with the reason.
bool PrepareReplayFolders(const ReplayStart& start, const std::string& dir, std::string& error);
// Sets the random state and the clock a replay starts from.
void RestoreReplayState(const ReplayStart& start);
