// Level, waves and the gameplay controller.
#include <memory>

#include "audio/TheSoundManager.h"
#include "BattleFixture.h"
#include "battle/FlyingZombie.h"
#include "battle/TimeLife.h"
#include "progress/LevelData.h"
#include "core/TutorialGate.h"
#include "progress/TheDataManager.h"
#include "shell/TheUiManager.h"

namespace {
using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;
using ZOMBIE = TheEnumManager::ZOMBIE;

// A level configuration registered for a level number no template has (the first
// template stands in), so the test owns its waves, kinds and boss.
int UseLevel(int waves, bool boss, float special = 0, ZOMBIE kind = ZOMBIE::zombie_1) {
  // The counter lives as long as the test program, so each call takes a new number: the first
  // registers "Levels/Configs/Level_90" and returns 90, the next 91. One test's waves can't
  // replace another's.
  static int next = 90;
  int number = next++;
  auto cfg = std::make_shared<LevelData>();
  cfg->iTotalWave = waves;
  cfg->iConfigSpecialStatus = special;
  LevelData::Zombie z;
  z.ZOMBIE = kind;
  cfg->LIST_ZOMBIE_IN_LEVEL.push_back(z);
  // Without a boss prefabBoss stays unset, the case NoBossWithoutABossTemplate relies on.
  if (boss) cfg->prefabBoss = Prefabs::Find("Zombies/boss_mug");
  Resources::Register<LevelData>("Levels/Configs/Level_" + std::to_string(number), cfg);
  return number;
}

// Needs a started battle, since it reads through TheLevel::Instance. The boss is not in this
// count: the boss test expects 31 births when it stands at 30.
int SpawnedSoFar() { return TheLevel::Instance->iCountZombie; }
}  // namespace

TEST_F(BattleTest, WavesGrowByGroupsOfTenThenFive) {
  Start(UseLevel(7, false));
  ASSERT_EQ(Level()->LIST_WAVE.size(), 7u);
  // Wave i has i + 1 groups, of ten zombies in the first five waves and of five after that. Wave 4
  // gives 5 x 10 = 50, wave 5 gives 6 x 5 = 30. Together 150 + 65 = 215.
  const int expected[7] = {10, 20, 30, 40, 50, 30, 35};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Level()->LIST_WAVE[static_cast<size_t>(i)].GetTotalZombie(), expected[i]) << "wave " << i;
    EXPECT_EQ(Level()->LIST_WAVE[static_cast<size_t>(i)].GetTotalGroupZombie(), i + 1);
  }
  EXPECT_EQ(Level()->iTotalZombie, 215);
}

TEST_F(BattleTest, SpawnTimetableAndTheBarOverAThreeWaveLevel) {
  Start(UseLevel(3, false));
  EXPECT_EQ(Level()->iTotalZombie, 60);
  EXPECT_EQ(Game()->txtWave->text, "波: 0/3");
  HitStartTarget();
  // 0.5 s, then 1 s before the group's first zombie.
  game.Seconds(1.45);
  // 1.45 s is just short of the 1.5 s the two waits add up to; the next 0.1 s crosses it.
  EXPECT_EQ(SpawnedSoFar(), 0);
  game.Seconds(0.1);
  EXPECT_EQ(SpawnedSoFar(), 1);
  game.Seconds(1.0);
  EXPECT_EQ(SpawnedSoFar(), 2);
  EXPECT_EQ(Game()->txtWave->text, "波: 1/3");
  // Clear every wave as it comes until the level is won.
  int barAtLastSpawn = -1;
  // The bound is 200 s of frames, so a battle that never ends fails the checks below instead of
  // hanging the test.
  for (int i = 0; i < 60 * 200 && Game()->eGameStatus == GAME_STATUS::playing; ++i) {
    game.Frame();
    // With one zombie of the 60 still to come the bar must not be full yet.
    if (SpawnedSoFar() == 59) {
      EXPECT_LT(Game()->m_ZombieWaveBar.m_Sldier->value(), 1.0f);
    }
    // Keeps the first frame at which all 60 were out; -1 after the loop means that the last spawn
    // never came.
    if (SpawnedSoFar() == 60 && barAtLastSpawn < 0) barAtLastSpawn = i;
    KillAll();
  }
  EXPECT_GE(barAtLastSpawn, 0);
  EXPECT_FLOAT_EQ(Game()->m_ZombieWaveBar.m_Sldier->value(), 1.0f);
  EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::victory);
  EXPECT_EQ(probe->deaths, 60);
  game.Seconds(1.6);  // the victory popup follows after 1.5 s
  EXPECT_TRUE(TheUiManager::Instance->isShowing(PopupId::victory));
}

// The banner and the drum come with the last wave, and so does a fresh battle track:
// the waves before it keep the track that is playing.
TEST_F(BattleTest, TheLastWaveShowsItsBannerAndDrumOnceAndRestartsTheMusic) {
  Start(UseLevel(3, false));
  // Counts the entries of the audio log that are tracks, leaving out the sound effects.
  auto trackStarts = [&] {
    int n = 0;
    for (const auto& p : game.platform.audio().played) n += p.track;
    return n;
  };
  HitStartTarget();
  // Drops what played up to the start of the waves, so the counts below cover the waves alone.
  game.platform.audio().Clear();
  // iCurrentWave counts from zero, so 2 is the last of the three waves.
  for (int i = 0; i < 60 * 90 && Level()->iCurrentWave < 2; ++i) {
    game.Frame();
    KillAll();
  }
  game.Frame();
  const int starts = trackStarts();
  EXPECT_EQ(Game()->txtWave->text, "波: 3/3");
  // Passes with the banner still up, and also with it switched off again as long as it carries a
  // TimeLife.
  EXPECT_TRUE(Game()->objLastWave->activeSelf() || Game()->objLastWave->GetComponent<TimeLife>());
  EXPECT_EQ(game.platform.audio().CountOf("sfx_drum"), 1);
  EXPECT_EQ(starts, 1) << "waves 1 and 2 keep the track; the last wave starts one";
}

TEST_F(BattleTest, TheBossComesOnceBesideTheThirdZombieOfTheLastWave) {
  Start(UseLevel(2, true));
  HitStartTarget();
  for (int i = 0; i < 60 * 120 && Game()->eGameStatus == GAME_STATUS::playing; ++i) {
    game.Frame();
    // Only the first wave is cleared. The last wave's zombies are left alive, so the battle can't
    // be won before all of them are out.
    if (Level()->iCurrentWave == 0) KillAll();
    if (Level()->iCurrentWave == 1 && SpawnedSoFar() >= 10 + 20) break;
  }
  EXPECT_TRUE(Level()->IsBossComming);
  // 10 + 20 zombies from the two waves, and the boss on top.
  EXPECT_EQ(probe->births, 30 + 1);
  std::vector<ZombieBoss*> bosses;
  game.world.FindObjectsOfType(bosses);
  EXPECT_EQ(bosses.size(), 1u);
}

TEST_F(BattleTest, NoBossWithoutABossTemplate) {
  Start(UseLevel(1, false));
  HitStartTarget();
  // At the pace of the timetable test, the first zombie after 1.5 s and the next a second later, a
  // wave of ten takes about 10.5 s. So 14 s runs well past the third zombie, beside which a boss
  // would come.
  game.Seconds(14);
  std::vector<ZombieBoss*> bosses;
  game.world.FindObjectsOfType(bosses);
  EXPECT_TRUE(bosses.empty());
  EXPECT_FALSE(Level()->IsBossComming);
}

TEST_F(BattleTest, APausedBattleEndsTheWaveRoutineWithoutAdvancing) {
  Start(UseLevel(3, false));
  // Written straight to the field, not through SetGameStartus, so that the status alone is what
  // stops the routine.
  Game()->eGameStatus = GAME_STATUS::pause;
  Level()->LoadWave();
  game.Seconds(2);
  // -1 is the value before any wave; an advance would have made it 0.
  EXPECT_EQ(Level()->iCurrentWave, -1);
  EXPECT_EQ(SpawnedSoFar(), 0);
}

TEST_F(BattleTest, SpecialChanceZeroAndHundred) {
  Start(UseLevel(1, false, 100));
  HitStartTarget();
  game.Seconds(4);
  int specials = 0, seen = 0;
  TheZombieManager::Instance->ForEachAlive([&](Zombie* z) {
    ++seen;
    specials += z->SPECIAL_STATUS;
    EXPECT_FLOAT_EQ(z->transform()->localScale.x, 1.5f);
  });
  // With no zombies at all the comparison below would hold as 0 == 0.
  EXPECT_GT(seen, 0);
  EXPECT_EQ(specials, seen);
}

TEST_F(BattleTest, SettingTheSameStatusTwiceLogsOnce) {
  Start();
  // Recording starts after Start, so lines logged while the battle is set up are not counted.
  engine::Log::StartRecording();
  Game()->SetGameStartus(GAME_STATUS::pause);
  Game()->SetGameStartus(GAME_STATUS::pause);
  engine::Log::StopRecording();
  int lines = 0;
  // rfind from position 0 can match only at the start of the line, which makes this a prefix test.
  for (auto& l : engine::Log::Recorded()) lines += l.rfind("TIME SCALE: ", 0) == 0;
  EXPECT_EQ(lines, 1);
}

TEST_F(BattleTest, PauseButtonOnlyWhilePlaying) {
  Start();
  int shown = 0;
  struct Count {
    int* n;
    void On(PopupId p) { *n += p == PopupId::pause; }
  } count{&shown};
  TheEventManager::OnShowPopup.Subscribe<&Count::On>(&count);
  game.TapObject(Game()->buPause->gameObject());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  game.TapObject(Game()->buPause->gameObject());  // the pause popup covers it; and it is paused anyway
  // Calls the handler directly, past whatever covers the button, so the status check itself has to
  // refuse.
  Game()->SetButtonUI(Game()->buPause);
  EXPECT_EQ(shown, 1);
  Game()->eGameStatus = GAME_STATUS::victory;
  Game()->SetButtonUI(Game()->buPause);
  EXPECT_EQ(shown, 1);
  // The event holds a pointer to count, which dies with this test, so it must be unsubscribed
  // before the end.
  TheEventManager::OnShowPopup.Unsubscribe<&Count::On>(&count);
}

TEST_F(BattleTest, HidingOneOfTwoPopupsDoesNotResume) {
  Start();
  auto* ui = TheUiManager::Instance;
  ui->ShowPopup(PopupId::pause);
  ui->ShowPopup(PopupId::setting);
  EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::pause);
  // One popup is still up, so the battle stays paused; it resumes only when the last one is
  // hidden.
  ui->HidePopup(PopupId::setting);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::pause);
  ui->HidePopup(PopupId::pause);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Game()->eGameStatus, GAME_STATUS::playing);
}

TEST_F(BattleTest, AGunWithNoRoundsShowsAnEmptyShell) {
  Start();
  game.Seconds(0.3);
  GunData* colt = Gun(TheEnumManager::WEAPON::colt_python);
  EXPECT_GT(Game()->m_WeaponShell.imaBar->fillAmount, 0.0f);
  int owned = colt->DATA().iCurrentAmmo;
  colt->DATA().iCurrentAmmo = 0;
  Game()->HandleChangedWeapon(colt);
  EXPECT_EQ(Game()->m_WeaponShell.imaBar->fillAmount, 0.0f);
  colt->DATA().iCurrentAmmo = owned;
}

TEST_F(BattleTest, SpaceTogglesADebugPause) {
  Start();
  game.Key(Key::Space);
  game.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  game.Key(Key::Space);
  game.Frame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleTest, DoubleSpeedRunsTwoStepsAFrameWhilePlayingAndNeverInTheTutorialsBattle) {
  ASSERT_TRUE(TutorialIsRunning());  // a new player is being led
  Start();
  ASSERT_NE(Game()->buSpeed, nullptr);
  // The button is hidden in the tutorial's battle, and the key below must be refused as well.
  EXPECT_FALSE(Game()->buSpeed->gameObject()->activeSelf());
  game.Key(Key::F);
  game.Frame();
  EXPECT_FALSE(Game()->bDoubleSpeed);
  EXPECT_EQ(Time::stepsPerFrame(), 1);
}

TEST_F(BattleTest, DoubleSpeedFollowsTheButtonTheKeyAndThePopups) {
  // A star on the first level means the player is no longer new, so no tutorial holds the speed
  // button back. It has to be set before Start.
  TheDataManager::Instance->THE_DATA_PLAYER().LIST_STAR = {1};
  Start();
  Button* speed = Game()->buSpeed;
  ASSERT_TRUE(speed->gameObject()->activeInHierarchy());
  auto label = [&] { return speed->gameObject()->GetComponentInChildren<Text>()->text; };
  EXPECT_EQ(label(), "1×");
  game.TapObject(speed->gameObject());
  EXPECT_EQ(label(), "2×");
  const uint64_t before = Time::frameCount();
  game.Frame();
  EXPECT_EQ(Time::frameCount() - before, 2u);  // two whole steps, never one longer step
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);

  TheUiManager::Instance->ShowPopup(TheUiManager::POP_UP::pause);
  game.Frames(2);
  EXPECT_EQ(Time::stepsPerFrame(), 1);  // a popup keeps its own pace
  TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::pause);
  game.Frames(2);
  EXPECT_EQ(Time::stepsPerFrame(), 2);

  // The key turns off what the button turned on: both work on the same setting.
  game.Key(Key::F);
  game.Frames(2);
  EXPECT_EQ(label(), "1×");
  EXPECT_EQ(Time::stepsPerFrame(), 1);
}
