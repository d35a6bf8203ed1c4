/*
 * Plays one-shot effects through a single audio source, looking clips up by the identifier's
 * number. Awake claims the instance, finds or adds the source, fills LIST_SOUND and then applies
 * mute and volume; until that has happened, play requests are dropped. The random zombie sounds,
 * the gun sounds and the delayed ones all end in the same PlaySound, which holds the checks.
 */
#include "audio/TheSoundManager.h"

#include "core/TheEventManager.h"

namespace {
constexpr const char* kPrefKey = "Sound";
}

bool TheSoundManager::Mute() const { return m_audioSource && m_audioSource->mute(); }

void TheSoundManager::Mute(bool value) {
  if (m_audioSource) m_audioSource->SetMute(value);
  // The choice is stored even when there is no source yet; Awake reads it back later.
  Preferences::SetString(kPrefKey, value ? "off" : "on");
  Preferences::Save();
}

// Only the exact text "off" mutes; anything else counts as sound on.
bool TheSoundManager::GetValueMuteFormData() { return Preferences::GetString(kPrefKey) == "off"; }

void TheSoundManager::ApplyVolume() {
  if (m_audioSource) m_audioSource->SetGain(static_cast<float>(Settings::SoundVolume()) / Settings::kFullVolume);
}

void TheSoundManager::PlaySound(SOUND sound) {
  if (!Instance || !Instance->m_audioSource) return;
  const int i = ToInt(sound);
  // Some callers build the identifier by adding to a number, so the index is checked before it is
  // used.
  if (i < 0 || i >= static_cast<int>(Instance->LIST_SOUND.size())) return;
  Instance->m_audioSource->PlayOneShot(Instance->LIST_SOUND[static_cast<size_t>(i)].auAudioClip);
}

void TheSoundManager::PlaySound(SOUND sound, float _timeDelay) {
  if (!Instance) return;
  if (_timeDelay <= 0) {
    PlaySound(sound);
    return;
  }
  Instance->StartRoutine(Instance->IePlaySound(sound, _timeDelay));
}

Routine TheSoundManager::IePlaySound(SOUND sound, float delay) {
  // Real time: popups pause the battle (time scale 0) and still play their sounds.
  co_await WaitForSecondsRealtime(delay);
  // Goes through the static PlaySound, which checks the instance and the source again after the
  // wait.
  PlaySound(sound);
}

void TheSoundManager::PlayGunSound(TheEnumManager::WEAPON weapon) {
  using W = TheEnumManager::WEAPON;
  // Both shotguns share one sound. There is no default, so a weapon not listed here stays silent.
  switch (weapon) {
    case W::colt_python: PlaySound(SOUND::sfx_gun_glock); break;
    case W::shotgun:
    case W::shotgun2barrel: PlaySound(SOUND::sfx_gun_shotgun); break;
    case W::fn_p90: PlaySound(SOUND::sfx_gun_ar15); break;
    case W::ak47: PlaySound(SOUND::sfx_gun_ak); break;
    case W::m16: PlaySound(SOUND::sfx_gun_m16); break;
    case W::m134: PlaySound(SOUND::sfx_gun_gunmachine); break;
    case W::firegun: PlaySound(SOUND::sfx_gun_firegun); break;
    case W::bazoka: PlaySound(SOUND::sfx_gun_bazoka); break;
    case W::stun_gun: PlaySound(SOUND::sfx_gun_electric); break;
  }
}

void TheSoundManager::ZombieExplosion() {
  if (!Instance) return;
  Instance->_indexOfZombie = Random::Range(0, 3);
  // The offset is added to the first identifier's value, so the group must stay consecutive: 42 +
  // 2 is sfx_zombie_die3.
  PlaySound(static_cast<SOUND>(ToInt(SOUND::sfx_zombie_die1) + Instance->_indexOfZombie));
}

void TheSoundManager::ZombieGruzz() {
  if (!Instance) return;
  Instance->_indexOfZombie = Random::Range(0, 5);
  PlaySound(static_cast<SOUND>(ToInt(SOUND::sfx_zombie_gruzz_1) + Instance->_indexOfZombie));
}

void TheSoundManager::ZombieAttack() {
  if (!Instance) return;
  Instance->_indexOfZombie = Random::Range(0, 5);
  PlaySound(static_cast<SOUND>(ToInt(SOUND::sfx_zom_attack_1) + Instance->_indexOfZombie));
}

bool TheSoundManager::CheckPlayingSound(SOUND sound) const {
  return m_audioSource && m_audioSource->clip && m_audioSource->clip->name == EnumName(sound);
}

void TheSoundManager::AutoUpdateSoundToList() {
  LIST_SOUND.clear();
  LIST_SOUND.reserve(static_cast<size_t>(EnumCount<SOUND>()));
  int missing = 0;
  for (int i = 0; i < EnumCount<SOUND>(); ++i) {
    auto sound = static_cast<SOUND>(i);
    const AudioClip* clip = Resources::Load<AudioClip>("Sounds/" + std::string(EnumName(sound)));
    missing += clip == nullptr;
    // A missing clip still gets an entry, with a null pointer. Skipping it would shift all later
    // sounds away from their index.
    LIST_SOUND.push_back({sound, clip});
  }
  if (missing > 0) Log::Info("TheSoundManager: " + std::to_string(missing) + " sounds not found under Sounds/");
}

void TheSoundManager::HandleAdsOpening() {
  // Uses the volume and leaves gain and mute alone, so closing the ad can go back to 1 without
  // remembering the player's settings.
  if (m_audioSource) m_audioSource->SetVolume(0.0f);
}

void TheSoundManager::HandleAdsClosed() {
  if (m_audioSource) m_audioSource->SetVolume(1.0f);
}

void TheSoundManager::Awake() {
  if (!TakeInstance()) return;
  world().DontDestroyOnLoad(gameObject());
  m_audioSource = GetComponent<AudioSource>();
  if (!m_audioSource) m_audioSource = gameObject()->AddComponent<AudioSource>();
  AutoUpdateSoundToList();
  // Applied without writing: a player who never toggled has no stored setting.
  m_audioSource->SetMute(GetValueMuteFormData());
  ApplyVolume();
}

void TheSoundManager::OnEnable() {
  // An object that did not become the instance must not react to ad events; its m_audioSource was
  // never set by Awake.
  if (Instance != this) return;
  TheEventManager::OnAdsOpening.Subscribe<&TheSoundManager::HandleAdsOpening>(this);
  TheEventManager::OnAdsClosed.Subscribe<&TheSoundManager::HandleAdsClosed>(this);
}

void TheSoundManager::OnDisable() {
  TheEventManager::OnAdsOpening.Unsubscribe<&TheSoundManager::HandleAdsOpening>(this);
  TheEventManager::OnAdsClosed.Unsubscribe<&TheSoundManager::HandleAdsClosed>(this);
}

void TheSoundManager::OnDestroy() { ReleaseInstance(); }
