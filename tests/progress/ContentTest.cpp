/*
 * Checks the shipped game content as a whole, then damages temporary copies of it to pin down how
 * loading fails. The first tests make sure the shipped content is loaded and read it through
 * GameContent::Current and the engine's resources, both shared by the whole process. The broken
 * cases give a changed copy to CheckContent and LoadContent, which must refuse it with the same
 * single-line message and leave the current content in place. The last test fixes the order in
 * which the content folder is chosen.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "ProgressFixture.h"
#include "art/Art.h"

namespace progress_test {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

TEST(ShippedContent, PassesAndRegistersEveryLevel) {
  EnsureShippedContent();
  std::string message;
  // The message is printed on failure, so a broken content file is named in the test output.
  EXPECT_TRUE(CheckContent(ContentDir(), message)) << message;
  const GameContent& c = GameContent::Current();
  EXPECT_EQ(c.TOTAL_LEVEL_IN_GAME, 45);
  EXPECT_EQ(c.zombies.size(), 14u);
  EXPECT_EQ(c.guns.size(), 10u);
  EXPECT_EQ(c.defenses.size(), 3u);
  EXPECT_EQ(c.supports.size(), 4u);
  EXPECT_EQ(c.upgrades.size(), 20u);
  EXPECT_EQ(c.rewards.size(), 56u);
  EXPECT_EQ(c.shop.size(), 7u);
  // Level names count from 1, unlike the catalog vectors, which are indexed from 0.
  for (int n = 1; n <= 45; ++n)
    EXPECT_NE(engine::Resources::Load<LevelData>("Levels/Configs/Level_" + std::to_string(n)), nullptr) << n;
  EXPECT_NE(engine::Resources::Load<LevelData>("Levels/Configs/Level_default"), nullptr);
  // Asking for a level past the last gives null; it does not fall back to Level_default, which is
  // registered besides the 45 numbered ones.
  EXPECT_EQ(engine::Resources::Load<LevelData>("Levels/Configs/Level_46"), nullptr);
}

TEST(ShippedContent, MakesAProgression) {
  EnsureShippedContent();
  const GameContent& c = GameContent::Current();
  // Level 1: three waves of the two plainest walkers, no items, no boss.
  LevelData* first = engine::Resources::Load<LevelData>("Levels/Configs/Level_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->iTotalWave, 3);
  EXPECT_EQ(first->prefabBoss, nullptr);
  // The boss is also kept as a path, which the loop over all levels below reads to find the
  // bosses, so both forms must be empty here.
  EXPECT_TRUE(first->refs.bossPath.empty());
  for (const auto& z : first->LIST_ZOMBIE_IN_LEVEL) {
    EXPECT_TRUE(z.ZOMBIE == TheEnumManager::ZOMBIE::zombie_1 || z.ZOMBIE == TheEnumManager::ZOMBIE::zombie_2);
    EXPECT_EQ(z.eHat, TheEnumManager::HAT_OF_ZOMBIE::NO_HAT);
  }
  // The default gun kills a level-1 walker on easy in two shots.
  const GunData* colt = c.guns[0].get();
  ASSERT_TRUE(colt->ORIGINAL_DATA.bIsDefaultGun);
  for (auto kind : {TheEnumManager::ZOMBIE::zombie_1, TheEnumManager::ZOMBIE::zombie_2}) {
    // This copies the catalog entry, so nothing done to z can change the shared content.
    ZombieData z = *c.GetZombie(kind);
    // Two shots of the first damage entry must cover the hit points: with a damage of 10, a walker
    // of 20 would pass and one of 21 would fail.
    EXPECT_LE(z.GetHp(1, 2), 2 * colt->LIST_DAMAGE[0]) << EnumName(kind);
  }
  // Every kind and every boss appears somewhere.
  std::set<int> kinds;
  // Walkers come from the level lists and bosses from the boss paths. The set drops repeats, so
  // its size is the number of different kinds used, and 14 matches the size of the zombie catalog.
  for (const auto& l : c.levels) {
    for (const auto& z : l->LIST_ZOMBIE_IN_LEVEL) kinds.insert(ToInt(z.ZOMBIE));
    // Dropping the first eight characters of the path leaves the enum member's name. The result is
    // dereferenced without a test, so each path must end in a known name.
    if (!l->refs.bossPath.empty())
      kinds.insert(ToInt(*EnumFromName<TheEnumManager::ZOMBIE>(l->refs.bossPath.substr(8))));
  }
  EXPECT_EQ(kinds.size(), 14u);
  // Later levels are longer.
  EXPECT_GT(c.levels.back()->iTotalWave, first->iTotalWave);
}

TEST(ShippedContent, NamesOnlySpritesTheArtPaints) {
  EnsureShippedContent();
  // The art comes first because sprite names can be checked only against a filled atlas; with an
  // empty one they pass unseen.
  art::PrepareArt(false);
  std::string message;
  EXPECT_TRUE(CheckContent(ContentDir(), message));
  // Success alone is not enough here, since missing sprites are reported in the message while the
  // check still returns true.
  EXPECT_EQ(message, "");
  // The content holds sprites by name until this call, so the pointers below are read only after
  // it.
  ResolveContentReferences();
  const GameContent& c = GameContent::Current();
  EXPECT_NE(c.guns[0]->sprIcon, nullptr);
  EXPECT_NE(c.levels[0]->sprBackground, nullptr);
}

// A copy of the shipped content with one file changed.
class BrokenContentTest : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    // The shipped content is loaded before any copy is damaged, so GameContent::Current holds a
    // good catalog that a failed load can be compared against.
    EnsureShippedContent();
    dir = MakeTempDir();
    // The recursive option is needed for the levels folder, whose files several cases change.
    fs::copy(ContentDir(), dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  void TearDown() override {
    // With an error code remove_all reports failure instead of throwing, so cleaning up cannot end
    // the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  json Read(const std::string& file) {
    std::ifstream in(dir + "/" + file);
    return json::parse(in);
  }
  void Write(const std::string& file, const std::string& text) {
    // The old text is dropped first, and the stream closes when the function returns, so the
    // loader reads the complete new file.
    std::ofstream out(dir + "/" + file, std::ios::trunc);
    out << text;
  }
  // The value after the n-th (0-based) occurrence of key becomes text.
  void Replace(const std::string& file, const std::string& key, const std::string& text, int n) {
    // This works on the raw text because values such as 1e400 cannot be held in a json object and
    // would be lost by going through Edit.
    std::ifstream in(dir + "/" + file);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = 0;
    // Each search starts one character after the last hit. With n = 3 it runs four times and stops
    // at the fourth occurrence, which is entry 3 when each entry has the key once.
    for (int i = 0; i <= n; ++i) at = s.find(key, i ? at + 1 : 0);
    ASSERT_NE(at, std::string::npos);
    at += key.size();
    // The old value ends at the first comma, closing brace or line break, so this suits plain
    // numbers but not lists or texts containing those characters.
    size_t end = s.find_first_of(",}\n", at);
    Write(file, s.substr(0, at) + text + s.substr(end));
  }
  // The file is parsed, changed and written out again, so the fault must be one that valid JSON
  // can express, such as a missing field or a wrong type.
  void Edit(const std::string& file, const std::function<void(json&)>& change) {
    json j = Read(file);
    change(j);
    Write(file, j.dump(2));
  }
};

TEST_F(BrokenContentTest, EachFaultGivesOneMessageNamingFileEntryAndField) {
  struct Case {
    const char* name;
    // The lambdas reach dir through the fixture, so they write to the folder that is current when
    // they run, not the one that existed when the table was built.
    std::function<void()> breakIt;
    // This is only the start of the message after the folder, so a case can leave out the parser's
    // own wording at the end.
    std::string expected;
  } cases[] = {
      {"not JSON", [&] { Write("guns.json", "[{\"strNAME\": "); },
       "guns.json: entry 0: field \"strNAME\": not valid JSON: parse error at line 1"},
      {"a number that overflows any type", [&] { Replace("guns.json", "\"fRangeOfBullet\": ", "1e400", 3); },
       "guns.json: entry 3: field \"fRangeOfBullet\": not valid JSON: number overflow parsing '1e400'"},
      {"a number that overflows in a level's list",
       [&] { Replace("levels/level_3.json", "\"fPercent_HasShield\": ", "-1e999", 1); },
       "levels/level_3.json: level 3: field \"LIST_ZOMBIE_IN_LEVEL[1].fPercent_HasShield\": not valid JSON: "
       "number overflow"},
      {"a line break in a key", [&] { Write("game.json", "{\"PRICE\\nCONFIG\": {\"x\": 1ONFIG}}"); },
       "game.json: game: field \"PRICE\\nCONFIG.x\": not valid JSON"},
      {"a line break in a kind's name", [&] { Edit("zombies.json", [](json& j) { j[0]["eZombie"] = "zombie\n_1"; }); },
       "zombies.json: entry 0 (zombie\\n_1): field \"eZombie\": \"zombie\\n_1\" is not a member"},
      {"an integer too large for a damage list",
       [&] { Edit("guns.json", [](json& j) { j[2]["LIST_DAMAGE"][3] = 99999999999; }); },
       "guns.json: entry 2 (fn_p90): field \"LIST_DAMAGE\": entry 3, 99999999999, is out of range"},
      {"an integer too large for its field",
       [&] { Edit("guns.json", [](json& j) { j[1]["iMaxAmmo"] = 18446744073709551615u; }); },
       "guns.json: entry 1 (shotgun): field \"iMaxAmmo\": integer 18446744073709551615 out of range"},
      {"a negative integer too large", [&] { Edit("zombies.json", [](json& j) { j[0]["iHpBase"] = -3000000000; }); },
       "zombies.json: entry 0 (zombie_1): field \"iHpBase\": integer -3000000000 out of range"},
      {"a number too large for its field", [&] { Edit("zombies.json", [](json& j) { j[1]["fSpeed"] = 1e300; }); },
       "zombies.json: entry 1 (zombie_2): field \"fSpeed\": number 1e+300 out of range"},
      {"a point too far", [&] { Edit("guns.json", [](json& j) { j[0]["vScaleOfBullet"][1] = -1e39; }); },
       "guns.json: entry 0 (colt_python): field \"vScaleOfBullet\": a number out of range"},
      {"missing field", [&] { Edit("zombies.json", [](json& j) { j[0].erase("iHpBase"); }); },
       "zombies.json: entry 0 (zombie_1): field \"iHpBase\": missing"},
      {"mistyped field", [&] { Edit("guns.json", [](json& j) { j[4]["iAmmoInMagazine"] = "30"; }); },
       "guns.json: entry 4 (ak47): field \"iAmmoInMagazine\": expected an integer, found a text"},
      {"mistyped nested field",
       [&] { Edit("supports.json", [](json& j) { j[2]["ORIGINAL_DATA"]["iCurrentValue"] = 1.5; }); },
       "supports.json: entry 2 (poison): field \"ORIGINAL_DATA.iCurrentValue\": expected an integer"},
      {"unknown member",
       [&] { Edit("levels/level_3.json", [](json& j) { j["LIST_ZOMBIE_IN_LEVEL"][0]["ZOMBIE"] = "zombie_9"; }); },
       "levels/level_3.json: level 3, LIST_ZOMBIE_IN_LEVEL[0]: field \"ZOMBIE\": \"zombie_9\" is not a member"},
      {"no walker",
       [&] {
         Edit("levels/level_5.json", [](json& j) {
           // One entry is kept and then turned into a boss, so the list is not empty and the fault
           // is purely that no walker is left. The next case covers the empty list.
           j["LIST_ZOMBIE_IN_LEVEL"] = json::array({j["LIST_ZOMBIE_IN_LEVEL"][0]});
           j["LIST_ZOMBIE_IN_LEVEL"][0]["ZOMBIE"] = "boss_mug";
         });
       },
       "levels/level_5.json: level 5: field \"LIST_ZOMBIE_IN_LEVEL\": lists no non-boss zombie kind"},
      {"empty zombie list",
       [&] { Edit("levels/level_default.json", [](json& j) { j["LIST_ZOMBIE_IN_LEVEL"] = json::array(); }); },
       "levels/level_default.json: level default: field \"LIST_ZOMBIE_IN_LEVEL\": lists no non-boss zombie kind"},
      {"short damage list", [&] { Edit("guns.json", [](json& j) { j[2]["LIST_DAMAGE"].erase(6); }); },
       "guns.json: entry 2 (fn_p90): field \"LIST_DAMAGE\": needs 7 entries, has 6"},
      {"long upgrade-price list", [&] { Edit("guns.json", [](json& j) { j[3]["LIST_UPGRADE_PRICE"].push_back(5); }); },
       "guns.json: entry 3 (shotgun2barrel): field \"LIST_UPGRADE_PRICE\": needs 7 entries, has 8"},
      {"no default gun", [&] { Edit("guns.json", [](json& j) { j[0]["ORIGINAL_DATA"]["bIsDefaultGun"] = false; }); },
       "guns.json: all entries: field \"ORIGINAL_DATA.bIsDefaultGun\": no default gun"},
      {"two default guns",
       [&] {
         Edit("guns.json", [](json& j) {
           j[1]["ORIGINAL_DATA"]["bIsDefaultGun"] = true;
           // The second default gun gets plenty of ammunition, so the rule that a default gun owns
           // at least a full magazine cannot be what fails.
           j[1]["ORIGINAL_DATA"]["iCurrentAmmo"] = 100;
         });
       },
       "guns.json: entry 1 (shotgun): field \"ORIGINAL_DATA.bIsDefaultGun\": a second default gun"},
      {"default gun short of a magazine",
       [&] { Edit("guns.json", [](json& j) { j[0]["ORIGINAL_DATA"]["iCurrentAmmo"] = 5; }); },
       "guns.json: entry 0 (colt_python): field \"ORIGINAL_DATA.iCurrentAmmo\": the default gun owns 5 rounds, "
       "fewer than its magazine of 10"},
      {"kind listed twice",
       [&] { Edit("upgrades.json", [](json& j) { j[5]["ORIGINAL_DATA"]["eUpgrade"] = "freeze_time50"; }); },
       "upgrades.json: entry 5 (freeze_time50): field \"ORIGINAL_DATA.eUpgrade\": \"freeze_time50\" is already listed "
       "by entry 0"},
      {"kind missing", [&] { Edit("rewards.json", [](json& j) { j.erase(55); }); },
       "rewards.json: entry for \"check_in_d36_gem\": field \"eReward\": missing"},
      {"boss that is not a boss", [&] { Edit("levels/level_10.json", [](json& j) { j["prefabBoss"] = "zombie_1"; }); },
       "levels/level_10.json: level 10: field \"prefabBoss\": \"zombie_1\" is not a boss"},
      {"chance out of range",
       [&] { Edit("levels/level_20.json", [](json& j) { j["LIST_ZOMBIE_IN_LEVEL"][1]["fPercent_HasHat"] = 40; }); },
       "levels/level_20.json: level 20, LIST_ZOMBIE_IN_LEVEL[1]: field \"fPercent_HasHat\": must lie in 0..1"},
      {"level file missing", [&] { fs::remove(dir + "/levels/level_45.json"); }, "levels/level_45.json: missing"},
      {"catalog not a list", [&] { Write("shop.json", "{}"); },
       "shop.json: expected a list of entries, found an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp once. Throwing that copy away and making a new one before each
    // case keeps faults from piling up, and gtest's own TearDown removes the last copy.
    TearDown();
    SetUp();
    c.breakIt();
    // The address serves as an identity: it is compared after the failed load but never read
    // through.
    const GunData* before = GameContent::Current().guns[0].get();
    std::string message, error;
    EXPECT_FALSE(CheckContent(dir, message));
    EXPECT_FALSE(LoadContent(dir, error));
    // Checking and loading must agree word for word, so a fault found by the check reads the same
    // when the game starts.
    EXPECT_EQ(message, error);
    // Position 0 means the message begins with the expected text, so the full path of the file
    // comes first.
    EXPECT_EQ(message.find(dir + "/" + c.expected), 0u) << message;
    // This matters most for the cases with a line break in a key or name, which must appear as a
    // backslash and an n.
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(GameContent::Current().guns[0].get(), before) << "a failed load changes nothing";
  }
}

TEST_F(BrokenContentTest, MissingSpritesAreOnlyWarnedAbout) {
  // The atlas is empty in this program: names cannot be checked and pass silently.
  std::string message;
  EXPECT_TRUE(CheckContent(dir, message));
  // The atlas is shared by the process and the art test above prepares it. When it holds sprites,
  // only the successful result is required.
  if (engine::SpriteAtlas::SpriteCount() == 0) {
    EXPECT_EQ(message, "");
  }
}

TEST(ContentDir, CommandLineThenEnvironmentThenSourceTree) {
  const char* env = getenv("HOLDLINE_CONTENT_DIR");
  // The value is copied because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  const std::string saved = env ? env : "";
  setenv("HOLDLINE_CONTENT_DIR", "/from/env", 1);
  // The environment variable is set at this point, so this shows that the command line wins over
  // it.
  EXPECT_EQ(ContentDir("/from/cli"), "/from/cli");
  EXPECT_EQ(ContentDir(), "/from/env");
  unsetenv("HOLDLINE_CONTENT_DIR");
  EXPECT_EQ(ContentDir(), HOLDLINE_SOURCE_CONTENT_DIR);
  // The variable is put back for tests that run later in the same process.
  if (!saved.empty()) setenv("HOLDLINE_CONTENT_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace progress_test
