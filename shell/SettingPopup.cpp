#include "shell/Popups.h"

SceneObject* BuildSettingPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::setting, "设置"); }
