#pragma once
// The persistent owner of the twelve popups and of scene switching.
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameUi.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class TheUiManager : public SingletonComponent<TheUiManager>, public GameUi {
 public:
  using SingletonComponent<TheUiManager>::Instance;
  using POP_UP = PopupId;
  using SCENE = SceneId;
  struct PopUp {
    POP_UP ePopup;
    SceneObject* objPopup = nullptr;
  };

  const Prefab* m_BlackCamera = nullptr;
  Canvas* m_CanvasOfPopup = nullptr;
  std::vector<PopUp> LIST_POP_UP;
  int iTotalPopup = 0;
  SCENE CURRENT_SCENE = SCENE::Menu;
  bool bLoadingScene = false;

  void ShowPopup(POP_UP popup) override;
  void ShowPopup(POP_UP popup, float timedelay) override;  // after scaled seconds
  void HidePopup(POP_UP popup) override;
  void HideAll();
  bool isShowing() const override;  // any popup but loading
  bool isShowing(POP_UP popup) const;
  void ShowNote(NoteId note) override;
  void LoadScene(SCENE scene) override;
  bool isLoadingScene() const override { return bLoadingScene; }
  std::string ReportEmail();
  void LoadLink(const std::string& link) override;
  void SetCameraForPopupCanvas(Camera* cam) override;

  // Every popup shown so far, each once, in the order first shown (for reports).
  std::vector<POP_UP> LIST_SHOWN_SO_FAR;
  SceneObject* PopupObject(POP_UP popup) const override;  // null outside the list

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Only the popup on top shows its frame (see Restack).
  void Restack();
  std::vector<ObjectHandle> hiddenFrames_;
  Routine IeShowPop(POP_UP popup, float timedelay);
  Routine IeLoadScene(SCENE scene);
  void CreateBackgroundCamera();
};

template <>
struct EnumNames<PopupId> {
  static constexpr std::string_view names[] = {"setting",  "pause", "note",         "about_us", "shop",   "victory",
                                               "gameover", "rate",  "video_reward", "loading",  "reward", "check_in"};
};
