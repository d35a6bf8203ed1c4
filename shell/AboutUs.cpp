/*
 * Fills the about popup from the game's info record and routes its three buttons. Resetting clears
 * nothing here: it opens the note popup and names the reset_game note.
 */
#include "shell/AboutUs.h"

#include "audio/TheSoundManager.h"
#include "progress/TheDataManager.h"
#include "shell/Note.h"
#include "shell/TheUiManager.h"

using SOUND = TheSoundManager::SOUND;

void AboutUs::Start() {
  for (Button* b : {buBack, buResetGame, buMoregame})
    if (b) b->AddListener([this, b] { SetButton(b); });
  // The listeners are attached before this check, so the buttons still respond when there is no
  // data manager.
  if (!TheDataManager::Instance) return;
  const InfoGame& info = TheDataManager::Instance->GAME_INFO();
  // A record without a logo keeps the emblem the popup was built with.
  if (imaLogo && info.sprLogoPNG) imaLogo->sprite = info.sprLogoPNG;
  if (txtContent) txtContent->text = "Add: " + info.strAddress + "\n Email: " + info.strEmailReport;
}

void AboutUs::SetButton(Button* button) {
  TheUiManager* ui = TheUiManager::Instance;
  if (!button) return;
  if (button == buBack) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    if (ui) ui->HidePopup(TheUiManager::POP_UP::about_us);
  } else if (button == buResetGame) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    // The note popup is opened before SetNote chooses what it shows, the same order as for the
    // reward popup.
    if (ui) ui->ShowPopup(TheUiManager::POP_UP::note);
    Note::SetNote(std::string(EnumName(Note::NOTE::reset_game)));
  } else if (button == buMoregame) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (ui && TheDataManager::Instance) ui->LoadLink(TheDataManager::Instance->GAME_INFO().strLinkMoreGame);
  }
}
