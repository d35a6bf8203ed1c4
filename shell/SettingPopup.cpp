#include "engine/Language.h"
#include "shell/MenuKit.h"
#include "shell/Popups.h"
#include "shell/Setting.h"
#include "core/UiKit.h"

namespace {
constexpr Vector2 kPanel{1400, 880};
constexpr Vector2 kSwitch{390, 110};
constexpr Vector2 kSlider{520, 48};
constexpr Color kVolumeFill = Color::Bytes(98, 196, 255);

// Kept in the popup for when they get something to do, but not shown.
Button* AddHidden(Transform* panel, const char* name, const char* label) {
  Button* b = UiKit::AddButton(panel, name, label, {0, 0}, UiKit::Tone::Gray);
  b->gameObject()->SetActive(false);
  return b;
}

// A bar the pointer drags, with a knob and its value beside it.
Slider* AddVolume(Transform* panel, const char* name, float y, Text*& percent) {
  Slider* s = UiKit::AddSlider(panel, name, {150, y}, kSlider, kVolumeFill);
  s->interactable = true;
  if (const Sprite* blue = SpriteAtlas::Find("ui/bar_fill_blue")) {
    s->fill->sprite = blue;
    s->fill->color = Color::White();
  }
  // An unseen area takes the press, with room around the thin bar.
  Image* hit = UiKit::AddImage(s->transform(), "Hit", "ui/black", {0, 0}, {kSlider.x + 60, kSlider.y + 50});
  hit->color = Color::Clear();
  hit->raycastTarget = true;
  Image* knob =
      UiKit::AddImage(s->transform(), "Handle", "ui/button_yellow", {0, 0}, {44, 76}, Color::Bytes(240, 200, 60));
  knob->raycastTarget = false;
  s->handle = knob->transform();
  percent = UiKit::AddText(panel, std::string(name) + "Value", "100%", {540, y}, {170, 70}, UiKit::kButtonFont);
  return s;
}
}  // namespace

SceneObject* BuildSettingPopup(Transform* canvas) {
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "setting", "设置", kPanel);
  Transform* p = f.panel->transform();
  Setting* s = f.root->AddComponent<Setting>();
  s->buBack = f.close;
  // Labels, pictures and values are filled in by Setting from the stored settings.
  s->buMusic = MenuKit::AddIconButton(p, "buMusic", "", "icon/music_on", {-420, 190}, UiKit::Tone::Blue, {400, 120});
  s->sldMusic = AddVolume(p, "sldMusic", 190, s->txtMusicVolume);
  s->buSound = MenuKit::AddIconButton(p, "buSound", "", "icon/sound_on", {-420, 40}, UiKit::Tone::Blue, {400, 120});
  s->sldSound = AddVolume(p, "sldSound", 40, s->txtSoundVolume);
  s->buFullscreen = UiKit::AddButton(p, "buFullscreen", "", {-420, -115}, UiKit::Tone::Blue, kSwitch);
  s->buShake = UiKit::AddButton(p, "buShake", "", {0, -115}, UiKit::Tone::Blue, kSwitch);
  s->buFocusPause = UiKit::AddButton(p, "buFocusPause", "", {420, -115}, UiKit::Tone::Blue, kSwitch);
  UiKit::AddText(p, "txtLanguage", "语言", {-420, -255}, {390, 90}, UiKit::kButtonFont);
  // Each language is named in itself, so a player who reads neither finds his own.
  s->buChinese = UiKit::AddButton(p, "buChinese", "中文", {0, -255}, UiKit::Tone::Green, kSwitch);
  s->buEnglish = UiKit::AddButton(p, "buEnglish", "English", {420, -255}, UiKit::Tone::Green, kSwitch);
  s->txtVersion = UiKit::AddText(p, "txtVersion", Tr("版本 {}", {AppPaths::Version()}), {0, -360}, {600, 50}, 30);
  s->buFacebook = AddHidden(p, "buFacebook", "Facebook");
  s->buLikeUs = AddHidden(p, "buLikeUs", "点赞");
  s->buReport = AddHidden(p, "buReport", "反馈");
  s->buAbout = AddHidden(p, "buAbout", "关于");
  s->buMoregame = AddHidden(p, "buMoregame", "更多游戏");
  return f.root;
}
