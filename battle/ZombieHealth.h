#pragma once
// A zombie's hit points: body, hat and shield, and the damage of its attacks.
class Zombie;

class ZombieHealth {
 public:
  ZombieHealth() = default;
  explicit ZombieHealth(Zombie* zombie);

  Zombie* ZOMBIE = nullptr;
  float iHP = 0;
  float iItemHat_Hp = 0;
  float iItemShield_Hp = 0;
  float iOriginalHp = 0;
  float iCurrentTotalHeath = 0;
  float fDamage = 0;

  void ReduceHp(float _value);
  float GetDamage() const { return fDamage; }
  float GetFactorOfHp() const;
};
