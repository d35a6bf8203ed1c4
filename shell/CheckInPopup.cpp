#include "shell/Popups.h"

SceneObject* BuildCheckInPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::check_in, "每日签到"); }
