#include "shell/Popups.h"

SceneObject* BuildNotePopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::note, "提示"); }
