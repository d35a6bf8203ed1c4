// The holdline program under faults a player's machine can have: killed while it
// saves, a disk that takes no more bytes, folders it may not write, preferences lost
// or damaged. Progress must survive every one of them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"

namespace fs = std::filesystem;

namespace {

// The child applies these to itself between fork and exec, so the test process keeps its own
// limits and rights.
struct Limits {
  long fileSize = -1;            // RLIMIT_FSIZE in bytes; -1: none
  bool noWriteOverride = false;  // as a user: root's right to write anywhere dropped
};

// Starts holdline with args (output to log); returns its pid.
pid_t Start(const std::vector<std::string>& args, const fs::path& log, const Limits& lim = {}) {
  // The parent returns at once with the child's pid, and everything below runs in the child. The
  // caller must hand the pid to Wait, which collects the exit status.
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (lim.fileSize >= 0) {
    // The soft and the hard limit get the same value, so the program cannot raise the soft one
    // again without privilege.
    rlimit r{static_cast<rlim_t>(lim.fileSize), static_cast<rlim_t>(lim.fileSize)};
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  // Dropped from the bounding set, root's file-permission overrides are gone after exec.
  if (lim.noWriteOverride)
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
  // Mode "w" empties the log, so it holds the output of this run alone. It is opened after the
  // limit is set, and the file-size limit counts for the log as well.
  FILE* out = std::fopen(log.c_str(), "w");
  if (out) {
    ::dup2(::fileno(out), 1);
    ::dup2(::fileno(out), 2);
  }
  // argv[0] is the program itself. execv wants non-const pointers but leaves the strings
  // unchanged, and args outlives the call, so pointing into it is enough.
  std::vector<char*> argv{const_cast<char*>(HOLDLINE_BINARY)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // execv finds the end of the list by this null. It returns only on failure, and then the child
  // leaves with 127 without running the test program's exit handlers.
  argv.push_back(nullptr);
  ::execv(HOLDLINE_BINARY, argv.data());
  ::_exit(127);
}

// A normal exit gives a code and signal 0; a run ended by a signal gives code -1 and the signal's
// number.
struct Ended {
  bool exited = false;
  int code = -1;
  int signal = 0;
  std::string out;
};

// Blocks until the child has ended and reads the log after that, so the output is complete even
// for a killed run.
Ended Wait(pid_t pid, const fs::path& log) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  Ended e;
  e.exited = WIFEXITED(status);
  e.code = e.exited ? WEXITSTATUS(status) : -1;
  e.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::ifstream in(log);
  e.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return e;
}

// Stricter than loading: a save that decodes but needed a repair counts as unreadable too. gems is
// written on success alone, so the caller's starting value survives a failure.
bool Readable(const fs::path& save, int* gems = nullptr) {
  auto text = engine::Files::Read(save.string(), TheDataManager::kMaxSaveBytes);
  TheDataManager::ThePlayerData d;
  std::string why;
  TheDataManager::Repairs repairs;
  if (!text || !TheDataManager::DecodeSaveFile(*text, d, why, &repairs) || !repairs.empty()) return false;
  if (gems) *gems = d.iGem;
  return true;
}

// Each test works in its own folder, named by process id and test name, so test processes running
// side by side do not share saves.
class Faults : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The tests decode and encode saves in their own process with this static key, so it is set
    // again before each test.
    TheEncryptionManager::KEY_FOR_ENCRYPTION = TheEncryptionManager::kDefaultPassphrase;
    dir = fs::temp_directory_path() / ("holdline-faults-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "config");
  }
  // A test stopped by an ASSERT can leave a folder read-only, and its entries could not be deleted
  // then. The owner's rights are added back before the removal.
  void TearDown() override {
    for (const char* d : {"data", "config"}) fs::permissions(dir / d, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  fs::path Save() const { return dir / "data" / "PlayerData.xml"; }
  // The extra options go last; where an option is repeated the parser takes the last one, so a
  // test can override what stands here.
  std::vector<std::string> Args(std::vector<std::string> more) const {
    std::vector<std::string> a{"--headless",
                               "--frames",
                               "30",
                               "--report",
                               (dir / "report.json").string(),
                               "--data-dir",
                               (dir / "data").string(),
                               "--config-dir",
                               (dir / "config").string()};
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
  // The old report is deleted first. Otherwise a run that writes none would leave Notices reading
  // the messages of the run before.
  Ended Run(const Limits& lim = {}, std::vector<std::string> more = {}) {
    fs::remove(dir / "report.json");
    return Wait(Start(Args(std::move(more)), dir / "log.txt", lim), dir / "log.txt");
  }
  // A player with progress: 555 gems, level 1 won.
  void GoodSave() {
    ASSERT_EQ(Run().code, 0);
    TheDataManager::ThePlayerData d;
    std::string why;
    ASSERT_TRUE(TheDataManager::DecodeSaveFile(*engine::Files::Read(Save().string()), d, why)) << why;
    d.iGem = 555;
    d.LIST_STAR = {3};
    ASSERT_TRUE(engine::Files::WriteAtomic(Save().string(), TheDataManager::EncodeSaveFile(d)));
    ASSERT_EQ(Run().code, 0);  // it loads and becomes the backup
  }
  // Gives an empty list for a missing report, for broken JSON (parsing without exceptions yields a
  // value that is no object) and for a report without notices. An empty list alone therefore does
  // not show that the run went well; the tests check the exit code too.
  std::vector<std::string> Notices() const {
    std::ifstream in(dir / "report.json");
    if (!in) return {};
    auto j = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> out;
    if (j.is_object() && j.contains("notices"))
      for (const auto& n : j["notices"]) out.push_back(n.get<std::string>());
    return out;
  }
  bool Told(std::string_view fragment) const {
    for (const auto& n : Notices())
      if (n.find(fragment) != std::string::npos) return true;
    return false;
  }
  // An unreadable save is recorded as a failure and gives -1, so the caller's comparison with 555
  // fails as well.
  int Gems() {
    int g = -1;
    EXPECT_TRUE(Readable(Save(), &g));
    return g;
  }
};

}  // namespace

TEST_F(Faults, KilledAtRandomMomentsWhileSavingItAlwaysLeavesACompleteSave) {
  // Four lanes of 25 runs, each killed at a random moment of its start-up, load, saves
  // and exit; each run picks another level, so consecutive saves differ.
  constexpr int kLanes = 4, kRuns = 25;
  // The lanes make no gtest checks themselves. Each writes only to its own element of these
  // vectors, so no lock is needed, and the main thread reads them after the joins.
  std::vector<std::thread> lanes;
  std::vector<std::string> problems(kLanes);
  std::vector<int> kills(kLanes, 0);
  for (int lane = 0; lane < kLanes; ++lane) {
    lanes.emplace_back([&, lane] {
      const fs::path d = dir / ("lane" + std::to_string(lane));
      fs::create_directories(d);
      // Fixed seeds, 1234 to 1237, repeat the same drawn numbers every time; the delays still
      // depend on the measured run time.
      std::mt19937 rng(1234 + lane);
      auto args = [&](int level) {
        return std::vector<std::string>{"--headless",
                                        "--frames",
                                        "20",
                                        "--level",
                                        std::to_string(level),
                                        "--data-dir",
                                        (d / "data").string(),
                                        "--config-dir",
                                        (d / "config").string()};
      };
      // The kill moments spread over this machine's own run time, so a fast or a loaded
      // machine still kills most runs before they end.
      const auto t0 = std::chrono::steady_clock::now();
      // This run is not killed. It leaves a first save, so a complete one can be demanded after
      // every kill, even one that comes before the program has written anything.
      if (Wait(Start(args(1), d / "log.txt"), d / "log.txt").code != 0) {
        problems[lane] = "the first run failed";
        return;
      }
      const auto runUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
      // Kills fall in the first 80% of a run: one of 200 ms gives delays below 160 ms. The floor
      // of 1000 microseconds keeps the modulo below from dividing by zero.
      long long spread = std::max<long long>(1000, runUs.count() * 8 / 10);
      for (int i = 0; i < kRuns; ++i) {
        const auto started = std::chrono::steady_clock::now();
        pid_t pid = Start(args(1 + static_cast<int>(rng() % 40)), d / "log.txt");
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(rng() % spread)));
        ::kill(pid, SIGKILL);
        // Until Wait collects the child its pid cannot be reused, so the kill above hits no other
        // process even when the run had already ended.
        Ended e = Wait(pid, d / "log.txt");
        kills[lane] += e.signal == SIGKILL;
        if (e.signal != SIGKILL) {  // it ended first: aim earlier from now on
          const auto took =
              std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
          // The spread can shrink but not grow, apart from the 1 ms floor: with 160 ms, a run
          // found ended after 120 ms brings it down to 84 ms.
          spread = std::max<long long>(1000, std::min<long long>(spread, took.count() * 7 / 10));
        }
        // The main save itself must be complete after each kill; a good backup does not make up
        // for it. The backup may be absent, but not torn.
        if (!Readable(d / "data" / "PlayerData.xml"))
          problems[lane] += "run " + std::to_string(i) + ": no complete save; ";
        if (fs::exists(d / "data" / "PlayerData.xml.bak") && !Readable(d / "data" / "PlayerData.xml.bak"))
          problems[lane] += "run " + std::to_string(i) + ": a torn backup; ";
      }
      // A last run to its end must load without complaint. The folder is scanned after it, so temp
      // files left by killed runs count only if this run did not clear them.
      Ended last = Wait(Start(args(1), d / "log.txt"), d / "log.txt");
      if (last.code != 0 || last.out.find("unreadable") != std::string::npos) problems[lane] += last.out;
      for (const auto& e : fs::directory_iterator(d / "data"))
        if (e.path().filename().string().find(".tmp") != std::string::npos)
          problems[lane] += "a stale temp file: " + e.path().string();
    });
  }
  for (auto& t : lanes) t.join();
  int killed = 0;
  for (int lane = 0; lane < kLanes; ++lane) {
    EXPECT_EQ(problems[lane], "") << "lane " << lane;
    killed += kills[lane];
  }
  EXPECT_GE(killed, 75) << "most runs were killed before they ended";
}

TEST_F(Faults, AWriteThatFailsKeepsThePreviousSaveAndTellsThePlayer) {
  // A file-size limit below the size of a save: every save write fails as on a full
  // disk (the preferences, smaller, still fit).
  GoodSave();
  const auto before = engine::Files::Read(Save().string());
  // Writing past the limit raises SIGXFSZ, which by default ends the process. The program has to
  // outlive that and see the write fail with EFBIG, the "File too large" in the notice below.
  Ended e = Run({.fileSize = 6000}, {"--level", "3"});
  EXPECT_TRUE(e.exited) << "not ended by SIGXFSZ (signal " << e.signal << ")";
  EXPECT_EQ(e.code, 0) << e.out;
  EXPECT_EQ(engine::Files::Read(Save().string()), before) << "the previous save is kept";
  EXPECT_TRUE(Told("进度未能保存到 " + Save().string() + "（File too large）")) << e.out;
  EXPECT_EQ(Notices().size(), 1u) << "told once, although every save of the run failed";
  // With room again the next run saves.
  ASSERT_EQ(Run({}, {"--level", "3"}).code, 0);
  EXPECT_EQ(Gems(), 555);
}

TEST_F(Faults, FoldersItMayNotWriteNeverCostTheSave) {
  // told is a part of the notice the player must see; null means that no notice may appear at all.
  struct Case {
    const char* name;
    const char* folder;
    bool removePrefs;
    const char* told;
  } cases[] = {
      {"a read-only data folder", "data", false, "进度未能保存到"},
      {"a read-only config folder", "config", false, nullptr},
      {"a read-only config folder without prefs.json", "config", true, "设置未能保存到"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both folders start anew, so a save or backup from the case before cannot hide a loss in this
    // one.
    fs::remove_all(dir / "data");
    fs::remove_all(dir / "config");
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "config");
    GoodSave();
    if (c.removePrefs) fs::remove(dir / "config" / "prefs.json");
    // Read and execute without write: files inside can still be found and opened, but none can be
    // created, renamed or deleted.
    fs::permissions(dir / c.folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The second start has to cope with whatever the first one left behind under the same fault.
    for (int start = 0; start < 2; ++start) {
      // Root ignores permission bits, so without this the folder would not be read-only at all
      // when the tests run as root.
      Ended e = Run({.noWriteOverride = true});
      EXPECT_EQ(e.code, 0) << e.out;
      EXPECT_EQ(Gems(), 555) << "start " << start;
      if (c.told) {
        EXPECT_TRUE(Told(c.told)) << e.out;
      } else {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(Notices().empty()) << Notices().front();
      }
    }
    EXPECT_TRUE(Readable(dir / "data" / "PlayerData.xml.bak"));
    // The next round deletes both folders first and needs the write permission back for that.
    fs::permissions(dir / c.folder, fs::perms::owner_all);
  }
}

TEST_F(Faults, AMissingOrDamagedPrefsFileKeepsTheSave) {
  struct Case {
    const char* name;
    const char* prefs;  // null: no file
    bool keptAside;
  } cases[] = {{"missing", nullptr, false}, {"damaged", "{\"Sound\": \"off\", \"firsttime\": 1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GoodSave();
    fs::remove(dir / "config" / "prefs.json");
    // A copy kept aside in an earlier case would make the check for prefs.json.corrupt pass
    // without this run having done anything.
    fs::remove(dir / "config" / "prefs.json.corrupt");
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // program starts.
    if (c.prefs) std::ofstream(dir / "config" / "prefs.json") << c.prefs;
    Ended e = Run();
    EXPECT_EQ(e.code, 0) << e.out;
    EXPECT_EQ(Gems(), 555);
    EXPECT_TRUE(Readable(dir / "data" / "PlayerData.xml.bak"));
    EXPECT_EQ(fs::exists(dir / "config" / "prefs.json.corrupt"), c.keptAside);
    EXPECT_EQ(Told("设置文件已损坏"), c.keptAside);
    EXPECT_NE(e.out.find(c.keptAside ? "kept as" : "loading the save"), std::string::npos) << e.out;
  }
}

TEST_F(Faults, ANumberTooLargeInContentStopsWithItsFileEntryAndField) {
  fs::copy(HOLDLINE_CONTENT, dir / "content", fs::copy_options::recursive);
  // The two numbers fail at different stages: 1e400 is beyond a double (about 1.8e308) and stops
  // the JSON parser, while 99999999999 parses as an integer and is refused by the field it is
  // meant for.
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"overflows any type", "\"fRangeOfBullet\": 1.0", "\"fRangeOfBullet\": 1e400",
       "guns.json: entry 0: field \"fRangeOfBullet\": not valid JSON: number overflow"},
      {"too large for its field", "\"LIST_DAMAGE\": [\n      34,", "\"LIST_DAMAGE\": [\n      99999999999,",
       "guns.json: entry 0 (colt_python): field \"LIST_DAMAGE\": entry 0, 99999999999, is out of range"},
  };
  std::string original;
  {
    std::ifstream in(dir / "content" / "guns.json");
    original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case edits a fresh copy of the original text, so one broken number is in the file at a
    // time.
    std::string text = original;
    auto at = text.find(c.from);
    // The search text includes line breaks and indentation, so reformatting guns.json stops the
    // test here rather than letting it run on unbroken content.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    std::ofstream(dir / "content" / "guns.json", std::ios::trunc) << text;
    // The content check and an ordinary start must both stop with code 2 and the same message.
    for (bool check : {true, false}) {
      Ended e = Run({}, {check ? "--check-content" : "--mute", "--content-dir", (dir / "content").string()});
      EXPECT_TRUE(e.exited) << "signal " << e.signal;
      EXPECT_EQ(e.code, 2);
      EXPECT_NE(e.out.find(c.expected), std::string::npos) << e.out;
    }
  }
}
