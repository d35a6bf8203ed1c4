#pragma once
// The base of every gun's hand: aims at the held pointer, fires at the gun's rate,
// empties and reloads its magazine, and walks the soldier on a long press. Each gun
// kind supplies what one Shot does.
#include <string>

#include "core/Engine.h"

class GunData;

class HandOfWeapon : public Component {
 public:
  Camera* m_MainCamera = nullptr;
  SceneObject* objBeam = nullptr;  // muzzle; shots start at its position
  Animator* m_animator = nullptr;
  std::string aniGunShake = "shake";
  std::string aniReload = "reload";
  Transform* m_tranform = nullptr;
  bool bTouchingInput = false;
  int iAmmoInMagazine = 0;
  float fTimeloadOfBullet = 0.2f;
  int iDamageOfGun = 0;
  float fRangeOfGBullet = 0.5f;
  const Sprite* sprBullet = nullptr;
  Vector3 vScaleOfBullet{1, 1, 0};
  Vector2 vInputPos;
  Vector2 _tempPos;
  float _angle = 0;
  float _fTimeWaitToReloadMagazine = 0;
  float _fTimeWaitToReloadBullet = 0;
  float _fCountTimeToShot = 0;
  bool bLoadingMagazine = false;
  bool bLoadingBullet = false;
  int _tempAmmonOnMagazine = 0;
  float _disY = 0;
  Vector3 _targetPos;
  float fCountTimeToMove = 1;

  virtual void Init() {}
  virtual void Shot() {}
  virtual void UpdateInput() {}

  bool bLOADING_BULLET() const { return bLoadingBullet; }
  void bLOADING_BULLET(bool v);
  bool bLOADING_MAGAZINE() const { return bLoadingMagazine; }
  void bLOADING_MAGAZINE(bool v);
  float GetFactorBullet() const;
  void ReloadMagazine();
  void ResetMagazineBulletFromPlayer();
  void RotateGun(Vector2 target);
  void Move(Vector2 input);
  Vector2 GetPos() const;
  static float GetRoatateZ(Vector2 from, Vector2 to);
  // The muzzle position (where shots start).
  Vector2 MuzzlePos() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The steps every kind's shot shares; false when this shot must not fire.
  bool BeginShot();
  // After the kind-specific part: the last round switches to the first equipped gun.
  void EndShot();
  // The aim point of a shot: the last valid touch plus a random point within 1.3.
  Vector2 AimWithSpread() const;
  void ShowHudBar() const;
  GunData* CurrentGun() const;
};
