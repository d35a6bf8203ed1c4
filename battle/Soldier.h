/*
 * Ties the player's soldier to the systems it fights with and declares the HUD slot for a gun.
 * Damage from zombies enters through HandleZombieAttack and goes straight to the defense manager,
 * while TheSupportManager asks for the throw gesture through PlayerAnimationThrow. Both classes
 * refer to scene objects by raw pointers that start null.
 */
#pragma once
// The player's soldier behind the defense line: owns the guns and the defense line,
// plays its skeleton animations and the throw gesture of the supports.
#include <string>

#include "battle/DefenseSystems.h"
#include "battle/WeaponSystems.h"
#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

// Only pointers to GunData are used in this header, so the forward declaration is enough.
class GunData;

class Soldier : public SingletonComponent<Soldier> {
 public:
  SceneObject* objHandToThrow = nullptr;
  Animator* m_Animator = nullptr;
  static constexpr int IDIE = 3;
  static constexpr int MOVE = 2;
  static constexpr int SHAKE = 1;
  // These three names and the skelAnim_ ones below differ in the last entry ("shake" against
  // "shoot"), so the sets can't be swapped.
  std::string aniIdie = "idle";
  std::string aniMove = "move";
  std::string aniShake = "shake";
  bool IsMoving = false;
  // Both managers are held by value and live exactly as long as this component.
  WeaponSystems WEAPON_MANAGER;
  DefenseSystems DEFENSE_MANAGER;
  std::string skelAnim_idel = "idle";
  std::string skelAnim_move = "move";
  std::string skelAnim_Shake = "shoot";
  SkeletonAnimation* m_SkeAnim = nullptr;
  Transform* _tranOfSoldier = nullptr;
  Transform* _tranOfBody = nullptr;
  HandOfWeapon* m_HandOfWeapon = nullptr;
  SpriteRenderer* sprSpriteOfItemsSupport = nullptr;

  void PlayAnimator(TheEnumManager::SOLDIER_STATUS status);
  void SetPosForHandGun(SceneObject* hand);
  // TheSupportManager calls this 0.05 s before it takes the item from the pool and doesn't wait
  // for the gesture to end.
  void PlayerAnimationThrow(TheEnumManager::SUPPORT support);
  Vector2 GetCurrentPos() const;
  void HandleNoBullet(GunData* gun);
  void HandleZombieAttack(float damage) { DEFENSE_MANAGER.HandleZombieAttack(damage); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine IeThrow();
  bool subscribed_ = false;
};

// One HUD slot per equipped gun.
class ButtonChooseWeapon : public Component {
 public:
  GunData* GUN_DATA = nullptr;
  Transform* m_tranform = nullptr;
  Button* buChoose = nullptr;
  Text* txtAmmo = nullptr;
  Image* imaIcon = nullptr;
  int iIndexOfWeapon = 0;

  void Choose();
  void HandleWeaponShot(GunData* gun);
  void HandleChangedWeapon(GunData* gun);
  void ShowAmmo();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
