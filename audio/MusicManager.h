#pragma once
// Background music: one track at a time on its own source, a mute setting kept in
// the preference "Music" ("on" / "off"), silent while an ad is open.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"

class MusicManager : public SingletonComponent<MusicManager> {
 public:
  AudioSource* m_audioSource = nullptr;
  std::vector<const AudioClip*> LIST_SOUND_TRACK;

  bool Mute() const;
  void Mute(bool value);
  static bool GetValueMuteFormData();
  // Takes the player's music volume (engine::Settings) for the source.
  void ApplyVolume();

  // Static forms act on Instance and do nothing without one.
  static void Play();      // keeps a playing track, else starts a random one
  static void PlayHard();  // always starts a random track
  static void Stop();

  void HandleAdsOpening();
  void HandleAdsClosed();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
