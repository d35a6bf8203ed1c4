/*
 * Draws one gun of the armory's list and keeps its equipped state in two places that must agree:
 * the flag in the gun's record and the weapon manager's LIST_EQUIPED_WEAPON. The equip button only
 * asks the slots to take the gun; the flag and the list change in the event handlers, which then
 * redraw through Init. The handlers work only while the component is enabled and only for the
 * line's own gun.
 */
#include "progress/TrackWeapon.h"

#include <algorithm>

#include "audio/TheSoundManager.h"
#include "core/TheEventManager.h"
#include "progress/ArmoryKit.h"
#include "progress/MainCode_Weapon.h"
#include "progress/PlayerRecord.h"
#include "progress/TheWeaponManager.h"

using SOUND = TheSoundManager::SOUND;

namespace {
MainCode_Weapon::MainPanelWeapon* Panel() {
  return MainCode_Weapon::Instance ? &MainCode_Weapon::Instance->m_MainPanelWeapon : nullptr;
}
}  // namespace

// Null unbinds the line: the widgets keep their last look, but UnlockNow and the event handlers
// then do nothing.
void TrackWeapon::Init(GunData* gun) {
  GUN_DATA = gun;
  if (!gun) return;
  gun->CheckUnlockWithLevel();
  armory::SetText(txtName, gun->strNAME);
  Image* equip = buEquip ? buEquip->targetGraphic : nullptr;
  if (equip) equip->sprite = sprButtonGray;
  const bool unlocked = gun->bUNLOCKED();
  // The lock is an Image that turns transparent rather than being switched off, and a locked gun
  // also gets its gray icon.
  armory::SetColor(imaLock, unlocked ? armory::kTransparent : Color::White());
  if (imaIcon) imaIcon->sprite = unlocked ? gun->sprIcon : gun->sprIcon_gray;
  armory::Show(buEquip, unlocked);
  if (gun->DATA().bEquiped && equip) equip->sprite = sprButtonEquiped;
}

void TrackWeapon::Start() {
  for (Button* b : {buThis, buEquip})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void TrackWeapon::OnEnable() {
  TheEventManager::OnAddToEquipedWeaponList.Subscribe<&TrackWeapon::HandleAddToEquipedWeaponList>(this);
  TheEventManager::OnRemoveFromEquipedWeaponList.Subscribe<&TrackWeapon::HandleRemoveFromListEquipedList>(this);
}

void TrackWeapon::OnDisable() {
  TheEventManager::OnAddToEquipedWeaponList.Unsubscribe<&TrackWeapon::HandleAddToEquipedWeaponList>(this);
  TheEventManager::OnRemoveFromEquipedWeaponList.Unsubscribe<&TrackWeapon::HandleRemoveFromListEquipedList>(this);
}

void TrackWeapon::SetButton(Button* button) {
  if (!armory::InputAllowed() || !button) return;
  MainCode_Weapon::MainPanelWeapon* panel = Panel();
  if (button == buThis) {
    TheSoundManager::PlaySound(SOUND::ui_wood_board);
    if (panel) panel->ShowTrack(this);
  } else if (button == buEquip) {
    if (panel) panel->ShowTrack(this);
    TheSoundManager::PlaySound(SOUND::ui_cannot);
    // bEquiped is not set here; HandleAddToEquipedWeaponList raises it when the add event arrives.
    // A gun already equipped is not offered to the slots again.
    if (GUN_DATA && !GUN_DATA->DATA().bEquiped && MainCode_Weapon::Instance)
      MainCode_Weapon::Instance->m_mainEquitpedWeapon.AddEquipedWeapon(GUN_DATA);
  }
}

void TrackWeapon::UnlockNow() {
  if (!GUN_DATA) return;
  if (armory::PayGems(GUN_DATA->iPriceToUnlock)) {
    // Saved after the unlock, so the save never holds the gems paid for a gun
    // that is still locked.
    GUN_DATA->bUNLOCKED(true);
    SavePlayerRecord();
    TheSoundManager::PlaySound(SOUND::ui_purchase);
  }
  // The line is redrawn before the panel is shown, and both happen even when the payment was
  // refused.
  Init(GUN_DATA);
  if (MainCode_Weapon::MainPanelWeapon* panel = Panel()) panel->ShowTrack(this);
}

void TrackWeapon::HandleAddToEquipedWeaponList(GunData* gun) {
  if (!GUN_DATA || gun != GUN_DATA) return;
  gun->DATA().bEquiped = true;
  if (TheWeaponManager* wm = TheWeaponManager::Instance) {
    auto& list = wm->LIST_EQUIPED_WEAPON;
    // The gun may already be in the list, and a second entry would make it count twice there.
    if (std::find(list.begin(), list.end(), gun) == list.end()) list.push_back(gun);
  }
  Init(GUN_DATA);
}

void TrackWeapon::HandleRemoveFromListEquipedList(GunData* gun) {
  if (!GUN_DATA || gun != GUN_DATA) return;
  if (TheWeaponManager* wm = TheWeaponManager::Instance) {
    auto& list = wm->LIST_EQUIPED_WEAPON;
    // Removes each entry of this gun and keeps the order of the others.
    list.erase(std::remove(list.begin(), list.end(), gun), list.end());
  }
  gun->DATA().bEquiped = false;
  Init(GUN_DATA);
}
