// Values a save may hold that the game cannot work with, sums that would wrap, and
// what the player is told when a file goes wrong.
#include <sys/stat.h>

#include <climits>

#include "ProgressFixture.h"
#include "core/TheEventManager.h"
#include "progress/ArmoryKit.h"

namespace progress_test {
namespace {

using PlayerData = TheDataManager::ThePlayerData;
using WEAPON = TheEnumManager::WEAPON;

// What the player is shown (the shell's notice band listens the same way).
struct Notices {
  std::vector<std::string> seen;
  void Handle(const std::string& t) { seen.push_back(t); }
  void Listen() { TheEventManager::OnPlayerNotice.Subscribe<&Notices::Handle>(this); }
  // A fragment is enough for a match, so a case can name the words that matter and leave out paths
  // and the rest of the sentence.
  bool Any(std::string_view fragment) const {
    for (const auto& s : seen)
      if (s.find(fragment) != std::string::npos) return true;
    return false;
  }
};

// A record in range, as the game writes it.
PlayerData GoodRecord(int gems) {
  PlayerData d;
  // The gem count marks which file a start has read: 555 is the save, 777 or 111 a backup.
  d.iGem = gems;
  d.iCurrentLevel = 4;
  // Each star value occurs once, so a case can aim at one entry by its text: "<int>3</int>" is
  // entry 0 and "<int>1</int>" is entry 1.
  d.LIST_STAR = {3, 1, 0, 2};
  // The only gun in the record, so it is LIST_WEAPON[0] and the first "</WeData>" in the text is
  // its end. It is unlocked with 3 rounds, which tells it apart from an m16 bound from the
  // catalog.
  d.LIST_WEAPON.push_back(std::make_shared<GunData::WeData>(
      GunData::WeData{WEAPON::m16, TheEnumManager::ITEM_LEVEL::level_5, true, true, 3, 7, false}));
  d.LIST_SUPPORT.push_back(
      std::make_shared<SupportData::SuData>(SupportData::SuData{TheEnumManager::SUPPORT::big_bomb, 4}));
  d.iCurrentDay = 12;
  d.iCheckInDay = 31;
  d.iCheckInMonth = 12;
  d.iCheckInYear = 2024;
  return d;
}

// Changes the first match only. When the text is not there the test fails but goes on with the
// string unchanged, so a renamed field shows up here and not just as a puzzling failure later.
std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  auto at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

std::string Repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class SaveRepairTest : public ProgressTest {
 protected:
  Notices notices;
  void SetUp() override {
    ProgressTest::SetUp();
    engine::Preferences::SetInt("firsttime", 1);
  }
  // Starts on the given files, listening for notices from the first line the load says.
  void StartOn(const std::function<void()>& files) {
    Restart([&] {
      // One fixture runs many starts, so files left by the case before must go first.
      // ".bak.corrupt" is not in the list, and the last test counts on that: it reads the file one
      // start after it was made.
      for (const char* suffix : {"", ".bak", ".corrupt", ".repaired", ".bak.before-repair"})
        engine::Files::Remove(SavePath() + suffix);
      files();
      // Notices of the case before are dropped here, after the old game is done and before the new
      // load can speak.
      notices.seen.clear();
      notices.Listen();
      // Recording has to begin before the load, because the repairs are logged while the file is
      // read.
      engine::Log::StartRecording();
    });
  }
};

TEST_F(SaveRepairTest, ValuesOutOfRangeAreSetRightLoggedAndTheBackupKept) {
  const std::string xml = TheDataManager::SerializePlayerData(GoodRecord(555));
  // This copy differs from GoodRecord's m16 in level, flags and ammunition. If a later record won
  // over the first, the check would see 999 rounds instead of 3.
  const std::string m16 =
      "<WeData><eWeapon>m16</eWeapon><eLevel>level_1</eLevel><bUnlocked>false</bUnlocked><bEquiped>false</bEquiped>"
      "<iCurrentAmmo>999</iCurrentAmmo><iCurrentAmmoInMagazin>0</iCurrentAmmoInMagazin>"
      "<bIsDefaultGun>false</bIsDefaultGun></WeData>";
  // Asks the weapon manager and not the record, to see what the catalog bound. Instance is looked
  // up at each call, so after a restart the lambda reaches the current manager.
  auto gun = [&](WEAPON w) { return TheWeaponManager::Instance->GetWeapon(w)->DATA(); };
  // Each case starts from a good record or a bare one and names the value expected after the load
  // and the line logged for it. Counts follow from the edit: 50 stars in place of one of the four
  // make 53, cut to the 45 levels.
  struct Case {
    const char* name;
    std::string plain;
    std::function<void(const PlayerData&)> check;
    const char* logged;
  } cases[] = {
      {"negative gems", Replaced(xml, "<iGem>555<", "<iGem>-5<"), [](auto& d) { EXPECT_EQ(d.iGem, 0); },
       "iGem -5 set to 0"},
      {"gems past the integer range", Replaced(xml, "<iGem>555<", "<iGem>99999999999<"),
       [](auto& d) { EXPECT_EQ(d.iGem, INT_MAX); }, "iGem 99999999999 is past the integer range"},
      {"a star of 7", Replaced(xml, "<int>3</int>", "<int>7</int>"),
       [](auto& d) {
         // Only the bad entry moves, to the nearest end of the range 0 to 3; its neighbours keep
         // their places.
         EXPECT_EQ(d.LIST_STAR, (std::vector<int>{3, 1, 0, 2}));
       },
       "LIST_STAR[0] 7 set to 3"},
      {"a negative star", Replaced(xml, "<int>1</int>", "<int>-2</int>"),
       [](auto& d) {
         EXPECT_EQ(d.LIST_STAR, (std::vector<int>{3, 0, 0, 2}));
       },
       "LIST_STAR[1] -2 set to 0"},
      {"more stars than levels", Replaced(xml, "<int>3</int>", Repeated("<int>3</int>", 50)),
       [](auto& d) { EXPECT_EQ(d.LIST_STAR.size(), 45u); }, "LIST_STAR: 53 entries for 45 levels"},
      {"a current level past the last", Replaced(xml, "<iCurrentLevel>4<", "<iCurrentLevel>9999<"),
       [](auto& d) { EXPECT_EQ(d.iCurrentLevel, 44); }, "iCurrentLevel 9999 set to 44"},
      {"a negative current level", Replaced(xml, "<iCurrentLevel>4<", "<iCurrentLevel>-1<"),
       [](auto& d) { EXPECT_EQ(d.iCurrentLevel, 0); }, "iCurrentLevel -1 set to 0"},
      {"a record holding only its gems", "<ThePlayerData><iGem>5</iGem></ThePlayerData>",
       [&](auto& d) {
         EXPECT_EQ(d.iGem, 5);
         EXPECT_TRUE(d.LIST_STAR.empty());
         // A missing day takes its default of -1, and the repair leaves that value alone.
         EXPECT_EQ(d.iCurrentDay, -1);
         EXPECT_EQ(d.LIST_WEAPON.size(), 10u) << "the catalogs bind as for a new player";
         EXPECT_TRUE(gun(WEAPON::colt_python).bIsDefaultGun);
       },
       "LIST_STAR missing, the default used"},
      {"1,000 records of one gun", Replaced(xml, "</WeData>", "</WeData>" + Repeated(m16, 1000)),
       [](auto& d) {
         // One m16 stays out of 1,001, and the catalog adds the other nine guns.
         EXPECT_EQ(d.LIST_WEAPON.size(), 10u);
         EXPECT_EQ(d.GetWeapon(WEAPON::m16)->iCurrentAmmo, 3) << "the first, as lookups always took";
       },
       "LIST_WEAPON: 1000 more records of m16 dropped"},
      {"a gun this game does not have", Replaced(xml, "<eWeapon>m16<", "<eWeapon>laser_rifle<"),
       [](auto& d) {
         // The dropped record leaves m16 without one, so the catalog supplies it along with the
         // rest. GoodRecord had it unlocked, so false below proves the start values were used.
         EXPECT_EQ(d.LIST_WEAPON.size(), 10u);
         EXPECT_FALSE(d.GetWeapon(WEAPON::m16)->bUnlocked) << "m16 bound from its start values";
       },
       "LIST_WEAPON[0]: unknown eWeapon \"laser_rifle\", dropped"},
      {"a gun record with only its kind",
       Replaced(xml, "</WeData>", "</WeData><WeData><eWeapon>colt_python</eWeapon></WeData>"),
       [&](auto&) {
         // A missing flag read as plain false would take the default gun away from the player, so
         // the catalog has to fill it in.
         EXPECT_TRUE(gun(WEAPON::colt_python).bIsDefaultGun) << "the catalog's start values, not false";
         EXPECT_TRUE(gun(WEAPON::colt_python).bEquiped);
       },
       "LIST_WEAPON[1] (colt_python): bIsDefaultGun missing, the default used"},
      {"negative ammunition", Replaced(xml, "<iCurrentAmmo>3<", "<iCurrentAmmo>-3<"),
       [](auto& d) { EXPECT_EQ(d.GetWeapon(WEAPON::m16)->iCurrentAmmo, 0); },
       "LIST_WEAPON (m16) iCurrentAmmo -3 set to 0"},
      {"a negative support count", Replaced(xml, "<iCurrentValue>4<", "<iCurrentValue>-4<"),
       [](auto& d) { EXPECT_EQ(d.GetSupport(TheEnumManager::SUPPORT::big_bomb)->iCurrentValue, 0); },
       "LIST_SUPPORT (big_bomb) iCurrentValue -4 set to 0"},
      {"a check-in day past the calendar", Replaced(xml, "<iCurrentDay>12<", "<iCurrentDay>9999<"),
       [](auto& d) { EXPECT_EQ(d.iCurrentDay, PlayerData::kCheckInDays - 1); }, "iCurrentDay 9999 set to 35"},
      {"month 13", Replaced(xml, "<iCheckInMonth>12<", "<iCheckInMonth>13<"),
       [](auto& d) { EXPECT_EQ(d.iCheckInMonth, 12); }, "iCheckInMonth 13 set to 12"},
  };
  // Its 777 gems differ from every save below, so a backup overwritten by the repaired record
  // could not compare equal.
  const std::string goodBackup = TheDataManager::EncodeSaveFile(GoodRecord(777));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The text is encrypted directly because EncodeSaveFile takes a record, and a record's int
    // cannot hold 99999999999 nor its enum a gun that does not exist.
    const std::string file = TheEncryptionManager::EncryptData(c.plain);
    StartOn([&] {
      WriteFile(SavePath(), file);
      WriteFile(SavePath() + ".bak", goodBackup);
    });
    c.check(Record());
    EXPECT_TRUE(engine::Log::Contains(c.logged)) << "each repair is logged";
    EXPECT_EQ(engine::Files::Read(SavePath() + ".bak"), goodBackup) << "the backup is not replaced by a repaired save";
    EXPECT_EQ(engine::Files::Read(SavePath() + ".repaired", 8u << 20), file) << "the file as read is kept";
    EXPECT_EQ(engine::Files::Read(SavePath() + ".bak.before-repair"), goodBackup)
        << "kept: the next start loads the repaired save as it is and refreshes the backup";
    // The file could be read and only its values were wrong, so it is kept as ".repaired" and not
    // as ".corrupt".
    EXPECT_FALSE(engine::Files::Exists(SavePath() + ".corrupt"));
    EXPECT_TRUE(notices.Any("已修正")) << "the player is told";
    // What the game writes back is in range and loads as it is.
    PlayerData saved = SavedRecord();
    TheDataManager::Repairs again;
    // A second pass over the file on disk, with the same 45 levels, must find nothing left to set
    // right.
    TheDataManager::BringIntoRange(saved, 45, again);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(again.empty()) << again.front();
  }
}

TEST_F(SaveRepairTest, ACleanLoadRefreshesTheBackupOnlyWhenItDiffers) {
  const std::string save = TheDataManager::EncodeSaveFile(GoodRecord(555));
  auto inode = [&] {
    // Zeroed first, so that a file that is not there gives inode 0 and not a stray value.
    struct stat st {};
    ::stat((SavePath() + ".bak").c_str(), &st);
    return st.st_ino;
  };
  ino_t before = 0;
  StartOn([&] {
    WriteFile(SavePath(), save);
    WriteFile(SavePath() + ".bak", save);
    before = inode();  // a rewrite renames a new file over it: another inode
  });
  // The data manager saves while the catalogs bind; only the load decides the backup.
  EXPECT_EQ(engine::Files::Read(SavePath() + ".bak"), save);
  EXPECT_EQ(inode(), before) << "an unchanged backup is not written again";
  // A load with nothing to repair stays silent.
  EXPECT_TRUE(notices.seen.empty());

  // The other half of the rule: a readable backup with 111 gems is out of date and gives way to
  // the save with 555.
  StartOn([&] {
    WriteFile(SavePath(), save);
    WriteFile(SavePath() + ".bak", TheDataManager::EncodeSaveFile(GoodRecord(111)));
  });
  EXPECT_EQ(engine::Files::Read(SavePath() + ".bak"), save);
}

TEST_F(SaveRepairTest, GemStarAndSupportSumsStopAtTheEndOfTheirRange) {
  StartGame();
  PlayerData& d = Record();
  // At the top of the range, adding even one more gem would overflow.
  d.iGem = INT_MAX;
  RewardData* victory = TheDataManager::Instance->GetReward(TheEnumManager::REWARD::victory_gem_nightmate);
  ASSERT_NE(victory, nullptr);
  RewardData::X2GemHook = [] { return true; };
  victory->GetReward();
  EXPECT_EQ(d.iGem, INT_MAX);
  EXPECT_EQ(SavedRecord().iGem, INT_MAX);
  TheDataManager::Instance->GetReward(TheEnumManager::REWARD::ads_free_gem)->GetReward();
  EXPECT_EQ(d.iGem, INT_MAX);
  // A negative price (content) never wraps the balance either.
  EXPECT_TRUE(armory::PayGems(-10));
  EXPECT_EQ(d.iGem, INT_MAX);

  // One below the top, so a gift of two or more would wrap; the count has to stop at INT_MAX.
  d.GetSupport(TheEnumManager::SUPPORT::grenade)->iCurrentValue = INT_MAX - 1;
  TheDataManager::Instance->GetReward(TheEnumManager::REWARD::ads_gift_pack_4)->GetReward();
  EXPECT_EQ(d.GetSupport(TheEnumManager::SUPPORT::grenade)->iCurrentValue, INT_MAX);

  // The second entry already overflows a plain int sum. Whether -5 is counted or skipped, the last
  // entry brings the total back to the limit.
  d.LIST_STAR = {INT_MAX, 3, -5, INT_MAX};
  EXPECT_EQ(d.GetTotalStar(), INT_MAX);
}

TEST_F(SaveRepairTest, AFailedSaveIsToldOnceAndTheNextSaveTriesAgain) {
  StartOn([] {});
  const auto before = engine::Files::Read(SavePath());
  Record().iGem = 4242;
  // The error stays in force until it is set to 0, so it meets both saves below. Its system text
  // is the part in brackets in the notice.
  engine::Files::InjectWriteError(ENOSPC);
  EXPECT_FALSE(TheDataManager::Instance->SaveDataPlayer());
  EXPECT_FALSE(TheDataManager::Instance->SaveDataPlayer());
  engine::Files::InjectWriteError(0);
  // Fatal, because the next check reads seen[0].
  ASSERT_EQ(notices.seen.size(), 1u) << "once, not at every save";
  EXPECT_EQ(notices.seen[0],
            "进度未能保存到 " + SavePath() + "（No space left on device）。\n游戏继续，下次保存时会再试。");
  EXPECT_EQ(engine::Files::Read(SavePath()), before) << "the previous save is kept";
  EXPECT_EQ(Record().iGem, 4242) << "play goes on with the record in memory";

  EXPECT_TRUE(TheDataManager::Instance->SaveDataPlayer());
  EXPECT_EQ(SavedRecord().iGem, 4242);
  // The first save that works after a failure is announced too, so the player knows the earlier
  // warning is over.
  ASSERT_EQ(notices.seen.size(), 2u);
  EXPECT_EQ(notices.seen[1], "进度已重新保存到 " + SavePath());
}

TEST_F(SaveRepairTest, ThePlayerIsToldWhatWasKeptAsideAndWhatWasLoaded) {
  const std::string good = TheDataManager::EncodeSaveFile(GoodRecord(777));
  struct Case {
    const char* name;
    std::function<void()> files;
    // The gems tell where the record came from: 777 from the backup, 200 from a new player's
    // start.
    int gems;
    const char* told;
  } cases[] = {
      {"unreadable save, good backup",
       [&] {
         WriteFile(SavePath(), "garbage!");
         WriteFile(SavePath() + ".bak", good);
       },
       777, "已载入备份"},
      {"unreadable save, no backup", [&] { WriteFile(SavePath(), "garbage!"); }, 200, "没有备份"},
      {"unreadable save and backup",
       [&] {
         WriteFile(SavePath(), "garbage!");
         WriteFile(SavePath() + ".bak", "garbage too");
       },
       200, "备份也无法读取"},
      {"no save, good backup", [&] { WriteFile(SavePath() + ".bak", good); }, 777, "找不到存档，已载入备份"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartOn(c.files);
    EXPECT_EQ(Record().iGem, c.gems);
    // The record that was loaded also has to be on disk under the save's own name, whichever file
    // it came from.
    EXPECT_EQ(SavedRecord().iGem, c.gems);
    EXPECT_TRUE(notices.Any(c.told)) << (notices.seen.empty() ? "nothing told" : notices.seen[0]);
  }
  // Made by the third case, whose backup was garbage, and still there after the fourth start.
  EXPECT_EQ(engine::Files::Read(SavePath() + ".bak.corrupt"), "garbage too") << "kept before a new backup replaces it";
}

}  // namespace
}  // namespace progress_test
