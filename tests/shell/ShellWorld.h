#pragma once
// A headless world with the UI manager and five bare scenes (a main camera that hands
// itself to the popup canvas), so shell tests do not depend on the real screens.
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioManagers.h"
#include "audio/GameSounds.h"
#include "core/TheEventManager.h"
#include "shell/ScenePlaceholder.h"
#include "shell/Scenes.h"
#include "shell/TheUiManager.h"
#include "support/TestWorld.h"

namespace shelltest {

using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;

// Records the popup and scene events of the bus.
struct EventSpy {
  std::vector<PopupId> shown, hidden;
  int newScenes = 0;
  void OnShow(PopupId p) { shown.push_back(p); }
  void OnHide(PopupId p) { hidden.push_back(p); }
  void OnNewScene() { ++newScenes; }
  void Listen() {
    TheEventManager::OnShowPopup.Subscribe<&EventSpy::OnShow>(this);
    TheEventManager::OnHidePopup.Subscribe<&EventSpy::OnHide>(this);
    TheEventManager::OnStartNewScene.Subscribe<&EventSpy::OnNewScene>(this);
  }
  void Clear() {
    shown.clear();
    hidden.clear();
    newScenes = 0;
  }
};

struct ShellWorld {
  testkit::TestWorld tw;
  TheUiManager* ui = nullptr;
  EventSpy spy;

  // realScenes: the shell's own scene builders instead of bare ones (Gameplay stays bare).
  // withAudio: the sound and music managers too, with silent clips.
  explicit ShellWorld(int width = 1920, int height = 1080, bool realScenes = false, bool withAudio = false) {
    ClearAllGameEvents();
    if (withAudio) {
      RegisterGameSounds(false);
      CreateAudioManagers(tw.world);
    }
    tw.platform.width = width;
    tw.platform.height = height;
    tw.world.SetScreenSize(width, height);
    if (realScenes) RegisterShellScenes(tw.world);
    for (std::string_view name : EnumNames<SCENE>::names) {
      if (realScenes && name != "Gameplay") continue;
      std::string n(name);
      tw.world.RegisterScene(n, [n](World& w) { BuildPlaceholderScene(w, n, {}); });
    }
    ui = CreateUiManager(tw.world)->GetComponent<TheUiManager>();
    tw.world.LoadSceneNow("Menu");
    tw.Frame();
    spy.Listen();
  }
  ~ShellWorld() {
    // The platform goes before the world; sources stopping on the way out must not
    // reach its recorder.
    tw.world.SetAudio(nullptr);
    ClearAllGameEvents();
  }

  // A whole scene change: cover, load, uncover.
  void Enter(SCENE scene) {
    ui->LoadScene(scene);
    tw.Seconds(0.7);
  }
  SceneObject* Popup(POP_UP p) const { return ui->PopupObject(p); }
  int CountNamed(std::string_view name) const {
    int n = 0;
    tw.world.ForEachObject([&](SceneObject* o) { n += o->name == name && !o->IsDestroyed(); });
    return n;
  }
};

}  // namespace shelltest
