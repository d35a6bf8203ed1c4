#pragma once
// A zombie: walks to the defense line, attacks it at a fixed rate, takes hits from
// bullets and supports (knock-back, burning, freezing, poison), shows its health,
// dies with blood and goes back to its pool. Fliers and bosses derive from it.
#include "battle/ZombieHealth.h"
#include "battle/ItemsSystem.h"
#include "core/Engine.h"
#include "core/TheEnumManager.h"

class ZombieData;
class SupportData;

class Zombie : public Component {
 public:
  using ZOMBIE_STATUS = TheEnumManager::ZOMBIE_STATUS;

  // What every Update reads first, next to the component's own fields.
  ZOMBIE_STATUS eStatus = ZOMBIE_STATUS::moving;
  bool ALIVE = false;
  ZombieData* DATA = nullptr;
  ItemsSystem* ITEM_SYSTEM = nullptr;
  ZombieHealth* HEALTH = nullptr;
  SceneObject* _gameobject = nullptr;
  Transform* _tranOfThis = nullptr;
  Transform* _tranOfHpBar = nullptr;   // may be absent
  Transform* _tranOfCenter = nullptr;  // hit and effect point
  Transform* _tranOfFreeze = nullptr;  // freeze mark anchor
  Animator* m_animator = nullptr;
  bool SPECIAL_STATUS = false;
  bool IsFreezing = false;
  float fSpeedMove = 0;
  float fReloadAttackTime = 1;
  SpriteRenderer* sprItem_Hat = nullptr;
  SpriteRenderer* sprItem_Shield = nullptr;
  SpriteRenderer* sprItem_Weapon = nullptr;
  Vector3 vScaleOfFree{1, 1, 1};
  Vector3 vScaleOfFire{1, 1, 1};
  SceneObject* _effBlood = nullptr;
  Vector2 vCurrentPos;
  Vector2 vTargetPos;
  bool bMoveBack = false;
  WaitForSeconds _waitmoveback{0.1f};
  float _disFromBullet = 0;
  float _disToGetDamage = 0;
  WaitForSeconds _delay{0.25f};
  bool _hitFire = false;
  SceneObject* _fire = nullptr;
  Vector3 vHpScale{1, 0.9f, 1};
  float _disFromSupportPos = 0;
  float _disOfSupport = 0;
  SupportData* _supportdata = nullptr;
  WaitForSeconds _wait{0.8f};
  SceneObject* _effectFreeze = nullptr;

  float fCURRENT_SPEED() const { return fSpeedMove; }
  Vector2 vCURRENT_POS() const { return vCurrentPos; }

  // Kind-specific hooks, in slot order.
  virtual void Init() {}
  virtual void AnimatorPlay(ZOMBIE_STATUS) {}
  virtual void Move();
  virtual void Throw() {}

  void Init(Vector2 _startingPos, bool _specialStatus);
  void SetStatus(ZOMBIE_STATUS s);
  void HitBullet(TheEnumManager::WEAPON eWeapon, Vector2 _posOfBullet, float _range, int _damage);
  void EffectFromSupport(TheEnumManager::SUPPORT kind, Vector2 _pos);
  void Attack();
  void ShowHpBar(float f);
  void RemoveObjFreeze();
  // Sets an object's active state after a delay (scaled time).
  void SetBossActive(SceneObject* obj, bool active, float delay);
  bool CheckZombieOnGameplay() const { return vCurrentPos.x <= 9.5f; }
  // How far its picture reaches above its feet, health bar included, at scale 1.
  float TopOfLook();
  bool IsBoss() const;
  bool IsFlying() const;
  // The zombie gets a fresh health record (after its items are set).
  void NewHealth();

  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Routine IeMoveBack();
  Routine IeHitFire(int _damage);
  Routine IeGetFreeze(float _time);
  Routine IeGetPoison(float _time, int _basedamage);
  Routine IeBossDie();
  Routine IeSetActive(ObjectHandle obj, bool active, float delay);
  float topOfLook_ = -1;  // measured once, from the template's pictures
  void RemoveFire();

 private:
  friend class ZombieField;
  ZombieHealth health_;
  ItemsSystem items_;
  int fieldSlot_ = -1;  // its entry on the field while enabled
};

// The walker: plays its move / attack / die animator states.
class NormalZombie : public Zombie {
 public:
  using Zombie::Init;
  std::string aniMove = "move";
  std::string aniAttack = "attack";
  std::string aniDie = "die";
  void AnimatorPlay(ZOMBIE_STATUS s) override;
};
