#pragma once
// A whole game opened at the menu, with a recording host, for the menu and the
// small popups.
#include <string>

#include "core/TheEventManager.h"
#include "host/HostBridge.h"
#include "progress/TheDataManager.h"
#include "shell/TheUiManager.h"
#include "support/GameWorld.h"

namespace menutest {

using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;

struct MenuGame : testkit::GameWorld {
  RecordingHost host;
  TheUiManager* ui = nullptr;

  MenuGame() {
    HostBridge::Install(&host);
    StartAtMenu(world);
    Frames(2);
    ui = TheUiManager::Instance;
  }
  ~MenuGame() { HostBridge::Install(nullptr); }

  TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  int Played(const char* clip) { return platform.audio().CountOf(clip); }
  // Shows a popup as a screen would and lets it start.
  void Show(POP_UP p) {
    ui->ShowPopup(p);
    Frame();
  }
  // A child of a popup's panel by path ("buBack", "buMusic/Text").
  SceneObject* InPopup(POP_UP p, const std::string& path) const {
    Transform* t = ui->PopupObject(p)->transform.Find("Panel/" + path);
    return t ? t->gameObject() : nullptr;
  }
  template <class T>
  T* InPopup(POP_UP p, const std::string& path) const {
    SceneObject* o = InPopup(p, path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Taps the named button of a popup; false when it is not there.
  bool TapIn(POP_UP p, const std::string& path) {
    SceneObject* o = InPopup(p, path);
    if (!o || !o->activeInHierarchy()) return false;
    TapObject(o);
    return true;
  }
  std::string Label(POP_UP p, const std::string& button) const {
    Text* t = InPopup<Text>(p, button + "/Text");
    return t ? t->text : "";
  }
};

}  // namespace menutest
