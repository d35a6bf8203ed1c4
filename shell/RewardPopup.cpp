#include "shell/Popups.h"

SceneObject* BuildRewardPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::reward, "奖励"); }
