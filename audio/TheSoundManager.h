/*
 * Declares the sound identifiers, the table that maps them to clips and the component that plays
 * them. An identifier's number serves as the index into LIST_SOUND and into the name table, and
 * its name is also the resource name, so the enum, the names and the clip files have to change
 * together. Game code calls the static functions, which reach the live object through Instance;
 * the lifecycle overrides set that object up and tear it down.
 */
#pragma once
// Sound effects: one audio source, one-shots that overlap, a mute setting kept in
// the preference "Sound" ("on" / "off"), silent while an ad is open.
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class TheSoundManager : public SingletonComponent<TheSoundManager> {
 public:
  // Values run from 0 without gaps because AutoUpdateSoundToList casts each number below the
  // enum's count to a SOUND. Inserting an identifier in the middle means renumbering those after
  // it and adding its name at the same position in EnumNames.
  enum class SOUND : int32_t {
    ui_click_next = 0,
    ui_click_back = 1,
    ui_purchase = 2,
    ui_victory = 3,
    ui_game_over = 4,
    ui_wood_board = 5,
    ui_upgrade = 6,
    ui_equiped = 7,
    ui_cannot = 8,
    sfx_gun_glock = 9,
    sfx_gun_ak = 10,
    sfx_gun_ar15 = 11,
    sfx_gun_bazoka = 12,
    sfx_gun_firegun = 13,
    sfx_gun_gunmachine = 14,
    sfx_gun_electric = 15,
    sfx_gun_shotgun = 16,
    sfx_gun_m16 = 17,
    sfx_reload = 18,
    sfx_zombie_gruzz_boss = 19,
    // ZombieGruzz adds a random offset to this value, so the five sounds must stay in one run:
    // offset 4 gives 24. The boss sound at 19 lies before the run and is never picked by it.
    sfx_zombie_gruzz_1 = 20,
    sfx_zombie_gruzz_2 = 21,
    sfx_zombie_gruzz_3 = 22,
    sfx_zombie_gruzz_4 = 23,
    sfx_zombie_gruzz_5 = 24,
    // The first of the run used by ZombieAttack, under the same rule as the gruzz sounds.
    sfx_zom_attack_1 = 25,
    sfx_zom_attack_2 = 26,
    sfx_zom_attack_3 = 27,
    sfx_zom_attack_4 = 28,
    sfx_zom_attack_5 = 29,
    sfx_drum = 30,
    sfx_zombie_ruoi_shot = 31,
    sfx_zom_bullet_explosion = 32,
    sfx_boss_shot_bullet = 33,
    sfx_boss_shot_fire = 34,
    sfx_boss_shot_stone = 35,
    sfx_throw_big_bomb = 36,
    sfx_throw = 37,
    sfx_explosion_grenade = 38,
    sfx_explosion_bigbomb = 39,
    sfx_explosion_freeze = 40,
    sfx_break = 41,
    // The first of the three sounds ZombieExplosion chooses from.
    sfx_zombie_die1 = 42,
    sfx_zombie_die2 = 43,
    sfx_zombie_die3 = 44
  };
  // One row of LIST_SOUND. Row i holds the identifier with value i, and the clip is null when
  // loading found nothing. This class never frees the clip.
  struct SOUND_CONFIG {
    SOUND eSound;
    const AudioClip* auAudioClip = nullptr;
  };

  // Null until Awake has run on the object that became the instance, which is why the other
  // methods test it before use.
  AudioSource* m_audioSource = nullptr;
  std::vector<SOUND_CONFIG> LIST_SOUND;
  // The last random offset drawn; the three zombie functions share it and overwrite it each time.
  int _indexOfZombie = 0;

  // Mute reads the source's flag; setting it stores "Sound" = "off" / "on" and saves.
  bool Mute() const;
  void Mute(bool value);
  // Reads the stored preference, not the source's flag, so it works without an instance.
  static bool GetValueMuteFormData();
  // Takes the player's sound volume (engine::Settings) for the source.
  void ApplyVolume();

  // Each does nothing when no instance exists.
  static void PlaySound(SOUND sound);
  // Zero or a negative delay plays at once, without starting a routine.
  static void PlaySound(SOUND sound, float _timeDelay);  // after real seconds
  static void PlayGunSound(TheEnumManager::WEAPON weapon);
  static void ZombieExplosion();
  static void ZombieGruzz();
  static void ZombieAttack();
  bool CheckPlayingSound(SOUND sound) const;
  // Rebuilds LIST_SOUND from the clips at "Sounds/" + identifier name.
  void AutoUpdateSoundToList();

  void HandleAdsOpening();
  void HandleAdsClosed();

  // Awake has to come before OnEnable, since OnEnable subscribes to the ad events only if this
  // object is already the instance.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Started on the instance by the delayed PlaySound.
  Routine IePlaySound(SOUND sound, float delay);
};

template <>
struct EnumNames<TheSoundManager::SOUND> {
  // The order must match the enum's values: position 9 is "sfx_gun_glock", as sfx_gun_glock = 9.
  // The text is appended to "Sounds/" when loading, so a misspelt entry leaves that sound without
  // a clip.
  static constexpr std::string_view names[] = {"ui_click_next",
                                               "ui_click_back",
                                               "ui_purchase",
                                               "ui_victory",
                                               "ui_game_over",
                                               "ui_wood_board",
                                               "ui_upgrade",
                                               "ui_equiped",
                                               "ui_cannot",
                                               "sfx_gun_glock",
                                               "sfx_gun_ak",
                                               "sfx_gun_ar15",
                                               "sfx_gun_bazoka",
                                               "sfx_gun_firegun",
                                               "sfx_gun_gunmachine",
                                               "sfx_gun_electric",
                                               "sfx_gun_shotgun",
                                               "sfx_gun_m16",
                                               "sfx_reload",
                                               "sfx_zombie_gruzz_boss",
                                               "sfx_zombie_gruzz_1",
                                               "sfx_zombie_gruzz_2",
                                               "sfx_zombie_gruzz_3",
                                               "sfx_zombie_gruzz_4",
                                               "sfx_zombie_gruzz_5",
                                               "sfx_zom_attack_1",
                                               "sfx_zom_attack_2",
                                               "sfx_zom_attack_3",
                                               "sfx_zom_attack_4",
                                               "sfx_zom_attack_5",
                                               "sfx_drum",
                                               "sfx_zombie_ruoi_shot",
                                               "sfx_zom_bullet_explosion",
                                               "sfx_boss_shot_bullet",
                                               "sfx_boss_shot_fire",
                                               "sfx_boss_shot_stone",
                                               "sfx_throw_big_bomb",
                                               "sfx_throw",
                                               "sfx_explosion_grenade",
                                               "sfx_explosion_bigbomb",
                                               "sfx_explosion_freeze",
                                               "sfx_break",
                                               "sfx_zombie_die1",
                                               "sfx_zombie_die2",
                                               "sfx_zombie_die3"};
};
