#pragma once
// The autoplay bot: plays a level through the real input path (pointer presses at
// world points and on HUD buttons), as a simple player would: shoot the start target,
// aim at the zombie nearest the line, reload when idle, throw supports at groups,
// change to the best gun with rounds, and after the battle collect the reward.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

class Bot {
 public:
  enum class Phase { Starting, Fighting, Collecting, Done };
  // Called before each frame: appends this frame's input.
  void Think(World& world, std::vector<InputEvent>& events);
  Phase phase() const { return phase_; }
  bool won() const { return won_; }
  double battleSeconds() const { return battleSeconds_; }
  int supportsThrown() const { return supportsThrown_; }
  bool fire = true;  // a bot that never fires only waits for the end

 private:
  void Press(World& w, Vector2 virt, std::vector<InputEvent>& ev);
  void Release(World& w, Vector2 virt, std::vector<InputEvent>& ev);
  // Queues a tap (press this frame, release the next) on a UI element.
  bool TapButton(Button* b);
  void Fight(World& w, std::vector<InputEvent>& ev);
  bool PlanSupport();
  void PickGun();

  struct Step {
    enum Kind { PressAt, ReleaseAt, Wait } kind;
    Vector2 virt;
  };
  Phase phase_ = Phase::Starting;
  std::vector<Step> queue_;
  bool holding_ = false;
  Vector2 holdAt_;
  bool won_ = false;
  double battleSeconds_ = 0;
  double startedAt_ = -1;
  int frames_ = 0;
  int idleFrames_ = 0;
  int supportsThrown_ = 0;
  int supportCooldown_ = 0;
  int gunCooldown_ = 0;
  bool sawReward_ = false;
  // Reused between frames, so the bot allocates nothing in steady play either.
  std::vector<class ButtonChooseWeapon*> slots_;
  std::vector<Vector2> points_;
};

struct AutoplayOptions {
  int level = 1;
  TheEnumManager::DIFFICUFT difficulty = TheEnumManager::DIFFICUFT::easy;
  int runs = 1;
  uint64_t seed = 1;
  bool json = false;
  bool headless = true;
  bool fire = true;
  // Give the record what a player would plausibly own by this level (balance runs).
  bool plausibleKit = false;
  double maxSeconds = 1800;  // a battle longer than this counts as a timeout
  std::string mode;
  // Saves the screen when the reward (or game-over) popup first shows, as this PNG.
  std::string screenshotPath;
};

struct AutoplayResult {
  std::string result;  // "victory", "gameover" or "timeout"
  double battleSeconds = 0;
  float defenseLeft = 0, defenseTotal = 0;
  int zombiesKilled = 0, zombiesTotal = 0;
  int shots = 0;
  int gemsPaid = 0;
  int starsAfter = 0;
  double simToReal = 0;
  nlohmann::json ToJson() const;
};

#include "engine/Platform.h"
// Plays one run in a fresh world on the given back end.
AutoplayResult PlayOnce(engine::Platform& platform, const AutoplayOptions& options, uint64_t seed);
// --autoplay: plays every run, prints one line (or JSON object) per run; exit code.
int RunAutoplay(engine::Platform& platform, const AutoplayOptions& options);
// Sets up the record with the guns, levels, defenses, upgrades and supports a player
// would plausibly own when reaching this level.
void GivePlausibleKit(int level, TheEnumManager::DIFFICUFT difficulty);
