// holdline-balance: plays every level on every difficulty with the autoplay bot, the
// bot owning what a player would plausibly own by then, and prints a table of win
// rate, defense left and battle length. With --campaign it plays whole campaigns
// from a new save instead (CampaignPlayer.h), one seed per child process.
//
//   holdline-balance [--runs K] [--from N] [--to M] [--content-dir DIR] [--json]
//   holdline-balance --campaign [--seeds S] [--jobs J] [--to M] [--plot FILE.png] [--json]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/Bootstrap.h"
#include "engine/AppPaths.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/headless/HeadlessPlatform.h"
#include "progress/ContentLoader.h"
#include "tools/balance/CampaignPlayer.h"
#include "tools/balance/CampaignRunner.h"
#include "tools/balance/CampaignStats.h"
#include "tools/balance/WinRatePlot.h"

namespace {
// A loose bound for parsing only, since options are read before the content is loaded; main checks
// against the real number of levels afterwards.
constexpr long long kMaxLevelNumber = 100000;  // the content says which exist

// Totals over the runs of one level on one difficulty. They stay sums until printing, which
// divides by `runs`; that is at least 1, as --runs accepts nothing lower.
struct Row {
  int level;
  int difficulty;
  int wins = 0, runs = 0;
  // `defense` adds up shares from single runs, not raw points, so every run weighs the same.
  double defense = 0, seconds = 0;
};

// A child's campaign: one seed on one track from a new save in its own folder.
int PlayOneCampaign(int track, uint64_t seed, int lastLevel) {
  // The process id keeps children apart that run at once with the same seed on different tracks;
  // the seed alone would give them one folder.
  auto dir = std::filesystem::temp_directory_path() /
             ("holdline-campaign-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  // Process ids are reused, so a folder left by an earlier process may have this name.
  // PlayCampaign expects an empty one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::AppPaths::SetDataDir(dir.string());
  engine::AppPaths::SetConfigDir(dir.string());
  engine::Preferences::Open((dir / "prefs.json").string());
  engine::HeadlessPlatform platform;
  platform.audio().record = false;
  balance::CampaignOptions o;
  o.track = track;
  o.seed = seed;
  o.lastLevel = lastLevel;
  // PlayCampaign returns its visits all together, so nothing is printed until the whole campaign
  // is over. Each visit takes one line, the form ParseVisitLine reads in the parent.
  for (const balance::LevelVisit& v : balance::PlayCampaign(platform, o))
    std::printf("%s\n", balance::VisitLine(v).c_str());
  std::fflush(stdout);
  engine::Preferences::ResetInMemory();
  std::filesystem::remove_all(dir);
  // A campaign that got stuck on a level also ends with 0: that is a result, not a failure, and
  // RunChild would reject any other code.
  return 0;
}

std::vector<int> WavesOfLevels() {
  std::vector<int> waves;
  // An empty slot still adds an entry, with 0 waves, so that level n stays at index n - 1, where
  // ChapterTable and PlotWinRates look it up.
  for (const auto& level : GameContent::Current().levels) waves.push_back(level ? level->iTotalWave : 0);
  return waves;
}

int RunCampaignTable(int seeds, int jobs, int to, const std::string& contentDir, const std::string& plot,
                     const std::string& visitsPath, bool json) {
  // For 2 seeds the list is built as track 0 seeds 1 and 2, then track 1, then track 2. Reversed,
  // it starts with track 2 seed 2. Workers take jobs from the front, so a long campaign is less
  // likely to be left running alone at the end.
  std::vector<balance::CampaignJob> list;
  for (int track = 0; track < 3; ++track)
    for (int s = 1; s <= seeds; ++s) list.push_back({track, static_cast<uint64_t>(s)});
  // The nightmare campaigns are the longest: start them first.
  std::reverse(list.begin(), list.end());
  // The arguments shared by all children; RunCampaigns adds --track and --seed for each job.
  // --play-campaign sends the child's main to PlayOneCampaign, so it does not start children of
  // its own.
  std::vector<std::string> args{"--play-campaign", "--to", std::to_string(to)};
  if (!contentDir.empty()) args.insert(args.end(), {"--content-dir", contentDir});
  auto t0 = std::chrono::steady_clock::now();
  std::vector<std::vector<balance::LevelVisit>> campaigns;
  std::string error;
  // On Linux this path names the running executable itself, so neither the working directory nor
  // how the program was called matters. One failed child is enough to give up the table, even
  // though the other campaigns were played to their end.
  if (!balance::RunCampaigns("/proc/self/exe", args, list, jobs, campaigns, error)) {
    std::fprintf(stderr, "holdline-balance: %s\n", error.c_str());
    return 1;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::vector<int> tracks;
  // Taken from the list after it was reversed, so tracks[i] belongs to campaigns[i]; Summarize and
  // ChapterTable pair them by index.
  for (const balance::CampaignJob& j : list) tracks.push_back(j.track);
  const std::vector<balance::LevelSummary> rows = balance::Summarize(campaigns, tracks);
  // Goes to stderr, so stdout holds nothing but the table or the JSON.
  std::fprintf(stderr, "%zu campaigns (%d seeds a difficulty), levels 1-%d, %d jobs, %.0f s\n", list.size(), seeds, to,
               jobs, wall);
  if (!visitsPath.empty()) {
    FILE* f = std::fopen(visitsPath.c_str(), "w");
    if (!f) {
      std::fprintf(stderr, "holdline-balance: cannot write %s\n", visitsPath.c_str());
      return 1;
    }
    // Writes all visits, including those on difficulties below the track that the tables leave
    // out. The visit is already JSON, so it goes in without quotes as a nested object.
    for (size_t i = 0; i < list.size(); ++i)
      for (const balance::LevelVisit& v : campaigns[i])
        std::fprintf(f, "{\"track\": %d, \"seed\": %llu, \"visit\": %s}\n", list[i].track,
                     static_cast<unsigned long long>(list[i].seed), balance::VisitLine(v).c_str());
    std::fclose(f);
  }
  const std::vector<int> waves = WavesOfLevels();
  // The files come before any output on stdout: if one cannot be written, the program ends with 1
  // and prints no table.
  if (!plot.empty() && !balance::PlotWinRates(rows, waves, plot, error)) {
    std::fprintf(stderr, "holdline-balance: %s\n", error.c_str());
    return 1;
  }
  if (json) {
    std::printf("[\n");
    // Rates are written as shares from 0 to 1, not percent. The comma depends on the index because
    // JSON allows none after the last element.
    for (size_t i = 0; i < rows.size(); ++i) {
      const balance::LevelSummary& r = rows[i];
      std::printf(
          "  {\"level\": %d, \"difficulty\": %d, \"seeds\": %d, \"stuck\": %d, \"first_try_win\": %.3f, "
          "\"win_low\": %.3f, \"win_high\": %.3f, \"tries\": %.2f, \"gems\": %.0f, \"stars\": %.1f, "
          "\"seconds\": %.0f}%s\n",
          r.level, r.difficulty, r.reached, r.stuck, r.firstTryWin.value, r.firstTryWin.low, r.firstTryWin.high,
          r.tries.value, r.gems.value, r.stars.value, r.seconds.value, i + 1 < rows.size() ? "," : "");
    }
    std::printf("]\n");
    return 0;
  }
  std::printf("%s\n%s", balance::ChapterTable(campaigns, tracks, waves).c_str(), balance::LevelTable(rows).c_str());
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  // 0 in `to` means the option was not given, as --to accepts only 1 or more; it becomes the last
  // level once the content is loaded.
  int runs = 5, from = 1, to = 0;
  bool json = false, help = false, campaign = false, playCampaign = false;
  // hardware_concurrency may return 0 when the number of cores is unknown; the max then leaves one
  // job.
  int seeds = 16, jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), track = 0;
  long long seed = 1;
  std::string contentDir, plot, visitsPath;
  cli::CommandLine line("holdline-balance",
                        "Plays every level on every difficulty with the autoplay bot, the bot owning what a player "
                        "would plausibly own by then, and prints win rate, defense left and battle length.");
  line.Value("--runs", runs, "K", cli::NumberRange(1, 100000), "runs per level and difficulty, default 5",
             cli::WholeNumber(1, 100000));
  line.Value("--from", from, "N", "a level number, 1 or more", "the first level, default 1",
             cli::WholeNumber(1, kMaxLevelNumber));
  line.Value("--to", to, "M", "a level number, 1 or more", "the last level, default the game's last",
             cli::WholeNumber(1, kMaxLevelNumber));
  line.Path("--content-dir", contentDir, "DIR", "read the designer data from DIR");
  line.Flag("--json", json, "print JSON instead of the Markdown table");
  line.Flag("--campaign", campaign,
            "play whole campaigns from a new save instead, one per seed and difficulty, and print per level and "
            "difficulty the first-try win rate, tries, gems and stars on arrival and battle length");
  line.Value("--seeds", seeds, "S", cli::NumberRange(1, 10000), "campaigns per difficulty, default 16",
             cli::WholeNumber(1, 10000));
  line.Value("--jobs", jobs, "J", cli::NumberRange(1, 1024), "campaigns played at once, default one per core",
             cli::WholeNumber(1, 1024));
  line.Path("--plot", plot, "FILE", "with --campaign, also draw the win rates as this PNG");
  line.Path("--visits", visitsPath, "FILE",
            "with --campaign, also write every level visit of every campaign as JSON lines");
  line.Flag("--play-campaign", playCampaign,
            "play one campaign (of --track and --seed) and print its visits as JSON lines");
  line.Value("--track", track, "D", cli::NumberRange(0, 2), "with --play-campaign: 0 easy, 1 normal, 2 nightmare",
             cli::WholeNumber(0, 2));
  line.Value("--seed", seed, "S", cli::NumberRange(1, 1000000000), "with --play-campaign: the campaign's seed",
             cli::WholeNumber(1, 1000000000));
  line.Flag("-h,--help", help, "print this help and exit");
  // Exit code 2 stands for a start that was refused: bad options, resources that could not be
  // prepared or a level out of range. Failures after the campaigns have begun give 1.
  if (std::string error = line.Parse(argc, argv); !error.empty()) {
    std::fprintf(stderr, "holdline-balance: %s\n", error.c_str());
    return 2;
  }
  // Answered before the resources are prepared, so the help also works when the content cannot be
  // read.
  if (help) {
    std::fputs(line.Help().c_str(), stdout);
    return 0;
  }
  engine::Log::SetEnabled(false);
  std::string error;
  ResourceOptions res;
  res.paintArt = false;
  res.synthesizeSound = false;
  res.contentDir = contentDir;
  if (!PrepareGameResources(res, error)) {
    std::fprintf(stderr, "holdline-balance: %s\n", error.c_str());
    return 2;
  }
  const int total = GameContent::Current().TOTAL_LEVEL_IN_GAME;
  if (to == 0) to = total;
  // Both ends share one check and one message. A `to` filled in from the content passes, as it
  // equals the total.
  for (auto [name, level] : {std::pair{"--from", from}, std::pair{"--to", to}})
    if (level > total) {
      std::fprintf(stderr, "holdline-balance: %s needs a level of the game, from 1 to %d, not '%d'\n", name, total,
                   level);
      return 2;
    }
  // Must follow the filling in of `to`: with --from 10 alone, comparing against 0 would refuse a
  // valid range.
  if (from > to) {
    std::fprintf(stderr, "holdline-balance: --from needs a level no later than --to (%d), not '%d'\n", to, from);
    return 2;
  }
  // Tested before --campaign, so if both are given, a single campaign is played.
  if (playCampaign) return PlayOneCampaign(track, static_cast<uint64_t>(seed), to);
  if (campaign) return RunCampaignTable(seeds, jobs, to, contentDir, plot, visitsPath, json);
  auto dir = std::filesystem::temp_directory_path() / ("holdline-balance-" + std::to_string(::getpid()));
  engine::HeadlessPlatform platform;
  platform.audio().record = false;
  std::vector<Row> rows;
  auto t0 = std::chrono::steady_clock::now();
  for (int level = from; level <= to; ++level) {
    for (int d = 0; d < 3; ++d) {
      Row row{level, d};
      for (int r = 0; r < runs; ++r) {
        // A fresh save for every run: the kit decides what the player owns.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::AppPaths::SetDataDir(dir.string());
        engine::AppPaths::SetConfigDir(dir.string());
        engine::Preferences::Open((dir / "prefs.json").string());
        AutoplayOptions o;
        o.level = level;
        o.difficulty = static_cast<TheEnumManager::DIFFICUFT>(d);
        o.plausibleKit = true;
        // The same limit as the default of CampaignOptions::maxBattleSeconds, so battle lengths in
        // both modes are cut off alike.
        o.maxSeconds = 1500;
        // The seed depends only on level, difficulty and run number, so a repeated call uses the
        // same seeds. Level 12 on nightmare, fourth run (r = 3), gives 12000 + 20 + 3 = 12023.
        AutoplayResult result = PlayOnce(platform, o, 1000u * static_cast<unsigned>(level) + 10u * d + r);
        ++row.runs;
        // Any result other than "victory" counts as not won, while its defense and seconds still
        // enter the averages.
        row.wins += result.result == "victory";
        // A battle with no defense total adds 0 instead of dividing by zero.
        row.defense += result.defenseTotal > 0 ? result.defenseLeft / result.defenseTotal : 0;
        row.seconds += result.battleSeconds;
      }
      rows.push_back(row);
      // The carriage return rewrites one progress line in place, on stderr so that redirected
      // output stays free of it.
      std::fprintf(stderr, "\rlevel %d/%d", level, to);
    }
  }
  std::filesystem::remove_all(dir);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::fprintf(stderr, "\r%zu rows, %d runs each, %.0f s\n", rows.size(), runs, wall);
  const char* names[3] = {"easy", "normal", "nightmare"};
  if (json) {
    std::printf("[\n");
    // The sums become averages here: 3 wins in 5 runs print as 0.60.
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      std::printf(
          "  {\"level\": %d, \"difficulty\": \"%s\", \"win_rate\": %.2f, \"defense_left\": %.2f, \"seconds\": "
          "%.0f}%s\n",
          r.level, names[r.difficulty], static_cast<double>(r.wins) / r.runs, r.defense / r.runs, r.seconds / r.runs,
          i + 1 < rows.size() ? "," : "");
    }
    std::printf("]\n");
    return 0;
  }
  std::printf(
      "| level | easy win | easy defense | easy time | normal win | normal defense | normal time | nightmare win | "
      "nightmare defense | nightmare time |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  // Each level pushed three rows in a fixed order, easy, normal, nightmare, so a step of 3 makes
  // one table line per level. With --from 4, i = 3 is the easy row of level 5. The column headings
  // rely on that order.
  for (size_t i = 0; i + 2 < rows.size() + 2 && i < rows.size(); i += 3) {
    std::printf("| %d", rows[i].level);
    for (int d = 0; d < 3 && i + static_cast<size_t>(d) < rows.size(); ++d) {
      const Row& r = rows[i + static_cast<size_t>(d)];
      // `defense` is a sum of shares, so dividing by the runs and multiplying by 100 gives the
      // mean percentage: 2.5 over 5 runs prints as 50 %.
      std::printf(" | %.0f %% | %.0f %% | %.0f s", 100.0 * r.wins / r.runs, 100.0 * r.defense / r.runs,
                  r.seconds / r.runs);
    }
    std::printf(" |\n");
  }
  return 0;
}
