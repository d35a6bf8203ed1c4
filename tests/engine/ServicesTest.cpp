// Preferences, input scripts, the clock, files and the random source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Checks the services with real files, child processes and fixed inputs. Each file test works in a
// temporary folder named after a tag and the process id. Preferences, the clock, the log switch
// and the random source are shared by the whole process, so tests that depend on a particular
// state set it first, and several put it back at the end. Input scripts are parsed from text and
// then fed step by step into a list of events. Two tests fork: one to get the id of a process that
// has ended, the other to keep a file size limit out of the test process.
std::string TempDir(const char* tag) {
  auto dir =
      std::filesystem::temp_directory_path() / (std::string("holdline-") + tag + "-" + std::to_string(::getpid()));
  // The same tag gives the same path within one process. The test for damaged preferences asks for
  // its folder once per case, so what the previous case left there has to go first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}
}  // namespace

TEST(Preferences, SurviveARestart) {
  std::string path = TempDir("prefs") + "/prefs.json";
  Preferences::Open(path);
  Preferences::SetInt("firsttime", 1);
  Preferences::SetString("Sound", "off");
  Preferences::SetFloat("vol", 0.5f);
  ASSERT_TRUE(Preferences::Save());
  // This empties the values in memory but leaves the file. The failed lookup below proves that
  // what is read after the second Open came from disk.
  Preferences::ResetInMemory();
  EXPECT_FALSE(Preferences::HasKey("firsttime"));
  Preferences::Open(path);
  EXPECT_EQ(Preferences::GetInt("firsttime"), 1);
  EXPECT_EQ(Preferences::GetString("Sound"), "off");
  EXPECT_FLOAT_EQ(Preferences::GetFloat("vol"), 0.5f);
  // "Sound" holds a string, so asking for an int gives the caller's 7 and not a converted value.
  EXPECT_EQ(Preferences::GetInt("Sound", 7), 7);  // wrong type reads the fallback
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("Sound"));
  Preferences::ResetInMemory();
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheDefaultsUsed) {
  // Each case puts something at the preferences path. The flag says whether Open must treat it as
  // damage: a missing file is a normal first start, so nothing is moved or reported.
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool damaged;
  } cases[] = {
      {"missing", [](const std::string&) {}, false},
      {"not JSON", [](const std::string& p) { Files::WriteAtomic(p, "{not json"); }, true},
      {"cut short", [](const std::string& p) { Files::WriteAtomic(p, "{\"Sound\": \"of"); }, true},
      {"not an object", [](const std::string& p) { Files::WriteAtomic(p, "\"Sound\""); }, true},
      {"a number too large for any type", [](const std::string& p) { Files::WriteAtomic(p, "{\"Coin\": 1e400}"); },
       true},
      {"larger than 1 MiB", [](const std::string& p) { Files::WriteAtomic(p, std::string(2u << 20, ' ')); }, true},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string dir = TempDir("prefs-bad");
    std::string path = dir + "/prefs.json";
    // A file kept from an earlier failure is already there in every case, so the new one has to
    // take the next free name, .corrupt.1.
    ASSERT_TRUE(Files::WriteAtomic(path + ".corrupt", "an earlier one"));
    c.make(path);
    // Normal log output is switched off while the recording still collects the lines, so the
    // expected warnings can be checked without being shown.
    Log::SetEnabled(false);
    Log::StartRecording();
    Preferences::Open(path);
    EXPECT_FALSE(Preferences::HasKey("Sound"));
    EXPECT_EQ(*Files::Read(path + ".corrupt"), "an earlier one") << "never replaced";
    EXPECT_EQ(Files::Exists(path + ".corrupt.1"), c.damaged);
    // The problem text is empty exactly when nothing was damaged.
    EXPECT_EQ(Preferences::OpenProblem().empty(), !c.damaged);
    EXPECT_EQ(Log::Contains("kept as " + path + ".corrupt.1; using the defaults"), c.damaged);
    Log::StopRecording();
    Log::SetEnabled(true);
    // The next save writes a good file in its place.
    Preferences::SetString("Sound", "off");
    // Saving must work even in the case where a folder stood at this path, which is possible only
    // because Open moved it aside.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(path);
    EXPECT_EQ(Preferences::GetString("Sound"), "off");
    // A successful Open also clears the problem left by the one before.
    EXPECT_TRUE(Preferences::OpenProblem().empty());
    Preferences::ResetInMemory();
  }
}

TEST(Preferences, IntegersOutsideTheirTypeReadTheFallback) {
  std::string path = TempDir("prefs-range") + "/prefs.json";
  ASSERT_TRUE(Files::WriteAtomic(path, R"({"a": 99999999999, "b": -99999999999, "c": 18446744073709551615,
                                         "d": 2147483647, "e": 1e300})"));
  Preferences::Open(path);
  EXPECT_EQ(Preferences::GetInt("a", 7), 7);
  EXPECT_EQ(Preferences::GetInt("b", 7), 7);
  // This is the largest unsigned 64-bit number. Cast to a signed type it would become -1 and slip
  // through a plain range check, so the fallback shows that its size is checked first.
  EXPECT_EQ(Preferences::GetInt("c", 7), 7);
  // The largest 32-bit int is still inside the range and is returned as it is.
  EXPECT_EQ(Preferences::GetInt("d", 7), 2147483647);
  // The number 1e300 fits a double, so the file counts as valid, but it is too large for a float.
  // The fallback is returned rather than infinity.
  EXPECT_EQ(Preferences::GetFloat("e", 0.5f), 0.5f);
  Preferences::ResetInMemory();
}

TEST(InputScripts, GoodAndBadLines) {
  // For a good script the expected error is empty. For a bad one the whole message is compared,
  // including the line number, which starts at 1.
  struct Case {
    const char* text;
    bool ok;
    const char* error;
  };
  // Points are in the 1920 x 1080 space of the script whatever the window size, so x 2000 is
  // refused. Times may repeat from line to line but not go back. For keys and pad buttons, down or
  // up is optional.
  const Case cases[] = {
      {"0 press 100 200\n0.5 move 150 200\n1 release 150 200\n", true, ""},
      {"# comment\n\n2 key space\n2 key F11\n", true, ""},
      {"1 wheel 960 540 -2\n", true, ""},
      {"1 wheel 960 540\n", false, "line 1: wheel needs X, Y and notches"},
      {"0 press 100\n", false, "line 1: press needs X and Y"},
      {"0 press 100 200\nx move 1 1\n", false, "line 2: bad time 'x'"},
      {"1 tap 1 1\n", false, "line 1: unknown event 'tap'"},
      {"1 press 2000 10\n", false, "line 1: point outside the 1920 x 1080 screen"},
      {"2 press 1 1\n1 release 1 1\n", false, "line 2: time goes backwards"},
      {"1 key hyperspace\n", false, "line 1: unknown key 'hyperspace'"},
      {"-1 press 1 1\n", false, "line 1: negative time"},
      {"1 press 1 1 extra\n", false, "line 1: unexpected 'extra'"},
      {"1\n", false, "line 1: missing event"},
      {"1 key left down\n2 key left up\n3 key tab\n", true, ""},
      {"1 key left sideways\n", false, "line 1: unexpected 'sideways'"},
      {"1 pad a\n1 pad RT down\n2 pad rightshoulder up\n2 pad dpleft\n", true, ""},
      {"1 pad z down\n", false, "line 1: unknown pad button 'z'"},
      {"1 pad\n", false, "line 1: pad needs a name"},
      {"1 axis leftx -1\n1 axis righttrigger 0.5\n", true, ""},
      {"1 axis leftx 1.5\n", false, "line 1: a stick's value is -1 to 1"},
      {"1 axis lefttrigger -0.2\n", false, "line 1: a trigger's value is 0 to 1"},
      {"1 axis leftz 0\n", false, "line 1: unknown axis 'leftz'"},
      {"1 axis leftx\n", false, "line 1: axis needs a name and a value"},
      {"1 axis leftx 0.5 0.5\n", false, "line 1: unexpected '0.5'"},
  };
  for (const auto& c : cases) {
    InputScript s;
    std::string err;
    EXPECT_EQ(InputScript::Parse(c.text, s, err), c.ok) << c.text;
    EXPECT_EQ(err, c.error) << c.text;
  }
}

TEST(InputScripts, FeedsEventsWhenDueInWindowPixels) {
  World world;
  // The window is half the script's size in both directions, so the point (1920, 1080) must arrive
  // as (960, 540).
  world.SetScreenSize(960, 540);
  InputScript s;
  std::string err;
  ASSERT_TRUE(InputScript::Parse("0.05 press 1920 1080\n0.1 key space\n", s, err));
  std::vector<InputEvent> out;
  // Feed takes a step number and appends the events that are due by then. At 60 steps a second,
  // 0.05 s is step 3 and 0.1 s is step 6.
  s.Feed(2, world, out);  // 0.05 s is the end of step 3
  EXPECT_TRUE(out.empty());
  s.Feed(3, world, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].screen, Vector2(960, 540));
  // Nothing new is due at step 5, and the press is not sent a second time, so the list stays at
  // one event.
  s.Feed(5, world, out);
  EXPECT_EQ(out.size(), 1u);
  s.Feed(6, world, out);
  // The press is still in the list, and the key line without down or up adds two more events.
  ASSERT_EQ(out.size(), 3u);  // key down and up
  EXPECT_EQ(out[1].key, Key::Space);
  EXPECT_TRUE(s.Finished());
}

// A replay writes what a step received with Format; reading it back gives the same events.
TEST(InputScripts, FormattedEventsReadBackAsTheyWere) {
  World world;
  world.SetScreenSize(1920, 1080);
  std::vector<InputEvent> events;
  auto add = [&](InputEvent e) { events.push_back(e); };
  add({InputEvent::Type::Press, {10.5f, 20}, Key::Unknown});
  add({InputEvent::Type::Move, {1919, 1079.25f}, Key::Unknown});
  add({InputEvent::Type::Release, {0, 0}, Key::Unknown});
  add({InputEvent::Type::Wheel, {300, 400}, Key::Unknown, -2});
  add({InputEvent::Type::KeyDown, {}, Key::Tab});
  add({InputEvent::Type::KeyUp, {}, Key::Tab});
  // Button and axis are set by name after the braces, which fill only the first fields in their
  // declared order.
  InputEvent pad{InputEvent::Type::PadDown, {}, Key::Unknown};
  pad.button = PadButton::RightShoulder;
  add(pad);
  pad.type = InputEvent::Type::PadUp;
  add(pad);
  InputEvent axis{InputEvent::Type::PadAxis, {}, Key::Unknown};
  axis.axis = PadAxis::LeftY;
  axis.value = -12345.0f / 32767.0f;  // as a stick reports it, to the last bit
  add(axis);
  std::string text;
  // Format gives the event without its time, so a time of 1 s is put in front of each line. The
  // window has the script's own size here, so the screen point can be passed unchanged.
  for (const InputEvent& e : events) text += "1 " + InputScript::Format(e, e.screen) + "\n";
  InputScript s;
  std::string err;
  ASSERT_TRUE(InputScript::Parse(text, s, err)) << err << "\n" << text;
  std::vector<InputEvent> back;
  // One second is step 60, so this single call delivers the whole list in its original order.
  s.Feed(60, world, back);
  ASSERT_EQ(back.size(), events.size()) << text;
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(back[i].type, events[i].type) << i;
    EXPECT_EQ(back[i].key, events[i].key) << i;
    EXPECT_EQ(back[i].button, events[i].button) << i;
    EXPECT_EQ(back[i].axis, events[i].axis) << i;
    // The comparison is exact, so Format has to write enough digits for the float to be read back
    // bit for bit.
    EXPECT_EQ(back[i].value, events[i].value) << i;
    EXPECT_EQ(back[i].wheel, events[i].wheel) << i;
    // Only pointer events carry a point. The test relies on the order of the enum, where the
    // pointer types come no later than Release; the wheel is declared elsewhere and is named
    // separately.
    if (events[i].type <= InputEvent::Type::Release || events[i].type == InputEvent::Type::Wheel) {
      EXPECT_NEAR(back[i].screen.x, events[i].screen.x, 1e-3) << i;
      EXPECT_NEAR(back[i].screen.y, events[i].screen.y, 1e-3) << i;
    }
  }
}

TEST(Clock, SetParseAndAdvance) {
  LocalDateTime t;
  ASSERT_TRUE(Clock::Parse("2027-03-31", t));
  EXPECT_EQ(t.month, 3);
  // Only real dates in exactly one of the three shapes.
  for (const char* bad : {"2027-13-01", "tomorrow", "2024-02-31", "2023-02-29", "2024-04-31", "2024-01-01junk",
                          "2024-01-01T10:00junk", "2024-1-1", " 2024-01-01", "+2024-01-01", "2024-01-01T24:00",
                          "2024-01-01T10:60", "2024-01-01T10:00:61", "2024-01-01T", "2024-01-01 10:00", ""})
    EXPECT_FALSE(Clock::Parse(bad, t)) << bad;
  for (const char* good : {"2024-02-29", "2024-12-31T23:59:59", "2000-01-01T00:00"})
    EXPECT_TRUE(Clock::Parse(good, t)) << good;
  ASSERT_TRUE(Clock::Parse("2024-02-29T08:07:06", t));
  // Packing the fields into one number checks them together: 2024 * 10000 + 2 * 100 + 29 =
  // 20240229. The time below works the same way and gives 80706 for 08:07:06.
  EXPECT_EQ(t.year * 10000 + t.month * 100 + t.day, 20240229);
  EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 80706);
  ASSERT_TRUE(Clock::Parse("2027-03-31T23:59", t));
  Clock::Set(t);
  // Two minutes after 23:59 on 31 March is 00:01 on 1 April, so both the day and the month have to
  // roll over.
  Clock::Advance(120);
  LocalDateTime n = Clock::Now();
  EXPECT_EQ(n.month, 4);
  EXPECT_EQ(n.day, 1);
  // The clock is shared, so later tests would otherwise still see the date set here.
  Clock::UseSystemClock();
}

TEST(Files, AtomicWriteReplacesWholeFiles) {
  std::string path = TempDir("files") + "/save.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "first"));
  ASSERT_TRUE(Files::WriteAtomic(path, "second"));
  EXPECT_EQ(*Files::Read(path), "second");
  // Counting the folder's entries finds a leftover temp file whatever its name is; only save.txt
  // may be there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()),
                          std::filesystem::directory_iterator()),
            1)
      << "no temp file left";
  std::string error;
  EXPECT_FALSE(Files::WriteAtomic("/nonexistent-dir/x", "y", &error));
  EXPECT_NE(error.find("/nonexistent-dir/x"), std::string::npos);
  // The file holds the 6 bytes of "second". With a limit of 3 the read gives nothing at all, not
  // the first 3 bytes.
  EXPECT_FALSE(Files::Read(path, 3).has_value());  // over the size limit
  EXPECT_FALSE(Files::Read(std::filesystem::path(path).parent_path().string()).has_value()) << "a folder";
}

TEST(Files, AFailedWriteSaysWhatAndWhereAndLeavesNoTemp) {
  std::string dir = TempDir("files-fail");
  std::string path = dir + "/save.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "first"));
  std::string error;
  Files::InjectWriteError(ENOSPC);
  EXPECT_FALSE(Files::WriteAtomic(path, "second", &error));
  // The injected error is switched off before the next write, so the folder case below fails for
  // its own reason.
  Files::InjectWriteError(0);
  // The message names the temp file because the new content goes there first. The write failed
  // before the replacement, so the old content is still in place.
  EXPECT_NE(error.find("cannot write " + path + ".tmp-"), std::string::npos) << error;
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  EXPECT_EQ(*Files::Read(path), "first");
  // A folder where the file should be cannot be replaced.
  std::filesystem::create_directory(dir + "/folder");
  // The error changes from "cannot write" to "cannot replace": the temp file can be written, but a
  // file cannot take the place of a folder.
  EXPECT_FALSE(Files::WriteAtomic(dir + "/folder", "x", &error));
  EXPECT_NE(error.find("cannot replace " + dir + "/folder"), std::string::npos) << error;
  // The two entries are save.txt and the folder, so both failed writes cleaned up their temp
  // files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

TEST(Files, StaleTempsOfDeadWritersAreRemovedAndLiveOnesKept) {
  std::string dir = TempDir("files-stale");
  std::string path = dir + "/save.txt";
  // The child ends at once and is then waited for. Until a parent has done that, an ended process
  // keeps its id and could still look alive.
  pid_t dead = ::fork();
  // The child leaves with _exit so that it does not run the test program's exit handlers or flush
  // its copy of the output buffers.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  // A temp name is the target path, then ".tmp-", the writer's process id and a number. The id is
  // what tells whether the writer still exists.
  const std::string deadTemp = path + ".tmp-" + std::to_string(dead) + "-3";
  const std::string liveTemp = path + ".tmp-1-0";  // init never goes away
  // Temp files of the running process are kept as well, since one of its own writes could still be
  // using them.
  const std::string ownTemp = path + ".tmp-" + std::to_string(::getpid()) + "-9";
  for (const std::string& p : {path, path + ".tmp", deadTemp, liveTemp, ownTemp, path + ".tmp-x-1", dir + "/other.tmp"})
    ASSERT_TRUE(Files::WriteAtomic(p, "x"));
  Files::RemoveStaleTemps(path);
  EXPECT_FALSE(Files::Exists(path + ".tmp")) << "the single name of earlier versions";
  EXPECT_FALSE(Files::Exists(deadTemp));
  EXPECT_TRUE(Files::Exists(liveTemp));
  EXPECT_TRUE(Files::Exists(ownTemp));
  EXPECT_TRUE(Files::Exists(path + ".tmp-x-1")) << "not a name we make";
  EXPECT_TRUE(Files::Exists(dir + "/other.tmp"));
  EXPECT_TRUE(Files::Exists(path));
}

TEST(Files, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
  std::string path = TempDir("files-fsize") + "/save.txt";
  // The limit applies to a whole process and an ordinary user cannot raise the hard limit again,
  // so it is set only in a child.
  pid_t child = ::fork();
  if (child == 0) {
    // The soft and the hard limit are both 1024 bytes, while the write below is 4096. Going past
    // the limit raises SIGXFSZ, which ends a process by default; only if that signal is ignored or
    // handled does the write return an error.
    struct rlimit lim {
      1024, 1024
    };
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::string error;
    // A failed check in the child would not reach the parent's test result, so the outcome is
    // passed on as the exit code: 0 only if the write failed with the expected text.
    bool ok = Files::WriteAtomic(path, std::string(4096, 'x'), &error);
    ::_exit(!ok && error.find("File too large") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // This is false if a signal ended the child, and the message then gives the signal's number.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(Files::Exists(path));
}

TEST(RandomSource, SameSeedSameSequenceAndRanges) {
  Random::Seed(42);
  int a = Random::Range(0, 1000);
  float f = Random::Range(0.5f, 1.5f);
  // Seeding again restarts the sequence, so the same calls in the same order must give the same
  // int and float.
  Random::Seed(42);
  EXPECT_EQ(Random::Range(0, 1000), a);
  EXPECT_EQ(Random::Range(0.5f, 1.5f), f);
  for (int i = 0; i < 1000; ++i) {
    // The upper bound of an int range is left out, so only 0, 1 and 2 can come up. The float range
    // below may reach its upper bound.
    int r = Random::Range(0, 3);
    EXPECT_TRUE(r >= 0 && r < 3);
    float v = Random::Range(-4.7f, 2.3f);
    EXPECT_TRUE(v >= -4.7f && v <= 2.3f);
    // The small margin above 1 allows for rounding when the length is computed.
    EXPECT_LE(Random::InsideUnitCircle().Magnitude(), 1.0001f);
  }
  // With equal bounds there is no number to choose from, and the bound itself comes back.
  EXPECT_EQ(Random::Range(5, 5), 5);
}
