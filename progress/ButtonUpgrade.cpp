/*
 * Fills one upgrade button with its cost and icon and, on a click, passes the button to the
 * upgrade screen's information board and moves the yellow circle onto it. Awake registers ClickMe
 * by name, which the delayed Invoke in Start relies on.
 */
#include "progress/ButtonUpgrade.h"

#include <string>

#include "audio/TheSoundManager.h"
#include "progress/MainCode_Upgrade.h"
#include "progress/TheUpgradeManager.h"

void ButtonUpgrade::Awake() {
  RegisterInvoke("ClickMe", [this] { ClickMe(); });
}

void ButtonUpgrade::Start() {
  buThis = GetComponent<Button>();
  if (buThis) buThis->AddListener([this] { ClickMe(); });
  Init();
  // The board opens on this one.
  if (eUpgrade == TheEnumManager::KIND_OF_UPGRADE::zombie_all_speed10) Invoke("ClickMe", 0.1f);
}

void ButtonUpgrade::Init() {
  UpgradeData* upgrade = TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetUpgrade(eUpgrade) : nullptr;
  // Without a manager or a matching upgrade, the button keeps what it already shows.
  if (!upgrade) return;
  if (txtValue) txtValue->text = std::to_string(upgrade->iStar);
  if (Image* face = GetComponent<Image>())
    face->sprite = upgrade->bEQUIPED() ? upgrade->sprIcon : upgrade->sprIcon_gray;
  if (imaStar && MainCode_Upgrade::Instance) imaStar->sprite = MainCode_Upgrade::Instance->sprStar;
}

void ButtonUpgrade::ClickMe() {
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
  MainCode_Upgrade* screen = MainCode_Upgrade::Instance;
  if (!screen) return;
  screen->m_BoardInfo.Show(this);
  if (screen->tranOfYellowCirle) screen->tranOfYellowCirle->SetPosition(transform()->GetPosition());
}
