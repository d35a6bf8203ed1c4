// The sound and music managers on the headless back end: settings, overlapping
// one-shots, the current track, ads, delayed sounds and the absent manager.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "audio/AudioManagers.h"
#include "audio/GameSounds.h"
#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "core/TheEventManager.h"
#include "support/TestWorld.h"

using SOUND = TheSoundManager::SOUND;
using WEAPON = TheEnumManager::WEAPON;

namespace {

// Drives the sound and music managers on a headless platform that records played clips, running
// tracks and source volumes, so the tests assert on that record instead of listening. The fixture
// opens a new preferences file, then an AudioWorld built in the test body clears event handlers,
// registers clips, creates the managers and runs a frame to start the music. Settings meant to
// apply from the start must be stored before the AudioWorld is built. The managers' Instance
// pointers and the event handlers are static state shared by the tests, so the helper clears the
// handlers at both ends of its life.
std::string FreshPrefsPath() {
  static int n = 0;
  // The process id keeps parallel test runs apart and the counter keeps calls within one run
  // apart, so two calls never share a file.
  auto dir = std::filesystem::temp_directory_path() /
             ("holdline-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
  // Process ids are reused, so a folder left by an earlier run could still hold settings under the
  // same name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return (dir / "prefs.json").string();
}

// A headless world with both managers, created the way the app does it.
struct AudioWorld {
  // Member tw is already built when this body runs. Old handlers go first, so that the counts seen
  // later belong to this world's managers, and the clips are registered before the managers that
  // use them are created. Passing false registers the clips but leaves both managers out.
  explicit AudioWorld(bool create = true) {
    ClearAllGameEvents();
    RegisterGameSounds(false);
    if (create) {
      CreateAudioManagers(tw.world);
      tw.Frame();  // the music manager starts here
    }
  }
  ~AudioWorld() {
    // TestWorld destroys its platform before its world, and the music source stops
    // its track on the way out: let it stop against the world's null output instead.
    tw.world.SetAudio(nullptr);
    // Runs while tw is still alive, since members are destroyed after the destructor body. The
    // next test then starts without handlers that point into this world.
    ClearAllGameEvents();
  }
  engine::HeadlessAudio& audio() { return tw.platform.audio(); }
  // This and musicSource go through Instance, so they may only be called in a world created with
  // its managers.
  uint64_t soundSource() const { return TheSoundManager::Instance->m_audioSource->Id(); }
  uint64_t musicSource() const { return MusicManager::Instance->m_audioSource->Id(); }
  // Counts how often a track was started since the record was last cleared, not how many are
  // playing now.
  int TrackStarts() {
    int n = 0;
    for (auto& p : tw.platform.audio().played) n += p.track;
    return n;
  }
  // A multiset ignores the order of the sounds but keeps repeats, so a clip played twice by
  // mistake still fails a comparison.
  std::multiset<std::string> OneShots() {
    std::multiset<std::string> s;
    for (auto& p : tw.platform.audio().played)
      if (!p.track) s.insert(p.clip);
    return s;
  }
  testkit::TestWorld tw;
};

class AudioManagers : public ::testing::Test {
 protected:
  // Runs before the test body, and so before any manager is created there. Each test begins
  // without settings left by another.
  void SetUp() override { Preferences::Open(FreshPrefsPath()); }
  void TearDown() override { Preferences::ResetInMemory(); }
};

}  // namespace

TEST_F(AudioManagers, MuteSettingsAreReadAtStartAndWrittenOnToggle) {
  struct Case {
    const char* stored;  // nullptr: never set
    bool muted;
  };
  // A setting that was never stored must count as sound on; only "off" mutes.
  const Case cases[] = {{nullptr, false}, {"on", false}, {"off", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    const std::string path = FreshPrefsPath();
    // A new file for each case, because the toggles below write to it and would otherwise leak
    // into the next one.
    Preferences::Open(path);
    if (c.stored) {
      Preferences::SetString("Sound", c.stored);
      Preferences::SetString("Music", c.stored);
    }
    // Built after the settings are stored, since reading them at start is what is being checked.
    AudioWorld w;
    EXPECT_EQ(TheSoundManager::Instance->Mute(), c.muted);
    EXPECT_EQ(MusicManager::Instance->Mute(), c.muted);
    EXPECT_EQ(TheSoundManager::GetValueMuteFormData(), c.muted);
    EXPECT_EQ(MusicManager::GetValueMuteFormData(), c.muted);
    // Applying the setting stores nothing new.
    EXPECT_EQ(Preferences::HasKey("Sound"), c.stored != nullptr);
    EXPECT_EQ(Preferences::HasKey("Music"), c.stored != nullptr);
    // The music still starts when muted, silently.
    EXPECT_EQ(w.TrackStarts(), 1);
    EXPECT_EQ(w.audio().volumes[w.musicSource()], c.muted ? 0.0f : 1.0f);

    // Goes to the opposite state and back, so both stored words are written in each case, whatever
    // the starting value was.
    for (bool mute : {!c.muted, c.muted}) {
      TheSoundManager::Instance->Mute(mute);
      MusicManager::Instance->Mute(mute);
      Preferences::Open(path);  // what the file holds, not the memory
      EXPECT_EQ(Preferences::GetString("Sound"), mute ? "off" : "on");
      EXPECT_EQ(Preferences::GetString("Music"), mute ? "off" : "on");
      EXPECT_EQ(TheSoundManager::Instance->Mute(), mute);
      EXPECT_EQ(MusicManager::Instance->Mute(), mute);
      // Empties the list of played clips so the click below is the only entry. The source volumes
      // are expected to survive this, as the last check of the loop still reads the music's.
      w.audio().Clear();
      TheSoundManager::PlaySound(SOUND::ui_click_next);
      ASSERT_EQ(w.audio().played.size(), 1u);
      EXPECT_EQ(w.audio().played[0].volume, mute ? 0.0f : 1.0f);
      EXPECT_EQ(w.audio().volumes[w.musicSource()], mute ? 0.0f : 1.0f);
    }
  }
}

TEST_F(AudioManagers, EachManagerHasItsOwnSourceAndSurvivesSceneLoads) {
  AudioWorld w;
  EXPECT_NE(w.soundSource(), w.musicSource());
  // Muting only one manager shows that the two do not share their mute state.
  MusicManager::Instance->Mute(true);
  EXPECT_FALSE(TheSoundManager::Instance->Mute());

  TheSoundManager* sound = TheSoundManager::Instance;
  MusicManager* music = MusicManager::Instance;
  w.tw.world.RegisterScene("Menu", [](engine::World& world) { world.CreateObject("menu"); });
  w.tw.world.LoadScene("Menu");
  w.tw.Frame();
  EXPECT_EQ(TheSoundManager::Instance, sound);
  EXPECT_EQ(MusicManager::Instance, music);

  // A second copy (a scene that carries its own managers) removes itself and leaves
  // no handlers behind.
  engine::SceneObject* copy = w.tw.world.CreateObject("copy");
  copy->AddComponent<TheSoundManager>();
  copy->AddComponent<MusicManager>();
  // Gives the copies time to start, notice the existing managers and have their object removed.
  w.tw.Frames(2);
  EXPECT_EQ(w.tw.world.Find("copy"), nullptr);
  EXPECT_EQ(TheSoundManager::Instance, sound);
  EXPECT_EQ(MusicManager::Instance, music);
  // One handler for each of the two surviving managers. A copy that went away without
  // unsubscribing would push the count to 3 or 4.
  EXPECT_EQ(TheEventManager::OnAdsOpening.Count(), 2u);
  EXPECT_EQ(TheEventManager::OnAdsClosed.Count(), 2u);
  // Neither the scene load nor the second music manager may have restarted the music.
  EXPECT_EQ(w.TrackStarts(), 1);
  // Calling the creator again must hand back the root object that already carries the managers
  // rather than build a second set.
  EXPECT_EQ(CreateAudioManagers(w.tw.world), sound->gameObject()->transform.root()->gameObject());
}

TEST_F(AudioManagers, ListsFollowTheIdentifiersAndTheRegisteredClips) {
  AudioWorld w;
  const auto& list = TheSoundManager::Instance->LIST_SOUND;
  // The list is indexed by the enum's value, so its length and order must match the enum exactly;
  // the loop checks each slot against its identifier and clip.
  ASSERT_EQ(static_cast<int>(list.size()), EnumCount<SOUND>());
  for (int i = 0; i < EnumCount<SOUND>(); ++i) {
    const auto sound = static_cast<SOUND>(i);
    SCOPED_TRACE(std::string(EnumName(sound)));
    EXPECT_EQ(list[static_cast<size_t>(i)].eSound, sound);
    const auto* clip = Resources::Load<AudioClip>("Sounds/" + std::string(EnumName(sound)));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(list[static_cast<size_t>(i)].auAudioClip, clip);
    // The source's current clip is recognised by the identifier's name.
    TheSoundManager::Instance->m_audioSource->clip = clip;
    EXPECT_TRUE(TheSoundManager::Instance->CheckPlayingSound(sound));
    // The modulo wraps the last identifier round to the first, so there is a wrong neighbour to
    // test for each one.
    EXPECT_FALSE(TheSoundManager::Instance->CheckPlayingSound(static_cast<SOUND>((i + 1) % EnumCount<SOUND>())));
  }
  EXPECT_EQ(MusicManager::Instance->LIST_SOUND_TRACK.size(), GameMusicNames().size());
}

TEST_F(AudioManagers, SoundsInOneFrameAllReachTheOutput) {
  AudioWorld w;
  w.audio().Clear();
  TheSoundManager::PlaySound(SOUND::sfx_gun_ak);
  // The same sound twice in one frame: the second must neither replace the first nor be dropped.
  TheSoundManager::PlaySound(SOUND::sfx_gun_ak);
  TheSoundManager::PlaySound(SOUND::sfx_explosion_grenade);
  const auto& played = w.audio().played;
  ASSERT_EQ(played.size(), 3u);
  for (const auto& p : played) {
    EXPECT_FALSE(p.track);
    EXPECT_EQ(p.frame, played[0].frame);
    EXPECT_EQ(p.source, w.soundSource());
  }
  EXPECT_EQ(w.audio().CountOf("sfx_gun_ak"), 2);
  EXPECT_EQ(w.audio().CountOf("sfx_explosion_grenade"), 1);
}

TEST_F(AudioManagers, GunsMapToTheirSounds) {
  const std::pair<WEAPON, SOUND> cases[] = {
      {WEAPON::colt_python, SOUND::sfx_gun_glock},
      {WEAPON::shotgun, SOUND::sfx_gun_shotgun},
      {WEAPON::shotgun2barrel, SOUND::sfx_gun_shotgun},
      {WEAPON::fn_p90, SOUND::sfx_gun_ar15},
      {WEAPON::ak47, SOUND::sfx_gun_ak},
      {WEAPON::m16, SOUND::sfx_gun_m16},
      {WEAPON::m134, SOUND::sfx_gun_gunmachine},
      {WEAPON::firegun, SOUND::sfx_gun_firegun},
      {WEAPON::bazoka, SOUND::sfx_gun_bazoka},
      {WEAPON::stun_gun, SOUND::sfx_gun_electric},
  };
  // A weapon added to the enum stops this from compiling until the table gets another row.
  static_assert(std::size(cases) == static_cast<size_t>(EnumCount<WEAPON>()));
  AudioWorld w;
  for (auto [weapon, sound] : cases) {
    w.audio().Clear();
    TheSoundManager::PlayGunSound(weapon);
    ASSERT_EQ(w.audio().played.size(), 1u) << EnumName(weapon);
    EXPECT_EQ(w.audio().played[0].clip, EnumName(sound)) << EnumName(weapon);
  }
}

TEST_F(AudioManagers, RandomZombieSoundsCoverTheirFamilyOnly) {
  struct Case {
    // Plain function pointers suffice because these players are static and find their manager
    // through Instance.
    void (*play)();
    SOUND first;
    int count;
  };
  const Case cases[] = {{&TheSoundManager::ZombieExplosion, SOUND::sfx_zombie_die1, 3},
                        {&TheSoundManager::ZombieGruzz, SOUND::sfx_zombie_gruzz_1, 5},
                        {&TheSoundManager::ZombieAttack, SOUND::sfx_zom_attack_1, 5}};
  AudioWorld w;
  // A fixed seed makes the 200 draws the same on every run, so the coverage check below cannot
  // fail by chance now and then.
  Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.first)));
    std::set<std::string> family, heard;
    // Relies on a family's identifiers being consecutive in the enum: a count of 3 from
    // sfx_zombie_die1 takes that value and the next two.
    for (int i = 0; i < c.count; ++i) family.insert(std::string(EnumName(static_cast<SOUND>(ToInt(c.first) + i))));
    for (int i = 0; i < 200; ++i) {
      w.audio().Clear();
      c.play();
      ASSERT_EQ(w.audio().played.size(), 1u);
      const std::string& clip = w.audio().played[0].clip;
      // _indexOfZombie holds the offset drawn by the latest call, so it has to be read before
      // another zombie sound is played.
      EXPECT_EQ(clip, EnumName(static_cast<SOUND>(ToInt(c.first) + TheSoundManager::Instance->_indexOfZombie)));
      heard.insert(clip);
    }
    // Equality checks both directions: no clip from outside the family was heard, and none inside
    // it was left out.
    EXPECT_EQ(heard, family);
  }
}

TEST_F(AudioManagers, PlayKeepsTheCurrentTrackAndPlayHardStartsAnother) {
  AudioWorld w;
  ASSERT_EQ(w.TrackStarts(), 1);
  const std::string first = w.audio().tracks[w.musicSource()];
  EXPECT_FALSE(first.empty());
  w.tw.Seconds(40);  // longer than any loop: the track repeats, it does not end
  // Twenty calls, because a Play that picked a random track could hit the current one by luck
  // once, but hardly every time.
  for (int i = 0; i < 20; ++i) MusicManager::Play();
  EXPECT_EQ(w.TrackStarts(), 1);
  EXPECT_EQ(w.audio().tracks[w.musicSource()], first);

  MusicManager::PlayHard();
  // Only the number of starts is checked, not that the name of the track differs from the first.
  EXPECT_EQ(w.TrackStarts(), 2);
  MusicManager::Stop();
  // Stopping removes the source's entry. count is used because indexing a map would itself add an
  // empty entry for the source.
  EXPECT_EQ(w.audio().tracks.count(w.musicSource()), 0u);
  // With nothing playing, Play does start a track, unlike the repeated calls above.
  MusicManager::Play();
  EXPECT_EQ(w.TrackStarts(), 3);
  EXPECT_EQ(w.audio().tracks.count(w.musicSource()), 1u);
}

TEST_F(AudioManagers, AnAdSilencesBothAndClosingRestoresFullVolume) {
  AudioWorld w;
  // Values other than 1 on both sources, so that the check after the ad can tell a reset to full
  // volume from a return to the earlier level.
  TheSoundManager::Instance->m_audioSource->SetVolume(0.4f);
  MusicManager::Instance->m_audioSource->SetVolume(0.6f);
  TheEventManager::PostEvent_OnAdsOpening();
  EXPECT_EQ(w.audio().volumes[w.soundSource()], 0.0f);
  EXPECT_EQ(w.audio().volumes[w.musicSource()], 0.0f);
  w.audio().Clear();
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  // A silenced sound is still sent to the output, just at volume 0, so the record holds one entry
  // rather than none.
  ASSERT_EQ(w.audio().played.size(), 1u);
  EXPECT_EQ(w.audio().played[0].volume, 0.0f);

  TheEventManager::PostEvent_OnAdsClosed();
  EXPECT_EQ(w.audio().volumes[w.soundSource()], 1.0f);
  EXPECT_EQ(w.audio().volumes[w.musicSource()], 1.0f);

  // A player's mute outlasts an ad.
  TheSoundManager::Instance->Mute(true);
  TheEventManager::PostEvent_OnAdsOpening();
  TheEventManager::PostEvent_OnAdsClosed();
  EXPECT_TRUE(TheSoundManager::Instance->Mute());
  EXPECT_EQ(w.audio().volumes[w.soundSource()], 0.0f);

  // A disabled manager no longer listens.
  TheSoundManager::Instance->SetEnabled(false);
  // Mute still works on a disabled manager and brings the volume back to 1. That gives the ad
  // something to silence, and the volume staying at 1 proves the handler is gone, while the music,
  // still enabled, drops to 0.
  TheSoundManager::Instance->Mute(false);
  TheEventManager::PostEvent_OnAdsOpening();
  EXPECT_EQ(w.audio().volumes[w.soundSource()], 1.0f);
  EXPECT_EQ(w.audio().volumes[w.musicSource()], 0.0f);
}

TEST_F(AudioManagers, TheDelayedFormWaitsRealTimeEvenWhilePaused) {
  AudioWorld w;
  w.audio().Clear();
  // Game time stands still from here on, so a delay counted in scaled time would never run out.
  engine::Time::SetTimeScale(0.0f);
  TheSoundManager::PlaySound(SOUND::ui_victory, 0.5f);
  TheSoundManager::PlaySound(SOUND::ui_wood_board, 0.0f);  // no delay: at once
  EXPECT_EQ(w.OneShots(), (std::multiset<std::string>{"ui_wood_board"}));
  // 0.4 s is short of the 0.5 s delay and the next 0.2 s passes it, which brackets the moment of
  // playing. The further second shows that it plays only once.
  w.tw.Seconds(0.4);
  EXPECT_EQ(w.audio().CountOf("ui_victory"), 0);
  w.tw.Seconds(0.2);
  EXPECT_EQ(w.audio().CountOf("ui_victory"), 1);
  w.tw.Seconds(1.0);
  EXPECT_EQ(w.audio().CountOf("ui_victory"), 1);
}

TEST_F(AudioManagers, WithoutManagersEveryCallDoesNothing) {
  AudioWorld w(false);
  ASSERT_EQ(TheSoundManager::Instance, nullptr);
  ASSERT_EQ(MusicManager::Instance, nullptr);
  Random::Seed(3);
  // Takes the first number after the seed, then seeds again. If any call below drew a random
  // number before noticing that there is no manager, the final draw would differ.
  const uint32_t expected = Random::NextUInt();
  Random::Seed(3);
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  TheSoundManager::PlaySound(SOUND::ui_click_next, 0.1f);
  TheSoundManager::PlayGunSound(WEAPON::ak47);
  TheSoundManager::ZombieExplosion();
  TheSoundManager::ZombieGruzz();
  TheSoundManager::ZombieAttack();
  MusicManager::Play();
  MusicManager::PlayHard();
  MusicManager::Stop();
  TheEventManager::PostEvent_OnAdsOpening();
  // Long enough for the 0.1 s delayed sound above to come due, had it been scheduled.
  w.tw.Seconds(0.5);
  EXPECT_TRUE(w.audio().played.empty());
  EXPECT_EQ(Random::NextUInt(), expected);  // no draw was spent either
}

TEST_F(AudioManagers, NoRegisteredClipsIsQuietNotFatal) {
  engine::Resources::Clear();
  AudioWorld w(false);
  engine::Resources::Clear();  // after AudioWorld registered its clips
  // Created by hand after the clips are gone, because AudioWorld's constructor registers clips
  // before it creates managers.
  CreateAudioManagers(w.tw.world);
  w.tw.Frame();
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  MusicManager::PlayHard();
  EXPECT_TRUE(w.audio().played.empty());
  EXPECT_TRUE(MusicManager::Instance->LIST_SOUND_TRACK.empty());
  RegisterGameSounds(false);  // later tests expect the clips back
}

TEST_F(AudioManagers, StoredVolumesScaleBothSourcesFromTheStart) {
  // Stored as percentages and before the world is built: 30 must become a source volume of 0.3
  // without any further call.
  Settings::SetMusicVolume(30);
  Settings::SetSoundVolume(70);
  AudioWorld w;
  EXPECT_NEAR(w.audio().volumes[w.musicSource()], 0.3f, 1e-5);
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  ASSERT_FALSE(w.audio().played.empty());
  // The music's own start may be in the list too, so the click is looked up as the latest entry
  // instead of the first.
  EXPECT_NEAR(w.audio().played.back().volume, 0.7f, 1e-5);
  // An ad silences and restores the player's volume, not full volume.
  TheEventManager::PostEvent_OnAdsOpening();
  TheEventManager::PostEvent_OnAdsClosed();
  EXPECT_NEAR(w.audio().volumes[w.musicSource()], 0.3f, 1e-5);
}
