/*
 * Builds the popup canvas with its manager and puts one live copy of it into the world.
 * CreateUiManager is the way in: it returns the existing manager's object when there is one, so
 * prefabs, report section and notice are set up only without a manager. BuildUiManager makes the
 * popups up front and leaves them inactive, and PopupReport later reads the manager's lists for
 * the runner's report.
 */
#include <nlohmann/json.hpp>

#include "engine/Runner.h"
#include "shell/BackKey.h"
#include "shell/Loading.h"
#include "shell/PlayerNotice.h"
#include "shell/Popups.h"
#include "shell/Scenes.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"

namespace {
constexpr const char* kManagerPath = "Shell/UiManager";
constexpr const char* kBlackCameraPath = "Shell/BlackCamera";

// Fills the bars left and right (or above and below) of the 16:9 view with black.
SceneObject* BuildBlackCamera(World& world) {
  SceneObject* o = world.CreateObject("BlackCamera");
  Camera* cam = o->AddComponent<Camera>();
  cam->backgroundColor = Color::Black();
  return o;
}

SceneObject* BuildUiManager(World& world) {
  SceneObject* root = UiKit::AddCanvas(world, "UiManager", 200);
  auto* ui = root->AddComponent<TheUiManager>();
  root->AddComponent<BackKey>();
  ui->m_CanvasOfPopup = root->GetComponent<Canvas>();
  ui->m_BlackCamera = Prefabs::Find(kBlackCameraPath);
  // The index becomes the PopupId, so kPopupBuilders must stay in enum order: the builder at 0 is
  // filed as PopupId 0. A builder out of place would file its popup under another id.
  for (size_t i = 0; i < std::size(kPopupBuilders); ++i) {
    SceneObject* popup = kPopupBuilders[i](&root->transform);
    popup->SetActive(false);
    ui->LIST_POP_UP.push_back({static_cast<PopupId>(i), popup});
  }
  return root;
}

nlohmann::json PopupReport() {
  nlohmann::json showing = nlohmann::json::array(), shown = nlohmann::json::array();
  // Without a manager both arrays stay empty, but the report keeps its two keys.
  if (TheUiManager* ui = TheUiManager::Instance) {
    for (const auto& p : ui->LIST_POP_UP) {
      if (!ui->isShowing(p.ePopup)) continue;
      // The cover stays up, clear, after every scene change; only a visible one counts.
      if (p.ePopup == PopupId::loading) {
        auto* loading = p.objPopup->GetComponent<Loading>();
        if (loading && loading->clCurrentColor.a <= 0) continue;
      }
      showing.push_back(std::string(EnumName(p.ePopup)));
    }
    for (PopupId p : ui->LIST_SHOWN_SO_FAR) shown.push_back(std::string(EnumName(p)));
  }
  return {{"showing", showing}, {"shown", shown}};
}
}  // namespace

SceneObject* CreateUiManager(World& world) {
  if (TheUiManager::Instance) return TheUiManager::Instance->gameObject();
  // Registered first, because BuildUiManager looks this prefab up by its path.
  Prefabs::Register(kBlackCameraPath, BuildBlackCamera);
  const Prefab* prefab = Prefabs::Register(kManagerPath, BuildUiManager);
  Runner::AddReportSection("popups", PopupReport);
  CreatePlayerNotice(world);
  return world.Instantiate(prefab, {0, 0, 0});
}
