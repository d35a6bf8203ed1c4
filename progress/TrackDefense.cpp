/*
 * Binds one armory line to one defense: Init takes the record and draws it, while the buttons and
 * the equip events change that record and draw again. A tap selects the line in the detail panel;
 * the equip button also raises the equipped flag and hands the defense to the equipped slots.
 * Equip events reach the line only between OnEnable and OnDisable, and those about other defenses
 * are ignored.
 */
#include "progress/TrackDefense.h"

#include "audio/TheSoundManager.h"
#include "core/TheEventManager.h"
#include "progress/ArmoryKit.h"
#include "progress/MainCode_Weapon.h"
#include "progress/PlayerRecord.h"

using SOUND = TheSoundManager::SOUND;

namespace {
MainCode_Weapon::MainPanelDefense* Panel() {
  return MainCode_Weapon::Instance ? &MainCode_Weapon::Instance->m_MainPanelDefense : nullptr;
}

void SetEquipSprite(Button* equip, const Sprite* sprite) {
  if (equip && equip->targetGraphic) equip->targetGraphic->sprite = sprite;
}
}  // namespace

// A null defense leaves the line bound to its former one. The level check must come before
// bUNLOCKED is read, so that a defense it unlocks is drawn without the lock at once.
void TrackDefense::Init(DefenseData* defense) {
  if (!defense) return;
  DEFENSE_DATA = defense;
  defense->CheckUnlockWithLevel();
  armory::SetText(txtName, defense->strName);
  if (imaIcon) imaIcon->sprite = defense->sprIcon;
  const bool unlocked = defense->bUNLOCKED();
  if (imaLock) imaLock->SetActive(!unlocked);
  armory::Show(buEquip, unlocked);
  // Gray goes on first, so a redraw after unequipping takes the equipped sprite away again.
  SetEquipSprite(buEquip, sprButtonGray);
  if (defense->DATA().bEquiped) SetEquipSprite(buEquip, sprButtonEquiped);
}

void TrackDefense::Start() {
  for (Button* b : {buEquip, buThis})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void TrackDefense::OnEnable() {
  TheEventManager::OnAddToEquipedDefenseList.Subscribe<&TrackDefense::HandleAddToEquipedDefense>(this);
  TheEventManager::OnRemoveToEquipedDefenseList.Subscribe<&TrackDefense::HandleRemoveToEquipedDefense>(this);
}

void TrackDefense::OnDisable() {
  TheEventManager::OnAddToEquipedDefenseList.Unsubscribe<&TrackDefense::HandleAddToEquipedDefense>(this);
  TheEventManager::OnRemoveToEquipedDefenseList.Unsubscribe<&TrackDefense::HandleRemoveToEquipedDefense>(this);
}

void TrackDefense::SetButton(Button* button) {
  if (!armory::InputAllowed() || !button) return;
  MainCode_Weapon::MainPanelDefense* panel = Panel();
  if (button == buThis) {
    TheSoundManager::PlaySound(SOUND::ui_wood_board);
    if (panel) panel->ShowTrack(this);
  } else if (button == buEquip) {
    if (panel) panel->ShowTrack(this);
    if (!DEFENSE_DATA) return;
    TheSoundManager::PlaySound(SOUND::ui_equiped);
    // An equipped defense still gets the panel and the sound, but is not added to the slots a
    // second time.
    if (DEFENSE_DATA->DATA().bEquiped) return;
    DEFENSE_DATA->DATA().bEquiped = true;
    SetEquipSprite(buEquip, sprButtonEquiped);
    if (MainCode_Weapon::Instance) MainCode_Weapon::Instance->m_mainEquitpedDefense.AddEquipedDefense(DEFENSE_DATA);
  }
}

void TrackDefense::UnlockNow() {
  if (!DEFENSE_DATA) return;
  if (armory::PayGems(DEFENSE_DATA->iPriteToUnlock)) {
    // Saved after the unlock, as for guns.
    DEFENSE_DATA->bUNLOCKED(true);
    SavePlayerRecord();
    if (MainCode_Weapon::MainPanelDefense* panel = Panel()) panel->ShowTrack(this);
    TheSoundManager::PlaySound(SOUND::ui_purchase);
  }
  // Redraws after a refused payment too, from whatever the record then says.
  Init(DEFENSE_DATA);
}

void TrackDefense::HandleAddToEquipedDefense(DefenseData* defense) {
  if (!DEFENSE_DATA || defense != DEFENSE_DATA) return;
  defense->DATA().bEquiped = true;
  Init(DEFENSE_DATA);
}

void TrackDefense::HandleRemoveToEquipedDefense(DefenseData* defense) {
  if (!DEFENSE_DATA || defense != DEFENSE_DATA) return;
  // Cleared before Init, which picks the button sprite from this flag.
  defense->DATA().bEquiped = false;
  Init(DEFENSE_DATA);
}
