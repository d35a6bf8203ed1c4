/*
 * Spends supports from the HUD, aims them with the pointer and flies the thrown item to its
 * target. A button press reaches Unit::Use, which takes one from the stock, stores the kind and
 * switches the input to using_support. Update then moves the marker while the pointer is held, and
 * on release LetGo goes back to shooting and starts the throw routine. The kind and target pass
 * through eCurrentSupport and vInputOfPlayer, so both must be set before the release.
 * ItemOfSupport follows a curve and posts OnSupportCompleted on landing.
 */
#include "battle/TheSupportManager.h"

#include <string>

#include "audio/TheSoundManager.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Pools.h"
#include "battle/Soldier.h"
#include "core/TheEventManager.h"
#include "progress/SupportData.h"
#include "progress/TheWeaponManager.h"

using SUPPORT = TheEnumManager::SUPPORT;
using POOL = TheEnumManager::POOLING_OBJECT;
using INPUT_TYPE = MainCode_Gameplay::INPUT_TYPE;

// ---------------------------------------------------------------- buttons

void TheSupportManager::SupportUI::Init() {
  for (auto& u : LIST_UI_SUPPORT) u.Init();
}

TheSupportManager::SupportUI::Unit* TheSupportManager::SupportUI::GetSupportUI(SUPPORT kind) {
  for (auto& u : LIST_UI_SUPPORT)
    if (u.eSupport == kind) return &u;
  return nullptr;
}

void TheSupportManager::SupportUI::Unit::Init() {
  // Without a weapon manager DATA stays null; the button then shows a gray 0 and Use does nothing.
  DATA = TheWeaponManager::Instance ? TheWeaponManager::Instance->GetSupport(eSupport) : nullptr;
  if (buUse) txtValue = buUse->gameObject()->GetComponentInChildren<Text>(true);
  SetStatusUI();
}

void TheSupportManager::SupportUI::Unit::SetStatusUI() {
  int count = DATA ? DATA->DATA().iCurrentValue : 0;
  if (txtValue) txtValue->text = std::to_string(count);
  if (buUse && buUse->targetGraphic) buUse->targetGraphic->color = count <= 0 ? Color::Gray() : Color::White();
}

void TheSupportManager::SupportUI::Unit::Use() {
  // The stock is spent on the button press, not on the throw. With nothing left, the input mode
  // and the current kind stay unchanged.
  if (!DATA || DATA->DATA().iCurrentValue == 0) return;
  DATA->DATA().iCurrentValue -= 1;
  SetStatusUI();
  if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->eInputType = INPUT_TYPE::using_support;
  if (Instance) Instance->eCurrentSupport = eSupport;
}

void TheSupportManager::UseSupport_Grenade() {
  if (auto* u = SUPPORT_UI.GetSupportUI(SUPPORT::grenade)) u->Use();
}
void TheSupportManager::UseSupport_Freeze() {
  if (auto* u = SUPPORT_UI.GetSupportUI(SUPPORT::freeze)) u->Use();
}
void TheSupportManager::UseSupport_Poison() {
  if (auto* u = SUPPORT_UI.GetSupportUI(SUPPORT::poison)) u->Use();
}
void TheSupportManager::UseSupport_Bigbomb() {
  if (auto* u = SUPPORT_UI.GetSupportUI(SUPPORT::big_bomb)) u->Use();
}

// ---------------------------------------------------------------- lifecycle

void TheSupportManager::Awake() {
  TakeInstanceIfFree();
  SUPPORT_UI.Init();
  // Parks the marker far outside the battle area; the throw routine sends it back there after each
  // throw.
  if (m_tranOfPointOfSupport) m_tranOfPointOfSupport->SetPosition({100, 100, 0});
  m_MainCamera = Camera::main();
}

void TheSupportManager::Start() {
  for (auto& u : SUPPORT_UI.LIST_UI_SUPPORT) {
    if (!u.buUse) continue;
    // Copied into the listener, so the callback doesn't depend on the list element staying where
    // it is.
    SUPPORT kind = u.eSupport;
    u.buUse->AddListener([this, kind] {
      switch (kind) {
        case SUPPORT::grenade: UseSupport_Grenade(); break;
        case SUPPORT::freeze: UseSupport_Freeze(); break;
        case SUPPORT::poison: UseSupport_Poison(); break;
        case SUPPORT::big_bomb: UseSupport_Bigbomb(); break;
      }
    });
  }
  if (!MAIN_SOLDIER) MAIN_SOLDIER = Soldier::Instance;
}

void TheSupportManager::OnDestroy() { ReleaseInstance(); }

void TheSupportManager::Update() {
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  if (!game) return;
  if (Input::GetMouseButton(0) && game->eInputType == INPUT_TYPE::using_support) {
    Camera* cam = m_MainCamera ? m_MainCamera : Camera::main();
    // Starts from the last point, so without a camera the marker stays where it was.
    Vector2 at = vInputOfPlayer;
    if (cam) {
      Vector3 w = cam->ScreenToWorldPoint(Input::mousePosition());
      at = {w.x, w.y};
    }
    MarkAt(at);
  }
  if (Input::GetMouseButtonUp(0) && game->eInputType == INPUT_TYPE::using_support) LetGo();
}

void TheSupportManager::MarkAt(Vector2 point) {
  vInputOfPlayer = point;
  if (m_tranOfPointOfSupport) {
    m_tranOfPointOfSupport->SetPosition({vInputOfPlayer.x, vInputOfPlayer.y, 0});
    m_tranOfPointOfSupport->localScale = Vector3::One();
  }
}

void TheSupportManager::LetGo() {
  if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->eInputType = INPUT_TYPE::shooting;
  if (m_tranOfPointOfSupport) m_tranOfPointOfSupport->localScale = {1.7f, 1.7f, 1};
  if (!bSupporting) StartSupport(eCurrentSupport);
}

// Works only in using_support, the mode Unit::Use sets after taking one from the stock. MarkAt
// must come before LetGo, because the throw aims at the stored point.
void TheSupportManager::ThrowAt(Vector2 point) {
  MainCode_Gameplay* game = MainCode_Gameplay::Instance;
  if (!game || game->eInputType != INPUT_TYPE::using_support) return;
  MarkAt(point);
  LetGo();
}

void TheSupportManager::StartSupport(SUPPORT kind) { StartRoutine(IeStartSupport(kind)); }

// The two waits make the routine last about 0.1 s. bSupporting is set all that time, and LetGo
// starts no other throw meanwhile.
Routine TheSupportManager::IeStartSupport(SUPPORT kind) {
  bSupporting = true;
  if (MAIN_SOLDIER) MAIN_SOLDIER->PlayerAnimationThrow(kind);
  co_await _wait;
  Vector2 start = vStartPosOfItem;
  POOL key = POOL::support_grenade;
  switch (kind) {
    case SUPPORT::grenade: key = POOL::support_grenade; break;
    case SUPPORT::freeze: key = POOL::support_freeze; break;
    case SUPPORT::poison: key = POOL::support_poison; break;
    case SUPPORT::big_bomb:
      key = POOL::support_bigbom;
      // The big bomb starts at height 8 directly above the target; the other kinds leave from
      // vStartPosOfItem.
      start = {vInputOfPlayer.x, 8};
      TheSoundManager::PlaySound(TheSoundManager::SOUND::sfx_throw_big_bomb);
      break;
  }
  if (SceneObject* o = TakePooled(key)) {
    o->transform.SetPosition({start.x, start.y, 0});
    // Start and target are set before the item is switched on, so its first Update already has a
    // path.
    if (auto* item = o->GetComponent<ItemOfSupport>()) item->SetMove(start, vInputOfPlayer);
    o->SetActive(true);
  }
  co_await _wait;
  if (MainCode_Gameplay::Instance) MainCode_Gameplay::Instance->eInputType = INPUT_TYPE::shooting;
  if (m_tranOfPointOfSupport) m_tranOfPointOfSupport->SetPosition({100, 100, 0});
  bSupporting = false;
}

// ---------------------------------------------------------------- the thrown item

void ItemOfSupport::Awake() {
  m_tranform = transform();
  m_gameobject = gameObject();
}

// Progress has to be reset as well as the end points: a reused item still has _time at 1 or more
// from its last flight and would land at once.
void ItemOfSupport::SetMove(Vector2 _from, Vector2 _to) {
  vFrom = _from;
  vTo = _to;
  _time = 0;
  vCurrentPos = _from;
  _allowMove = true;
}

void ItemOfSupport::Update() {
  if (!_allowMove) return;
  vEuler = m_tranform->localRotation - 5.0f;  // per frame, not per second
  m_tranform->localRotation = vEuler;
  // At a speed of 1.2 each flight takes about 1 / 1.2 = 0.83 s whatever the distance, so longer
  // throws move faster.
  _time += Time::deltaTime() * fSpeed;
  vCurrentPos = m_bezier.GetBezier(vFrom, vTo, fHigh, _time);
  m_tranform->SetPosition({vCurrentPos.x, vCurrentPos.y, 0});
  if (_time >= 1) {
    // Cleared before the event so that the landing is reported once; the item is switched off only
    // after the listeners have been told.
    _allowMove = false;
    TheEventManager::PostEvent_OnSupportCompleted(eSupport, vCurrentPos);
    m_gameobject->SetActive(false);
  }
}
