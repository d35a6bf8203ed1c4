/*
 * Shows and hides popups, keeps the stack of open ones in order and switches scenes, from one
 * object that outlives scene loads and is reached through GameUi::Instance. Showing or hiding a
 * popup toggles its object, restacks the open ones and posts an event; the loading popup takes
 * part in neither the restacking nor the events. A scene switch runs as a routine: loading covers
 * the screen, the other popups are shut, the scene is loaded and the start event is posted.
 */
#include "shell/TheUiManager.h"

#include <algorithm>
#include <cmath>

#include "core/TheEventManager.h"
#include "progress/TheDataManager.h"
#include "shell/Loading.h"
#include "shell/Note.h"

namespace {
// Used when no data manager (or no game-info record) is there to name the game.
constexpr std::string_view kGameName = "Hold the Line";
constexpr float kWideRatio = 16.0f / 9.0f;
}  // namespace

void TheUiManager::Awake() {
  // If the instance is not taken, nothing below runs, so GameUi::Instance keeps pointing at the
  // manager already in place.
  if (!TakeInstance()) return;
  GameUi::Instance = this;
  DontDestroyOnLoad(gameObject());
  if (!m_CanvasOfPopup) m_CanvasOfPopup = GetComponent<Canvas>();
  // Counted once, so LIST_POP_UP has to be filled before Awake; ShowPopup uses the count to pick
  // the last popup slot.
  iTotalPopup = static_cast<int>(LIST_POP_UP.size());
  // Off the battlefield the pad's A presses where the pointer is (a battle makes it
  // its crosshair while it is played).
  world().padPointer().SetMode({PadButton::A, SpriteAtlas::Find("ui/pointer")});
}

void TheUiManager::OnDestroy() {
  ReleaseInstance();
  if (GameUi::Instance == this) GameUi::Instance = nullptr;
}

SceneObject* TheUiManager::PopupObject(POP_UP popup) const {
  // The id is used as a position and ePopup is not checked, so the list must be in PopupId order.
  // A negative id turns into a huge index and gives null too.
  auto i = static_cast<size_t>(popup);
  if (i >= LIST_POP_UP.size()) return nullptr;
  return LIST_POP_UP[i].objPopup;
}

void TheUiManager::ShowPopup(POP_UP popup) {
  // LoadScene changes CURRENT_SCENE before its first wait, so these three are refused as soon as
  // the battle starts to be left.
  if (CURRENT_SCENE != SCENE::Gameplay &&
      (popup == POP_UP::pause || popup == POP_UP::victory || popup == POP_UP::gameover))
    return;
  SceneObject* obj = PopupObject(popup);
  if (!obj) {
    Log::Info("ShowPopup: no popup " + std::to_string(static_cast<int>(popup)));
    return;
  }
  obj->SetActive(true);
  if (isShowing(POP_UP::loading))
    obj->transform.SetAsLastSibling();
  else
    obj->transform.SetSiblingIndex(iTotalPopup - 1);
  if (std::find(LIST_SHOWN_SO_FAR.begin(), LIST_SHOWN_SO_FAR.end(), popup) == LIST_SHOWN_SO_FAR.end())
    LIST_SHOWN_SO_FAR.push_back(popup);
  Restack();
  if (popup != POP_UP::loading) TheEventManager::PostEvent_OnShowPopup(popup);
}

void TheUiManager::ShowPopup(POP_UP popup, float timedelay) { StartRoutine(IeShowPop(popup, timedelay)); }

Routine TheUiManager::IeShowPop(POP_UP popup, float timedelay) {
  // The scene check in ShowPopup is made after the wait, against the scene current by then.
  co_await WaitForSeconds(timedelay);
  ShowPopup(popup);
}

void TheUiManager::HidePopup(POP_UP popup) {
  SceneObject* obj = PopupObject(popup);
  if (!obj) {
    Log::Info("HidePopup: no popup " + std::to_string(static_cast<int>(popup)));
    return;
  }
  obj->SetActive(false);
  Restack();
  if (popup != POP_UP::loading) TheEventManager::PostEvent_OnHidePopup(popup);
}

void TheUiManager::HideAll() {
  // Unlike HidePopup, this posts no hide events.
  for (const PopUp& p : LIST_POP_UP)
    if (p.ePopup != POP_UP::loading && p.objPopup) p.objPopup->SetActive(false);
  Restack();
}

// Popups also close themselves; the stack is looked at again every frame.
void TheUiManager::Update() { Restack(); }

// A popup under another keeps its shade and everything it is doing, but its frame
// and what is on it are put away until it is on top again: two frames never show.
void TheUiManager::Restack() {
  SceneObject* top = nullptr;
  for (const PopUp& p : LIST_POP_UP)
    if (p.ePopup != POP_UP::loading && p.objPopup && p.objPopup->activeSelf())
      if (!top || p.objPopup->transform.GetSiblingIndex() > top->transform.GetSiblingIndex()) top = p.objPopup;
  // Give back what is no longer under another popup.
  std::erase_if(hiddenFrames_, [&](ObjectHandle h) {
    SceneObject* part = world().Get(h);
    if (!part) return true;
    SceneObject* popup = part->transform.parent() ? part->transform.parent()->gameObject() : nullptr;
    // Still open beneath another popup, so the part stays hidden. If its popup has closed, the
    // part is switched back on, so that the popup is whole when next opened.
    if (popup && popup->activeSelf() && popup != top) return false;
    part->SetActive(true);
    return true;
  });
  for (const PopUp& p : LIST_POP_UP) {
    if (p.ePopup == POP_UP::loading || !p.objPopup || !p.objPopup->activeSelf() || p.objPopup == top) continue;
    for (Transform* c : p.objPopup->transform.children()) {
      SceneObject* part = c->gameObject();
      // Parts that were already off are not recorded, so restoring never turns on something the
      // popup had hidden itself.
      if (part->name == "Dimmer" || !part->activeSelf()) continue;
      part->SetActive(false);
      hiddenFrames_.push_back(part->handle());
    }
  }
}

bool TheUiManager::isShowing() const {
  for (const PopUp& p : LIST_POP_UP)
    if (p.ePopup != POP_UP::loading && p.objPopup && p.objPopup->activeInHierarchy()) return true;
  return false;
}

bool TheUiManager::isShowing(POP_UP popup) const {
  SceneObject* obj = PopupObject(popup);
  return obj && obj->activeInHierarchy();
}

void TheUiManager::ShowNote(NoteId note) {
  ShowPopup(POP_UP::note);
  Note::SetNote(std::string(EnumName(note)));
}

void TheUiManager::LoadScene(SCENE scene) {
  // A request made during a load is dropped, not queued.
  if (bLoadingScene) return;
  bLoadingScene = true;
  CURRENT_SCENE = scene;
  StartRoutine(IeLoadScene(scene));
}

Routine TheUiManager::IeLoadScene(SCENE scene) {
  ShowPopup(POP_UP::loading);
  Loading* loading = nullptr;
  if (SceneObject* obj = PopupObject(POP_UP::loading)) loading = obj->GetComponent<Loading>();
  if (loading) loading->Setup(Loading::FADE::fade_in);
  // A paused battle may have left time stopped; the waits here use real time and do not depend on
  // the scale.
  Time::SetTimeScale(1);
  co_await WaitForSecondsRealtime(0.5f);

  HideAll();
  world().LoadScene(std::string(EnumName(scene)));
  co_await WaitForSecondsRealtime(0.1f);

  ShowPopup(POP_UP::loading);
  if (loading) loading->Setup(Loading::FADE::face_out);
  bLoadingScene = false;
  TheEventManager::PostEvent_OnStartNewScene();
  // Also cancels popups still waiting to be shown in the scene just left.
  StopAllRoutines();
}

std::string TheUiManager::ReportEmail() {
  std::string name(kGameName);
  if (TheDataManager::Instance && !TheDataManager::Instance->GAME_INFO().NAME_GAME.empty())
    name = TheDataManager::Instance->GAME_INFO().NAME_GAME;
  return "[Android]-" + name + "[-ver" + AppPaths::Version() + "]  Bug Report";
}

void TheUiManager::LoadLink(const std::string& /*link*/) {}

void TheUiManager::SetCameraForPopupCanvas(Camera* cam) {
  if (m_CanvasOfPopup) {
    m_CanvasOfPopup->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    m_CanvasOfPopup->worldCamera = cam;
    m_CanvasOfPopup->sortingOrder = 200;
  }
  float ratio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // At 1920x1080 the difference is about 0 and no camera is made; at 2400x1080 the ratio is 2.22
  // and one is.
  if (std::fabs(ratio - kWideRatio) > 1e-4f) CreateBackgroundCamera();
}

void TheUiManager::CreateBackgroundCamera() {
  // The name given below is what this search finds, so repeated calls do not pile up cameras.
  if (world().Find("BlackCamera")) return;
  if (SceneObject* cam = world().Instantiate(m_BlackCamera, {0, 0, 0})) cam->name = "BlackCamera";
}
