/*
 * Replaces the base zombie's movement for fliers and bosses. A flier drifts from one random point
 * to the next while a repeating timer fires Shot independently. A boss alternates: Move walks it
 * to a point, then hands over to the IeShot routine, which idles, attacks and finally sets the
 * status back to walk. ebossStatus is the shared switch between the two, and freezing cuts an
 * attack short.
 */
#include "battle/FlyingZombie.h"

#include "audio/TheSoundManager.h"
#include "battle/Pools.h"
#include "battle/ZombieBullet.h"
#include "progress/ZombieData.h"

using ZOMBIE = TheEnumManager::ZOMBIE;
using SOUND = TheSoundManager::SOUND;

// ---------------------------------------------------------------- fliers

void FlyingZombie::Awake() {
  Zombie::Awake();
  // Binds the name that Init uses to cancel and start the timer.
  RegisterInvoke("Shot", [this] { Shot(); });
}

Vector2 FlyingZombie::GetTargetPos() const {
  return {Random::Range(_targetXmin, _targetXmax), Random::Range(_targetYmin, _targetYmax)};
}

void FlyingZombie::Init() {
  Vector3 p = _tranOfThis->GetPosition();
  vCurrentPos = {p.x, p.y};
  vTargetPos = GetTargetPos();
  float first = Random::Range(2.0f, 4.0f);
  float period = Random::Range(3.0f, 5.0f);
  // Init can run again on the same object, and without the cancel an earlier timer would keep
  // firing beside the new one.
  CancelInvoke("Shot");
  InvokeRepeating("Shot", first, period);
}

void FlyingZombie::Move() {
  vCurrentPos = Vector2::MoveTowards(vCurrentPos, vTargetPos, fSpeedMove * Time::deltaTime());
  // z copies y, so depth changes with height on the field.
  _tranOfThis->SetPosition({vCurrentPos.x, vCurrentPos.y, vCurrentPos.y});
  if (vCurrentPos == vTargetPos) vTargetPos = GetTargetPos();
}

void FlyingZombie::AnimatorPlay(ZOMBIE_STATUS s) {
  if (!m_animator) return;
  const std::string& state = s == ZOMBIE_STATUS::die ? aniDie : aniFly;
  // Flying starts at a random phase so that a group does not move in step; dying starts from its
  // first frame.
  if (m_animator->HasState(state)) m_animator->Play(state, -1, s == ZOMBIE_STATUS::die ? 0 : Random::Range(0.0f, 1.0f));
}

void FlyingZombie::Shot() {
  if (fSpeedMove == 0) return;  // frozen
  if (DATA->eZombie == ZOMBIE::ruoi || DATA->eZombie == ZOMBIE::muoi)
    TheSoundManager::PlaySound(SOUND::sfx_zombie_ruoi_shot);
  Vector3 muzzle = m_TranOfOriginalBulletPos ? m_TranOfOriginalBulletPos->GetPosition() : _tranOfThis->GetPosition();
  // The target shares the muzzle's height, so the shot flies level to an x between -8 and -5.
  _targetposofbullet = {Random::Range(-8.0f, -5.0f), muzzle.y};
  _bullet = TakePooled(TheEnumManager::POOLING_OBJECT::bullet_of_zombie);
  if (!_bullet) return;
  _bullet->transform.SetPosition({muzzle.x, muzzle.y, 0});
  if (auto* b = _bullet->GetComponent<ZombieBullet>())
    b->SetBullet(DATA->eZombie, DATA->GetDamage(), _targetposofbullet, vScaleOfBullet, sprBullet);
  // Activated last, once position, target and damage are set.
  _bullet->SetActive(true);
}

// ---------------------------------------------------------------- bosses

Vector2 ZombieBoss::GetTargetPos() const {
  return {Random::Range(_targetXmin, _targetXmax), Random::Range(_targetYmin, _targetYmax)};
}

void ZombieBoss::PlayClip(const std::string& state) {
  // Skipping the state already playing lets Move call this every frame without restarting the
  // clip.
  if (m_animator && m_animator->currentState() != state && m_animator->HasState(state)) m_animator->Play(state);
}

void ZombieBoss::Init() {
  Vector3 p = _tranOfThis->GetPosition();
  vCurrentPos = {p.x, p.y};
  vTargetPos = GetTargetPos();
  ebossStatus = Status::walk;
  PlayClip(aniWalk);
}

// Other status changes have no effect while the boss idles or attacks, so they cannot interrupt
// its attack clip.
void ZombieBoss::AnimatorPlay(ZOMBIE_STATUS s) {
  if (s == ZOMBIE_STATUS::die) {
    if (m_animator && m_animator->HasState(aniDie)) m_animator->Play(aniDie);
  } else if (ebossStatus == Status::walk) {
    PlayClip(aniWalk);
  }
}

void ZombieBoss::Move() {
  if (ebossStatus != Status::walk) return;
  if (!IsFreezing) PlayClip(aniWalk);
  vCurrentPos = Vector2::MoveTowards(vCurrentPos, vTargetPos, fSpeedMove * Time::deltaTime());
  _tranOfThis->SetPosition({vCurrentPos.x, vCurrentPos.y, vCurrentPos.y});
  if (vCurrentPos == vTargetPos) {
    vTargetPos = GetTargetPos();
    // Leaving walk makes later Move calls return early, so they do not start further routines
    // while this one is under way.
    ebossStatus = Status::idie;
    PlayClip(aniIdie);
    StartRoutine(IeShot());
  }
}

int ZombieBoss::BurstSize() const {
  // Without data the boss counts as boss_soldier and fires one shot.
  switch (DATA ? DATA->eZombie : ZOMBIE::boss_soldier) {
    case ZOMBIE::boss_mug: return 2;
    case ZOMBIE::boss_frog: return 3;
    default: return 1;
  }
}

void ZombieBoss::FireOne() {
  Vector3 at = m_TranOfOriginalBulletPos ? m_TranOfOriginalBulletPos->GetPosition() : _tranOfThis->GetPosition();
  _bullet = Instantiate(prefabBossBullet, {at.x, at.y, 0});
}

// With the default waits a frog starts its attack at 2.0 s, fires at about 2.3, 2.4 and 2.5 s,
// idles from 3.0 s and walks again at 5.0 s.
Routine ZombieBoss::IeShot() {
  if (!ALIVE) co_return;
  co_await _waitToAttack;
  // Freezing is tested after a wait, not during it. The exit must restore walk, or Move would keep
  // returning early and the boss would stand still.
  if (IsFreezing) {
    ebossStatus = Status::walk;
    co_return;
  }
  ebossStatus = Status::attack;
  PlayClip(aniAttack);
  switch (DATA->eZombie) {
    case ZOMBIE::boss_frog: TheSoundManager::PlaySound(SOUND::sfx_boss_shot_stone); break;
    case ZOMBIE::boss_soldier: TheSoundManager::PlaySound(SOUND::sfx_boss_shot_fire); break;
    default: TheSoundManager::PlaySound(SOUND::sfx_zom_bullet_explosion); break;
  }
  co_await _waitToShot;
  const int shots = BurstSize();
  for (int i = 0; i < shots; ++i) {
    if (IsFreezing) {
      ebossStatus = Status::walk;
      co_return;
    }
    FireOne();
    // No pause after the last shot; the wait below follows directly.
    if (i + 1 < shots) co_await _waitToShot2;
  }
  co_await _waitToIdie;
  if (IsFreezing) {
    ebossStatus = Status::walk;
    co_return;
  }
  PlayClip(aniIdie);
  co_await _waitToWalk;
  ebossStatus = Status::walk;
}
