#pragma once
// The visible consequences of hits: explosions, sounds and camera shakes for the
// player's bullets, the supports and the zombies' projectiles.
#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class TheEffectManager : public Component {
 public:
  SceneObject* _effectOfBullet = nullptr;
  SceneObject* _effectOfSupport = nullptr;
  SceneObject* _effectOfFreeze = nullptr;

  void EffectOfBullet(TheEnumManager::WEAPON weapon, Vector2 _pos, float _range, int _damage);
  void EffectOfSupport(TheEnumManager::SUPPORT support, Vector2 _pos);
  void EffectOfZombieBullet(TheEnumManager::ZOMBIE zombie, Vector2 _pos);

  void OnEnable() override;
  void OnDisable() override;
};

// Shakes the camera around its rest position.
class EffectCamera : public SingletonComponent<EffectCamera> {
 public:
  enum class LEVEL : int32_t { level_1 = 0, level_2 = 1, level_3 = 2, level_4 = 3, level_5 = 4, level_6 = 5 };
  Transform* m_tranform = nullptr;
  Vector3 vOriginalPos;
  bool bAllowshaking = false;
  float shakeDuration = 0;
  float shakeAmount = 0.1f;
  float decreaseFactor = 0.5f;

  // A budget of (level + 1) x 0.03, lasting twice as many seconds.
  static void ShakingCamera(LEVEL level);
  static void ShakingCamera(float budget);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
};

// Blood sprayed around a dead boss, a round every 0.2 s.
class EffectBigBlood : public Component {
 public:
  Vector2 vCurrentPos;
  Vector2 vTempPos;
  int NumberOfBlood = 8;
  WaitForSeconds _time{0.2f};
  SceneObject* _blood = nullptr;
  void Start() override;

 private:
  Routine IeSpray();
};
