#include "shell/Popups.h"

SceneObject* BuildShopPopup(Transform* canvas) { return BuildTitledPopup(canvas, PopupId::shop, "商店"); }
