#pragma once
// First-time players are walked through five short tutorials (check-in, the map, the
// first battle, the armory, equipping the first new gun). Each tutorial is a group of
// step objects shown one at a time; a step advances when the player taps its
// highlighted target (a collider tagged "isTutorial"), and while a step is shown the
// participating buttons ignore taps anywhere else (see core/TutorialGate.h).
//
// The system is one persistent object built from the "Tutorial/TutorialSystem"
// template, which TheDataManager instantiates at start-up for a player without stars.
#include <functional>
#include <vector>

#include "core/Engine.h"
#include "core/PopupId.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class StepTutorial;

class TheTutorialManager : public SingletonComponent<TheTutorialManager> {
 public:
  enum class TUTORIAL : int32_t {
    none = 0,
    check_in = 1,
    level_selection = 2,
    gameplay = 3,
    weapon = 4,
    equip_fn90 = 5
  };

  struct Tutorial {
    TUTORIAL eTutorial = TUTORIAL::none;
    SceneObject* objGroup = nullptr;
    bool bCompleted = false;
    std::vector<StepTutorial*> LIST_STEP;
    int iCurrentStepIndex = -1;

    void NextStep();
    void SetCompleted(bool completed);
  };

  Camera* m_MainCamera = nullptr;
  StepTutorial* CURRENT_STEP_TUTORIAL = nullptr;
  std::vector<Tutorial> LIST_TUTORIAL;  // the last entry is the final tutorial
  Vector2 vLAST_INPUT_POS_Down, vLAST_INPUT_POS_Up;
  float _dis = 0;

  // The gate of the participating buttons: true with no step on screen, otherwise
  // whether the pointer is on the highlighted target. A step whose target is not on
  // screen (not built yet, covered, shut) gates nothing.
  bool IsCheckRightInput();
  Tutorial* GetTutorial(TUTORIAL tutorial);  // the first of that kind, or null
  void Skip();
  bool IsCompleted() const;   // the final tutorial is completed
  bool IsConducting() const;  // a step is on screen, its target ringed
  void SetActive(SceneObject* obj, bool active, float timedelay);

  // Skip() followed by NextStep() on that tutorial.
  void StartTutorial(TUTORIAL tutorial);

  void HandleShowPopup(PopupId popup);
  void HandleHidePopup(PopupId popup);
  void HandleGetReward(TheEnumManager::REWARD reward);
  void HandeStartNewScene();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine IeSetActive(ObjectHandle obj, bool active, float timedelay);
  Routine IeWatchTaps();
  void FindMainCamera();
  void Refuse();
  uint64_t refusedFrame_ = ~uint64_t{0};
  bool subscribed_ = false;
  std::vector<RoutineHandle> pending_;  // delayed step activations
};

class StepTutorial : public Component {
 public:
  using TUTORIAL = TheTutorialManager::TUTORIAL;
  TUTORIAL eTutorial = TUTORIAL::none;
  float fTimeDelay = 0;
  Collider2D* _ray = nullptr;
  // What the step was there to get done is done already (the gun is equipped).
  std::function<bool()> isDone;
  // Kept by the step's anchor every frame: the target is on screen and can be
  // pressed; it was so at least once; it no longer exists at all.
  bool bShown = false;
  bool bSeen = false;
  bool bGone = false;

  bool IsRightInputPos();
  // On screen now; the tap test means something only then.
  bool IsShowing() const;
  // Nothing is left to tap: the target was there and is gone (a crate shot down
  // while the pointer was still held on it), or the deed is done another way.
  bool IsFinished() const;
  void OnEnable() override;
};

template <>
struct EnumNames<TheTutorialManager::TUTORIAL> {
  static constexpr std::string_view names[] = {"none",     "check_in", "level_selection",
                                               "gameplay", "weapon",   "equip_fn90"};
};
