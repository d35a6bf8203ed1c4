#include "shell/MainCode_Menu.h"

#include <algorithm>

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "host/ADSS.h"
#include "shell/TheUiManager.h"

void MainCode_Menu::Start() {
  if (buPlay) buPlay->AddListener([this] { SetButton(buPlay); });
  MusicManager::Play();
  if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(Camera::main());
  if (objLogoGame) objLogoGame->SetActive(false);
  // The play button comes with the logo, when the bar is full: a button that works
  // while the game still says it is loading tells the player nothing.
  if (buPlay) buPlay->gameObject()->SetActive(false);
}

void MainCode_Menu::Update() {
  if (fCountTime < fTimeToloading) {
    fCountTime += Time::deltaTime();
    if (imaLoadingRender) imaLoadingRender->fillAmount = std::min(1.0f, fCountTime / fTimeToloading);
  }
  if (fCountTime >= fTimeToloading && !bLoaded_) {
    bLoaded_ = true;
    if (objLoadingPopup) objLoadingPopup->SetActive(false);
    if (objLogoGame) objLogoGame->SetActive(true);
    if (buPlay) buPlay->gameObject()->SetActive(true);
  }
}

void MainCode_Menu::SetButton(Button* button) {
  if (!button || button != buPlay) return;
  ADSS::Ins()->StartGame();
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
  if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(TheUiManager::SCENE::LevelSelection);
}
