/*
 * Sizes the armour once from the body's points, then lets each hit wear the layers down from the
 * outside in: shield, hat, body. What a layer can't absorb goes on to the next, and an emptied
 * body sets the die status. The total at construction stays the divisor for the health bar.
 */
#include "battle/ZombieHealth.h"

#include "battle/Pools.h"
#include "battle/TextValue.h"
#include "battle/TheLevel.h"
#include "battle/Zombie.h"
#include "progress/TheDataManager.h"
#include "progress/ZombieData.h"

ZombieHealth::ZombieHealth(Zombie* zombie) : ZOMBIE(zombie) {
  ZombieData* d = zombie->DATA;
  fDamage = d->GetDamage();
  int level = TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER().iCurrentLevel + 1 : 1;
  int wave = TheLevel::Instance ? TheLevel::Instance->iCurrentWave : 0;
  iHP = static_cast<float>(d->GetHp(level, wave));
  const ItemsSystem* items = zombie->ITEM_SYSTEM;
  // Fractions are dropped: a body of 55 gets a hat of 16 and a shield of 27, 98 in total.
  if (items && items->HasHat()) iItemHat_Hp = static_cast<float>(static_cast<int>(iHP * 0.3f));
  if (items && items->HasShield()) iItemShield_Hp = static_cast<float>(static_cast<int>(iHP * 0.5f));
  if (items && items->HasWeapon()) fDamage *= 1.5f;
  iOriginalHp = iCurrentTotalHeath = iHP + iItemHat_Hp + iItemShield_Hp;
  zombie->ShowHpBar(1);
}

void ZombieHealth::ReduceHp(float v) {
  if (!ZOMBIE) return;
  // Set before the armour takes its share, so the number shows the whole hit; without a pooled
  // text the damage still counts.
  if (SceneObject* t = TakePooled(TheEnumManager::POOLING_OBJECT::text_blood)) {
    if (auto* tv = t->GetComponent<TextValue>()) tv->SetValue(static_cast<int>(v));
    t->transform.SetPosition(ZOMBIE->_tranOfCenter->GetPosition());
    t->SetActive(true);
  }
  if (iItemShield_Hp > 0) {
    // With shield 50, hat 30 and body 100, a hit of 60 breaks the shield and passes 10 on: the hat
    // drops to 20, the bar to 120/180.
    if (v >= iItemShield_Hp) {
      float old = iItemShield_Hp;
      iItemShield_Hp = 0;
      ZOMBIE->ITEM_SYSTEM->RemoveShield();
      v -= old;
    } else {
      iItemShield_Hp -= v;
      v = 0;
    }
  }
  if (iItemHat_Hp > 0) {
    if (v >= iItemHat_Hp) {
      float old = iItemHat_Hp;
      iItemHat_Hp = 0;
      ZOMBIE->ITEM_SYSTEM->RemoveHat();
      v -= old;
    } else {
      iItemHat_Hp -= v;
      v = 0;
    }
  }
  if (v >= iHP) {
    iHP = 0;
    ZOMBIE->SetStatus(TheEnumManager::ZOMBIE_STATUS::die);
  } else {
    iHP -= v;
  }
  iCurrentTotalHeath = iHP + iItemHat_Hp + iItemShield_Hp;
  ZOMBIE->ShowHpBar(iOriginalHp > 0 ? iCurrentTotalHeath / iOriginalHp : 0);
}

float ZombieHealth::GetFactorOfHp() const {
  return iOriginalHp > 0 ? (iHP + iItemHat_Hp + iItemShield_Hp) / iOriginalHp : 0;
}
