#include "shell/Rate.h"

#include "audio/TheSoundManager.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"

using SOUND = TheSoundManager::SOUND;

namespace {
struct Wording {
  const char* question;
  const char* yes;
  const char* no;
};
constexpr Wording kWording[] = {
    {"Enjoying this game?", "YES", "NO REALLY"},
    {"Would you mind giving us some feedback?", "OK, SURE", "NO, THANKS"},
    {"How about a rating on store, then?", "OK, SURE", "NO, THANKS"},
};
}  // namespace

// The popup stays hidden through the UI manager; hiding itself here as well would
// close it the first time it is shown.
void Rate::Start() {
  for (Button* b : {buYes, buNot})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void Rate::OnEnable() { SetType(TYLE::EnjoyingThisGame); }

void Rate::SetType(TYLE type) {
  eTyle = type;
  const Wording& w = kWording[ToInt(type)];
  if (txtContent) txtContent->text = w.question;
  if (Text* t = UiKit::ButtonLabel(buYes)) t->text = w.yes;
  if (Text* t = UiKit::ButtonLabel(buNot)) t->text = w.no;
}

void Rate::Close() {
  if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::rate);
}

void Rate::SetButton(Button* button) {
  if (!button) return;
  if (button == buYes) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    switch (eTyle) {
      case TYLE::EnjoyingThisGame: SetType(TYLE::HowAboutARating); break;
      case TYLE::WouldYouMindGivingUsSomeFeedback:
        // There is no mail client to hand the report to; the subject goes to the log.
        if (TheUiManager::Instance) Log::Info("Rate: " + TheUiManager::Instance->ReportEmail());
        Close();
        break;
      case TYLE::HowAboutARating: Close(); break;
    }
  } else if (button == buNot) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    if (eTyle == TYLE::EnjoyingThisGame)
      SetType(TYLE::WouldYouMindGivingUsSomeFeedback);
    else
      Close();
  }
}
