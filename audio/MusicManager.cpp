/*
 * Plays one randomly picked, looping track on a single AudioSource. Awake finds the source and
 * collects the registered tracks, OnEnable subscribes to the ad events, and Start applies the
 * saved mute and the volume before playing. Mute, the player's volume and the ad silence use
 * separate setters of the source, so closing an ad rewrites neither of the other two.
 */
#include "audio/MusicManager.h"

#include "audio/GameSounds.h"
#include "core/TheEventManager.h"

namespace {
constexpr const char* kPrefKey = "Music";
}

bool MusicManager::Mute() const { return m_audioSource && m_audioSource->mute(); }

void MusicManager::Mute(bool value) {
  if (m_audioSource) m_audioSource->SetMute(value);
  Preferences::SetString(kPrefKey, value ? "off" : "on");
  Preferences::Save();
}

// Any stored value other than "off" leaves the music on.
bool MusicManager::GetValueMuteFormData() { return Preferences::GetString(kPrefKey) == "off"; }

void MusicManager::ApplyVolume() {
  if (m_audioSource) m_audioSource->SetGain(static_cast<float>(Settings::MusicVolume()) / Settings::kFullVolume);
}

void MusicManager::Play() {
  if (!Instance || !Instance->m_audioSource) return;
  if (Instance->m_audioSource->isPlaying()) return;
  PlayHard();
}

void MusicManager::PlayHard() {
  if (!Instance || !Instance->m_audioSource) return;
  auto& tracks = Instance->LIST_SOUND_TRACK;
  if (tracks.empty()) return;  // no music registered: nothing to pick from
  // With two tracks the bounds are 0 and 2 and the pick must be 0 or 1, so this relies on Range
  // excluding its upper bound. The same track may come up again.
  const int pick = Random::Range(0, static_cast<int>(tracks.size()));
  AudioSource* source = Instance->m_audioSource;
  source->Stop();
  source->clip = tracks[static_cast<size_t>(pick)];
  source->Play();
}

void MusicManager::Stop() {
  if (Instance && Instance->m_audioSource) Instance->m_audioSource->Stop();
}

void MusicManager::HandleAdsOpening() {
  // The track is not stopped, only turned down to zero.
  if (m_audioSource) m_audioSource->SetVolume(0.0f);
}

void MusicManager::HandleAdsClosed() {
  if (m_audioSource) m_audioSource->SetVolume(1.0f);
}

void MusicManager::Awake() {
  if (!TakeInstance()) return;
  world().DontDestroyOnLoad(gameObject());
  m_audioSource = GetComponent<AudioSource>();
  if (!m_audioSource) m_audioSource = gameObject()->AddComponent<AudioSource>();
  m_audioSource->loop = true;  // background tracks repeat until stopped
  LIST_SOUND_TRACK.clear();
  for (const std::string& name : GameMusicNames())
    if (const AudioClip* clip = Resources::Load<AudioClip>("Music/" + name)) LIST_SOUND_TRACK.push_back(clip);
  if (LIST_SOUND_TRACK.empty()) Log::Info("MusicManager: no tracks found under Music/");
}

void MusicManager::Start() {
  // An instance that lost in Awake returned before getting a source, so it must not reach the
  // lines below.
  if (Instance != this) return;
  m_audioSource->SetMute(GetValueMuteFormData());
  ApplyVolume();
  Play();
}

void MusicManager::OnEnable() {
  if (Instance != this) return;
  TheEventManager::OnAdsOpening.Subscribe<&MusicManager::HandleAdsOpening>(this);
  TheEventManager::OnAdsClosed.Subscribe<&MusicManager::HandleAdsClosed>(this);
}

void MusicManager::OnDisable() {
  TheEventManager::OnAdsOpening.Unsubscribe<&MusicManager::HandleAdsOpening>(this);
  TheEventManager::OnAdsClosed.Unsubscribe<&MusicManager::HandleAdsClosed>(this);
}

void MusicManager::OnDestroy() { ReleaseInstance(); }
