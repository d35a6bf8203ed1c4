/*
 * Runs each tutorial as a list of steps with one current step. Popup, reward and scene events call
 * StartTutorial, which skips what was running and lets NextStep show a step after its delay. The
 * step makes itself current when it is enabled, and IeWatchTaps then moves on after a right tap or
 * once the step is finished. The input gate reads the same current step to decide whether a tap
 * may go through.
 */
#include "shell/TheTutorialManager.h"

#include "core/TheEventManager.h"
#include "core/TutorialGate.h"
#include "progress/TheDataManager.h"
#include "audio/TheSoundManager.h"
#include "shell/TheUiManager.h"
#include "shell/TutorialSystem.h"

namespace {

Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }

// Without a manager there is nothing to teach, so input passes.
bool GateTest() { return !TheTutorialManager::Instance || TheTutorialManager::Instance->IsCheckRightInput(); }

bool WeaponTest() {
  TheTutorialManager* tm = TheTutorialManager::Instance;
  if (!tm) return false;
  const TheTutorialManager::Tutorial* t = tm->GetTutorial(TheTutorialManager::TUTORIAL::weapon);
  // Started and not finished: a tutorial that can no longer begin (its gun was given
  // before a restart) must not lock the armory for the whole session.
  return t && t->iCurrentStepIndex >= 0 && !t->bCompleted;
}

// Without a data manager the result is 0, the same as for a player with no stars, so triggers that
// ask for 0 stars still fire.
int TotalStars() { return TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER().GetTotalStar() : 0; }

bool InScene(TheUiManager::SCENE scene) {
  return TheUiManager::Instance && TheUiManager::Instance->CURRENT_SCENE == scene;
}

}  // namespace

// ---------------------------------------------------------------- Tutorial

void TheTutorialManager::Tutorial::NextStep() {
  Log::Info("NEXT");
  TheTutorialManager* m = TheTutorialManager::Instance;
  const int count = static_cast<int>(LIST_STEP.size());
  // Starting a tutorial that already ran to its end would step past its last step.
  if (iCurrentStepIndex >= count) iCurrentStepIndex = count - 1;
  ++iCurrentStepIndex;
  // With two steps and an index of -1, three calls give 0, 1 and 2; the last equals the count and
  // completes the tutorial. An empty list completes on the first call.
  if (iCurrentStepIndex == count) {
    bCompleted = true;
    // With no current step the gate lets input through again.
    if (m) m->CURRENT_STEP_TUTORIAL = nullptr;
    if (objGroup) objGroup->SetActive(false);
    return;
  }
  StepTutorial* next = LIST_STEP[static_cast<size_t>(iCurrentStepIndex)];
  for (StepTutorial* s : LIST_STEP)
    if (s != next) s->gameObject()->SetActive(false);
  // During the delay the old step stays current though it is now inactive, which is how
  // IsCheckRightInput knows that a step is waiting.
  if (m)
    m->SetActive(next->gameObject(), true, next->fTimeDelay);
  else
    next->gameObject()->SetActive(true);
}

void TheTutorialManager::Tutorial::SetCompleted(bool completed) {
  bCompleted = completed;
  if (objGroup) objGroup->SetActive(!completed);
}

// ---------------------------------------------------------------- manager

void TheTutorialManager::Awake() {
  if (!TakeInstance()) return;
  SetWeaponTutorialTest(&WeaponTest);
  DontDestroyOnLoad(gameObject());
}

void TheTutorialManager::OnEnable() {
  // Takes the instance back after OnDisable gave it up. A second manager leaves at the next line,
  // before it subscribes to anything.
  TakeInstanceIfFree();
  if (Instance != this) return;
  TheEventManager::OnShowPopup.Subscribe<&TheTutorialManager::HandleShowPopup>(this);
  TheEventManager::OnHidePopup.Subscribe<&TheTutorialManager::HandleHidePopup>(this);
  TheEventManager::OnGetReward.Subscribe<&TheTutorialManager::HandleGetReward>(this);
  TheEventManager::OnStartNewScene.Subscribe<&TheTutorialManager::HandeStartNewScene>(this);
  subscribed_ = true;
  SetTutorialInputTest(&GateTest);
  StartRoutine(IeWatchTaps());
}

void TheTutorialManager::Start() { FindMainCamera(); }

void TheTutorialManager::OnDisable() {
  // A second manager that never subscribed must not clear the gate test, which belongs to the live
  // one.
  if (!subscribed_) return;
  TheEventManager::OnShowPopup.Unsubscribe<&TheTutorialManager::HandleShowPopup>(this);
  TheEventManager::OnHidePopup.Unsubscribe<&TheTutorialManager::HandleHidePopup>(this);
  TheEventManager::OnGetReward.Unsubscribe<&TheTutorialManager::HandleGetReward>(this);
  TheEventManager::OnStartNewScene.Unsubscribe<&TheTutorialManager::HandeStartNewScene>(this);
  subscribed_ = false;
  SetTutorialInputTest(nullptr);
  ReleaseInstance();
}

void TheTutorialManager::OnDestroy() {
  if (Instance == this) SetTutorialInputTest(nullptr);
  ReleaseInstance();
}

void TheTutorialManager::FindMainCamera() { m_MainCamera = Camera::main(); }

// No current step, or an active one whose bShown is not yet set, lets the tap through. A step that
// is showing or waiting leaves the answer to the position test, and a wrong position is refused.
bool TheTutorialManager::IsCheckRightInput() {
  // A step waiting for its delay still gates: the next one is about to show.
  const bool waiting = CURRENT_STEP_TUTORIAL && !CURRENT_STEP_TUTORIAL->gameObject()->activeInHierarchy();
  if (!CURRENT_STEP_TUTORIAL || (!waiting && !CURRENT_STEP_TUTORIAL->IsShowing())) {
    Log::Info("NULL - TRUE");
    return true;
  }
  const bool right = CURRENT_STEP_TUTORIAL->IsRightInputPos();
  Log::Info(right ? "RIGHT POS" : "WRONG POS");
  if (!right) Refuse();
  return right;
}

// A tap the step turns away is answered, once a frame: the refusal sound, and the
// step's ring and hint jump so the player sees what to press instead.
void TheTutorialManager::Refuse() {
  if (refusedFrame_ == Time::frameCount()) return;
  refusedFrame_ = Time::frameCount();
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_cannot);
  if (CURRENT_STEP_TUTORIAL)
    if (auto* anchor = CURRENT_STEP_TUTORIAL->GetComponent<TutorialAnchor>()) anchor->Nudge();
}

TheTutorialManager::Tutorial* TheTutorialManager::GetTutorial(TUTORIAL tutorial) {
  for (Tutorial& t : LIST_TUTORIAL)
    if (t.eTutorial == tutorial) return &t;
  return nullptr;
}

void TheTutorialManager::Skip() {
  // Looks up the tutorial through the current step, so this must come before the pointer is
  // cleared. The tutorial counts as completed even if steps were left.
  if (CURRENT_STEP_TUTORIAL)
    if (Tutorial* t = GetTutorial(CURRENT_STEP_TUTORIAL->eTutorial)) t->SetCompleted(true);
  CURRENT_STEP_TUTORIAL = nullptr;
  // A step still waiting for its delay would otherwise appear over the next tutorial.
  for (RoutineHandle& h : pending_) StopRoutine(h);
  pending_.clear();
  for (Tutorial& t : LIST_TUTORIAL)
    if (!t.bCompleted)
      for (StepTutorial* s : t.LIST_STEP) s->gameObject()->SetActive(false);
}

// Only the last tutorial in the list is asked, so the order of LIST_TUTORIAL matters. An empty
// list counts as completed.
bool TheTutorialManager::IsCompleted() const { return LIST_TUTORIAL.empty() || LIST_TUTORIAL.back().bCompleted; }

bool TheTutorialManager::IsConducting() const { return CURRENT_STEP_TUTORIAL && CURRENT_STEP_TUTORIAL->IsShowing(); }

void TheTutorialManager::SetActive(SceneObject* obj, bool active, float timedelay) {
  if (!obj) return;
  // Drops the handles of routines that have ended, so the list does not grow with each step shown.
  std::erase_if(pending_, [](const RoutineHandle& h) { return !h.Valid(); });
  pending_.push_back(StartRoutine(IeSetActive(obj->handle(), active, timedelay)));
}

// The object may go with a scene change during the wait.
Routine TheTutorialManager::IeSetActive(ObjectHandle obj, bool active, float timedelay) {
  co_await WaitForSeconds(timedelay);
  if (SceneObject* o = world().Get(obj)) o->SetActive(active);
}

void TheTutorialManager::StartTutorial(TUTORIAL tutorial) {
  Tutorial* t = GetTutorial(tutorial);
  // An unknown tutorial returns before Skip, so it does not end the one that is running.
  if (!t) return;
  Skip();
  t->NextStep();
}

// Runs after the frame's button clicks, so the tap that finishes a step is still
// checked against that step by the button it lands on.
Routine TheTutorialManager::IeWatchTaps() {
  for (;;) {
    co_await NextFrame();
    if (!CURRENT_STEP_TUTORIAL) continue;
    if (CURRENT_STEP_TUTORIAL->IsFinished()) {
      if (Tutorial* t = GetTutorial(CURRENT_STEP_TUTORIAL->eTutorial)) t->NextStep();
      // Leaves the rest of the frame alone, so a tap in it is not counted for the next step as
      // well.
      continue;
    }
    if (Input::GetMouseButtonDown(0)) {
      vLAST_INPUT_POS_Down = ToVector2(Input::mousePosition());
      // A wrong press ends only this frame's check. The release is judged by its own position, and
      // it is the release that moves the tutorial on.
      if (!CURRENT_STEP_TUTORIAL->IsRightInputPos()) continue;
    }
    if (Input::GetMouseButtonUp(0)) {
      vLAST_INPUT_POS_Up = ToVector2(Input::mousePosition());
      if (CURRENT_STEP_TUTORIAL->IsRightInputPos())
        if (Tutorial* t = GetTutorial(CURRENT_STEP_TUTORIAL->eTutorial)) t->NextStep();
    }
  }
}

// ---------------------------------------------------------------- triggers

void TheTutorialManager::HandleShowPopup(PopupId popup) {
  switch (popup) {
    case PopupId::victory:
    // The battle has ended, so a tutorial still running is closed and its steps do not stay over
    // the result.
    case PopupId::gameover: Skip(); break;
    case PopupId::check_in:
      if (TheDataManager::Instance && TheDataManager::Instance->THE_DATA_PLAYER().iCurrentDay == 0)
        StartTutorial(TUTORIAL::check_in);
      break;
    case PopupId::reward:
      if (InScene(TheUiManager::SCENE::Weapon) && TotalStars() == 0) StartTutorial(TUTORIAL::weapon);
      break;
    default: break;
  }
}

void TheTutorialManager::HandleHidePopup(PopupId popup) {
  if (popup == PopupId::reward && InScene(TheUiManager::SCENE::LevelSelection) && TotalStars() == 0)
    StartTutorial(TUTORIAL::level_selection);
}

void TheTutorialManager::HandleGetReward(TheEnumManager::REWARD reward) {
  // Like every tutorial, only for a player who has not won a level yet.
  if (reward == TheEnumManager::REWARD::unlock_gun_ar15 && TotalStars() == 0) StartTutorial(TUTORIAL::equip_fn90);
}

void TheTutorialManager::HandeStartNewScene() {
  FindMainCamera();
  if (InScene(TheUiManager::SCENE::Gameplay) && TotalStars() == 0) StartTutorial(TUTORIAL::gameplay);
  // Comes last because StartTutorial may have completed the running tutorial through Skip. When
  // the object goes, OnDestroy clears the gate test.
  if (IsCompleted()) Destroy(gameObject());
}

// ---------------------------------------------------------------- step

bool StepTutorial::IsRightInputPos() {
  TheTutorialManager* m = TheTutorialManager::Instance;
  Camera* cam = Camera::main();
  if (m) m->m_MainCamera = cam;
  // Without a camera the tap has no place in the world, so it counts as wrong.
  if (!cam) {
    _ray = nullptr;
    return false;
  }
  Vector3 w = cam->ScreenToWorldPoint(TutorialTapPoint());
  // A ray of zero length tests just the point under the tap. Whatever it hits is judged by its tag
  // alone, not by which step it belongs to.
  _ray = Physics2D::Raycast(Vector2(w.x, w.y), Vector2(0, 0));
  return _ray && _ray->gameObject()->tag == "isTutorial";
}

bool StepTutorial::IsShowing() const { return gameObject()->activeInHierarchy() && bShown; }

bool StepTutorial::IsFinished() const {
  // NextStep leaves the old step current until the new one appears. Without this test its flags
  // would still say finished, and each frame of the delay would skip another step.
  if (!gameObject()->activeInHierarchy()) return false;  // still waiting for its delay
  // Two ways to finish: both flags set, or the step's own isDone check, which is asked only if
  // there is one.
  return (bSeen && bGone) || (isDone && isDone());
}

void StepTutorial::OnEnable() {
  // Cleared at each enabling, so a step shown again does not finish at once on flags from the time
  // before.
  bShown = bSeen = bGone = false;
  if (TheTutorialManager::Instance) TheTutorialManager::Instance->CURRENT_STEP_TUTORIAL = this;
}
