/*
 * Shows the gem count from the player's record while enabled, refreshed by the OnUpdatedBoard
 * event, and opens the shop popup on a click.
 */
#include "progress/Board.h"

#include <string>

#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "core/TheEventManager.h"
#include "core/TutorialGate.h"
#include "progress/PlayerRecord.h"

void Board::Start() {
  if (buButtonThis) buButtonThis->AddListener([this] { SetButton(buButtonThis); });
}

void Board::OnEnable() {
  TheEventManager::OnUpdatedBoard.Subscribe<&Board::ShowValue>(this);
  // Changes posted while the counter was disabled did not reach it, so the count is read again
  // here.
  ShowValue();
}

void Board::OnDisable() { TheEventManager::OnUpdatedBoard.Unsubscribe<&Board::ShowValue>(this); }

void Board::ShowValue() {
  if (!txtValue) return;
  const TheDataManager::ThePlayerData* pd = PlayerRecord();
  txtValue->text = std::to_string(pd ? pd->iGem : 0);
}

void Board::SetButton(Button* button) {
  if (!TutorialAllowsInput() || button != buButtonThis) return;
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
  if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::shop);
}
