#include "shell/Popups.h"

SceneObject* BuildVideoRewardPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::video_reward, "视频奖励"); }
