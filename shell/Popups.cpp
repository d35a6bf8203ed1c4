/*
 * Builds the plain titled popup with a close button that goes through the manager, and checks at
 * compile time that there are as many builders as popup names.
 */
#include "shell/Popups.h"

#include "core/TheEnumManager.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"

static_assert(std::size(kPopupBuilders) == std::size(EnumNames<PopupId>::names));

SceneObject* BuildTitledPopup(Transform* canvas, PopupId popup, std::string title) {
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, std::string(EnumName(popup)), std::move(title));
  f.close->AddListener([popup] {
    if (TheUiManager::Instance) TheUiManager::Instance->HidePopup(popup);
  });
  return f.root;
}
