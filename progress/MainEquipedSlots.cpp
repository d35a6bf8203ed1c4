// The armory's slots: the guns and the defense lines taken into battle.
#include <string>
#include <vector>

#include "audio/TheSoundManager.h"
#include "core/TheEventManager.h"
#include "progress/ArmoryKit.h"
#include "progress/MainCode_Weapon.h"

using SOUND = TheSoundManager::SOUND;
using Guns = MainCode_Weapon::MainEquipedWeapon;
using Defenses = MainCode_Weapon::MainEquipedDefense;

namespace {
// The slot whose `held` field is `item` (null finds the first free slot).
template <class Slot, class Item>
Slot* SlotWith(std::vector<Slot>& slots, Item* Slot::*held, const Item* item) {
  // Slots are searched in list order, so a null item yields the first free one. The result points
  // into the vector and holds as long as the list is not resized.
  for (Slot& s : slots)
    if (s.*held == item) return &s;
  return nullptr;
}
}  // namespace

// ---------------------------------------------------------------- guns

void Guns::SubWeapon::Init(GunData* gun) {
  if (!gun) return;
  _gundata = gun;
  if (Image* icon = armory::ChildImage(_button, "Icon")) {
    icon->sprite = gun->sprIcon;
    icon->color = Color::White();
  }
  // The default gun shows neither a close mark nor an ammo count, in line with Remove(), which
  // refuses to take it out.
  const bool fixed = gun->DATA().bIsDefaultGun;
  armory::SetColor(armory::ChildImage(_button, "Close"), fixed ? armory::kTransparent : Color::White());
  armory::SetText(txtAmmo, fixed ? std::string() : std::to_string(gun->DATA().iCurrentAmmo));
  // The listener keeps this slot's address, so a press empties the slot it belongs to, whichever
  // gun is in it by then.
  armory::Rebind(_button, [this] { Remove(); });
}

// The listener from Init() stays on an emptied slot; a press there ends at the null check below.
void Guns::SubWeapon::Remove() {
  if (!armory::InputAllowed()) return;
  // The default gun always goes into battle.
  if (!_gundata || _gundata->DATA().bIsDefaultGun) return;
  // The event needs the gun, so it goes out before the pointer is cleared. A handler running at
  // once can still find the slot through GetSubWeapon().
  TheEventManager::Weapon_OnRemoveFromEquipedWeaponList(_gundata);
  _gundata = nullptr;
  armory::SetColor(armory::ChildImage(_button, "Icon"), armory::kTransparent);
  armory::SetColor(armory::ChildImage(_button, "Close"), armory::kTransparent);
  armory::SetText(txtAmmo, std::string());
  TheSoundManager::PlaySound(SOUND::ui_cannot);
}

Guns::SubWeapon* Guns::GetSubWeapon(const GunData* gun) {
  // Null is stopped here because SlotWith() would take it as a search for a free slot and return
  // an empty one.
  return gun ? SlotWith(LIST_BUTTON_WEAPON_EQUITPED, &SubWeapon::_gundata, gun) : nullptr;
}

void Guns::AddEquipedWeapon(GunData* gun) {
  // A gun that already has a slot is skipped, so the same gun cannot fill two.
  if (!gun || GetSubWeapon(gun)) return;
  TheSoundManager::PlaySound(SOUND::ui_equiped);
  // With two slots holding two guns, a third finds no free slot: nothing is filled and no event
  // goes out.
  if (SubWeapon* free = SlotWith<SubWeapon, GunData>(LIST_BUTTON_WEAPON_EQUITPED, &SubWeapon::_gundata, nullptr)) {
    // The slot is filled before the event, so handlers already find the gun in it.
    free->Init(gun);
    TheEventManager::Weapon_OnAddToEquipedWeaponList(gun);
  }
}

// ---------------------------------------------------------------- defenses

void Defenses::SubDefense::Init(DefenseData* defense) {
  if (!defense) return;
  _data = defense;
  // A defense is drawn on the button's own image, whereas a gun uses the "Icon" child.
  if (_button && _button->targetGraphic) _button->targetGraphic->sprite = defense->sprIcon;
  armory::SetColor(armory::ChildImage(_button, "Close"),
                   defense->DATA().bDefault ? armory::kTransparent : Color::White());
  armory::Rebind(_button, [this] { Remove(); });
}

void Defenses::SubDefense::Remove() {
  // The default line always stands.
  if (_data && !_data->DATA().bDefault) {
    // The empty picture belongs to the slot list, not to the single slot, so it is fetched through
    // the controller.
    if (_button && _button->targetGraphic && MainCode_Weapon::Instance)
      _button->targetGraphic->sprite = MainCode_Weapon::Instance->m_mainEquitpedDefense.sprEmpty;
    // As for guns, the event goes out while the slot still holds the line.
    TheEventManager::Defense_OnRemoveToEquipedDefenseList(_data);
    _data = nullptr;
    armory::SetColor(armory::ChildImage(_button, "Icon"), armory::kTransparent);
    armory::SetColor(armory::ChildImage(_button, "Close"), armory::kTransparent);
  }
  // Played for each press, also when the slot is empty or holds the default line.
  TheSoundManager::PlaySound(SOUND::ui_cannot);
}

Defenses::SubDefense* Defenses::GetSubWeapon(const DefenseData* defense) {
  return defense ? SlotWith(LIST_BUTTON_DEFENSE_EQUITPED, &SubDefense::_data, defense) : nullptr;
}

// With every slot taken the line stays marked equipped, without a slot.
void Defenses::AddEquipedDefense(DefenseData* defense) {
  // Unlike adding a gun, placing a line here posts no event.
  if (!defense || GetSubWeapon(defense)) return;
  if (SubDefense* free = SlotWith<SubDefense, DefenseData>(LIST_BUTTON_DEFENSE_EQUITPED, &SubDefense::_data, nullptr))
    free->Init(defense);
}
