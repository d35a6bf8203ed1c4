/*
 * Runs the gun in the soldier's hand while the battle is being played. Update advances the
 * magazine and round timers first, then turns a held touch into aiming, walking and a call to the
 * overridable Shot, so a round that finishes loading can be fired in the same frame. Shots built
 * on BeginShot pass its checks, use up ammo and start those timers; ReloadMagazine ends a magazine
 * reload. Ammo lives in two places: the gun's data holds the total, this object the rounds in the
 * magazine.
 */
#include "battle/HandOfWeapon.h"

#include "audio/TheSoundManager.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheSupportManager.h"
#include "core/TheEventManager.h"
#include "progress/GunData.h"

using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;
using SOLDIER_STATUS = TheEnumManager::SOLDIER_STATUS;

static bool Playing() {
  return MainCode_Gameplay::Instance && MainCode_Gameplay::Instance->eGameStatus == GAME_STATUS::playing;
}

// Looks the gun up anew on each call, so after a weapon switch the figures come from the soldier's
// new gun; null without a soldier.
GunData* HandOfWeapon::CurrentGun() const {
  return Soldier::Instance ? Soldier::Instance->WEAPON_MANAGER.CURRENT_GUN_DATA : nullptr;
}

void HandOfWeapon::bLOADING_BULLET(bool v) {
  bLoadingBullet = v;
  if (v) {
    GunData* g = CurrentGun();
    _fTimeWaitToReloadBullet = g ? g->fTimeloadOrBullet : fTimeloadOfBullet;
  }
}

void HandOfWeapon::bLOADING_MAGAZINE(bool v) {
  bLoadingMagazine = v;
  if (v) _fTimeWaitToReloadMagazine = 2.0f;
}

float HandOfWeapon::GetFactorBullet() const {
  return _tempAmmonOnMagazine > 0 ? static_cast<float>(iAmmoInMagazine) / static_cast<float>(_tempAmmonOnMagazine)
                                  : 0.0f;
}

void HandOfWeapon::ShowHudBar() const {
  if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->m_WeaponShell.ShowBar(GetFactorBullet());
}

void HandOfWeapon::Awake() {
  m_tranform = transform();
  if (!m_animator) m_animator = GetComponent<Animator>();
  RegisterInvoke("PlaySoundReload", [] { TheSoundManager::PlaySound(TheSoundManager::SOUND::sfx_reload); });
}

void HandOfWeapon::Start() {
  m_MainCamera = Camera::main();
  Init();
  ReloadMagazine();
}

void HandOfWeapon::OnEnable() {
  ShowHudBar();
  TheEventManager::OnResetMagazinBullet.Subscribe<&HandOfWeapon::ResetMagazineBulletFromPlayer>(this);
}

void HandOfWeapon::OnDisable() {
  // Stops the repeating reload sound but not the reload: the timer keeps its value, and Update
  // starts the sound again once the hand is back.
  CancelInvoke();
  TheEventManager::OnResetMagazinBullet.Unsubscribe<&HandOfWeapon::ResetMagazineBulletFromPlayer>(this);
}

void HandOfWeapon::ReloadMagazine() {
  GunData* g = CurrentGun();
  if (!g) return;
  _tempAmmonOnMagazine = g->iAmmoInMagazine;
  // The total caps the refill: with 12 left and a magazine of 30 it becomes 12. With nothing left
  // the count stays as it was.
  if (g->DATA().iCurrentAmmo > 0) iAmmoInMagazine = std::min(g->DATA().iCurrentAmmo, _tempAmmonOnMagazine);
  ShowHudBar();
  bLoadingMagazine = false;
  if (m_animator) m_animator->SetBool("isShooting", true);
}

void HandOfWeapon::ResetMagazineBulletFromPlayer() {
  GunData* g = CurrentGun();
  if (!g) return;
  if (g->DATA().iCurrentAmmoInMagazin >= g->iAmmoInMagazine) {
    TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_cannot);
    return;
  }
  bLOADING_MAGAZINE(true);
}

// In degrees, 0 being level: a target straight above gives 180 - 90 = 90, one straight below 0 -
// 90 = -90.
float HandOfWeapon::GetRoatateZ(Vector2 from, Vector2 to) { return Vector2::Angle(from - to, {0, 1}) - 90.0f; }

Vector2 HandOfWeapon::GetPos() const {
  Vector3 p = transform()->GetPosition();
  return {p.x, p.y};
}

Vector2 HandOfWeapon::MuzzlePos() const {
  if (!objBeam) return GetPos();
  Vector3 p = objBeam->transform.GetPosition();
  return {p.x, p.y};
}

void HandOfWeapon::RotateGun(Vector2 target) {
  Vector2 from = GetPos();
  _tempPos = from - target;
  _angle = GetRoatateZ(from, target);
  m_tranform->SetRotation(_angle);
}

void HandOfWeapon::Move(Vector2 input) {
  Soldier* s = Soldier::Instance;
  if (!s || !s->_tranOfSoldier) return;
  Vector3 root = s->_tranOfSoldier->GetPosition();
  _disY = std::fabs(input.y - root.y);
  if (_disY <= 0.5f) {
    s->IsMoving = false;
    return;
  }
  s->IsMoving = true;
  _targetPos = {root.x, Mathf::Clamp(input.y, -0.8f, 1.1f), input.y};
  // 0.01 is the step per call, not per second, so the pace follows how often Update runs.
  s->_tranOfSoldier->SetPosition(Vector3::MoveTowards(root, _targetPos, 0.01f));
}

// The radius does not grow with distance, so near targets scatter by a wider angle: at 13 units
// the shot strays by up to about 6 degrees.
Vector2 HandOfWeapon::AimWithSpread() const { return vInputPos + Random::InsideUnitCircle() * 1.3f; }

void HandOfWeapon::Update() {
  if (!Playing()) return;
  const float dt = Time::deltaTime();
  Soldier* soldier = Soldier::Instance;
  // 1. Magazine reload, with the reload sound every 0.3 s.
  if (_fTimeWaitToReloadMagazine > 0) {
    // Without this test every frame of the reload would start another repeating sound.
    if (!IsInvoking("PlaySoundReload")) InvokeRepeating("PlaySoundReload", 0.01f, 0.3f);
    m_tranform->SetRotation(0);
    if (m_animator) m_animator->SetBool("isShooting", false);
    _fTimeWaitToReloadMagazine -= dt;
    if (_fTimeWaitToReloadMagazine <= 0) {
      TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_cannot);
      ReloadMagazine();
      CancelInvoke("PlaySoundReload");
    }
  }
  // 2. The next round.
  if (_fTimeWaitToReloadBullet > 0) {
    _fTimeWaitToReloadBullet -= dt;
    if (_fTimeWaitToReloadBullet <= 0) bLoadingBullet = false;
  }
  // 3. A held touch aims and fires; held long enough it walks the soldier.
  if (Input::GetMouseButton(0)) {
    // Counts down from 1 after a release, so about one second of valid touch passes before he
    // walks, toward the touch stored last.
    if (fCountTimeToMove > 0 && bTouchingInput) fCountTimeToMove -= dt;
    if (fCountTimeToMove < 0) Move(vInputPos);
    MainCode_Gameplay* game = MainCode_Gameplay::Instance;
    bool supporting = TheSupportManager::Instance && TheSupportManager::Instance->bSupporting;
    // A round still loading does not block: the shot itself refuses to fire and the
    // interval restarts, so holding fires once per interval.
    bool blocked = game->eInputType != MainCode_Gameplay::INPUT_TYPE::shooting || bLoadingMagazine || supporting;
    if (!blocked) {
      Camera* cam = m_MainCamera ? m_MainCamera : Camera::main();
      Vector3 w = cam ? cam->ScreenToWorldPoint(Input::mousePosition()) : Vector3{};
      // Touches left of x = -6 neither aim nor fire; the last valid point stays stored.
      if (w.x >= -6.0f) {
        vInputPos = {w.x, w.y};
        bTouchingInput = true;
        RotateGun(vInputPos);
        if (_fCountTimeToShot >= 0) {
          _fCountTimeToShot -= dt;
          bool moving = soldier && soldier->IsMoving;
          if (soldier && !moving) soldier->PlayAnimator(SOLDIER_STATUS::idie);
          if (_fCountTimeToShot <= 0) {
            if (soldier && !moving) soldier->PlayAnimator(SOLDIER_STATUS::shooting);
            Shot();
            _fCountTimeToShot = fTimeloadOfBullet;
          }
        }
      }
    }
  }
  // 4. Releasing makes the next touch fire at once.
  if (Input::GetMouseButtonUp(0)) {
    if (soldier) {
      soldier->PlayAnimator(SOLDIER_STATUS::idie);
      soldier->IsMoving = false;
    }
    _fCountTimeToShot = 0;
    bTouchingInput = false;
    fCountTimeToMove = 1;
  }
  UpdateInput();
}

bool HandOfWeapon::BeginShot() {
  if (!Playing()) return false;
  GunData* g = CurrentGun();
  if (!g) return false;
  // Reported even while a round or the magazine is loading, since this test comes first; Soldier
  // answers it by switching guns.
  if (g->DATA().iCurrentAmmo <= 0) {
    TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
    return false;
  }
  if (bLoadingBullet || bLoadingMagazine) return false;
  bLOADING_BULLET(true);
  if (!g->DATA().bIsDefaultGun) g->DATA().iCurrentAmmo -= 1;
  int before = iAmmoInMagazine;
  iAmmoInMagazine -= 1;
  // Compares the count from before the shot: going from 1 to 0 starts the reload.
  if (before == 1) bLOADING_MAGAZINE(true);
  // Sent after the ammo is reduced, because the slot buttons read the new total in their handler.
  TheEventManager::Weapon_OnWeaponShot(g);
  ShowHudBar();
  if (objBeam) {
    objBeam->SetActive(false);  // restart its flash
    objBeam->SetActive(true);
  }
  return true;
}

void HandOfWeapon::EndShot() {
  GunData* g = CurrentGun();
  if (g && g->DATA().iCurrentAmmo == 0) TheEventManager::Weapon_OnWeaponNoBullet(nullptr);
}
