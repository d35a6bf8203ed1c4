#include "shell/Popups.h"

SceneObject* BuildVictoryPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::victory, "胜利"); }
