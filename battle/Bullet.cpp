/*
 * Moves the battle's shots and runs their visual extras. A Bullet flies straight to a fixed point
 * and a rocket follows waypoints; on arrival each posts an event with its damage and switches
 * itself off, so the harm is done by whoever listens. Smoke, flame and lightning only change how
 * things look. The objects are reused, so SetBullet, Setup or OnEnable must renew their state for
 * each use, after Awake has cached the transform.
 */
#include "battle/Bullet.h"

#include <cmath>

#include "battle/MainCode_Gameplay.h"
#include "battle/Pools.h"
#include "battle/TheZombieManager.h"
#include "core/TheEventManager.h"

// True only at a time scale of exactly 1; the rocket and the flame stand still otherwise, because
// they move by fixed steps per frame.
static bool PlayingAtFullSpeed() {
  return Time::timeScale() == 1.0f && MainCode_Gameplay::Instance &&
         MainCode_Gameplay::Instance->eGameStatus == MainCode_Gameplay::GAME_STATUS::playing;
}

// ---------------------------------------------------------------- bullet

void Bullet::Awake() {
  _tranOfThis = transform();
  _gameobject = gameObject();
  if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<SpriteRenderer>();
}

void Bullet::SetBullet(TheEnumManager::WEAPON weapon, Vector2 start, Vector2 target, float angle, float range,
                       int damage, const Sprite* sprite, Vector3 scale) {
  SetBullet(weapon, start, target, angle, range, damage);
  // A null sprite leaves the one from the bullet's previous use in place.
  if (m_SpriteRenderer && sprite) m_SpriteRenderer->sprite = sprite;
  _tranOfThis->localScale = {scale.x, scale.y, 1};
}

void Bullet::SetBullet(TheEnumManager::WEAPON weapon, Vector2 start, Vector2 target, float angle, float range,
                       int damage) {
  bBulletOfPlayer = true;
  eWeapon = weapon;
  vCurrentPos = start;
  vTargetPos = target;
  fRange = range;
  iDamage = damage;
  _tranOfThis->SetPosition({start.x, start.y, 0});
  _tranOfThis->SetRotation(angle);
}

void Bullet::SetBullet(TheEnumManager::ZOMBIE zombie, Vector2 start, Vector2 target, float angle, int damage) {
  bBulletOfPlayer = false;
  eZombie = zombie;
  vCurrentPos = start;
  vTargetPos = target;
  iDamage = damage;
  // A zombie's shot has no blast range, and its events carry none; the zero clears what an earlier
  // use may have left.
  fRange = 0;
  _tranOfThis->SetPosition({start.x, start.y, 0});
  _tranOfThis->SetRotation(angle);
  const auto* sb = TheZombieManager::Instance ? TheZombieManager::Instance->GetSpriteBullet(zombie) : nullptr;
  if (m_SpriteRenderer && sb) m_SpriteRenderer->sprite = sb->sprBulletSprite;
}

void Bullet::Update() {
  // MoveTowards stops at the target instead of passing it, which is why the equality test below
  // works. At speed 45 and 60 frames a second, a step is 0.75 units.
  vCurrentPos = Vector2::MoveTowards(vCurrentPos, vTargetPos, fSpeed * Time::deltaTime());
  _tranOfThis->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  if (vCurrentPos == vTargetPos) {
    BulletComplete();
    _gameobject->SetActive(false);
  }
}

void Bullet::BulletComplete() {
  if (bBulletOfPlayer) {
    TheEventManager::PostEvent_OnBulletCompleted(eWeapon, vTargetPos, fRange, iDamage);
  } else {
    // A zombie's hit takes two events: one tells where the shot landed, the other carries the
    // damage.
    TheEventManager::PostEvent_OnZombieBulletCompleted(eZombie, vTargetPos);
    TheEventManager::ZombieEvent_OnZombieAttack(static_cast<float>(iDamage));
  }
}

// Parks the switched-off bullet far outside the field, so it does not wait at the spot of its last
// hit.
void Bullet::OnDisable() { _tranOfThis->SetPosition({100, 100, 0}); }

// ---------------------------------------------------------------- rocket

void BulletBazoka::Awake() {
  m_gameobject = gameObject();
  m_tranform = transform();
}

void BulletBazoka::Setup(const std::vector<Vector2>& path, float range, int damage) {
  PATH = path;
  iTotalPoinOnPath = static_cast<int>(PATH.size());
  iIndexOfPath = 0;
  // Position and target both start at the first point, so the first Update arrives at once and
  // moves on to the second. An empty path puts the rocket at the origin, where its first Update
  // ends it.
  vCurrentPos = vTargetPos = PATH.empty() ? Vector2{} : PATH[0];
  m_tranform->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  fRange = range;
  iDamage = damage;
  bAllowMove = true;
}

void BulletBazoka::Update() {
  if (!PlayingAtFullSpeed() || !bAllowMove) return;
  // Drops a puff whenever the timer has run out. At 60 frames a second, 0.03 falls to 0.013 and
  // then below zero, so a puff comes every third frame.
  if (_time <= 0) {
    _smock = SpawnPooled(TheEnumManager::POOLING_OBJECT::smock_of_bazoka, {vCurrentPos.x, vCurrentPos.y, 0});
    _time = 0.03f;
  } else {
    _time -= Time::deltaTime();
  }
  // A fixed step per frame, not scaled by deltaTime: 3 units take 6 frames.
  vCurrentPos = Vector2::MoveTowards(vCurrentPos, vTargetPos, 0.5f);
  m_tranform->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  if (vCurrentPos != vTargetPos) return;
  ++iIndexOfPath;
  if (iIndexOfPath < iTotalPoinOnPath) {
    vTargetPos = PATH[static_cast<size_t>(iIndexOfPath)];
    moveDirection = vTargetPos - vCurrentPos;
    angle = std::atan2(moveDirection.y, moveDirection.x) * kRad2Deg;
    m_quaGoalDirection = angle;
    // Runs only on reaching a waypoint, so the rocket turns once per leg and by 30 degrees at
    // most: from 0 towards a heading of 36 it stops at 30.
    m_tranform->SetRotation(Mathf::MoveTowardsAngle(m_tranform->GetRotation(), angle, 30.0f));
  } else {
    bAllowMove = false;
    TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::bazoka, vCurrentPos, fRange, iDamage);
    m_gameobject->SetActive(false);
  }
}

void BulletBazoka::OnDisable() {
  bAllowMove = false;
  m_tranform->SetPosition({100, 100, 0});
}

// ---------------------------------------------------------------- smoke, flame, lightning

void SmockOfBazoka::Awake() {
  m_gameobject = gameObject();
  m_tranform = transform();
  if (!m_SpriteRenderder) m_SpriteRenderder = GetComponent<SpriteRenderer>();
  // Kept because Update shrinks the scale; OnEnable starts each reuse from this one.
  vOriginalScale = m_tranform->localScale;
}

void SmockOfBazoka::OnEnable() {
  m_tranform->SetRotation(static_cast<float>(Random::Range(0, 360)));
  vCurrentScale = vOriginalScale;
  m_tranform->localScale = vCurrentScale;
  m_Color = Color::White();
  if (m_SpriteRenderder) m_SpriteRenderder->color = m_Color;
}

void SmockOfBazoka::Update() {
  if (Time::timeScale() != 1.0f) return;
  // Fades by a fixed amount per frame, so a puff lasts about 125 frames before it switches itself
  // off.
  m_Color.a -= 0.008f;
  if (m_SpriteRenderder) m_SpriteRenderder->color = m_Color;
  if (m_Color.a <= 0) {
    m_gameobject->SetActive(false);
    return;
  }
  Vector3 p = m_tranform->GetPosition();
  m_tranform->SetPosition({p.x, p.y + 0.01f, p.z});
  vCurrentScale = vCurrentScale - _temp;
  m_tranform->localScale = vCurrentScale;
}

void BulletFire::Awake() {
  m_tranform = transform();
  _scale = {0.05f, 0.05f, 0.05f};
}

// Undoes the growth of the last flight, since Update adds 0.05 per frame and a reused flame would
// otherwise start large.
void BulletFire::OnEnable() { m_tranform->localScale = Vector3::One(); }

void BulletFire::Update() {
  if (!PlayingAtFullSpeed()) return;
  _euler = m_tranform->localRotation + _angle;
  m_tranform->localRotation = _euler;
  m_tranform->localScale = m_tranform->localScale + _scale;
}

void ElectricLine::Awake() {
  if (!line_renderer) line_renderer = GetComponent<LineRenderer>();
  // Registered by name here so that Shot can both schedule and cancel it.
  RegisterInvoke("Hide", [this] {
    if (line_renderer) line_renderer->SetEnabled(false);
  });
  if (line_renderer) line_renderer->SetEnabled(false);
}

void ElectricLine::Shot(Vector3 start, Vector3 end) {
  if (!line_renderer) return;
  // Swaps between the two sprites on each shot, so the bolt flickers during steady fire.
  if (iIndexOfMaterial == 1) {
    line_renderer->sprite = maThunder1;
    iIndexOfMaterial = 2;
  } else {
    line_renderer->sprite = maThunder2;
    iIndexOfMaterial = 1;
  }
  line_renderer->SetEnabled(true);
  line_renderer->SetPositions({start, end});
  // Drops the timer of the shot before, which would hide the new bolt too early: a second shot
  // 0.03 seconds after the first stays until 0.08, not 0.05.
  CancelInvoke("Hide");
  Invoke("Hide", 0.05f);
}
