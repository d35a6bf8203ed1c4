// Replays as a player uses them: every battle kept, --record and --replay, refusals.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Replay.h"
#include "engine/AppPaths.h"
#include "engine/Files.h"

namespace fs = std::filesystem;

namespace {
// Runs the built game as a child process and checks its exit code, its printed output and the
// files it leaves behind. Each test gets an empty directory of its own, and runs given the same
// tag in it share a save and a set of kept battles. A battle is recorded first, then its file is
// replayed or altered, so every later step depends on the first run having succeeded. The last
// test starts no process and calls the recorder directly.
struct Outcome {
  int code = 0;
  std::string out;
};

// Goes through the shell, with stderr folded into stdout, so a refusal can be found in out
// whichever stream it was printed to.
Outcome Holdline(const std::string& args) {
  std::string cmd = std::string(HOLDLINE_BINARY) + " " + args + " 2>&1";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, "popen failed"};
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // pclose gives a wait status, not an exit code. Anything but a normal exit becomes -1, which
  // matches neither the 0 nor the 2 the tests expect.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class Replays : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests running side by side out of each other's files.
    dir = fs::temp_directory_path() / ("holdline-replay-e2e-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Starts with a space so it can be appended straight to other arguments.
  std::string Dirs(const std::string& tag) const {
    return " --data-dir " + (dir / tag).string() + " --config-dir " + (dir / tag / "config").string();
  }
  nlohmann::json Report(const std::string& name) const {
    std::ifstream in(dir / name);
    return nlohmann::json::parse(in);
  }
  std::vector<fs::path> Kept(const std::string& tag) const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir / tag / "replays")) files.push_back(e.path());
    // Directory iteration has no fixed order. Sorted by name, the files made from rising clocks
    // run from oldest to newest.
    std::sort(files.begin(), files.end());
    return files;
  }
  // The start target shot, shots across the field for twenty seconds, then a few
  // more aimed with the pad's stick and fired with its trigger, then with the keys.
  void WriteFight() const {
    std::ofstream script(dir / "fight.txt");
    script << "0.5 press 1240 560\n0.55 release 1240 560\n0.8 key f\n";
    // Multiplying by i and taking the remainder spreads the shots without randomness: i = 6
    // presses at 5 s at x = 1300 + 546 % 500 = 1346, y = 300 + 342 = 642. The last release is at
    // 21.8 s, before the stick takes over at 22.5.
    for (int i = 0; i < 40; ++i)
      script << 2 + i * 0.5 << " press " << 1300 + (i * 91) % 500 << " " << 300 + (i * 57) % 500 << "\n"
             << 2.1 + i * 0.5 << " move " << 1250 + (i * 71) % 500 << " " << 320 + (i * 37) % 480 << "\n"
             << 2.3 + i * 0.5 << " release " << 1300 + (i * 91) % 500 << " " << 300 + (i * 57) % 500 << "\n";
    script << "22.5 axis leftx 0.63\n22.6 axis lefty -0.3175\n23.1 axis leftx 0\n23.1 axis lefty 0\n"
              "23.2 pad rt down\n24.5 axis lefty 0.7\n25 axis lefty 0\n25.5 pad rt up\n26 pad x\n"
              "26.2 key left down\n26.6 key left up\n26.7 key return down\n28 key return up\n28.5 key q\n";
  }
  fs::path dir;
};
}  // namespace

TEST_F(Replays, ARecordedBattleReplayedHeadlessGivesTheSameReportAndPaysNothing) {
  WriteFight();
  const std::string run = "--headless --level 2 --seed 9 --frames 1800 ";
  Outcome first = Holdline(run + "--input-script " + (dir / "fight.txt").string() + " --record " +
                           (dir / "run.txt").string() + " --report " + (dir / "a.json").string() + Dirs("player"));
  ASSERT_EQ(first.code, 0) << first.out;
  const auto original = Report("a.json");
  // Two battles in which nothing happened would also give equal reports, so at least one kill is
  // required.
  EXPECT_GT(original["battle"]["zombies_killed"].get<int>(), 0);
  // The battle was kept as well, as a file of its own.
  const auto kept = Kept("player");
  ASSERT_EQ(kept.size(), 1u);
  const std::string savedBefore = engine::Files::Read((dir / "player" / "PlayerData.xml").string()).value_or("");

  for (const fs::path& replay : {dir / "run.txt", kept[0]}) {
    SCOPED_TRACE(replay.string());
    const fs::path report = dir / "b.json";
    // No level, seed or input script is passed here, so an equal report means they came from the
    // replay. The data directory is the first run's, where a payout would show in the save.
    Outcome again = Holdline("--headless --frames 1800 --replay " + replay.string() + " --report " + report.string() +
                             Dirs("player"));
    ASSERT_EQ(again.code, 0) << again.out;
    EXPECT_EQ(Report("b.json"), original);
  }
  // Neither the save nor the kept battles changed.
  EXPECT_EQ(engine::Files::Read((dir / "player" / "PlayerData.xml").string()).value_or(""), savedBefore);
  EXPECT_EQ(Kept("player").size(), 1u);
}

TEST_F(Replays, AReplayFromAnotherVersionOrContentIsRefusedWithItsReason) {
  ASSERT_EQ(Holdline("--headless --level 1 --frames 30 --record " + (dir / "run.txt").string() + Dirs("p")).code, 0);
  const std::string text = engine::Files::Read((dir / "run.txt").string()).value();
  struct Case {
    const char* line;
    const char* replacement;
    const char* message;
  };
  // Each replacement ends its line early and turns the rest of the old one into a "# x..." line,
  // so the real version or content value need not be known here.
  const Case cases[] = {
      {"# version ", "# version 0.0.1-old\n# x", "recorded by holdline 0.0.1-old"},
      {"# content ", "# content 0000\n# x", "recorded with other game content"},
      {"# holdline replay 1", "# a shopping list", "not a holdline replay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Starts again from the untouched text, so each refusal has a single cause.
    std::string changed = text;
    const size_t at = changed.find(c.line);
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, std::string(c.line).size(), c.replacement);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game reads it.
    std::ofstream(dir / "changed.txt") << changed;
    Outcome r = Holdline("--headless --frames 5 --replay " + (dir / "changed.txt").string() + Dirs("p"));
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

TEST_F(Replays, OnlyTheNewestTwentyBattlesAreKept) {
  engine::AppPaths::SetDataDir(dir.string());
  for (int i = 0; i < 25; ++i) {
    ReplayStart s;
    s.level = 1;
    char clock[32];
    // Only the minute differs, 00 to 24. With twenty kept, 00 to 04 are dropped and 05 is the
    // oldest left; the file name has dashes where the clock has colons.
    std::snprintf(clock, sizeof clock, "2027-03-01T12:%02d:00", i);
    s.clock = clock;
    ReplayRecorder r;
    r.Begin(s, 0);
    ASSERT_TRUE(KeepBattleReplay(r, nullptr));
  }
  // An empty tag leaves the path at dir/replays, under the data directory set above.
  const auto kept = Kept("");
  ASSERT_EQ(kept.size(), static_cast<size_t>(kKeptBattles));
  EXPECT_NE(kept.front().filename().string().find("12-05-00"), std::string::npos) << kept.front();
  EXPECT_NE(kept.back().filename().string().find("12-24-00"), std::string::npos) << kept.back();
}
