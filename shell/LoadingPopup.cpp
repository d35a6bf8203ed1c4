/*
 * Builds the black screen-sized cover and gives its image to the Loading component on the same
 * object to fade.
 */
#include "shell/Loading.h"
#include "shell/Popups.h"
#include "core/UiKit.h"

SceneObject* BuildLoadingPopup(Transform* canvas) {
  Image* cover = UiKit::AddImage(canvas, "loading", "", {0, 0}, UiKit::kScreenSize, Color::Black());
  Loading* loading = cover->gameObject()->AddComponent<Loading>();
  loading->imaLoading = cover;
  return cover->gameObject();
}
