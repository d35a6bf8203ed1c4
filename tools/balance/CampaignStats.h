#pragma once
// The campaign table: per level and difficulty, over the seeds, with 95 % intervals
// (Wilson for rates, Student's t for means).
#include <string>
#include <vector>

#include "tools/balance/CampaignPlayer.h"

namespace balance {

struct Interval {
  double value = 0, low = 0, high = 0;
};

// The share of successes and its Wilson score interval at z; {0, 0, 1} for n = 0.
Interval Wilson(int successes, int n, double z = 1.96);
// The mean and its 95 % interval (Student's t); a single value has no width.
Interval MeanInterval(const std::vector<double>& values);
// The two-sided 95 % quantile of Student's t with `freedom` degrees of freedom.
double StudentT95(int freedom);

struct LevelSummary {
  int level = 0, difficulty = 0;
  int reached = 0;  // seeds that played this level on this difficulty
  int stuck = 0;    // of those, seeds that never won it
  Interval firstTryWin, tries, gems, stars, seconds;
};

// One summary per level and difficulty, level first, from each campaign's visits
// of its own track's difficulty (`tracks[i]` is the track of `campaigns[i]`).
std::vector<LevelSummary> Summarize(const std::vector<std::vector<LevelVisit>>& campaigns,
                                    const std::vector<int>& tracks);

// The per-level Markdown table.
std::string LevelTable(const std::vector<LevelSummary>& rows);
// Per chapter (a run of levels with the same wave count) and difficulty: the
// first-try win rate over all its battles, tries and battle length.
std::string ChapterTable(const std::vector<std::vector<LevelVisit>>& campaigns, const std::vector<int>& tracks,
                         const std::vector<int>& wavesOfLevel);

}  // namespace balance
