#include "shell/Pause.h"
#include "shell/Popups.h"
#include "shell/UiKit.h"

SceneObject* BuildPausePopup(Transform* canvas) {
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "pause", "暂停", {760, 720}, false);
  Transform* panel = &f.panel->gameObject()->transform;
  Pause* pause = f.root->AddComponent<Pause>();
  pause->buBack = UiKit::AddButton(panel, "buBack", "继续", {0, 110}, UiKit::Tone::Green, {440, 120});
  pause->buReplay = UiKit::AddButton(panel, "buReplay", "重玩", {0, -40}, UiKit::Tone::Blue, {440, 120});
  pause->buLevelSelection =
      UiKit::AddButton(panel, "buLevelSelection", "关卡选择", {0, -190}, UiKit::Tone::Blue, {440, 120});
  return f.root;
}
