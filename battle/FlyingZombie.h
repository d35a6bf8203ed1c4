#pragma once
// Zombies that replace walking with their own movement: fliers hover between random
// points and shoot at the line; bosses walk their area and fire bursts.
#include <string>

#include "battle/Bezier.h"
#include "battle/Zombie.h"

class FlyingZombie : public Zombie {
 public:
  using Zombie::Init;
  Transform* m_TranOfOriginalBulletPos = nullptr;
  Vector3 vScaleOfBullet{1, 1, 1};
  const Sprite* sprBullet = nullptr;
  float _targetXmin = -0.9f, _targetXmax = 8;
  float _targetYmin = -5, _targetYmax = 2.7f;
  SceneObject* _bullet = nullptr;
  Vector2 _targetposofbullet;
  std::string aniFly = "move";
  std::string aniDie = "die";

  void Init() override;
  void Move() override;
  void AnimatorPlay(ZOMBIE_STATUS s) override;
  Vector2 GetTargetPos() const;
  void Shot();
  void Awake() override;
};

class ZombieBoss : public Zombie {
 public:
  using Zombie::Init;
  enum class Status : int32_t { walk = 0, idie = 1, attack = 2 };
  Status ebossStatus = Status::walk;
  const Prefab* prefabBossBullet = nullptr;
  Transform* m_TranOfOriginalBulletPos = nullptr;
  std::string aniIdie = "idle";
  std::string aniAttack = "attack";
  std::string aniWalk = "walk";
  std::string aniDie = "die";
  float _targetXmin = 3, _targetXmax = 8;
  float _targetYmin = -4, _targetYmax = 0;
  SceneObject* _bullet = nullptr;
  Vector2 _targetposofbullet;
  WaitForSeconds _waitToAttack{2.0f};
  WaitForSeconds _waitToShot{0.3f};
  WaitForSeconds _waitToShot2{0.1f};
  WaitForSeconds _waitToIdie{0.5f};
  WaitForSeconds _waitToWalk{2.0f};

  void Init() override;
  void Move() override;
  void AnimatorPlay(ZOMBIE_STATUS s) override;
  Vector2 GetTargetPos() const;
  // Shots per burst: mug two, frog three, soldier one.
  int BurstSize() const;

 private:
  Routine IeShot();
  void PlayClip(const std::string& state);
  void FireOne();
};
