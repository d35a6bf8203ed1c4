#include "shell/Popups.h"

SceneObject* BuildAboutUsPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::about_us, "关于我们"); }
