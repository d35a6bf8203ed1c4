/*
 * Keeps two lists of posted notices, one for the band and one for the run report, and redraws the
 * band from the first. The event leads to HandleNotice, which restarts a single hide timer; when
 * that runs out, the display list is emptied and the band is hidden.
 */
#include "shell/PlayerNotice.h"

#include <nlohmann/json.hpp>

#include "core/TheEventManager.h"
#include "engine/Runner.h"
#include "core/UiKit.h"

namespace {
constexpr int kCanvasOrder = 1000;  // over the popups (200) and the tutorial
constexpr Vector2 kBandSize{1860, 250};
}  // namespace

void PlayerNotice::Awake() {
  if (!TakeInstance()) return;
  DontDestroyOnLoad(gameObject());
}

void PlayerNotice::OnDestroy() { ReleaseInstance(); }

void PlayerNotice::OnEnable() { TheEventManager::OnPlayerNotice.Subscribe<&PlayerNotice::HandleNotice>(this); }
void PlayerNotice::OnDisable() { TheEventManager::OnPlayerNotice.Unsubscribe<&PlayerNotice::HandleNotice>(this); }

void PlayerNotice::HandleNotice(const std::string& text) {
  SHOWN_SO_FAR.push_back(text);
  SHOWING.push_back(text);
  // A fourth notice pushes out the oldest: with A, B, C showing, D leaves B, C, D.
  if (SHOWING.size() > kLines) SHOWING.erase(SHOWING.begin());
  Refresh();
  // One timer serves the whole group. Without the stop, the timer of an earlier notice would clear
  // this one before its kSeconds are over.
  StopRoutine(hide_);
  hide_ = StartRoutine(IeHide());
}

Routine PlayerNotice::IeHide() {
  co_await WaitForSecondsRealtime(kSeconds);
  SHOWING.clear();
  Refresh();
}

void PlayerNotice::Refresh() {
  std::string all;
  for (const auto& t : SHOWING) all += (all.empty() ? "" : "\n") + t;
  if (txtNotice) txtNotice->text = all;
  if (imaBand) imaBand->gameObject()->SetActive(!SHOWING.empty());
}

SceneObject* CreatePlayerNotice(World& world) {
  if (PlayerNotice::Instance) return PlayerNotice::Instance->gameObject();
  SceneObject* root = UiKit::AddCanvas(world, "PlayerNotice", kCanvasOrder);
  // The centre is at 540 - 125 - 20 = 395, so the top edge of the band stays 20 below 540.
  Image* band = UiKit::AddPanel(&root->transform, "Band", {0, 540 - kBandSize.y / 2 - 20}, kBandSize, true);
  band->raycastTarget = false;
  Text* text = UiKit::AddText(&band->gameObject()->transform, "txtNotice", "", {0, 0}, kBandSize - Vector2{60, 30}, 34);
  // The band is switched off, not the root: the component sits on the root and must stay enabled
  // to receive notices.
  band->gameObject()->SetActive(false);
  auto* notice = root->AddComponent<PlayerNotice>();
  notice->imaBand = band;
  notice->txtNotice = text;
  Runner::AddReportSection("notices", [] {
    nlohmann::json shown = nlohmann::json::array();
    if (PlayerNotice::Instance)
      for (const auto& t : PlayerNotice::Instance->SHOWN_SO_FAR) shown.push_back(t);
    return shown;
  });
  return root;
}
