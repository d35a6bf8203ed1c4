// The campaign player of holdline-balance: its statistics, and a tiny campaign played
// in this process and through the program's child processes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/Preferences.h"
#include "support/GameWorld.h"
#include "tools/balance/CampaignPlayer.h"
#include "tools/balance/CampaignStats.h"

namespace {

using balance::Interval;
using balance::LevelVisit;

// The bounds lie inside 0..1 and need not be centred on the share: 0 of 16 gives 0 to z²/(n + z²)
// = 3.84 / 19.84 = 0.1936 with z = 1.96, while 1 of 10 reaches much further up than down.
TEST(CampaignStats, WilsonIntervalsOfKnownCases) {
  struct Case {
    int successes, n;
    double value, low, high;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 1},  // nothing seen: anything is possible
      {0, 16, 0, 0, 0.1936},
      {16, 16, 1, 0.8064, 1},
      {8, 16, 0.5, 0.2800, 0.7200},
      {1, 10, 0.1, 0.0179, 0.4042},
      {45, 50, 0.9, 0.7864, 0.9565},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.successes) + " of " + std::to_string(c.n));
    const Interval i = balance::Wilson(c.successes, c.n);
    // The tolerance fits expected values written to four decimals.
    EXPECT_NEAR(i.value, c.value, 1e-4);
    EXPECT_NEAR(i.low, c.low, 1e-4);
    EXPECT_NEAR(i.high, c.high, 1e-4);
  }
}

// The half width is t(n - 1) * sd / sqrt(n), with the sample deviation over n - 1: for 1, 2, 3, 4
// that is 3.182 * 1.291 / 2 = 2.054 on either side of 2.5. Empty input must give zeros, not a
// division by zero.
TEST(CampaignStats, MeanIntervalsUseStudentsT) {
  struct Case {
    std::vector<double> values;
    double mean, low, high;
  };
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{7}, 7, 7, 7},                     // one value has no spread
      {{1, 2, 3, 4}, 2.5, 0.446, 4.554},  // sd 1.291, t(3) 3.182
      {{5, 5, 5}, 5, 5, 5},
  };
  for (const Case& c : cases) {
    const Interval i = balance::MeanInterval(c.values);
    EXPECT_NEAR(i.value, c.mean, 1e-3);
    EXPECT_NEAR(i.low, c.low, 1e-3);
    EXPECT_NEAR(i.high, c.high, 1e-3);
  }
  EXPECT_DOUBLE_EQ(balance::StudentT95(15), 2.131);
  // Large samples are expected to use the normal limit exactly, hence no tolerance for the
  // slightly larger true t.
  EXPECT_DOUBLE_EQ(balance::StudentT95(1000), 1.96);
}

TEST(CampaignStats, EachCampaignCountsOnlyItsOwnDifficulty) {
  auto visit = [](int level, int difficulty, bool firstWin, bool won, int tries) {
    LevelVisit v;
    v.level = level;
    v.difficulty = difficulty;
    v.firstTryWon = firstWin;
    v.won = won;
    v.tries = tries;
    v.firstBattleSeconds = 60;
    return v;
  };
  // A normal campaign plays easy first on every level; only its normal visits count.
  const std::vector<std::vector<LevelVisit>> campaigns = {
      {visit(1, 0, true, true, 1), visit(1, 1, true, true, 1), visit(2, 0, false, true, 2),
       visit(2, 1, false, false, 12)},
      {visit(1, 0, true, true, 1), visit(1, 1, false, true, 3), visit(2, 0, true, true, 1), visit(2, 1, true, true, 1)},
      {visit(1, 0, false, true, 2), visit(2, 0, true, true, 1)},
  };
  // The second argument gives each campaign's own difficulty, in the same order: two normal
  // campaigns, then an easy one.
  const std::vector<balance::LevelSummary> rows = balance::Summarize(campaigns, {1, 1, 0});
  // Two levels at two difficulties make four rows, by level and then difficulty; the assert also
  // guards the indexing below.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(rows[0].difficulty, 0);
  EXPECT_EQ(rows[0].reached, 1) << "the easy visits of the normal campaigns are not easy campaigns";
  EXPECT_DOUBLE_EQ(rows[0].firstTryWin.value, 0);
  const balance::LevelSummary& normal2 = rows[3];
  EXPECT_EQ(normal2.level, 2);
  EXPECT_EQ(normal2.difficulty, 1);
  EXPECT_EQ(normal2.reached, 2);
  EXPECT_EQ(normal2.stuck, 1);
  EXPECT_DOUBLE_EQ(normal2.firstTryWin.value, 0.5);
  // The stuck campaign's 12 tries count too: (12 + 1) / 2 = 6.5.
  EXPECT_DOUBLE_EQ(normal2.tries.value, 6.5);
  const std::string table = balance::LevelTable(rows);
  // One first-try win in two gives a Wilson interval of 0.094 to 0.906, printed as whole percents.
  EXPECT_NE(table.find("| 2 | normal | 2 (1 stuck) | 50 % (9-91) |"), std::string::npos) << table;
}

TEST(CampaignPlayer, ANewPlayerWinsTheFirstLevelsAndWatchesTheDaysVideos) {
  testkit::GameFolder folder;
  engine::HeadlessPlatform platform;
  platform.audio().record = false;
  balance::CampaignOptions o;
  // The track is the highest difficulty played, so each level is visited on easy and then on
  // normal.
  o.track = 1;
  o.lastLevel = 2;
  const std::vector<LevelVisit> visits = balance::PlayCampaign(platform, o);
  // Normal opens on a level once easy is won there.
  ASSERT_EQ(visits.size(), 4u);
  const int order[4][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}};
  for (size_t i = 0; i < visits.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(visits[i].level, order[i][0]);
    EXPECT_EQ(visits[i].difficulty, order[i][1]);
    EXPECT_TRUE(visits[i].firstTryWon) << "levels 1 and 2 are easy with the starting gear";
    EXPECT_EQ(visits[i].tries, 1);
    EXPECT_GT(visits[i].firstBattleSeconds, 60);
    EXPECT_LT(visits[i].firstBattleSeconds, 9 * 60);
  }
  // Arrival figures are taken before the check-in, videos and purchases, so this is the untouched
  // starting sum.
  EXPECT_EQ(visits[0].gemsOnArrival, 200) << "a new save";
  EXPECT_EQ(visits[0].starsOnArrival, 0);
  EXPECT_EQ(visits[0].videosWatched, 10) << "the first day's videos";
  EXPECT_EQ(visits[1].starsOnArrival, 1);
  EXPECT_EQ(visits[3].starsOnArrival, 3);
  // At three battles a day the fourth falls on day 3 / 3 = 1, so the videos have been asked for a
  // second time by now; the expected count is still ten, not twenty.
  EXPECT_EQ(engine::Preferences::GetInt("VideosPaid"), 10) << "counted by the host's own allowance";
}

TEST(CampaignPlayer, ATinyCampaignRunsInChildProcessesAndReports) {
  const auto png =
      std::filesystem::temp_directory_path() / ("holdline-campaign-test-" + std::to_string(::getpid()) + ".png");
  // The plot's text goes through fontconfig, whose cache lives as long as the process.
  std::string command = "LSAN_OPTIONS=suppressions=" HOLDLINE_LSAN_SUPPRESSIONS " ";
  command += HOLDLINE_BALANCE_BINARY;
  command += " --campaign --to 2 --seeds 2 --jobs 2 --plot ";
  command += png.string();
  command += " --content-dir ";
  command += HOLDLINE_CONTENT;
  command += " 2>/dev/null";
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buffer[4096];
  // Reading to the end before pclose keeps the child from blocking on a full pipe or dying on a
  // closed one.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(p), 0) << out;
  // Each single-level row counts one campaign per seed, so 2 on the last level means neither seed
  // got stuck earlier. The 1-3 band adds up the levels played: 2 levels * 2 seeds = 4.
  for (const char* row : {"| 1 | easy | 2 |", "| 2 | normal | 2 |", "| 2 | nightmare | 2 |", "| 1-3 | nightmare | 4 |"})
    EXPECT_NE(out.find(row), std::string::npos) << row << " in\n" << out;
  // A missing plot makes file_size throw, which also fails the test.
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  std::filesystem::remove(png);
}

}  // namespace
