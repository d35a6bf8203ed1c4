#include "shell/Popups.h"

SceneObject* BuildRatePopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::rate, "评分"); }
