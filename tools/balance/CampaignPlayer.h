#pragma once
// The campaign player: plays the levels in order from a new save, as a player would.
// Between battles it goes through the game's own screens: the level map (where the
// check-in of a new day opens), the gem shop (the day's paying videos, each on the
// largest pack), the armory (the next useful gun, its rounds, gun and line levels) and
// the upgrade board (stars); then the autoplay bot fights the battle. A lost level is
// tried again. One simulated day passes every three battles.
//
// The game keeps its state in process-wide singletons, so one process plays one
// campaign at a time (holdline-balance runs each seed in a child process).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace balance {

struct CampaignOptions {
  int track = 0;       // the difficulty the player aims at: 0 easy, 1 normal, 2 nightmare
  int lastLevel = 45;  // the campaign ends after this level
  uint64_t seed = 1;
  int maxTries = 12;  // a level lost this often ends the campaign there
  double maxBattleSeconds = 1500;
};

// One level on one difficulty, as the player met it.
struct LevelVisit {
  int level = 0;
  int difficulty = 0;
  bool firstTryWon = false;
  bool won = false;  // within maxTries
  int tries = 0;
  int gemsOnArrival = 0;  // before the first try's shopping
  int starsOnArrival = 0;
  double firstBattleSeconds = 0;
  double firstDefenseLeft = 0;  // share of the line left after the first try
  int videosWatched = 0;        // paid videos before the first try of this level
  std::string kit;              // what the first try took into battle: "gun:level ... | line:level ... | upgrades"
};

// Every level up to lastLevel on every difficulty up to the track (a higher
// difficulty opens only once the lower one is won on that level), in play order.
// Uses the data and config folders set in engine::AppPaths, which should be empty.
std::vector<LevelVisit> PlayCampaign(engine::Platform& platform, const CampaignOptions& options);

}  // namespace balance
