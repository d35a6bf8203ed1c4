#include "shell/BackKey.h"

#include "audio/TheSoundManager.h"
#include "battle/MainCode_Gameplay.h"
#include "core/ControlPress.h"
#include "host/VideoBreak.h"
#include "progress/MainCode_Upgrade.h"
#include "progress/MainCode_Weapon.h"
#include "shell/Pause.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"

namespace {

using POP_UP = TheUiManager::POP_UP;

// Popups a player may back out of; results and rewards wait for their own buttons.
bool Closable(POP_UP p) {
  switch (p) {
    case POP_UP::victory:
    case POP_UP::gameover:
    case POP_UP::reward:
    case POP_UP::loading: return false;
    default: return true;
  }
}

}  // namespace

void BackKey::OnEnable() { StartRoutine(IeWatch()); }

// A routine resumes after every Update of the frame, so a screen's own handling of the
// key has already seen the popups as they were.
Routine BackKey::IeWatch() {
  for (;;) {
    co_await NextFrame();
    if (Input::GetBackDown())
      Back();
    else if (Input::GetKeyDown(Key::P) || Input::GetPadButtonDown(PadButton::Start))
      PauseKey();
  }
}

TheUiManager::POP_UP BackKey::TopPopup(SceneObject*& top) const {
  top = nullptr;
  POP_UP topPopup = POP_UP::loading;
  for (const TheUiManager::PopUp& p : TheUiManager::Instance->LIST_POP_UP) {
    if (p.ePopup == POP_UP::loading || !p.objPopup || !p.objPopup->activeInHierarchy()) continue;
    if (!top || p.objPopup->transform.GetSiblingIndex() > top->transform.GetSiblingIndex()) {
      top = p.objPopup;
      topPopup = p.ePopup;
    }
  }
  return topPopup;
}

// P and Start pause a battle as its pause button does, and close the pause popup.
void BackKey::PauseKey() {
  TheUiManager* ui = TheUiManager::Instance;
  if (!ui || ui->bLoadingScene) return;
  SceneObject* top = nullptr;
  const POP_UP topPopup = TopPopup(top);
  if (top) {
    if (topPopup == POP_UP::pause) Back();
    return;
  }
  if (ui->CURRENT_SCENE == TheUiManager::SCENE::Gameplay && MainCode_Gameplay::Instance)
    PressLikeATap(MainCode_Gameplay::Instance->buPause);
}

void BackKey::Back() {
  // A video over the screen is what Esc leaves first (it then pays nothing).
  if (VideoBreak::Instance && VideoBreak::Instance->IsPlaying()) {
    VideoBreak::Instance->Close();
    return;
  }
  TheUiManager* ui = TheUiManager::Instance;
  if (!ui || ui->bLoadingScene) return;
  // A tutorial step waits for its own target.
  if (TheTutorialManager::Instance && TheTutorialManager::Instance->IsConducting()) return;
  SceneObject* top = nullptr;
  const POP_UP topPopup = TopPopup(top);
  if (top) {
    if (!Closable(topPopup)) return;
    if (auto* pause = top->GetComponent<Pause>(); pause && pause->buBack) {
      pause->SetButton(pause->buBack);
      return;
    }
    TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_back);
    ui->HidePopup(topPopup);
    return;
  }
  // With no popup open, the screens that have a back button go back as it does.
  switch (ui->CURRENT_SCENE) {
    case TheUiManager::SCENE::Gameplay:
      if (MainCode_Gameplay* game = MainCode_Gameplay::Instance) game->SetButtonUI(game->buPause);
      break;
    case TheUiManager::SCENE::Weapon:
      if (MainCode_Weapon* armory = MainCode_Weapon::Instance) armory->SetButton(armory->buBack);
      break;
    case TheUiManager::SCENE::Upgrade:
      if (MainCode_Upgrade* board = MainCode_Upgrade::Instance) board->SetButton(board->buBack);
      break;
    default: break;  // the map handles its own key (it also closes its difficulty popup)
  }
}
