#include "shell/MenuKit.h"
#include "shell/Popups.h"
#include "shell/Setting.h"
#include "core/UiKit.h"

namespace {
// Kept in the popup for when they get something to do, but not shown.
Button* AddHidden(Transform* panel, const char* name, const char* label) {
  Button* b = UiKit::AddButton(panel, name, label, {0, 0}, UiKit::Tone::Gray);
  b->gameObject()->SetActive(false);
  return b;
}
}  // namespace

SceneObject* BuildSettingPopup(Transform* canvas) {
  constexpr Vector2 kPanel{1000, 560};
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "setting", "设置", kPanel);
  Transform* p = f.panel->transform();
  Setting* s = f.root->AddComponent<Setting>();
  s->buBack = f.close;
  // Labels and pictures are filled in by Setting from the mute state.
  s->buMusic = MenuKit::AddIconButton(p, "buMusic", "", "icon/music_on", {-215, -10}, UiKit::Tone::Blue, {400, 150});
  s->buSound = MenuKit::AddIconButton(p, "buSound", "", "icon/sound_on", {215, -10}, UiKit::Tone::Blue, {400, 150});
  UiKit::AddText(p, "txtVersion", "版本 " + AppPaths::Version(), {0, -180}, {600, 50}, 30);
  s->buFacebook = AddHidden(p, "buFacebook", "Facebook");
  s->buLikeUs = AddHidden(p, "buLikeUs", "点赞");
  s->buReport = AddHidden(p, "buReport", "反馈");
  s->buAbout = AddHidden(p, "buAbout", "关于");
  s->buMoregame = AddHidden(p, "buMoregame", "更多游戏");
  return f.root;
}
