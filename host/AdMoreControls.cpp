// The ways in and out of the publisher's panel: the menu's gift button and Esc.
#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "core/TutorialGate.h"
#include "host/ADSS.h"
#include "host/AdMore.h"
#include "host/PublisherPanel.h"

using SOUND = TheSoundManager::SOUND;

// ---- the menu's gift button

void AdMoreLauncher::Start() {
  if (buOpen) buOpen->AddListener([this] { SetButton(buOpen); });
}

void AdMoreLauncher::Update() {
  if (!buOpen) return;
  const GameUi* ui = GameUi::Instance;
  const bool menu = world().ActiveSceneName() == EnumName(SceneId::Menu);
  const bool busy = ui && (ui->isShowing() || ui->isLoadingScene());
  const bool open = panel && panel->gameObject()->activeSelf();
  const bool show = menu && !busy && !open;
  if (buOpen->gameObject()->activeSelf() != show) buOpen->gameObject()->SetActive(show);
}

void AdMoreLauncher::SetButton(Button* button) {
  if (button != buOpen || !TutorialAllowsInput()) return;
  TheSoundManager::PlaySound(SOUND::ui_click_next);
  ADSS::Ins()->ShowAD_Panel();
}

// ---- Esc

namespace {
// A box of the panel: the hub's parts and the boxes over them (they start with a dimmer).
bool IsBox(const Transform* t) {
  return t->ChildCount() > 0 &&
         (t->GetChild(0)->gameObject()->name == "Dimmer" || t->GetChild(0)->gameObject()->name == "Box");
}

Transform* TopBox(Transform* under) {
  for (int i = under->ChildCount() - 1; i >= 0; --i) {
    Transform* c = under->GetChild(i);
    if (c->gameObject()->activeSelf() && IsBox(c) && c->gameObject()->name != "Hub") return c;
  }
  return nullptr;
}
}  // namespace

void AdMoreBackKey::Update() {
  if (Input::GetBackDown()) Back();
}

void AdMoreBackKey::Back() {
  if (!panel || !panel->gameObject()->activeSelf()) return;
  Transform* top = nullptr;
  for (Transform* next = TopBox(panel); next; next = TopBox(next)) top = next;
  if (top && top->gameObject()->name == "领取") return;
  TheSoundManager::PlaySound(SOUND::ui_click_back);
  if (top)
    top->gameObject()->SetActive(false);
  else if (AdMore* more = GetComponent<AdMore>())
    more->isShow(false);
}
