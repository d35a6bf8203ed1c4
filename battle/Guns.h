#pragma once
// The five gun kinds: what one shot does.
#include <vector>

#include "battle/HandOfWeapon.h"

class Bullet;
class ElectricLine;

// A travelling bullet.
class Gun_Normal : public HandOfWeapon {
 public:
  Bullet* _bullet = nullptr;
  Vector2 vTargetOfBullet;
  float fAngelZ = 0;
  void Shot() override;
};

// One pellet with a wide splash; reported as the shotgun whatever the model.
class Gun_Shotgun : public HandOfWeapon {
 public:
  Bullet* _bullet = nullptr;
  Vector2 vTargetOfBullet;
  float fAngelZ = 0;
  void Shot() override;
};

// A growing flame puff; zombies it reaches burn over time.
class Gun_Fire : public HandOfWeapon {
 public:
  Bullet* _bullet = nullptr;
  Vector2 vTargetOfBullet;
  void Shot() override;
};

// An instant lightning line: the hit lands at once.
class Gun_Electric : public HandOfWeapon {
 public:
  const Prefab* objElectricLinePrefab = nullptr;
  SceneObject* objElectricLine = nullptr;
  ElectricLine* line_renderer = nullptr;
  Vector3 vPosStart;
  Vector3 vTargetOfBullet;
  void Init() override;
  void Shot() override;
};

// A rocket that follows one of three waypoint paths to the touched point.
class Gun_Bazoka : public HandOfWeapon {
 public:
  SceneObject* objBullet = nullptr;
  Transform* GROUP_PATH_FAR = nullptr;
  Transform* GROUP_PATH_NEAR = nullptr;
  Transform* GROUP_PATH_CLOSER = nullptr;
  std::vector<Vector2> LIST_PATH;
  int iTotalFar = 0;
  int iTotalNear = 0;
  int iTotalCloser = 0;
  void Awake() override;
  void Init() override;
  void Shot() override;
  void Deshot();
  void UpdateRoad(Vector2 target);
  // Which group a touch picks (for tests): 0 far, 1 near, 2 closer.
  static int PathFor(float x);
};
