/*
 * Implements one shot for each kind of gun. The usual path is BeginShot, which can refuse, then
 * aim and muzzle position, a pooled projectile that is filled and activated, the sound, the recoil
 * and EndShot. The electric gun has no projectile and posts its hit directly, and the rocket
 * launcher runs this path a moment later in Deshot.
 */
#include "battle/Guns.h"

#include "audio/TheSoundManager.h"
#include "battle/Bullet.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Pools.h"
#include "battle/Soldier.h"
#include "core/TheEventManager.h"
#include "progress/GunData.h"

using POOL = TheEnumManager::POOLING_OBJECT;
using WEAPON = TheEnumManager::WEAPON;

namespace {
// Plays from time 0, so rapid shots restart the shake; a missing animator or state is ignored.
void Recoil(Animator* a, const std::string& state) {
  if (a && a->HasState(state)) a->Play(state, -1, 0);
}
// Falls back to colt_python when there is no soldier or no current gun data.
WEAPON CurrentWeapon() {
  Soldier* s = Soldier::Instance;
  return s && s->WEAPON_MANAGER.CURRENT_GUN_DATA ? s->WEAPON_MANAGER.CURRENT_GUN_DATA->DATA().eWeapon
                                                 : WEAPON::colt_python;
}
}  // namespace

void Gun_Normal::Shot() {
  if (!BeginShot()) return;
  // Aimed once and stored, so the angle and the bullet's target belong to the same spread.
  vTargetOfBullet = AimWithSpread();
  Vector2 muzzle = MuzzlePos();
  fAngelZ = GetRoatateZ(muzzle, vTargetOfBullet);
  WEAPON w = CurrentWeapon();
  // If the pool yields nothing, no bullet appears, but the sound, recoil and EndShot still happen.
  if (SceneObject* o = TakePooled(POOL::bullet)) {
    _bullet = o->GetComponent<Bullet>();
    if (_bullet)
      _bullet->SetBullet(w, muzzle, vTargetOfBullet, fAngelZ, fRangeOfGBullet, iDamageOfGun, sprBullet, vScaleOfBullet);
    o->SetActive(true);
  }
  TheSoundManager::PlayGunSound(w);
  Recoil(m_animator, aniGunShake);
  EndShot();
}

void Gun_Shotgun::Shot() {
  if (!BeginShot()) return;
  vTargetOfBullet = AimWithSpread();
  Vector2 muzzle = MuzzlePos();
  fAngelZ = GetRoatateZ(muzzle, vTargetOfBullet);
  if (SceneObject* o = TakePooled(POOL::bullet_of_shotgun)) {
    _bullet = o->GetComponent<Bullet>();
    if (_bullet)
      _bullet->SetBullet(WEAPON::shotgun, muzzle, vTargetOfBullet, fAngelZ, fRangeOfGBullet, iDamageOfGun, sprBullet,
                         vScaleOfBullet);
    o->SetActive(true);
  }
  TheSoundManager::PlayGunSound(WEAPON::shotgun);
  Recoil(m_animator, aniGunShake);
  // No switch on the last round: a shotgun changes gun on its next trigger.
}

void Gun_Fire::Shot() {
  if (!BeginShot()) return;
  vTargetOfBullet = AimWithSpread();
  Vector2 muzzle = MuzzlePos();
  if (SceneObject* o = TakePooled(POOL::bullet_fire)) {
    _bullet = o->GetComponent<Bullet>();
    if (_bullet) _bullet->SetBullet(WEAPON::firegun, muzzle, vTargetOfBullet, 0, fRangeOfGBullet, iDamageOfGun);
    o->SetActive(true);
  }
  TheSoundManager::PlayGunSound(WEAPON::firegun);
  // Restarts whatever state is playing instead of aniGunShake; an empty name means there is
  // nothing to restart.
  if (m_animator && !m_animator->currentState().empty()) m_animator->Play(m_animator->currentState(), -1, 0);
  EndShot();
}

void Gun_Electric::Init() {
  // Created once here and reused, so Shot only has to give it new end points.
  objElectricLine = Instantiate(objElectricLinePrefab);
  line_renderer = objElectricLine ? objElectricLine->GetComponent<ElectricLine>() : nullptr;
}

void Gun_Electric::Shot() {
  if (!BeginShot()) return;
  Vector2 aim = AimWithSpread();
  Vector2 muzzle = MuzzlePos();
  vPosStart = {muzzle.x, muzzle.y, -40};
  vTargetOfBullet = {aim.x, aim.y, -40};
  if (line_renderer) line_renderer->Shot(vPosStart, vTargetOfBullet);
  // Posted within the shot itself, at the same aim point as the line, and also when no line object
  // exists.
  TheEventManager::PostEvent_OnBulletCompleted(WEAPON::stun_gun, aim, fRangeOfGBullet, iDamageOfGun);
  TheSoundManager::PlayGunSound(WEAPON::stun_gun);
  Recoil(m_animator, aniGunShake);
  EndShot();
}

void Gun_Bazoka::Awake() {
  HandOfWeapon::Awake();
  RegisterInvoke("Deshot", [this] { Deshot(); });
}

void Gun_Bazoka::Init() {
  iTotalFar = GROUP_PATH_FAR ? GROUP_PATH_FAR->ChildCount() : 0;
  iTotalNear = GROUP_PATH_NEAR ? GROUP_PATH_NEAR->ChildCount() : 0;
  iTotalCloser = GROUP_PATH_CLOSER ? GROUP_PATH_CLOSER->ChildCount() : 0;
}

// Only schedules the launch. BeginShot and vInputPos are evaluated in Deshot 0.05 s later, so the
// rocket goes to the input position at that moment.
void Gun_Bazoka::Shot() { Invoke("Deshot", 0.05f); }

// Both limits are exclusive: x = 6 picks 0, x = 0 picks 2, and exactly 0.5 or 5.7 picks 1.
int Gun_Bazoka::PathFor(float x) {
  if (x > 5.7f) return 0;
  if (x < 0.5f) return 2;
  return 1;
}

void Gun_Bazoka::UpdateRoad(Vector2 target) {
  LIST_PATH.clear();
  int which = PathFor(target.x);
  Transform* group = which == 0 ? GROUP_PATH_FAR : which == 2 ? GROUP_PATH_CLOSER : GROUP_PATH_NEAR;
  if (group)
    for (int i = 0; i < group->ChildCount(); ++i) {
      Vector3 p = group->GetChild(i)->GetPosition();
      LIST_PATH.push_back({p.x, p.y});
    }
  // The last waypoint is replaced by the target, so a group of five children gives four waypoints
  // and the touched point. A missing or empty group needs this placeholder because back() requires
  // an element; the path is then the target alone.
  if (LIST_PATH.empty()) LIST_PATH.push_back(MuzzlePos());
  LIST_PATH.back() = target;
}

void Gun_Bazoka::Deshot() {
  if (!BeginShot()) return;
  // Uses the input position directly, without the spread the other guns apply.
  UpdateRoad(vInputPos);
  if (SceneObject* o = TakePooled(POOL::bullet_of_bazoka)) {
    objBullet = o;
    if (auto* rocket = o->GetComponent<BulletBazoka>()) rocket->Setup(LIST_PATH, fRangeOfGBullet, iDamageOfGun);
    // The rocket starts with the gun's rotation, set before it is activated.
    o->transform.SetRotation(m_tranform->GetRotation());
    o->SetActive(true);
  }
  TheSoundManager::PlayGunSound(WEAPON::bazoka);
  Recoil(m_animator, aniGunShake);
  EndShot();
}
