// The holdline program as a user runs it: headless runs, reports, scripts, saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "progress/TheDataManager.h"
#include "progress/TheEncryptionManager.h"

namespace fs = std::filesystem;

namespace {
struct Outcome {
  int code = 0;
  std::string out;
};

// Runs a shell command (stdout and stderr together).
Outcome Shell(const std::string& command) {
  std::string cmd = command + " 2>&1";
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, "popen failed"};
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Runs holdline with arguments.
Outcome Holdline(const std::string& args) { return Shell(std::string(HOLDLINE_BINARY) + " " + args); }

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("holdline-e2e-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Dirs() const {
    return "--data-dir " + (dir / "data").string() + " --config-dir " + (dir / "config").string();
  }
  nlohmann::json Report(const fs::path& p) const {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
  }
  fs::path dir;
};
}  // namespace

TEST_F(CommandLine, HelpVersionAndBadOptions) {
  Outcome help = Holdline("--help");
  EXPECT_EQ(help.code, 0);
  // Every input script event is in the help (the wheel once was not).
  for (const char* word :
       {"--input-script", "press|move|release", "key NAME", "wheel X Y NOTCHES", "pad BUTTON", "axis NAME VALUE"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  EXPECT_EQ(Holdline("--version").code, 0);
}

// A bad value exits with 2 before anything runs, in one line that names the option
// and what it takes.
TEST_F(CommandLine, EveryBadOptionValueExitsTwoNamingTheOptionAndWhatItTakes) {
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--frames many", "--frames needs a whole number, 0 or more, not 'many'"},
      {"--frames=-1", "--frames needs a whole number, 0 or more, not '-1'"},
      {"--level 999", "--level needs a level of the game, from 1 to 45, not '999'"},
      {"--level 0", "--level needs a level number, 1 or more, not '0'"},
      {"--level 0x10", "--level needs a level number"},
      {"--level", "--level needs a value: a level number"},
      {"--difficulty hard --level 1", "--difficulty needs easy, normal or nightmare, not 'hard'"},
      {"--difficulty easy", "--difficulty requires --level"},
      {"--autoplay", "--autoplay requires --level"},
      {"--clock 2024-02-31", "--clock needs a real date YYYY-MM-DD or time YYYY-MM-DDTHH:MM[:SS], not '2024-02-31'"},
      {"--clock 2024-01-01junk", "--clock needs a real date"},
      {"--clock=2024-01-01T25:00", "--clock needs a real date"},
      {"--windowed 1280", "--windowed needs a size from 160x90 to 16384x16384"},
      {"--windowed 100x100", "--windowed needs a size"},
      {"--runs 0 --autoplay --level 1", "--runs needs a whole number from 1 to 100000, not '0'"},
      {"--seed -1", "--seed needs a whole number, 0 or more"},
      {"--host cloud", "--host needs desktop or none, not 'cloud'"},
      {"--mode fast", "--mode needs release or debug, not 'fast'"},
      {"--screenshot --headless", "--screenshot needs a file name, not '--headless'"},
      {"--mute=yes", "--mute is a flag and takes no value"},
      {"--vsync maybe", "--vsync needs on or off, not 'maybe'"},
      {"--whatever", "unknown option '--whatever'"},
      {"stray", "unexpected argument 'stray'"},
  };
  for (const Case& c : cases) {
    Outcome r = Holdline("--headless --frames 30 " + Dirs() + " " + c.args);
    EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find("holdline: " + std::string(c.says)), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args << "\n" << r.out;
  }
  // Nothing ran: a level the game lacks is not stored as the current level.
  EXPECT_FALSE(fs::exists(dir / "data" / "PlayerData.xml"));
}

// What the README shows keeps working as written, and --opt=value too.
TEST_F(CommandLine, TheReadmeOptionsAreAcceptedAndListed) {
  std::ifstream in(fs::path(HOLDLINE_CONTENT).parent_path() / "README.md");
  std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t section = readme.find("## Command line");
  ASSERT_NE(section, std::string::npos);
  readme = readme.substr(section, readme.find("\n## ", section + 1) - section);
  std::string help = Holdline("--help").out;
  std::regex option("--[a-z][a-z-]+");
  int seen = 0;
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), option); it != std::sregex_iterator(); ++it) {
    ++seen;
    std::regex listed("^  (-[a-z], )?" + it->str() + "( |$)", std::regex::multiline);
    EXPECT_TRUE(std::regex_search(help, listed)) << it->str() << " is not in --help";
  }
  EXPECT_GT(seen, 20);
  for (const std::string args :
       {"--level 3 --difficulty normal", "--level=3 --difficulty=nightmare --mode debug",
        "--windowed 1600x900 --mute --host none", "--seed 5 --clock 2024-02-29T23:59", "--clock=2027-03-31 --seed=0"}) {
    Outcome r = Holdline(args + " --headless --frames 2 " + Dirs());
    EXPECT_EQ(r.code, 0) << args << "\n" << r.out;
  }
}

// Without a display a player's run says so in one line and stops; a run that ends by
// itself or draws off screen still goes.
TEST_F(CommandLine, WithoutADisplayAPlayersRunSaysSoAndStops) {
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 ";
  Outcome r = Shell(noDisplay + HOLDLINE_BINARY + " --mute " + Dirs());
  EXPECT_EQ(r.code, 1) << r.out;  // not 124: it stopped by itself
  EXPECT_EQ(r.out,
            "holdline: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); use "
            "--headless, --offscreen or --frames N to run without one\n");
  EXPECT_EQ(Shell(noDisplay + HOLDLINE_BINARY + " --mute --level 1 " + Dirs()).code, 1);
  EXPECT_EQ(Shell(noDisplay + HOLDLINE_BINARY + " --mute --frames 3 " + Dirs()).code, 0);
  EXPECT_EQ(Shell(noDisplay + HOLDLINE_BINARY + " --mute --offscreen --frames 3 " + Dirs()).code, 0);
}

TEST_F(CommandLine, AHeadlessRunReportsItsSceneAndLeavesASave) {
  fs::path report = dir / "r.json";
  Outcome r = Holdline("--headless --frames 300 --report " + report.string() + " " + Dirs());
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = Report(report);
  EXPECT_EQ(j["frames"], 300);
  EXPECT_EQ(j["seconds"], 5.0) << "whole steps, no drift";
  EXPECT_EQ(j["scene"], "Menu");
  // The save decodes with the default pass phrase into a new player's record.
  auto text = engine::Files::Read((dir / "data" / "PlayerData.xml").string());
  ASSERT_TRUE(text.has_value());
  std::string xml = TheEncryptionManager::DecryptData(*text).value_or("");
  EXPECT_NE(xml.find("<iGem>200</iGem>"), std::string::npos);
  EXPECT_NE(xml.find("<iCurrentDay>-1</iCurrentDay>"), std::string::npos);
  EXPECT_NE(xml.find("<eWeapon>stun_gun</eWeapon>"), std::string::npos);  // every gun bound
}

// A window on a virtual display: the report says how fast it drew and how much; the
// second start loads the painted atlas from the cache instead of painting it.
TEST_F(CommandLine, AWindowedRunReportsItsDrawingAndTheNextStartUsesTheAtlasCache) {
  if (Shell("command -v xvfb-run").code != 0) GTEST_SKIP() << "no xvfb-run (package xvfb)";
  const fs::path report = dir / "r.json";
  // A real window goes through the X and GL driver stack, whose allocations for the
  // life of the process the leak checker cannot trace; leaks are checked everywhere else.
  const std::string run =
      "env -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 XDG_CACHE_HOME=" + (dir / "cache").string() +
      " timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' " + HOLDLINE_BINARY +
      " --mute --vsync off --level 1 --frames 120 --report " + report.string() + " " + Dirs();
  Outcome first = Shell(run);
  ASSERT_EQ(first.code, 0) << first.out;
  EXPECT_NE(first.out.find("art: painted"), std::string::npos) << first.out;
  auto j = Report(report)["render"];
  ASSERT_TRUE(j.is_object()) << Report(report).dump();
  EXPECT_GT(j["fps"].get<double>(), 0);
  EXPECT_GT(j["frames_drawn"].get<int>(), 1);
  EXPECT_GT(j["sprites_per_frame"].get<double>(), 20) << "a battle draws its field, soldier and HUD";
  EXPECT_GT(j["batches_per_frame"].get<double>(), 0);
  Outcome second = Shell(run);
  ASSERT_EQ(second.code, 0) << second.out;
  EXPECT_NE(second.out.find("art: loaded"), std::string::npos) << second.out;
}

TEST_F(CommandLine, AGarbledSaveIsKeptAsideAndANewOneWritten) {
  ASSERT_EQ(Holdline("--headless --frames 5 " + Dirs()).code, 0);
  fs::path save = dir / "data" / "PlayerData.xml";
  fs::remove(dir / "data" / "PlayerData.xml.bak");
  ASSERT_TRUE(engine::Files::WriteAtomic(save.string(), "garbage!"));
  ASSERT_EQ(Holdline("--headless --frames 5 " + Dirs()).code, 0);
  EXPECT_EQ(*engine::Files::Read((dir / "data" / "PlayerData.xml.corrupt").string()), "garbage!");
  std::string xml = TheEncryptionManager::DecryptData(*engine::Files::Read(save.string())).value_or("");
  EXPECT_NE(xml.find("<iGem>200</iGem>"), std::string::npos);
}

TEST_F(CommandLine, AScriptedPlayerWhoStopsShootingLosesLevelThree) {
  // Press across the field for a while (the start target is hit), then let go.
  std::ofstream script(dir / "play.txt");
  script << "0.5 press 1240 560\n";
  for (int i = 1; i < 40; ++i)
    script << 0.5 + i * 0.25 << " move " << 1000 + (i * 37) % 700 << " " << 300 + (i * 53) % 500 << "\n";
  script << "11 release 1300 600\n";
  script.close();
  fs::path report = dir / "r.json";
  Outcome r = Holdline("--headless --level 3 --frames 20000 --input-script " + (dir / "play.txt").string() +
                       " --report " + report.string() + " " + Dirs());
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = Report(report);
  EXPECT_EQ(j["scene"], "Gameplay");
  EXPECT_EQ(j["battle"]["defense"], 0.0);
  EXPECT_GE(j["battle"]["wave"].get<int>(), 0);
  bool gameover = false;
  for (auto& p : j["popups"]["showing"]) gameover |= p == "gameover";
  EXPECT_TRUE(gameover) << j.dump();
}

TEST_F(CommandLine, AScriptedPadPlayerShootsTheCrateAndPauses) {
  // The crosshair starts in the middle of the screen; the stick full right for a fifth
  // of a second, then a little down, brings it onto the first level's crate.
  std::ofstream(dir / "pad.txt") << "0.5 axis leftx 1\n0.69 axis leftx 0\n0.7 axis lefty 0.6\n0.86 axis lefty 0\n"
                                    "1.0 pad rt down\n3.0 pad rt up\n3.5 pad start\n";
  fs::path report = dir / "r.json";
  Outcome r = Holdline("--headless --level 1 --frames 300 --input-script " + (dir / "pad.txt").string() + " --report " +
                       report.string() + " " + Dirs());
  ASSERT_EQ(r.code, 0) << r.out;
  auto j = Report(report);
  EXPECT_GE(j["battle"]["wave"].get<int>(), 0) << "the crate was shot";
  bool paused = false;
  for (auto& p : j["popups"]["showing"]) paused |= p == "pause";
  EXPECT_TRUE(paused) << j.dump();
}

TEST_F(CommandLine, ABadScriptLineIsRefusedWithItsNumber) {
  std::ofstream(dir / "bad.txt") << "0 press 10 10\n1 jump 3 4\n";
  Outcome r = Holdline("--headless --frames 10 --input-script " + (dir / "bad.txt").string() + " " + Dirs());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.out.find("line 2: unknown event 'jump'"), std::string::npos) << r.out;
}

TEST_F(CommandLine, TheContentCheckPassesAndABrokenFileIsNamed) {
  Outcome ok = Holdline("--check-content");
  EXPECT_EQ(ok.code, 0) << ok.out;
  EXPECT_NE(ok.out.find("content is valid"), std::string::npos);
  fs::copy(HOLDLINE_CONTENT, dir / "content", fs::copy_options::recursive);
  std::ofstream(dir / "content" / "guns.json") << "[ {\"strNAME\": 3} ]";
  Outcome bad = Holdline("--check-content --content-dir " + (dir / "content").string());
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.out.find("guns.json"), std::string::npos) << bad.out;
  // The game itself refuses to start on it, before the first frame, and saves nothing.
  Outcome game = Holdline("--headless --frames 5 --content-dir " + (dir / "content").string() + " " + Dirs());
  EXPECT_EQ(game.code, 2);
  EXPECT_FALSE(fs::exists(dir / "data" / "PlayerData.xml"));
}

TEST_F(CommandLine, TheSameSeedPlaysTheSameBattle) {
  auto once = [&](const std::string& tag) {
    Outcome r = Holdline("--headless --autoplay --level 1 --seed 5 --json --data-dir " + (dir / tag).string() +
                         " --config-dir " + (dir / tag).string());
    EXPECT_EQ(r.code, 0) << r.out;
    auto start = r.out.find('[');
    auto j = nlohmann::json::parse(r.out.substr(start));
    j[0].erase("sim_to_real");
    return j[0];
  };
  EXPECT_EQ(once("a"), once("b"));
}

namespace {
// The start target shot, then thirty shots across the field; `extra` lines go first.
void WriteFight(const fs::path& path, const std::string& extra = "") {
  std::ofstream script(path);
  script << extra << "0.5 press 1240 560\n0.55 release 1240 560\n";
  for (int i = 0; i < 30; ++i)
    script << 2 + i * 0.5 << " press " << 1300 + (i * 91) % 500 << " " << 300 + (i * 57) % 500 << "\n"
           << 2.3 + i * 0.5 << " release " << 1300 + (i * 91) % 500 << " " << 300 + (i * 57) % 500 << "\n";
}
}  // namespace

TEST_F(CommandLine, TheSameScriptGivesTheSameBattleInBothBackEndsAndAtDoubleSpeed) {
  // A player who has won a level (the tutorial's battle has no double speed).
  ASSERT_EQ(Holdline("--headless --frames 1 " + Dirs()).code, 0);
  std::string xml =
      TheEncryptionManager::DecryptData(*engine::Files::Read((dir / "data/PlayerData.xml").string())).value();
  xml.replace(xml.find("<LIST_STAR />"), 13, "<LIST_STAR><int>1</int></LIST_STAR>");
  const std::string starred = TheEncryptionManager::EncryptData(xml);
  WriteFight(dir / "fight.txt");
  // F doubles the speed at once: the rest of the battle runs two steps a frame.
  WriteFight(dir / "fast.txt", "0.1 key f\n");
  auto play = [&](const std::string& backEnd, const std::string& script, const std::string& tag) {
    fs::path report = dir / (tag + ".json");
    fs::create_directories(dir / tag);
    std::ofstream(dir / tag / "PlayerData.xml") << starred;
    Outcome r = Holdline(backEnd + " --mute --level 2 --seed 9 --frames 1500 --input-script " +
                         (dir / script).string() + " --report " + report.string() + " --data-dir " +
                         (dir / tag).string() + " --config-dir " + (dir / tag).string());
    EXPECT_EQ(r.code, 0) << r.out;
    return Report(report);
  };
  auto headless = play("--headless", "fight.txt", "headless");
  auto drawn = play("--offscreen", "fight.txt", "sdl");
  auto fast = play("--headless", "fast.txt", "fast");
  auto fastDrawn = play("--offscreen", "fast.txt", "fastsdl");
  EXPECT_EQ(headless["battle"]["speed"], 1);
  EXPECT_EQ(fast["battle"]["speed"], 2);
  // The few frames before the key, then two steps a frame.
  EXPECT_EQ(drawn["displayed_frames"], 1500);
  EXPECT_NEAR(fastDrawn["displayed_frames"].get<int>(), 755, 5);
  for (auto* j : {&headless, &drawn, &fast, &fastDrawn}) {
    (*j)["battle"].erase("speed");
    j->erase("displayed_frames");
  }
  EXPECT_EQ(headless, drawn);
  EXPECT_EQ(headless, fast);
  EXPECT_EQ(headless, fastDrawn);
  EXPECT_EQ(headless["frames"], 1500);
  EXPECT_GT(headless["battle"]["zombies_killed"].get<int>(), 0);
}
