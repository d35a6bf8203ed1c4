/*
 * Builds the pause popup with a column of four buttons on the left and the controls list on the
 * right, and wires the buttons to the Pause component on the root.
 */
#include "shell/ControlsList.h"
#include "shell/MenuKit.h"
#include "shell/Pause.h"
#include "shell/Popups.h"
#include "core/UiKit.h"

SceneObject* BuildPausePopup(Transform* canvas) {
  constexpr Vector2 kButton{460, 120};
  constexpr float kColumn = -520;  // the buttons; the keys and pad buttons on the right
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "pause", "暂停", {1640, 860}, false);
  Transform* panel = f.panel->transform();
  Pause* pause = f.root->AddComponent<Pause>();
  pause->buBack =
      MenuKit::AddIconButton(panel, "buBack", "继续", "icon/play", {kColumn, 170}, UiKit::Tone::Green, kButton);
  pause->buReplay =
      MenuKit::AddIconButton(panel, "buReplay", "重玩", "icon/replay", {kColumn, 25}, UiKit::Tone::Blue, kButton);
  pause->buSetting =
      MenuKit::AddIconButton(panel, "buSetting", "设置", "icon/settings", {kColumn, -120}, UiKit::Tone::Blue, kButton);
  pause->buLevelSelection = MenuKit::AddIconButton(panel, "buLevelSelection", "关卡选择", "icon/home", {kColumn, -265},
                                                   UiKit::Tone::Blue, kButton);
  // Measured from their centres, the list spans x -250 to 750 and the buttons -750 to -290, so 40
  // stays free between them.
  AddControlsList(panel, {250, -45}, {1000, 660});
  return f.root;
}
