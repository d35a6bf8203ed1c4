// holdline-balance: plays every level on every difficulty with the autoplay bot, the
// bot owning what a player would plausibly own by then, and prints a table of win
// rate, defense left and battle length.
//
//   holdline-balance [--runs K] [--from N] [--to M] [--content-dir DIR] [--json]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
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

namespace {
constexpr long long kMaxLevelNumber = 100000;  // the content says which exist

struct Row {
  int level;
  int difficulty;
  int wins = 0, runs = 0;
  double defense = 0, seconds = 0;
};
}  // namespace

int main(int argc, char** argv) {
  int runs = 5, from = 1, to = 0;
  bool json = false, help = false;
  std::string contentDir;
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
  line.Flag("-h,--help", help, "print this help and exit");
  if (std::string error = line.Parse(argc, argv); !error.empty()) {
    std::fprintf(stderr, "holdline-balance: %s\n", error.c_str());
    return 2;
  }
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
  for (auto [name, level] : {std::pair{"--from", from}, std::pair{"--to", to}})
    if (level > total) {
      std::fprintf(stderr, "holdline-balance: %s needs a level of the game, from 1 to %d, not '%d'\n", name, total,
                   level);
      return 2;
    }
  if (from > to) {
    std::fprintf(stderr, "holdline-balance: --from needs a level no later than --to (%d), not '%d'\n", to, from);
    return 2;
  }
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
        o.maxSeconds = 1500;
        AutoplayResult result = PlayOnce(platform, o, 1000u * static_cast<unsigned>(level) + 10u * d + r);
        ++row.runs;
        row.wins += result.result == "victory";
        row.defense += result.defenseTotal > 0 ? result.defenseLeft / result.defenseTotal : 0;
        row.seconds += result.battleSeconds;
      }
      rows.push_back(row);
      std::fprintf(stderr, "\rlevel %d/%d", level, to);
    }
  }
  std::filesystem::remove_all(dir);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::fprintf(stderr, "\r%zu rows, %d runs each, %.0f s\n", rows.size(), runs, wall);
  const char* names[3] = {"easy", "normal", "nightmare"};
  if (json) {
    std::printf("[\n");
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      std::printf("  {\"level\": %d, \"difficulty\": \"%s\", \"win_rate\": %.2f, \"defense_left\": %.2f, \"seconds\": %.0f}%s\n",
                  r.level, names[r.difficulty], static_cast<double>(r.wins) / r.runs, r.defense / r.runs,
                  r.seconds / r.runs, i + 1 < rows.size() ? "," : "");
    }
    std::printf("]\n");
    return 0;
  }
  std::printf("| level | easy win | easy defense | easy time | normal win | normal defense | normal time | nightmare win | nightmare defense | nightmare time |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (size_t i = 0; i + 2 < rows.size() + 2 && i < rows.size(); i += 3) {
    std::printf("| %d", rows[i].level);
    for (int d = 0; d < 3 && i + static_cast<size_t>(d) < rows.size(); ++d) {
      const Row& r = rows[i + static_cast<size_t>(d)];
      std::printf(" | %.0f %% | %.0f %% | %.0f s", 100.0 * r.wins / r.runs, 100.0 * r.defense / r.runs, r.seconds / r.runs);
    }
    std::printf(" |\n");
  }
  return 0;
}
