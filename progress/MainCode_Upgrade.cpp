/*
 * Lets the player take upgrades against earned stars and hand them back. BoardInfo::Show() ties
 * the board to one upgrade and binds its two buttons; a press then goes through
 * BoardInfo::SetButton(), which checks the request, changes the upgrade, redraws and saves. The
 * free balance is not stored: it is worked out anew from the player record and the upgrade
 * manager.
 */
#include "progress/MainCode_Upgrade.h"

#include <string>

#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "progress/ButtonUpgrade.h"
#include "progress/TheDataManager.h"
#include "progress/TheUpgradeManager.h"

using SOUND = TheSoundManager::SOUND;

namespace {
void Tint(Button* button, Color c) {
  if (!button) return;
  // Without a target graphic the button's own Image component is coloured instead.
  if (Image* img = button->targetGraphic ? button->targetGraphic : button->GetComponent<Image>()) img->color = c;
}

void Rebind(Button* button, MainCode_Upgrade::BoardInfo* board) {
  if (!button) return;
  // Show() runs again after each change, so old listeners must go first; otherwise one press would
  // be handled several times.
  button->RemoveAllListeners();
  // The listener holds the board's address, so the board must stay in place while the button can
  // be pressed.
  button->AddListener([board, button] { board->SetButton(button); });
}
}  // namespace

int MainCode_Upgrade::EarnedStars() {
  return TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER().GetTotalStar() : 0;
}

int MainCode_Upgrade::ReservedStars() {
  return TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetTotalStarEquied() : 0;
}

void MainCode_Upgrade::Awake() { TakeInstanceIfFree(); }

void MainCode_Upgrade::OnDestroy() { ReleaseInstance(); }

void MainCode_Upgrade::Start() {
  // The popup canvas must not keep the camera of the scene just left.
  if (GameUi::Instance) GameUi::Instance->SetCameraForPopupCanvas(Camera::main());
  if (buBack) buBack->AddListener([this] { SetButton(buBack); });
  UpdateTextStar();
}

void MainCode_Upgrade::OnDisable() {
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

void MainCode_Upgrade::SetButton(Button* button) {
  if (!button || button != buBack) return;
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  if (GameUi::Instance) GameUi::Instance->LoadScene(SceneId::LevelSelection);
}

void MainCode_Upgrade::UpdateTextStar() {
  if (txtStar_Yellow) txtStar_Yellow->text = std::to_string(ReservedStars()) + "/" + std::to_string(EarnedStars());
}

void MainCode_Upgrade::BoardInfo::Show(ButtonUpgrade* button) {
  if (!button) return;
  m_ButtonUpgrade = button;
  Rebind(buReset, this);
  Rebind(buUpgrade, this);

  // DATA is replaced even when the result is null; SetButton() then ignores presses instead of
  // acting on the previous upgrade.
  DATA = TheUpgradeManager::Instance ? TheUpgradeManager::Instance->GetUpgrade(button->eUpgrade) : nullptr;
  if (!DATA) return;
  if (txtValueStar) txtValueStar->text = std::to_string(DATA->iStar);
  if (txtName) txtName->text = DATA->strName;
  if (txtContent) txtContent->text = DATA->strContent;
  if (imaStar && Instance) imaStar->sprite = Instance->sprStar;

  const bool bought = DATA->bEQUIPED();
  if (imaIcon) imaIcon->sprite = bought ? DATA->sprIcon : DATA->sprIcon_gray;
  // The grey tint is just a sign. The button still takes presses, and SetButton() answers them
  // with the refusal sound.
  Tint(buUpgrade, bought ? Color::Gray() : Color::White());
  Tint(buReset, bought ? Color::White() : Color::Gray());
}

void MainCode_Upgrade::BoardInfo::SetButton(Button* button) {
  if (!button || !DATA) return;
  if (button == buReset) {
    if (!DATA->bEQUIPED()) {
      TheSoundManager::PlaySound(SOUND::ui_cannot);
      return;
    }
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    DATA->Remove();
  } else if (button == buUpgrade) {
    if (DATA->bEQUIPED()) {
      TheSoundManager::PlaySound(SOUND::ui_cannot);
      return;
    }
    // A missing data manager counts as release mode. In other modes the star check is skipped, so
    // the free balance can drop below zero.
    const bool release = !TheDataManager::Instance || TheDataManager::Instance->eMode == TheDataManager::MODE::Release;
    // With 10 stars earned and 7 reserved, 3 are free: an upgrade of 3 stars passes and one of 4
    // is refused.
    if (release && FreeStars() < DATA->iStar) {
      TheSoundManager::PlaySound(SOUND::ui_cannot);
      if (GameUi::Instance) GameUi::Instance->ShowNote(NoteId::no_enought_star_to_upgrade);
      return;
    }
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    DATA->Upgrade();
  } else {
    return;
  }
  // The upgrade has changed by now, so the board, its list button and the star counter are redrawn
  // before the record is saved.
  Show(m_ButtonUpgrade);
  if (m_ButtonUpgrade) m_ButtonUpgrade->Init();
  if (Instance) Instance->UpdateTextStar();
  if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}
