/*
 * Flies the zombies' shots and delivers their damage on arrival. Each Update advances vCurrentPos,
 * copies it to the transform and, at the end of the path, raises the attack event before the shot
 * is retired. Straight shots finish on reaching their target point, curved ones when their curve
 * time reaches 0.95. Pooled shots are deactivated and must be set up afresh for each flight, while
 * boss shots choose their target once in Start and are destroyed.
 */
#include "battle/ZombieBullet.h"

#include "audio/TheSoundManager.h"
#include "battle/Pools.h"
#include "core/TheEventManager.h"

using POOL = TheEnumManager::POOLING_OBJECT;

static void Impact(Vector2 at) {
  SpawnPooled(POOL::main_exploison, {at.x, at.y, 0});
  TheSoundManager::PlaySound(TheSoundManager::SOUND::sfx_explosion_grenade);
}

void Smock::Step(Vector2 at) {
  // At most one puff per step. With steps of 0.0167 s the timer goes 0.03, 0.013, -0.003, and the
  // third step puffs and refills it.
  if (_time <= 0) {
    SpawnPooled(POOL::smock_of_bazoka, {at.x, at.y, 0});
    _time = 0.03f;
  } else {
    _time -= Time::deltaTime();
  }
}

// ---------------------------------------------------------------- flier shot

void ZombieBullet::Awake() {
  _tranOfThis = transform();
  _gameobject = gameObject();
  if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<SpriteRenderer>();
}

void ZombieBullet::SetBullet(TheEnumManager::ZOMBIE _zombie, float _damage, Vector2 _to, Vector3 _scale,
                             const Sprite* _sprite) {
  eZombie = _zombie;
  fDamage = _damage;
  vTargetPos = _to;
  // The flight starts from where the transform is now, so place the shot before calling this; a
  // disabled one is parked at (100, 100).
  Vector3 p = _tranOfThis->GetPosition();
  vCurrentPos = {p.x, p.y};
  _tranOfThis->localScale = {_scale.x, _scale.y, 1};
  if (m_SpriteRenderer && _sprite) m_SpriteRenderer->sprite = _sprite;
}

void ZombieBullet::Update() {
  vCurrentPos = Vector2::MoveTowards(vCurrentPos, vTargetPos, fSpeed * Time::deltaTime());
  _tranOfThis->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  // Exact comparison relies on MoveTowards landing on the target itself in its last step.
  if (vCurrentPos != vTargetPos) return;
  TheEventManager::PostEvent_OnZombieBulletCompleted(eZombie, vTargetPos);
  TheEventManager::ZombieEvent_OnZombieAttack(fDamage);
  _gameobject->SetActive(false);
}

void ZombieBullet::OnDisable() { _tranOfThis->SetPosition({100, 100, 0}); }

// ---------------------------------------------------------------- boss shots

void BulletBoss_Soldier::Awake() {
  _tranOfThis = transform();
  _gameobject = gameObject();
}

void BulletBoss_Soldier::Start() {
  Vector3 p = _tranOfThis->GetPosition();
  vCurrentPos = {p.x, p.y};
  vTargetPos = {Random::Range(-8.5f, -6.5f), vCurrentPos.y};
}

void BulletBoss_Soldier::Update() {
  // Guards against another Update after Destroy, which would deal the damage twice.
  if (_gameobject->IsDestroyed()) return;
  vCurrentPos = Vector2::MoveTowards(vCurrentPos, vTargetPos, fSpeed * Time::deltaTime());
  _tranOfThis->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  _smock.Step(vCurrentPos);
  if (vCurrentPos != vTargetPos) return;
  TheEventManager::ZombieEvent_OnZombieAttack(static_cast<float>(iDamage));
  Impact(vTargetPos);
  Destroy(_gameobject);
}

void BulletBoss_Frog::Awake() {
  m_tranform = transform();
  m_gameobject = gameObject();
}

void BulletBoss_Frog::Start() {
  Vector3 p = m_tranform->GetPosition();
  vOriginalPos = vCurrentPos = {p.x, p.y};
  vTagetPos = {Random::Range(-8.5f, -6.6f), Random::Range(-1.0f, 4.0f)};
}

void BulletBoss_Frog::Update() {
  if (m_gameobject->IsDestroyed()) return;
  // At fSpeed 1 the flight takes about 0.95 s.
  fTimeBezier += Time::deltaTime() * fSpeed;
  vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, 5, fTimeBezier);
  m_tranform->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  _smock.Step(vCurrentPos);
  if (fTimeBezier < 0.95f) return;
  TheEventManager::ZombieEvent_OnZombieAttack(static_cast<float>(iDamage));
  // The blast goes where the shot is, since at 0.95 the curve has not quite reached its target.
  Impact(vCurrentPos);
  Destroy(m_gameobject);
}

void ZombieBullet_Bezier::Awake() {
  m_tranform = transform();
  m_gameobject = gameObject();
}

void ZombieBullet_Bezier::SetUp(TheEnumManager::ZOMBIE _zombie, float _Damage) {
  eZombie = _zombie;
  fDamage = _Damage;
}

// Done on enable rather than in Start, so each reuse gets a new target and a fresh curve time. The
// object must be in place before it is activated, because the start point is read here.
void ZombieBullet_Bezier::OnEnable() {
  Vector3 p = m_tranform->GetPosition();
  vOriginalPos = vCurrentPos = {p.x, p.y};
  vTagetPos = {Random::Range(-8.5f, -6.6f), Random::Range(-1.0f, 4.0f)};
  fTimeBezier = 0;
}

void ZombieBullet_Bezier::Update() {
  fTimeBezier += Time::deltaTime() * fSpeed;
  vCurrentPos = m_Bezier.GetBezier(vOriginalPos, vTagetPos, 5, fTimeBezier);
  m_tranform->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  if (fTimeBezier < 0.95f) return;
  TheEventManager::ZombieEvent_OnZombieAttack(fDamage);
  Impact(vCurrentPos);
  fTimeBezier = 0;
  m_gameobject->SetActive(false);
}
