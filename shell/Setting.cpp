/*
 * Applies what the player does in the settings popup and redraws the controls from the values in
 * force. Start routes the buttons to SetButton and the sliders to SetVolume; after a change both
 * call UpdateButtons, which reads the state back instead of assuming that the press worked.
 * OnEnable does the same redraw, so changes made elsewhere show when the popup opens.
 */
#include "shell/Setting.h"

#include <cmath>
#include <string>

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "engine/AppPaths.h"
#include "engine/Language.h"
#include "engine/Window.h"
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

// Dims a muted button and changes its label and icon. A missing graphic, label, icon child or
// sprite skips just that part, so buttons without an icon can use this too.
void ShowState(Button* button, bool muted, const char* on, const char* off, const char* iconOn, const char* iconOff) {
  if (!button) return;
  if (button->targetGraphic) button->targetGraphic->color = muted ? Color::Gray() : Color::White();
  if (Text* label = UiKit::ButtonLabel(button)) label->text = muted ? off : on;
  // The picture on the button follows the label.
  if (Transform* icon = button->transform()->Find("Icon"))
    if (Image* img = icon->gameObject()->GetComponent<Image>())
      if (const Sprite* s = SpriteAtlas::Find(muted ? iconOff : iconOn)) img->sprite = s;
}

// ShowState asks for muted, the opposite of on, so the value is turned round: on gives the white
// look, off the gray one.
void ShowSwitch(Button* button, bool on, const char* textOn, const char* textOff) {
  ShowState(button, !on, textOn, textOff, "", "");
}

void ShowVolume(Slider* slider, Text* label, int percent) {
  // The slider works from 0 to 1. The cast keeps the fraction, which a division of whole numbers
  // would drop.
  if (slider) slider->SetValue(static_cast<float>(percent) / Settings::kFullVolume);
  if (label) label->text = std::to_string(percent) + "%";
}

// The chosen language is the lit one.
void ShowChoice(Button* button, bool chosen) {
  if (button && button->targetGraphic) button->targetGraphic->color = chosen ? Color::White() : Color::Gray();
}
}  // namespace

void Setting::Start() {
  // Listeners are added in Start, which runs once. In OnEnable they would be added again at each
  // opening, and one press would then switch a setting several times.
  for (Button* b : {buBack, buMusic, buSound, buFullscreen, buShake, buFocusPause, buChinese, buEnglish})
    if (b) b->AddListener([this, b] { SetButton(b); });
  for (Slider* s : {sldMusic, sldSound})
    if (s) s->onValueChanged = [this, s](float value, bool released) { SetVolume(s, value, released); };
}

void Setting::OnEnable() { UpdateButtons(); }

void Setting::UpdateButtons() {
  ShowState(buMusic, MusicMuted(), Translatable("音乐 开"), Translatable("音乐 关"), "icon/music_on", "icon/music_off");
  ShowState(buSound, SoundMuted(), Translatable("音效 开"), Translatable("音效 关"), "icon/sound_on", "icon/sound_off");
  ShowVolume(sldMusic, txtMusicVolume, Settings::MusicVolume());
  ShowVolume(sldSound, txtSoundVolume, Settings::SoundVolume());
  // F11 may have switched the window since the choice was stored.
  ShowSwitch(buFullscreen, Window::IsFullscreen(), Translatable("全屏 开"), Translatable("全屏 关"));
  ShowSwitch(buShake, Settings::ScreenShake(), Translatable("震屏 开"), Translatable("震屏 关"));
  ShowSwitch(buFocusPause, Settings::PauseWhenUnfocused(), Translatable("后台暂停 开"), Translatable("后台暂停 关"));
  // The language shown (--lang may differ from the stored choice).
  ShowChoice(buChinese, Language::Current() == "zh");
  ShowChoice(buEnglish, Language::Current() == "en");
  // Put together from a message, so it follows a language just chosen here.
  if (txtVersion) txtVersion->text = Tr("版本 {}", {AppPaths::Version()});
}

void Setting::SetVolume(Slider* slider, float value, bool released) {
  // Rounds to the nearest step; a plain cast would cut a value just under a whole percent down to
  // the one below.
  const int percent = static_cast<int>(std::lround(value * Settings::kFullVolume));
  if (slider == sldMusic) {
    // The released flag tells a drag still going on from its end. ApplyVolume runs in both cases,
    // so the music follows the knob during the drag.
    Settings::SetMusicVolume(percent, released);
    if (MusicManager::Instance) MusicManager::Instance->ApplyVolume();
  } else if (slider == sldSound) {
    Settings::SetSoundVolume(percent, released);
    if (TheSoundManager::Instance) TheSoundManager::Instance->ApplyVolume();
    // The new loudness, heard when the knob is let go.
    if (released) TheSoundManager::PlaySound(SOUND::ui_click_next);
  } else {
    return;
  }
  // Writes the new percentage and sets the slider to the rounded value.
  UpdateButtons();
}

void Setting::SetButton(Button* button) {
  if (!button) return;
  if (button == buMusic) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    // Without a manager the press changes nothing, and the redraw below shows the stored state
    // again.
    if (MusicManager* music = MusicManager::Instance) music->Mute(!music->Mute());
  } else if (button == buSound) {
    // Before the change, so that muting is still heard.
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (TheSoundManager* sound = TheSoundManager::Instance) sound->Mute(!sound->Mute());
  } else if (button == buFullscreen) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    // Starts from the real window state, not the stored choice. If fullscreen is stored but F11
    // has left it, this press asks for fullscreen again; flipping the stored value would ask for
    // the window that is already there.
    Settings::SetFullscreen(!Window::IsFullscreen());
  } else if (button == buShake) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    Settings::SetScreenShake(!Settings::ScreenShake());
  } else if (button == buFocusPause) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    Settings::SetPauseWhenUnfocused(!Settings::PauseWhenUnfocused());
  } else if (button == buChinese || button == buEnglish) {
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    const char* code = button == buChinese ? "zh" : "en";
    // The choice is stored only when Use reports success, so a language that could not be switched
    // to is not kept.
    if (Language::Use(code)) Settings::SetLanguage(code);
  } else if (button == buBack) {
    TheSoundManager::PlaySound(SOUND::ui_click_back);
    if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(TheUiManager::POP_UP::setting);
    // No redraw is needed for a popup that is closing, as OnEnable does it at the next opening.
    return;
  } else {
    return;
  }
  UpdateButtons();
}
