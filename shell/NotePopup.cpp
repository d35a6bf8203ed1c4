/*
 * Builds the note popup and puts Note on its root, wired to the message text and both buttons;
 * SetNote can fill the text only once that field is set.
 */
#include "shell/Note.h"
#include "shell/Popups.h"
#include "core/UiKit.h"

SceneObject* BuildNotePopup(Transform* canvas) {
  constexpr Vector2 kPanel{940, 600};
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, "note", "提示", kPanel, false);
  Transform* p = f.panel->transform();
  Note* note = f.root->AddComponent<Note>();
  note->txtContent = UiKit::AddText(p, "txtContent", "", {0, 40}, {800, 220}, 48);
  note->buBack = UiKit::AddButton(p, "buBack", "取消", {-190, -175}, UiKit::Tone::Red, {320, 120});
  note->buDone = UiKit::AddButton(p, "buDone", "确定", {190, -175}, UiKit::Tone::Green, {320, 120});
  return f.root;
}
