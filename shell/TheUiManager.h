#pragma once
// The persistent owner of the twelve popups and of scene switching.
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/PopupId.h"
#include "core/TheEnumManager.h"

class TheUiManager : public Component {
 public:
  using POP_UP = PopupId;
  enum class SCENE : int32_t { Menu = 0, Gameplay = 1, Weapon = 2, LevelSelection = 3, Upgrade = 4 };
  struct PopUp {
    POP_UP ePopup;
    SceneObject* objPopup = nullptr;
  };

  static inline TheUiManager* Instance = nullptr;
  const Prefab* m_BlackCamera = nullptr;
  Canvas* m_CanvasOfPopup = nullptr;
  std::vector<PopUp> LIST_POP_UP;
  int iTotalPopup = 0;
  SCENE CURRENT_SCENE = SCENE::Menu;
  bool bLoadingScene = false;

  void ShowPopup(POP_UP popup);
  void ShowPopup(POP_UP popup, float timedelay);  // after scaled seconds
  void HidePopup(POP_UP popup);
  void HideAll();
  bool isShowing() const;  // any popup but loading
  bool isShowing(POP_UP popup) const;
  void LoadScene(SCENE scene);
  std::string ReportEmail();
  void LoadLink(const std::string& link);
  void SetCameraForPopupCanvas(Camera* cam);

  // Every popup shown so far, each once, in the order first shown (for reports).
  std::vector<POP_UP> LIST_SHOWN_SO_FAR;
  SceneObject* PopupObject(POP_UP popup) const;  // null outside the list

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
  static constexpr std::string_view names[] = {"setting", "pause",        "note",    "about_us",
                                               "shop",    "victory",      "gameover", "rate",
                                               "video_reward", "loading", "reward",  "check_in"};
};

template <>
struct EnumNames<TheUiManager::SCENE> {
  static constexpr std::string_view names[] = {"Menu", "Gameplay", "Weapon", "LevelSelection", "Upgrade"};
};
