/*
 * Declares shots that each carry their own position, target and damage and report a hit through
 * the event bus, so they need no link to the zombie that fired them. The pooled ones receive kind
 * and damage from a setup call, while the boss shots carry fixed damage in their defaults.
 */
#pragma once
// Zombie projectiles: the fliers' straight pooled shot, the bosses' straight and
// curved shots (instances that destroy themselves), and a pooled curved shot.
#include "battle/Bezier.h"
#include "core/Engine.h"
#include "core/TheEnumManager.h"

class ZombieBullet : public Component {
 public:
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::ruoi;
  SpriteRenderer* m_SpriteRenderer = nullptr;
  Transform* _tranOfThis = nullptr;
  SceneObject* _gameobject = nullptr;
  Vector2 vTargetPos;
  Vector2 vCurrentPos;
  // Units per second: a path of 12 units takes 2 s.
  float fSpeed = 6;
  // Stays 0 until SetBullet, so a shot never set up does no harm on landing.
  float fDamage = 0;
  void SetBullet(TheEnumManager::ZOMBIE _zombie, float _damage, Vector2 _to, Vector3 _scale, const Sprite* _sprite);
  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

// Leaves a smoke puff behind a projectile every 0.03 s.
class Smock {
 public:
  // Time left before the next puff; starting full keeps smoke away from the launch point.
  float _time = 0.03f;
  void Step(Vector2 at);
};

class BulletBoss_Soldier : public Component {
 public:
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::boss_soldier;
  Transform* _tranOfThis = nullptr;
  SceneObject* _gameobject = nullptr;
  Vector2 vTargetPos;
  Vector2 vCurrentPos;
  float fSpeed = 7;
  int iDamage = 30;
  SceneObject* _effect = nullptr;
  Smock _smock;
  void Awake() override;
  void Start() override;
  void Update() override;
};

class BulletBoss_Frog : public Component {
 public:
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::boss_frog;
  int iDamage = 25;
  Bezier m_Bezier;
  Transform* m_tranform = nullptr;
  SceneObject* m_gameobject = nullptr;
  // Share of the curve per second, not distance: 2 would end the flight after about 0.475 s
  // however far the target is.
  float fSpeed = 1;
  Vector2 vTagetPos;
  Vector2 vCurrentPos;
  Vector2 vOriginalPos;
  float fTimeBezier = 0;
  SceneObject* _effect = nullptr;
  Smock _smock;
  void Awake() override;
  void Start() override;
  void Update() override;
};

class ZombieBullet_Bezier : public Component {
 public:
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::boss_frog;
  // Filled by SetUp and kept across reuses until SetUp is called again.
  float fDamage = 0;
  Bezier m_Bezier;
  Transform* m_tranform = nullptr;
  SceneObject* m_gameobject = nullptr;
  float fSpeed = 1;
  Vector2 vTagetPos;
  Vector2 vCurrentPos;
  Vector2 vOriginalPos;
  float fTimeBezier = 0;
  SceneObject* _effect = nullptr;
  void SetUp(TheEnumManager::ZOMBIE _zombie, float _Damage);
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
