#include "shell/MenuKit.h"
#include "shell/Pause.h"
#include "shell/Popups.h"
#include "core/UiKit.h"

SceneObject* BuildPausePopup(Transform* canvas) {
  constexpr Vector2 kButton{460, 120};
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "pause", "暂停", {760, 860}, false);
  Transform* panel = f.panel->transform();
  Pause* pause = f.root->AddComponent<Pause>();
  pause->buBack = MenuKit::AddIconButton(panel, "buBack", "继续", "icon/play", {0, 170}, UiKit::Tone::Green, kButton);
  pause->buReplay =
      MenuKit::AddIconButton(panel, "buReplay", "重玩", "icon/replay", {0, 25}, UiKit::Tone::Blue, kButton);
  pause->buSetting =
      MenuKit::AddIconButton(panel, "buSetting", "设置", "icon/settings", {0, -120}, UiKit::Tone::Blue, kButton);
  pause->buLevelSelection = MenuKit::AddIconButton(panel, "buLevelSelection", "关卡选择", "icon/home", {0, -265},
                                                   UiKit::Tone::Blue, kButton);
  return f.root;
}
