/*
 * Reduces the visits of many campaigns to rates and means with their intervals, and prints them as
 * Markdown. Both tables start from Group, which files visits under level and difficulty and drops
 * those a campaign made below its own track. Summarize turns each group into one row, which
 * LevelTable only formats; ChapterTable goes back to the raw visits, because intervals of single
 * levels cannot be merged into one for a chapter.
 */
#include "tools/balance/CampaignStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace balance {

Interval Wilson(int successes, int n, double z) {
  if (n <= 0) return {0, 0, 1};
  const double p = static_cast<double>(successes) / n;
  const double z2 = z * z;
  // The centre is pulled from p towards one half, more so for small n, so the interval is not
  // symmetric about p. 8 wins of 10 at z = 1.96 give centre 0.717 and half width 0.227, so 0.8
  // with 0.49 to 0.94. 10 of 10 still reaches down to 0.72.
  const double centre = (p + z2 / (2.0 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n * n));
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double StudentT95(int freedom) {
  static const double kTable[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
                                  2.201,  2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
                                  2.080,  2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042};
  if (freedom < 1) return 0;
  if (freedom <= 30) return kTable[freedom - 1];
  // A straight line from 2.042 at 30 to 2.000 at 60, so 45 gives 2.021; beyond 60 the normal value
  // serves.
  if (freedom <= 60) return 2.000 + (2.042 - 2.000) * (60.0 - freedom) / 30.0;
  return 1.96;
}

Interval MeanInterval(const std::vector<double>& values) {
  const size_t n = values.size();
  if (n == 0) return {};
  double sum = 0;
  for (double v : values) sum += v;
  const double mean = sum / static_cast<double>(n);
  // One value has no spread to estimate, and n - 1 below would divide by zero.
  if (n == 1) return {mean, mean, mean};
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  const double sd = std::sqrt(squares / static_cast<double>(n - 1));
  // The values 1, 2, 3 have mean 2 and sd 1; with 2 degrees of freedom the half width is 4.303 /
  // 1.732 = 2.48. The low end is not clamped, so it can fall below zero even for counts.
  const double half = StudentT95(static_cast<int>(n) - 1) * sd / std::sqrt(static_cast<double>(n));
  return {mean, mean - half, mean + half};
}

namespace {
// The visits of each campaign's own difficulty, by (level, difficulty).
std::map<std::pair<int, int>, std::vector<const LevelVisit*>> Group(
    const std::vector<std::vector<LevelVisit>>& campaigns, const std::vector<int>& tracks) {
  // The map's key order makes the rows come out by level, then difficulty. The pointers refer into
  // `campaigns`, which must outlive the map.
  std::map<std::pair<int, int>, std::vector<const LevelVisit*>> by;
  for (size_t i = 0; i < campaigns.size() && i < tracks.size(); ++i)
    for (const LevelVisit& v : campaigns[i])
      if (v.difficulty == tracks[i]) by[{v.level, v.difficulty}].push_back(&v);
  return by;
}

std::string Format(const char* fmt, double a, double b, double c) {
  char text[96];
  std::snprintf(text, sizeof text, fmt, a, b, c);
  return text;
}
std::string Rate(const Interval& i) { return Format("%.0f %% (%.0f-%.0f)", 100 * i.value, 100 * i.low, 100 * i.high); }
std::string Mean(const Interval& i, const char* unit) {
  char fmt[48];
  // Doubled percent signs survive this first pass as single ones, giving "%.1f (%.1f-%.1f)" plus
  // the unit. The unit becomes part of a format, so it must hold no percent sign.
  std::snprintf(fmt, sizeof fmt, "%%.1f (%%.1f-%%.1f)%s", unit);
  return Format(fmt, i.value, i.low, i.high);
}
std::string Whole(const Interval& i) { return Format("%.0f (%.0f-%.0f)", i.value, i.low, i.high); }

const char* kNames[3] = {"easy", "normal", "nightmare"};
}  // namespace

std::vector<LevelSummary> Summarize(const std::vector<std::vector<LevelVisit>>& campaigns,
                                    const std::vector<int>& tracks) {
  std::vector<LevelSummary> rows;
  for (const auto& [key, visits] : Group(campaigns, tracks)) {
    LevelSummary s;
    s.level = key.first;
    s.difficulty = key.second;
    s.reached = static_cast<int>(visits.size());
    int wins = 0;
    std::vector<double> tries, gems, stars, seconds;
    for (const LevelVisit* v : visits) {
      wins += v->firstTryWon;
      // Counts campaigns that ended here: the level was not won within the allowed tries.
      s.stuck += !v->won;
      tries.push_back(v->tries);
      gems.push_back(v->gemsOnArrival);
      stars.push_back(v->starsOnArrival);
      seconds.push_back(v->firstBattleSeconds);
    }
    s.firstTryWin = Wilson(wins, s.reached);
    s.tries = MeanInterval(tries);
    s.gems = MeanInterval(gems);
    s.stars = MeanInterval(stars);
    s.seconds = MeanInterval(seconds);
    rows.push_back(s);
  }
  return rows;
}

std::string LevelTable(const std::vector<LevelSummary>& rows) {
  std::string out =
      "| level | difficulty | seeds | first-try win | tries | gems on arrival | stars on arrival | battle (s) |\n"
      "|---:|---|---:|---:|---:|---:|---:|---:|\n";
  for (const LevelSummary& s : rows) {
    char head[64];
    std::snprintf(head, sizeof head, "| %d | %s | %d", s.level, kNames[std::clamp(s.difficulty, 0, 2)], s.reached);
    out += head;
    if (s.stuck) out += " (" + std::to_string(s.stuck) + " stuck)";
    out += " | " + Rate(s.firstTryWin) + " | " + Mean(s.tries, "") + " | " + Whole(s.gems) + " | " + Whole(s.stars) +
           " | " + Whole(s.seconds) + " |\n";
  }
  return out;
}

std::string ChapterTable(const std::vector<std::vector<LevelVisit>>& campaigns, const std::vector<int>& tracks,
                         const std::vector<int>& wavesOfLevel) {
  auto waves = [&](int level) {
    return level >= 1 && level <= static_cast<int>(wavesOfLevel.size()) ? wavesOfLevel[static_cast<size_t>(level - 1)]
                                                                        : 0;
  };
  // Chapters in level order: a new one wherever the wave count changes.
  std::vector<std::pair<int, int>> chapters;  // first and last level
  // Wave counts 3, 3, 5, 5, 5 give the chapters 1-2 and 3-5. Equal counts that are not adjacent
  // stay separate chapters.
  for (int level = 1; level <= static_cast<int>(wavesOfLevel.size()); ++level)
    if (chapters.empty() || waves(level) != waves(chapters.back().first))
      chapters.push_back({level, level});
    else
      chapters.back().second = level;
  std::string out =
      "| levels | difficulty | battles | first-try win | tries | battle (s) |\n|---|---|---:|---:|---:|---:|\n";
  const auto by = Group(campaigns, tracks);
  for (auto [first, last] : chapters)
    for (int d = 0; d < 3; ++d) {
      // n counts visits, not tries. Each visit weighs the same, so a level that more campaigns
      // reached weighs more in its chapter.
      int wins = 0, n = 0;
      std::vector<double> tries, seconds;
      for (int level = first; level <= last; ++level) {
        auto it = by.find({level, d});
        if (it == by.end()) continue;
        for (const LevelVisit* v : it->second) {
          ++n;
          wins += v->firstTryWon;
          tries.push_back(v->tries);
          seconds.push_back(v->firstBattleSeconds);
        }
      }
      // No campaign of this track got here, so the row is left out rather than shown as 0 %.
      if (n == 0) continue;
      char head[64];
      std::snprintf(head, sizeof head, "| %d-%d | %s | %d", first, last, kNames[d], n);
      out += std::string(head) + " | " + Rate(Wilson(wins, n)) + " | " + Mean(MeanInterval(tries), "") + " | " +
             Whole(MeanInterval(seconds)) + " |\n";
    }
  return out;
}

}  // namespace balance
