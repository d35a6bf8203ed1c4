#pragma once
// The UI manager (shell/TheUiManager) as the folders below the shell see it: popups,
// notes and scene switching. The manager is Instance while it lives; without one (a
// bare test world) callers skip the request.
//
//   if (GameUi::Instance) GameUi::Instance->ShowPopup(PopupId::reward);
#include <string>

#include "core/Engine.h"
#include "core/NoteId.h"
#include "core/PopupId.h"
#include "core/SceneId.h"

class GameUi {
 public:
  static inline GameUi* Instance = nullptr;

  virtual void ShowPopup(PopupId popup) = 0;
  virtual void ShowPopup(PopupId popup, float timedelay) = 0;  // after scaled seconds
  virtual void HidePopup(PopupId popup) = 0;
  virtual bool isShowing() const = 0;  // any popup but loading
  virtual SceneObject* PopupObject(PopupId popup) const = 0;
  // The note popup with one of its messages.
  virtual void ShowNote(NoteId note) = 0;
  virtual void LoadScene(SceneId scene) = 0;
  virtual bool isLoadingScene() const = 0;
  virtual void LoadLink(const std::string& link) = 0;
  virtual void SetCameraForPopupCanvas(Camera* cam) = 0;

 protected:
  ~GameUi() = default;
};
