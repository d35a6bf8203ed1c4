/*
 * Builds a hand object per gun, hidden at first, then shows the one whose gun matches the chosen
 * kind and copies that gun's figures into it. ChooseWeapon has nothing to pick from until Init has
 * run.
 */
#include "battle/WeaponSystems.h"

#include "battle/HandOfWeapon.h"
#include "battle/Soldier.h"
#include "core/TheEventManager.h"
#include "progress/GunData.h"

void WeaponSystems::Init(const std::vector<GunData*>& list, Soldier* soldier) {
  LIST_WEAPON.clear();
  for (GunData* g : list) {
    Weapon w;
    w.GUN_DATA = g;
    w.objHandWeapon = Instantiate(g->objPrefabHand);
    if (w.objHandWeapon) {
      w.objHandWeapon->SetActive(false);
      if (soldier) soldier->SetPosForHandGun(w.objHandWeapon);
    }
    // An entry is stored even when its hand could not be made; ChooseWeapon skips such entries.
    LIST_WEAPON.push_back(w);
  }
}

void WeaponSystems::ChooseWeapon(TheEnumManager::WEAPON w) {
  for (Weapon& e : LIST_WEAPON) {
    if (!e.objHandWeapon) continue;
    if (e.GUN_DATA->DATA().eWeapon != w) {
      e.objHandWeapon->SetActive(false);
      continue;
    }
    e.objHandWeapon->SetActive(true);
    CURRENT_WEAPON = e.objHandWeapon->GetComponent<HandOfWeapon>();
    CURRENT_GUN_DATA = e.GUN_DATA;
    TheEventManager::Weapon_OnChangedWeapon(e.GUN_DATA);
    if (HandOfWeapon* h = CURRENT_WEAPON) {
      h->fTimeloadOfBullet = e.GUN_DATA->fTimeloadOrBullet;
      // Damage is worked out from the gun's level at the moment of choosing.
      h->iDamageOfGun = e.GUN_DATA->GetDamage(e.GUN_DATA->DATA().eLevel);
      h->fRangeOfGBullet = e.GUN_DATA->fRangeOfBullet;
      h->sprBullet = e.GUN_DATA->sprBullet;
      h->vScaleOfBullet = {e.GUN_DATA->vScaleOfBullet.x, e.GUN_DATA->vScaleOfBullet.y, 0};
    }
  }
}
