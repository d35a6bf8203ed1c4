/*
 * Holds the components that put a shot on screen. A gun takes or creates the object that carries
 * one, hands over target, range and damage through SetBullet, Setup or Shot, and for pooled
 * objects calls SetActive(true) afterwards. Bullet serves guns and zombies through its overloads,
 * while the rocket gets a list of points instead of a single target.
 */
#pragma once
// Projectiles: bullets (player and zombie), the rocket and its smoke, the flame puff
// and the lightning line. None collides: each ends at a point and reports it.
#include <vector>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

class Bullet : public Component {
 public:
  TheEnumManager::WEAPON eWeapon = TheEnumManager::WEAPON::colt_python;
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::zombie_1;
  bool bBulletOfPlayer = true;
  SpriteRenderer* m_SpriteRenderer = nullptr;
  Transform* _tranOfThis = nullptr;
  SceneObject* _gameobject = nullptr;
  Vector2 vTargetPos;
  Vector2 vCurrentPos;
  float fSpeed = 30;
  int iDamage = 0;
  float fRange = 0;

  // Used by the normal gun and the shotgun, which pass their own sprite and scale and an angle
  // computed from muzzle to target.
  void SetBullet(TheEnumManager::WEAPON weapon, Vector2 start, Vector2 target, float angle, float range, int damage,
                 const Sprite* sprite, Vector3 scale);
  // Used by the flame gun, which passes angle 0 and no sprite or scale.
  void SetBullet(TheEnumManager::WEAPON weapon, Vector2 start, Vector2 target, float angle, float range, int damage);
  void SetBullet(TheEnumManager::ZOMBIE zombie, Vector2 start, Vector2 target, float angle, int damage);
  virtual void BulletComplete();

  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

class BulletBazoka : public Component {
 public:
  SceneObject* m_gameobject = nullptr;
  Transform* m_tranform = nullptr;
  // Held by value, because the gun clears and refills its own list at the next launch while this
  // rocket may still be flying.
  std::vector<Vector2> PATH;
  int iTotalPoinOnPath = 0;
  int iIndexOfPath = 0;
  bool bAllowMove = false;
  int iDamage = 0;
  float fRange = 0;
  float _timeToMove = 0;
  Vector2 vCurrentPos;
  Vector2 vTargetPos;
  float m_quaGoalDirection = 0;
  Vector2 moveDirection;
  float angle = 0;
  SceneObject* _smock = nullptr;
  float _time = 0.03f;

  // The gun passes at least one point, and the last one is the touched target.
  void Setup(const std::vector<Vector2>& path, float range, int damage);
  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

class SmockOfBazoka : public Component {
 public:
  SceneObject* m_gameobject = nullptr;
  SpriteRenderer* m_SpriteRenderder = nullptr;
  Transform* m_tranform = nullptr;
  Vector2 vCurrentPos;
  Color m_Color = Color::White();
  Vector3 vOriginalScale{1, 1, 1};
  Vector3 vCurrentScale{1, 1, 1};
  Vector3 _temp{0.01f, 0.01f, 0};
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

class BulletFire : public Component {
 public:
  Transform* m_tranform = nullptr;
  Vector3 _scale{1, 1, 1};
  float _angle = -8;
  float _euler = 0;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

class ElectricLine : public Component {
 public:
  LineRenderer* line_renderer = nullptr;
  const Sprite* maThunder1 = nullptr;
  const Sprite* maThunder2 = nullptr;
  int iIndexOfMaterial = 1;
  // The electric gun keeps one line object and calls this again for each shot, with both ends at
  // the same z.
  void Shot(Vector3 start, Vector3 end);
  void Awake() override;
};
