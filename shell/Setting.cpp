#include "shell/Setting.h"

#include <string>

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"

using SOUND = TheSoundManager::SOUND;

namespace {
// Without a manager the stored setting still tells the truth.
bool MusicMuted() {
  return MusicManager::Instance ? MusicManager::Instance->Mute() : MusicManager::GetValueMuteFormData();
}
bool SoundMuted() {
  return TheSoundManager::Instance ? TheSoundManager::Instance->Mute() : TheSoundManager::GetValueMuteFormData();
}

void ShowState(Button* button, bool muted, const char* on, const char* off, const char* iconOn,
               const char* iconOff) {
  if (!button) return;
  if (button->targetGraphic) button->targetGraphic->color = muted ? Color::Gray() : Color::White();
  if (Text* label = UiKit::ButtonLabel(button)) label->text = muted ? off : on;
  // The picture on the button follows the label.
  if (Transform* icon = button->transform()->Find("Icon"))
    if (Image* img = icon->gameObject()->GetComponent<Image>())
      if (const Sprite* s = SpriteAtlas::Find(muted ? iconOff : iconOn)) img->sprite = s;
}
}  // namespace

void Setting::Start() {
  for (Button* b : {buBack, buMusic, buSound})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void Setting::OnEnable() { UpdateButtons(); }

void Setting::UpdateButtons() {
  ShowState(buMusic, MusicMuted(), "音乐 开", "音乐 关", "icon/music_on", "icon/music_off");
  ShowState(buSound, SoundMuted(), "音效 开", "音效 关", "icon/sound_on", "icon/sound_off");
}

void Setting::SetButton(Button* button) {
  if (!button) return;
  if (button == buMusic) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (MusicManager* music = MusicManager::Instance) music->Mute(!music->Mute());
    UpdateButtons();
  } else if (button == buSound) {
    // Before the change, so that muting is still heard.
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (TheSoundManager* sound = TheSoundManager::Instance) sound->Mute(!sound->Mute());
    UpdateButtons();
  } else if (button == buBack) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::setting);
  }
}
