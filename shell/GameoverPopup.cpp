#include "shell/Popups.h"

SceneObject* BuildGameoverPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::gameover, "失败"); }
