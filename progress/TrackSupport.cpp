/*
 * Binds a scene entry to its support record in Awake, prints its counts and passes itself to the
 * detail panel when tapped. A tap does not redraw the count, so code that changes it must call
 * ShowInfo.
 */
#include "progress/TrackSupport.h"

#include <string>

#include "audio/TheSoundManager.h"
#include "progress/ArmoryKit.h"
#include "progress/MainCode_Weapon.h"
#include "progress/TheWeaponManager.h"

void TrackSupport::Awake() {
  buThis = GetComponent<Button>();
  if (buThis) buThis->AddListener([this] { ButtonThis(); });
  SUPPORT_DATA = TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(eSupport) : nullptr;
  if (SUPPORT_DATA) armory::SetText(txtName, SUPPORT_DATA->strName);
  ShowInfo();
  // The big_bomb entry selects itself without a tap, after the lookup so that SUPPORT_DATA is
  // already filled.
  if (eSupport == TheEnumManager::SUPPORT::big_bomb && MainCode_Weapon::Instance)
    MainCode_Weapon::Instance->m_MainPanelSupport.ShowTrack(this);
}

void TrackSupport::ShowInfo() {
  if (!SUPPORT_DATA) return;
  // Three held of at most five reads "3/5".
  armory::SetText(txtCurrentValue,
                  std::to_string(SUPPORT_DATA->DATA().iCurrentValue) + "/" + std::to_string(SUPPORT_DATA->iMaxValue));
}

void TrackSupport::ButtonThis() {
  if (!armory::InputAllowed()) return;
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_wood_board);
  if (MainCode_Weapon::Instance) MainCode_Weapon::Instance->m_MainPanelSupport.ShowTrack(this);
}
