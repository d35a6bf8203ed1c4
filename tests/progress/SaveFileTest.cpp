/*
 * Checks that the player record survives being written as XML, encrypted, turned into Base64 and
 * read back, and that a bad file on disk does not stop the game. The first tests call the codec
 * directly; the later ones start real runs in a temporary folder and look at the save, its .bak,
 * .corrupt and .tmp neighbours and the log. The pass phrase is static state shared by all of them,
 * so tests that depend on it set or clear it. The end of a run saves too, so files must be planted
 * after one run has ended and before the next begins.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <functional>

#include "ProgressFixture.h"

namespace progress_test {
namespace {

using PlayerData = TheDataManager::ThePlayerData;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;

// Builds a record whose fields mostly differ from the defaults, so that a field lost on the way
// shows up as a difference. Only the gems vary: tests use them to tell which file was loaded, such
// as 555 for the main save and 777 for the backup.
PlayerData SampleRecord(int gems) {
  PlayerData d;
  d.CURRENT_DIFFICUFT = TheEnumManager::DIFFICUFT::nightmare;
  d.bFirstGame = true;
  d.iCurrentLevel = 4;
  d.iGem = gems;
  d.LIST_STAR = {3, 1, 0, 2};
  // Both guns start as unlocked, equipped and not default; only the ammunition outside and inside
  // the magazine is passed in.
  auto gun = [&](TheEnumManager::WEAPON w, ITEM_LEVEL l, int ammo, int mag) {
    d.LIST_WEAPON.push_back(std::make_shared<GunData::WeData>(GunData::WeData{w, l, true, true, ammo, mag, false}));
  };
  gun(TheEnumManager::WEAPON::m16, ITEM_LEVEL::level_5, 3, 7);
  gun(TheEnumManager::WEAPON::colt_python, ITEM_LEVEL::level_1, 30, 0);
  // Turns the flag on for the last gun only, so the two entries differ in it and a mix-up between
  // them would be noticed.
  d.LIST_WEAPON.back()->bIsDefaultGun = true;
  d.LIST_DEFENSE.push_back(std::make_shared<DefenseData::DeData>(
      DefenseData::DeData{TheEnumManager::DEFENSE::thorn, ITEM_LEVEL::level_7, false, true, true}));
  d.LIST_UPGRADE.push_back(std::make_shared<UpgradeData::Updata>(
      UpgradeData::Updata{TheEnumManager::KIND_OF_UPGRADE::zombie_damage20, true}));
  // The second upgrade carries the opposite flag for the same reason, and two entries also let the
  // order of the list be checked.
  d.LIST_UPGRADE.push_back(std::make_shared<UpgradeData::Updata>(
      UpgradeData::Updata{TheEnumManager::KIND_OF_UPGRADE::freeze_time50, false}));
  d.LIST_SUPPORT.push_back(
      std::make_shared<SupportData::SuData>(SupportData::SuData{TheEnumManager::SUPPORT::big_bomb, 4}));
  d.iCurrentDay = 12;
  d.iCheckInDay = 31;
  d.iCheckInMonth = 12;
  d.iCheckInYear = 2024;
  return d;
}

// Compares the whole text, so the order of elements, the indentation and the spelling of values
// are all fixed. Enumerations are written by member name, booleans in lower case, and an empty
// list as a single closed element. The untouched fields show the defaults, among them -1 for the
// current day.
TEST(PlayerDataXml, IsTheElementPerFieldDocument) {
  PlayerData d;
  d.iGem = 350;
  d.LIST_STAR = {3};
  d.LIST_WEAPON.push_back(std::make_shared<GunData::WeData>(
      GunData::WeData{TheEnumManager::WEAPON::ak47, ITEM_LEVEL::level_3, true, false, 12, 0, false}));
  d.LIST_SUPPORT.push_back(
      std::make_shared<SupportData::SuData>(SupportData::SuData{TheEnumManager::SUPPORT::big_bomb, 2}));
  EXPECT_EQ(TheDataManager::SerializePlayerData(d),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<ThePlayerData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "  <CURRENT_DIFFICUFT>easy</CURRENT_DIFFICUFT>\n"
            "  <bFirstGame>false</bFirstGame>\n"
            "  <iCurrentLevel>0</iCurrentLevel>\n"
            "  <iGem>350</iGem>\n"
            "  <LIST_STAR>\n"
            "    <int>3</int>\n"
            "  </LIST_STAR>\n"
            "  <LIST_WEAPON>\n"
            "    <WeData>\n"
            "      <eWeapon>ak47</eWeapon>\n"
            "      <eLevel>level_3</eLevel>\n"
            "      <bUnlocked>true</bUnlocked>\n"
            "      <bEquiped>false</bEquiped>\n"
            "      <iCurrentAmmo>12</iCurrentAmmo>\n"
            "      <iCurrentAmmoInMagazin>0</iCurrentAmmoInMagazin>\n"
            "      <bIsDefaultGun>false</bIsDefaultGun>\n"
            "    </WeData>\n"
            "  </LIST_WEAPON>\n"
            "  <LIST_DEFENSE />\n"
            "  <LIST_UPGRADE />\n"
            "  <LIST_SUPPORT>\n"
            "    <SuData>\n"
            "      <_support>big_bomb</_support>\n"
            "      <iCurrentValue>2</iCurrentValue>\n"
            "    </SuData>\n"
            "  </LIST_SUPPORT>\n"
            "  <iCurrentDay>-1</iCurrentDay>\n"
            "  <iCheckInDay>0</iCheckInDay>\n"
            "  <iCheckInMonth>0</iCheckInMonth>\n"
            "  <iCheckInYear>0</iCheckInYear>\n"
            "</ThePlayerData>\n");
}

// Sends a full record through both directions of the save format, encryption included.
TEST(PlayerDataXml, RoundTripIsFieldForFieldWithListOrder) {
  // This test has no fixture to prepare the pass phrase, so it sets one itself before encoding.
  TheEncryptionManager::KEY_FOR_ENCRYPTION = TheEncryptionManager::kDefaultPassphrase;
  PlayerData original = SampleRecord(4321);
  PlayerData back;
  std::string why;
  ASSERT_TRUE(TheDataManager::DecodeSaveFile(TheDataManager::EncodeSaveFile(original), back, why)) << why;
  EXPECT_TRUE(back == original);
  // These spot checks do not rely on the record's own comparison operator, which the line above
  // trusts to look inside the lists.
  EXPECT_EQ(back.LIST_WEAPON[0]->eWeapon, TheEnumManager::WEAPON::m16);
  EXPECT_EQ(back.LIST_WEAPON[0]->iCurrentAmmo, 3);
  EXPECT_EQ(back.LIST_STAR, (std::vector<int>{3, 1, 0, 2}));
}

// A save with missing or additional elements must still load. Whatever the text leaves out keeps
// its default, inside list entries too: the support item names no kind and comes out as grenade,
// while its count of 5 is read although an unknown element follows it.
TEST(PlayerDataXml, AbsentFieldsKeepDefaultsAndUnknownElementsAreIgnored) {
  // CRLF, no namespaces, an unknown field and an unknown field inside a record.
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ThePlayerData>\r\n  <iGem>75</iGem>\r\n"
      "  <bSoundOn>true</bSoundOn>\r\n  <LIST_SUPPORT><SuData><iCurrentValue>5</iCurrentValue><x>1</x>"
      "</SuData></LIST_SUPPORT>\r\n</ThePlayerData>";
  PlayerData d;
  std::string why;
  ASSERT_TRUE(TheDataManager::ParsePlayerData(xml, d, why)) << why;
  EXPECT_EQ(d.iGem, 75);
  EXPECT_EQ(d.iCurrentDay, -1);
  EXPECT_EQ(d.CURRENT_DIFFICUFT, TheEnumManager::DIFFICUFT::easy);
  ASSERT_EQ(d.LIST_SUPPORT.size(), 1u);
  EXPECT_EQ(d.LIST_SUPPORT[0]->_support, TheEnumManager::SUPPORT::grenade);
  EXPECT_EQ(d.LIST_SUPPORT[0]->iCurrentValue, 5);
}

TEST(SaveCipher, Base64IsStandardWithPaddingAndNoLineBreaks) {
  struct Case {
    std::string bytes, text;
  } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string(100, '\xff'), ""}};
  for (const auto& c : cases) {
    std::string enc = TheEncryptionManager::Base64Encode(c.bytes);
    // Only cases that give an expected text are compared with it; the checks for line breaks and
    // for decoding run on all of them.
    if (!c.text.empty()) {
      EXPECT_EQ(enc, c.text);
    }
    // The 100-byte case becomes 136 characters, long enough for an encoder that wraps its lines to
    // be caught.
    EXPECT_EQ(enc.find('\n'), std::string::npos);
    EXPECT_EQ(TheEncryptionManager::Base64Decode(enc), c.bytes);
  }
  // In order: a group of three characters, too much padding for even one byte, data after the
  // padding, a character outside the alphabet, and padding at the front. Each must give no value
  // at all, not a partial result.
  for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm*v", "=Zm9"})
    EXPECT_FALSE(TheEncryptionManager::Base64Decode(bad).has_value()) << bad;
  // A line end after the text is accepted, unlike the stray characters above.
  EXPECT_EQ(TheEncryptionManager::Base64Decode("Zm9v\r\n"), "foo");
}

// ---------------------------------------------------------------- the save on disk

class SaveFileTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // Has to follow the base set-up, which opens the preferences in the new folder.
    engine::Preferences::SetInt("firsttime", 1);  // not a first run
  }
  std::string Encode(int gems) { return TheDataManager::EncodeSaveFile(SampleRecord(gems)); }
  // Runs make with another pass phrase in the static key and then puts the old one back. It must
  // return normally, since the restore is a plain statement after the call.
  std::string WithPassphrase(const std::string& phrase, const std::function<std::string()>& make) {
    std::string saved = TheEncryptionManager::KEY_FOR_ENCRYPTION;
    TheEncryptionManager::KEY_FOR_ENCRYPTION = phrase;
    std::string out = make();
    TheEncryptionManager::KEY_FOR_ENCRYPTION = saved;
    return out;
  }
  // Counts the recorded log lines that mention an unreadable file; each comparison adds 0 or 1.
  int RecoveryLines() {
    int n = 0;
    for (const auto& l : engine::Log::Recorded()) n += l.find("unreadable") != std::string::npos;
    return n;
  }
};

TEST_F(SaveFileTest, AGoodSaveLoadsAndBecomesTheBackup) {
  const std::string text = Encode(555);
  WriteFile(SavePath(), text);
  StartGame();
  EXPECT_EQ(Record().iGem, 555);
  EXPECT_EQ(Record().LIST_STAR, (std::vector<int>{3, 1, 0, 2}));
  // The backup holds exactly the text that was loaded, so a later damaged save can fall back on
  // it.
  EXPECT_EQ(engine::Files::Read(SavePath() + ".bak"), text);
  EXPECT_FALSE(engine::Files::Exists(SavePath() + ".corrupt"));
  EXPECT_TRUE(engine::Log::Contains("SERIALZER: GET PLAYER DATA DONE!"));
}

// Each damage is meant to be caught at a different stage: Base64, padding, pass phrase, XML, root
// element, field value or size. The intact text holds 555 gems, a number expected nowhere below,
// so a damaged file that loaded after all would be seen.
TEST_F(SaveFileTest, DamagedSavesAreKeptAsideAndTheBackupOrANewRecordLoads) {
  const std::string good = Encode(555);
  // Encrypts any text with the right pass phrase, so decryption succeeds and only the parser is
  // left to refuse it.
  auto cipher = [&](const std::string& plain) { return TheEncryptionManager::EncryptData(plain); };
  // Drops 16 bytes from the decoded data and encodes the rest again. The result is valid Base64 in
  // whole cipher blocks, so only the padding at the end can give it away.
  auto lastBlockLost = [&] {
    std::string raw = *TheEncryptionManager::Base64Decode(good);
    return TheEncryptionManager::Base64Encode(raw.substr(0, raw.size() - 16));
  };
  struct Damage {
    const char* name;
    std::function<std::string()> make;
  } damages[] = {
      {"truncated mid-text", [&] { return good.substr(0, good.size() / 2 + 1); }},
      {"last block lost (bad padding)", lastBlockLost},
      {"bad Base64",
       [&] {
         std::string s = good;
         s[10] = '*';
         return s;
       }},
      {"written with another pass phrase",
       [&] { return WithPassphrase("SomebodyElsesPhrase!!", [&] { return Encode(555); }); }},
      {"not XML", [&] { return cipher("hello, this is not a record"); }},
      {"another document", [&] { return cipher("<?xml version=\"1.0\"?><Settings><iGem>1</iGem></Settings>"); }},
      {"a field that is not a number", [&] { return cipher("<ThePlayerData><iGem>lots</iGem></ThePlayerData>"); }},
      {"an enumeration member that does not exist",
       [&] { return cipher("<ThePlayerData><CURRENT_DIFFICUFT>insane</CURRENT_DIFFICUFT></ThePlayerData>"); }},
      {"larger than 4 MiB", [&] { return std::string((4u << 20) + 4, 'A'); }},
      {"empty", [] { return std::string(); }},
  };
  for (bool withBackup : {true, false}) {
    for (const auto& d : damages) {
      SCOPED_TRACE(std::string(d.name) + (withBackup ? ", with a backup" : ", no backup"));
      const std::string damaged = d.make();
      // The files are changed after the old run has ended, because its last save would otherwise
      // overwrite the damaged one.
      Restart([&] {
        // An old .corrupt file would push the next one to a numbered name, and the check below
        // reads the plain name.
        engine::Files::Remove(SavePath() + ".corrupt");
        engine::Files::Remove(SavePath() + ".bak");
        WriteFile(SavePath(), damaged);
        if (withBackup) WriteFile(SavePath() + ".bak", Encode(777));
        // Recording starts again here so that the count of recovery lines covers this load alone.
        engine::Log::StartRecording();
      });

      // A new record starts with 200 gems, so the number tells which way the recovery went.
      EXPECT_EQ(Record().iGem, withBackup ? 777 : 200);
      // The limit of 8 MiB is given because the largest case is 4 bytes over 4 MiB and has to be
      // read back whole.
      EXPECT_EQ(engine::Files::Read(SavePath() + ".corrupt", 8u << 20), damaged) << "kept as it was";
      EXPECT_EQ(RecoveryLines(), 1);
      EXPECT_TRUE(engine::Log::Contains(withBackup ? "loaded the backup" : "starting a new record"));
      // The game goes on with a readable save again.
      EXPECT_EQ(SavedRecord().iGem, withBackup ? 777 : 200);
    }
  }
}

// Both files fail, so a new record is the last resort. The earlier .corrupt file keeps its name
// and content, and the new one gets the next free number.
TEST_F(SaveFileTest, AnUnreadableBackupGivesANewRecordAndAnEarlierCorruptFileIsKept) {
  WriteFile(SavePath() + ".corrupt", "an earlier one");
  WriteFile(SavePath(), "garbage!");
  WriteFile(SavePath() + ".bak", "garbage too");
  StartGame();
  EXPECT_EQ(Record().iGem, 200);
  EXPECT_EQ(engine::Files::Read(SavePath() + ".corrupt"), "an earlier one");
  EXPECT_EQ(engine::Files::Read(SavePath() + ".corrupt.1"), "garbage!");
  EXPECT_TRUE(engine::Log::Contains("backup unreadable too"));
}

TEST_F(SaveFileTest, AWriterKilledBeforeTheRenameLeavesTheLastSave) {
  WriteFile(SavePath(), Encode(555));
  // The first 40 characters stand for a save cut off halfway. They hold 999 gems' worth of nothing
  // usable: loading must look at the main file and not at this one.
  WriteFile(SavePath() + ".tmp", Encode(999).substr(0, 40));  // the torn new save
  StartGame();
  EXPECT_EQ(Record().iGem, 555);
  EXPECT_FALSE(engine::Files::Exists(SavePath() + ".corrupt"));
  EXPECT_FALSE(engine::Files::Exists(SavePath() + ".tmp")) << "the next save replaced it";
}

TEST_F(SaveFileTest, KilledWhileSavingTheFileIsAlwaysWhole) {
  // A child saves a growing record as fast as it can; it is killed at a random moment
  // (nearly always inside a save) 150 times; every time the file on disk is a whole
  // save, never older than the one found before.
  StartGame();
  // The fixed seed repeats the same series of delays, though the exact point where a kill lands
  // still depends on scheduling.
  std::mt19937 rng(7);
  // Starting at -1 lets the first round accept either the save made at start-up or one made by the
  // child.
  int lastGems = -1;
  for (int i = 0; i < 150; ++i) {
    SCOPED_TRACE(i);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child must not return into the test framework, whose tear-down would delete the folder
    // the parent still uses. It leaves through _exit, which runs no destructors, if it is not
    // killed first.
    if (pid == 0) {
      PlayerData& d = Record();
      for (int n = 0; n < 100000; ++n) {
        // Each child goes on from the last number found on disk. If that was 120, it saves 120,
        // 121, 122 and so on, so a smaller number later would mean that an older save had come
        // back.
        d.iGem = std::max(lastGems, 0) + n;
        d.LIST_STAR.assign(static_cast<size_t>(n % 45), 3);  // saves of different lengths
        TheDataManager::Instance->SaveDataPlayer();
      }
      ::_exit(0);
    }
    // Waits between 200 and 3199 microseconds, far too short for the child to finish its 100000
    // saves.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 3000));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // The child has been reaped by now, so nothing is writing any more. A torn file would fail to
    // decode here. The number may equal the last one if the child was killed before completing a
    // save.
    PlayerData saved = SavedRecord();
    EXPECT_GE(saved.iGem, lastGems);
    lastGems = saved.iGem;
  }
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
  StartGame();
  const auto before = engine::Files::Read(SavePath());
  // Makes the write fail as a full disk would, so the cleanup and the log text can be checked
  // without filling one.
  engine::Files::InjectWriteError(ENOSPC);  // a full disk
  Record().iGem = 12345;
  EXPECT_FALSE(TheDataManager::Instance->SaveDataPlayer());
  // The injected error must be cleared before the test ends, because the run saves once more on
  // its way out.
  engine::Files::InjectWriteError(0);
  EXPECT_EQ(engine::Files::Read(SavePath()), before);
  EXPECT_TRUE(engine::Log::Contains("SERIALZER: SAVE FAILED, kept the previous file"));
  EXPECT_TRUE(engine::Log::Contains("No space left on device"));
  for (const auto& e : std::filesystem::directory_iterator(dir + "/data"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "no temp file left: " << e.path();
}

// The environment comes before the config file and the config file before the default; a phrase
// under 16 bytes is refused. Each case starts a run, saves, and proves from the file which phrase
// was used.
TEST_F(SaveFileTest, ThePassPhraseComesFromTheSettingAndIsNeverLogged) {
  struct Case {
    const char* name;
    const char* env;
    const char* config;
    std::string expected;
  } cases[] = {
      {"default", nullptr, nullptr, TheEncryptionManager::kDefaultPassphrase},
      {"config file", nullptr, R"({"save_passphrase": "ConfigFilePhrase-123"})", "ConfigFilePhrase-123"},
      {"environment first", "EnvironmentPhrase-456", R"({"save_passphrase": "ConfigFilePhrase-123"})",
       "EnvironmentPhrase-456"},
      {"too short falls back", "short", nullptr, TheEncryptionManager::kDefaultPassphrase},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.env)
      setenv("HOLDLINE_SAVE_PASSPHRASE", c.env, 1);
    else
      unsetenv("HOLDLINE_SAVE_PASSPHRASE");
    engine::Files::Remove(dir + "/config/holdline.json");
    if (c.config) WriteFile(dir + "/config/holdline.json", c.config);
    // An empty key makes the next run take its phrase from the settings just written and not keep
    // the previous case's.
    TheEncryptionManager::KEY_FOR_ENCRYPTION.clear();
    engine::Log::StartRecording();

    Restart();
    Record().iGem = 321;
    TheDataManager::Instance->SaveDataPlayer();

    EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION, c.expected);
    std::string plain = *TheEncryptionManager::DecryptData(*engine::Files::Read(SavePath()));
    EXPECT_NE(plain.find("<iGem>321</iGem>"), std::string::npos);
    // Decrypting with the default must fail, which shows that the configured phrase really
    // encrypted the file. The expected phrase is put back at once because the run still has a save
    // to make.
    if (c.expected != TheEncryptionManager::kDefaultPassphrase) {
      TheEncryptionManager::KEY_FOR_ENCRYPTION = TheEncryptionManager::kDefaultPassphrase;
      EXPECT_FALSE(TheEncryptionManager::DecryptData(*engine::Files::Read(SavePath())).has_value());
      TheEncryptionManager::KEY_FOR_ENCRYPTION = c.expected;
    }
    for (const auto& line : engine::Log::Recorded()) EXPECT_EQ(line.find(c.expected), std::string::npos) << line;
    if (c.env && std::string(c.env) == "short") {
      EXPECT_TRUE(engine::Log::Contains("shorter than 16 bytes"));
    }
    StopGame();  // saves with this phrase before the next case changes it
    // The next case uses another phrase and would find these files unreadable, so it has to start
    // without them.
    engine::Files::Remove(SavePath());
    engine::Files::Remove(SavePath() + ".bak");
  }
  // The environment belongs to the whole process and would outlast this test.
  unsetenv("HOLDLINE_SAVE_PASSPHRASE");
  TheEncryptionManager::KEY_FOR_ENCRYPTION.clear();
}

}  // namespace
}  // namespace progress_test
