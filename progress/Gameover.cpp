/*
 * Swaps the music for the game-over sound when enabled, then sends all three buttons through
 * SetButton, which tells them apart by pointer.
 */
#include "progress/Gameover.h"

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "host/TheAdsManager.h"

using SOUND = TheSoundManager::SOUND;

void Gameover::Start() {
  // b is captured by value, since the loop variable is gone by the time of a click.
  for (Button* b : {buShop, buLevelSelection, buReplay})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void Gameover::OnEnable() {
  TheSoundManager::PlaySound(SOUND::ui_game_over);
  MusicManager::Stop();
}

void Gameover::SetButton(Button* button) {
  GameUi* ui = GameUi::Instance;
  // Without this check, null would match a button field left unassigned.
  if (!button) return;
  if (button == buShop) {
    MusicManager::Play();
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (ui) ui->ShowPopup(PopupId::shop);
  } else if (button == buLevelSelection) {
    MusicManager::Play();
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (TheAdsManager::Instance) TheAdsManager::Instance->ShowFullAds();
    if (ui) ui->LoadScene(SceneId::LevelSelection);
  } else if (button == buReplay) {
    // Unlike the other two branches, this one leaves the music stopped.
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (TheAdsManager::Instance) TheAdsManager::Instance->ShowFullAds();
    if (ui) ui->LoadScene(SceneId::Gameplay);
  }
}
