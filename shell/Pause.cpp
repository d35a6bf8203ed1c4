/*
 * Handles the pause popup's buttons and the music around it. Enabling the popup stops the music,
 * and the back and level selection buttons start it again before hiding the popup.
 */
#include "shell/Pause.h"

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "host/ADSS.h"
#include "shell/TheUiManager.h"

void Pause::Start() {
  for (Button* b : {buBack, buReplay, buLevelSelection, buSetting})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

// Tied to enabling rather than to Start, so the music stops again each time the popup is reopened.
void Pause::OnEnable() { MusicManager::Stop(); }

void Pause::SetButton(Button* button) {
  TheUiManager* ui = TheUiManager::Instance;
  if (!ui || !button) return;
  if (button == buBack) {
    TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_back);
    MusicManager::Play();
    ui->HidePopup(TheUiManager::POP_UP::pause);
  } else if (button == buReplay) {
    TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
    ui->LoadScene(TheUiManager::SCENE::Gameplay);
  } else if (button == buSetting) {
    TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
    // The pause popup isn't hidden here, so it is still there once the settings close.
    ui->ShowPopup(TheUiManager::POP_UP::setting);
  } else if (button == buLevelSelection) {
    ADSS::Ins()->ShowCustomAd();
    TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
    MusicManager::Play();
    ui->LoadScene(TheUiManager::SCENE::LevelSelection);
    ui->HidePopup(TheUiManager::POP_UP::pause);
  }
}
