/*
 * Turns battle events into pooled effect objects, sounds and camera shakes. TheEffectManager
 * listens to three completion events while it is enabled and picks the effect by weapon, support
 * or zombie kind. Shakes pass through static calls that store a budget on the EffectCamera
 * singleton, whose Update spends it frame by frame. EffectBigBlood works alone: a routine begun in
 * Start sprays blood in rounds and then destroys its own object.
 */
#include "battle/TheEffectManager.h"

#include "audio/TheSoundManager.h"
#include "battle/BattlePrefabs.h"
#include "battle/Pools.h"
#include "core/TheEventManager.h"
#include "core/TheObjectPoolingManager.h"

using POOL = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;
using SUPPORT = TheEnumManager::SUPPORT;
using ZOMBIE = TheEnumManager::ZOMBIE;
using SOUND = TheSoundManager::SOUND;
using LEVEL = EffectCamera::LEVEL;

static Vector3 At(Vector2 p) { return {p.x, p.y, 0}; }

// Each subscription needs its match in OnDisable, or the event would go on calling a disabled or
// destroyed object.
void TheEffectManager::OnEnable() {
  TheEventManager::OnBulletCompleted.Subscribe<&TheEffectManager::EffectOfBullet>(this);
  TheEventManager::OnSupportCompleted.Subscribe<&TheEffectManager::EffectOfSupport>(this);
  TheEventManager::OnZombieBulletCompleted.Subscribe<&TheEffectManager::EffectOfZombieBullet>(this);
}

void TheEffectManager::OnDisable() {
  TheEventManager::OnBulletCompleted.Unsubscribe<&TheEffectManager::EffectOfBullet>(this);
  TheEventManager::OnSupportCompleted.Unsubscribe<&TheEffectManager::EffectOfSupport>(this);
  TheEventManager::OnZombieBulletCompleted.Unsubscribe<&TheEffectManager::EffectOfZombieBullet>(this);
}

void TheEffectManager::EffectOfBullet(WEAPON weapon, Vector2 pos, float, int) {
  switch (weapon) {
    case WEAPON::shotgun:
    case WEAPON::shotgun2barrel:
      // Five explosions scattered around the hit point, each with its own random draw;
      // _effectOfBullet keeps just the last one.
      for (int i = 0; i < 5; ++i)
        _effectOfBullet = SpawnPooled(POOL::exploison_bullet, At(pos + Random::InsideUnitCircle()));
      break;
    // Listed on purpose: without this case the weapon would fall to the default and show a bullet
    // explosion.
    case WEAPON::firegun: break;
    case WEAPON::bazoka:
      EffectCamera::ShakingCamera(LEVEL::level_1);
      TheSoundManager::PlaySound(SOUND::sfx_explosion_grenade);
      _effectOfBullet = SpawnPooled(POOL::main_exploison, At(pos));
      break;
    default: _effectOfBullet = SpawnPooled(POOL::exploison_bullet, At(pos)); break;
  }
}

void TheEffectManager::EffectOfSupport(SUPPORT support, Vector2 pos) {
  // Shared by all support kinds. The explosion is placed here and switched on after the switch, so
  // it is already at pos when it appears; if the pool gives none, the rest of the effect still
  // plays.
  _effectOfSupport = TakePooled(POOL::main_exploison);
  if (_effectOfSupport) _effectOfSupport->transform.SetPosition(At(pos));
  switch (support) {
    case SUPPORT::grenade:
      TheSoundManager::PlaySound(SOUND::sfx_explosion_grenade);
      EffectCamera::ShakingCamera(LEVEL::level_3);
      break;
    case SUPPORT::freeze:
      TheSoundManager::PlaySound(SOUND::sfx_break);
      TheSoundManager::PlaySound(SOUND::sfx_explosion_freeze);
      EffectCamera::ShakingCamera(LEVEL::level_1);
      _effectOfFreeze = SpawnPooled(POOL::freeze_range, At(pos));
      break;
    case SUPPORT::poison:
      TheSoundManager::PlaySound(SOUND::sfx_break);
      EffectCamera::ShakingCamera(LEVEL::level_1);
      // The gas shows where the poison works, for as long as it works.
      Instantiate(Prefabs::Find(kPoisonCloudPath), At(pos));
      break;
    case SUPPORT::big_bomb:
      TheSoundManager::PlaySound(SOUND::sfx_explosion_bigbomb);
      EffectCamera::ShakingCamera(LEVEL::level_6);
      if (TheObjectPoolingManager::Instance) Instantiate(TheObjectPoolingManager::Instance->prefabWhitOfBigBom);
      break;
  }
  if (_effectOfSupport) _effectOfSupport->SetActive(true);
}

void TheEffectManager::EffectOfZombieBullet(ZOMBIE zombie, Vector2 pos) {
  switch (zombie) {
    case ZOMBIE::boss_mug:
    case ZOMBIE::boss_soldier:
    case ZOMBIE::boss_frog:
      TheSoundManager::PlaySound(SOUND::sfx_explosion_grenade);
      SpawnPooled(POOL::main_exploison, At(pos));
      break;
    case ZOMBIE::ruoi:
      TheSoundManager::PlaySound(SOUND::sfx_zom_bullet_explosion);
      SpawnPooled(POOL::exploison_bullet, At(pos));
      break;
    default: SpawnPooled(POOL::exploison_bullet, At(pos)); break;
  }
}

// ---------------------------------------------------------------- camera shake

void EffectCamera::Awake() {
  TakeInstanceIfFree();
  m_tranform = transform();
}

void EffectCamera::OnDestroy() { ReleaseInstance(); }

// Takes the camera's current place as the rest position, so it must not be enabled while
// displaced. Awake has to run first to set m_tranform.
void EffectCamera::OnEnable() { vOriginalPos = m_tranform->localPosition; }

// For example level_6 has the value 5, giving 6 x 0.03 = 0.18; Update drains this at half speed,
// so the shake lasts about 0.36 s.
void EffectCamera::ShakingCamera(LEVEL level) { ShakingCamera((static_cast<int>(level) + 1) * 0.03f); }

void EffectCamera::ShakingCamera(float budget) {
  if (!Instance) return;
  // Replaces what is left of a running shake instead of adding to it, so a weak shake can cut a
  // strong one short.
  Instance->shakeDuration = budget;
  Instance->bAllowshaking = true;
}

void EffectCamera::Update() {
  if (!bAllowshaking) return;
  if (shakeDuration > 0) {
    // Drawn even when the player turned shaking off, so that the setting never
    // changes the battle's random numbers.
    const Vector3 offset = Random::InsideUnitSphere() * shakeAmount;
    m_tranform->localPosition = Settings::ScreenShake() ? vOriginalPos + offset : vOriginalPos;
    shakeDuration -= Time::deltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0;
    // Without this the camera would stay at the last random offset.
    m_tranform->localPosition = vOriginalPos;
    bAllowshaking = false;
  }
}

// ---------------------------------------------------------------- boss blood

void EffectBigBlood::Start() {
  Vector3 p = transform()->GetPosition();
  // Read once, so the spray stays around this point even if the object moves.
  vCurrentPos = {p.x, p.y};
  StartRoutine(IeSpray());
}

// The wait also follows the last round, so 8 rounds keep the object alive for about 1.6 s. A round
// for which the pool gives nothing is skipped but still takes its 0.2 s.
Routine EffectBigBlood::IeSpray() {
  for (int i = 0; i < NumberOfBlood; ++i) {
    _blood = TakePooled(POOL::zombie_blood_exploison);
    if (_blood) {
      vTempPos = vCurrentPos + Random::InsideUnitCircle() * 2.0f;
      _blood->transform.SetPosition({vTempPos.x, vTempPos.y, 0});
      _blood->SetActive(true);
      TheSoundManager::ZombieExplosion();
    }
    co_await _time;
  }
  Destroy(gameObject());
}
