/*
 * Tests the player's record through its life: creation on a first run, survival of lost
 * preferences, stars, daily check-ins and a full reset. Record() is the live data and
 * SavedRecord() what is on disk, so tests compare them to tell a change in memory from a saved
 * one. Rules that need only the record and the clock run on a bare PlayerData, while the rest
 * start a game in a test world. A second launch is played by stopping the game and replacing the
 * world, with the files left in place.
 */
#include "ProgressFixture.h"

namespace progress_test {
namespace {

using PlayerData = TheDataManager::ThePlayerData;

class PlayerRecordTest : public ProgressTest {
 protected:
  // Counts how often the template was built, not how many tutorials are alive; the reset test
  // needs both figures.
  int tutorials = 0;
  engine::Prefab tutorial{"test/tutorial", [this](engine::World& w) {
                            ++tutorials;
                            engine::SceneObject* o = w.CreateObject("TutorialSystem");
                            w.DontDestroyOnLoad(o);  // as the tutorial manager does
                            return o;
                          }};

  // The data manager as the first scene holds it, with its tutorial template.
  TheDataManager* StartWithTutorial() {
    engine::SceneObject* o = world().CreateObject("TheDataManager");
    // The object stays inactive while the component is added, so the template is already set when
    // activation starts the manager.
    o->SetActive(false);
    o->AddComponent<TheDataManager>()->prefabTUTORIAL_SYSTEM = &tutorial;
    o->SetActive(true);
    return StartGame();
  }
};

TEST_F(PlayerRecordTest, FirstRunWritesANewRecordWithTheCatalogsAndStartsTheTutorial) {
  StartWithTutorial();
  EXPECT_EQ(engine::Preferences::GetInt("firsttime"), 1);

  // The record is read back from disk, so these values show what was written and not just what the
  // manager holds.
  PlayerData saved = SavedRecord();
  EXPECT_EQ(saved.iGem, 200);
  EXPECT_TRUE(saved.LIST_STAR.empty());
  // -1 means no check-in yet; the first one raises it to 0, the index of day 1.
  EXPECT_EQ(saved.iCurrentDay, -1);
  EXPECT_EQ(saved.LIST_WEAPON.size(), 10u);
  EXPECT_EQ(saved.LIST_DEFENSE.size(), 3u);
  EXPECT_EQ(saved.LIST_SUPPORT.size(), 4u);
  EXPECT_EQ(Record().LIST_UPGRADE.size(), 20u);
  EXPECT_GE(engine::Log::Count("SERIALZER: SAVE DONE!!!!"), 2) << "new record, then the bound catalogs";
  EXPECT_TRUE(engine::Log::Contains(SavePath()));

  EXPECT_EQ(tutorials, 1);
  engine::SceneObject* t = world().Find("TutorialSystem");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->transform.GetPosition(), engine::Vector3(0, 0, -2));
}

TEST_F(PlayerRecordTest, APlayerWithStarsGetsNoTutorial) {
  StartGame();
  Record().SetStar(0, 1);
  StopGame();
  // The new world drops the first run's objects but not its files, so the next start finds a
  // record with one star.
  tw = std::make_unique<testkit::TestWorld>();
  StartWithTutorial();
  EXPECT_EQ(tutorials, 0);
}

TEST_F(PlayerRecordTest, LostOrDamagedPreferencesNeverCostTheSave) {
  // On a desktop the preferences and the save live in different folders: losing the
  // first only loses settings.
  const std::string prefs = dir + "/config/prefs.json";
  struct Case {
    const char* name;
    const char* prefsText;  // null: no file
    // True when the text cannot be read as a JSON object, in which case the whole file is set
    // aside. A readable object with a bad flag stays where it is and only the flag is replaced.
    bool keptAside;
  } cases[] = {
      {"missing", nullptr, false},
      {"not JSON", "{\"firsttime\": 1, \"Sound\":", true},
      {"not an object", "[1, 2, 3]", true},
      {"the flag of the wrong type", "{\"firsttime\": 1.0}", false},
      {"the flag out of range", "{\"firsttime\": 99999999999999}", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    Record().iGem = 999;
    Record().SetStar(0, 3);
    // The callback runs between the stop and the next start, the only time the preferences can be
    // swapped without the running game noticing.
    Restart([&] {
      ASSERT_EQ(SavedRecord().iGem, 999);
      engine::Files::Remove(prefs);
      // A copy set aside by an earlier case would otherwise make the later checks for this file
      // wrong.
      engine::Files::Remove(prefs + ".corrupt");
      if (c.prefsText) WriteFile(prefs, c.prefsText);
      // Recording must begin before Open, because opening a damaged file is what logs that it was
      // kept.
      engine::Log::StartRecording();
      engine::Preferences::Open(prefs);
    });
    // A new record would show 200 gems and no stars, so 999 and {3} prove the old save was loaded.
    EXPECT_EQ(Record().iGem, 999);
    EXPECT_EQ(Record().LIST_STAR, (std::vector<int>{3}));
    EXPECT_EQ(SavedRecord().iGem, 999);
    EXPECT_TRUE(engine::Files::Exists(SavePath() + ".bak"));
    EXPECT_FALSE(engine::Files::Exists(SavePath() + ".corrupt"));
    EXPECT_TRUE(engine::Log::Contains("loading the save")) << "the log says why the flag is written again";
    // The flag is written again, so the next start is an ordinary one.
    auto text = engine::Files::Read(prefs);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"firsttime\": 1"), std::string::npos) << *text;
    if (c.keptAside) {
      EXPECT_EQ(engine::Files::Read(prefs + ".corrupt"), std::string(c.prefsText));
      EXPECT_TRUE(engine::Log::Contains("kept as " + prefs + ".corrupt; using the defaults"));
    } else {
      EXPECT_FALSE(engine::Files::Exists(prefs + ".corrupt"));
    }
    StopGame();
    tw = std::make_unique<testkit::TestWorld>();
  }
}

TEST_F(PlayerRecordTest, StarsOnlyRiseAndAreCountedWhenPositive) {
  struct Step {
    int level, star;
    std::vector<int> after;
  } steps[] = {
      {0, 1, {1}},        {1, 2, {1, 2}},         {5, 1, {1, 2, 1}},  // past the end: appended
      {2, 3, {1, 2, 3}},  {2, 1, {1, 2, 3}},      {0, 0, {1, 2, 3}},  // never lower
      {-1, 3, {1, 2, 3}}, {3, -1, {1, 2, 3, -1}}, {4, 0, {1, 2, 3, -1, 0}},
  };
  // One record goes through all the steps, so their order counts. Level 5 on a list of two is
  // appended at index 2, and the next step raises that same entry from 1 to 3.
  PlayerData d;
  for (const auto& s : steps) {
    d.SetStar(s.level, s.star);
    EXPECT_EQ(d.LIST_STAR, s.after) << "SetStar(" << s.level << ", " << s.star << ")";
  }
  EXPECT_EQ(d.GetStar(2), 3);
  // An index outside the list reads as -1, the same value that is stored at index 3.
  EXPECT_EQ(d.GetStar(5), -1);
  EXPECT_EQ(d.GetStar(-1), -1);
  // The list is {1, 2, 3, -1, 0}. Adding everything would give 5; leaving out the negative entry
  // gives 1 + 2 + 3 = 6.
  EXPECT_EQ(d.GetTotalStar(), 6);
  // All five entries count here, including those with -1 and 0.
  EXPECT_EQ(d.GetTotalPlayerLevel(), 5);
}

TEST_F(PlayerRecordTest, CalculateStarFollowsTheDifficulty) {
  StartGame();
  using D = TheEnumManager::DIFFICUFT;
  for (auto [difficulty, stars] : {std::pair{D::easy, 1}, {D::normal, 2}, {D::nightmare, 3}}) {
    Record().CURRENT_DIFFICUFT = difficulty;
    EXPECT_EQ(TheDataManager::Instance->CalculateStar(), stars);
  }
  // A value outside the enum gives -1 instead of a star count.
  Record().CURRENT_DIFFICUFT = static_cast<D>(7);
  EXPECT_EQ(TheDataManager::Instance->CalculateStar(), -1);
}

TEST_F(PlayerRecordTest, CheckInOncePerNewDay) {
  // The record is shared by all the asks, because each answer depends on the date stored by the
  // one before.
  PlayerData d;
  struct Ask {
    engine::LocalDateTime date;
    bool ready;
    int dayAfter;
  } asks[] = {
      {{2025, 3, 10}, true, 0},   // a new record passes at once
      {{2025, 3, 10}, false, 0},  // same day again
      {{2025, 3, 11}, true, 1},   // next calendar day
      {{2025, 3, 11}, false, 1}, {{2025, 3, 12}, true, 2},
  };
  for (const auto& a : asks) {
    engine::Clock::Set(a.date);
    // Asking is not free of effects: a true answer stores today's date and raises iCurrentDay,
    // while a false one leaves the day alone.
    EXPECT_EQ(d.IsReadyToGetCheckIn(), a.ready) << a.date.month << "/" << a.date.day;
    EXPECT_EQ(d.iCurrentDay, a.dayAfter);
  }
  EXPECT_EQ(d.iCheckInDay, 12);
  EXPECT_EQ(d.iCheckInMonth, 3);
  EXPECT_EQ(d.iCheckInYear, 2025);
}

TEST_F(PlayerRecordTest, CheckInComparesDateComponentsOneByOne) {
  struct Case {
    engine::LocalDateTime stored, today;
    bool ready;
  } cases[] = {
      {{2025, 3, 31}, {2025, 4, 1}, true},    // month greater
      {{2025, 3, 31}, {2025, 2, 20}, false},  // nothing greater
      {{2024, 12, 31}, {2025, 1, 1}, true},   // year greater
      {{2025, 3, 15}, {2025, 2, 16}, true},   // a greater day number alone suffices
      {{2025, 3, 15}, {2025, 3, 15}, false},
  };
  for (const auto& c : cases) {
    // Each case needs its own record, since a successful ask would overwrite the stored date.
    PlayerData d;
    d.iCurrentDay = 4;
    d.iCheckInDay = c.stored.day, d.iCheckInMonth = c.stored.month, d.iCheckInYear = c.stored.year;
    engine::Clock::Set(c.today);
    // One greater component is enough. From 31 March to 1 April the day falls but the month rises,
    // so it passes; on 20 February of the same year neither day, month nor year is greater, so it
    // fails.
    EXPECT_EQ(d.IsReadyToGetCheckIn(), c.ready)
        << c.stored.day << "/" << c.stored.month << " then " << c.today.day << "/" << c.today.month;
    EXPECT_EQ(d.iCurrentDay, c.ready ? 5 : 4);
  }
}

TEST_F(PlayerRecordTest, CheckInStopsAfterTheLastCalendarDay) {
  PlayerData d;
  d.iCurrentDay = 34;
  engine::Clock::Set({2025, 5, 1});
  EXPECT_TRUE(d.IsReadyToGetCheckIn());
  EXPECT_EQ(d.iCurrentDay, 35) << "day 36, the last one";
  // The date alone would allow another check-in, so the refusal comes from the index having
  // reached 35.
  engine::Clock::Set({2025, 5, 2});
  EXPECT_FALSE(d.IsReadyToGetCheckIn());
  EXPECT_EQ(d.iCurrentDay, 35);
}

TEST_F(PlayerRecordTest, ResetGameWipesProgressAndLandsOnTheMenu) {
  // The reset loads this scene by name, so it has to be registered beforehand.
  world().RegisterScene("Menu", [](engine::World& w) { w.CreateObject("MenuRoot"); });
  StartWithTutorial();
  Record().iGem = 5000;
  Record().SetStar(0, 3);
  Record().iCurrentDay = 7;
  TheWeaponManager::Instance->GetWeapon(TheEnumManager::WEAPON::ak47)->DATA().bUnlocked = true;
  engine::Preferences::SetString("Sound", "off");
  // Saving puts the progress on disk as well, so the reset has to replace the file and not only
  // the live record.
  TheDataManager::Instance->SaveDataPlayer();

  TheDataManager::Instance->ResetGame();
  // The checks wait for a frame so the scene change and the removal of old objects have taken
  // effect.
  tw->Frame();

  EXPECT_EQ(Record().iGem, 200);
  EXPECT_TRUE(Record().LIST_STAR.empty());
  EXPECT_EQ(Record().iCurrentDay, -1);
  EXPECT_FALSE(TheWeaponManager::Instance->GetWeapon(TheEnumManager::WEAPON::ak47)->bUNLOCKED());
  EXPECT_EQ(SavedRecord().iGem, 200);
  // All preferences are wiped, yet the flag below is 1 again because the reset goes through the
  // first-run path once more.
  EXPECT_FALSE(engine::Preferences::HasKey("Sound"));
  EXPECT_EQ(engine::Preferences::GetInt("firsttime"), 1);
  EXPECT_EQ(world().ActiveSceneName(), "Menu");
  ASSERT_NE(TheDataManager::Instance, nullptr) << "survives the scene load";
  EXPECT_EQ(tutorials, 2) << "the old tutorial went, a new one started";
  int live = 0;
  // The tutorial is marked to survive scene loads, so loading the menu does not remove the old one
  // by itself. Destroyed objects are left out of the count.
  world().ForEachObject([&](engine::SceneObject* o) { live += o->name == "TutorialSystem" && !o->IsDestroyed(); });
  EXPECT_EQ(live, 1);
}

TEST_F(PlayerRecordTest, ASecondDataManagerRemovesItself) {
  TheDataManager* first = StartGame();
  engine::SceneObject* o = world().CreateObject("Another");
  o->AddComponent<TheDataManager>();
  // The duplicate is looked for only after a frame, by which time its removal must be complete.
  tw->Frame();
  EXPECT_EQ(TheDataManager::Instance, first);
  EXPECT_EQ(world().Find("Another"), nullptr);
}

}  // namespace
}  // namespace progress_test
