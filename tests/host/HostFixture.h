#pragma once
// A bare world with the host recorded, the log recorded and preferences in memory,
// for the bridge components on their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "host/ADSS.h"
#include "host/HostBridge.h"
#include "support/TestWorld.h"

namespace hosttest {

using Request = RecordingHost::Request;

class HostTest : public ::testing::Test {
 protected:
  HostTest() {
    HostBridge::Install(&host);
    Preferences::ResetInMemory();
    Log::StartRecording();
  }
  ~HostTest() override {
    Log::StopRecording();
    Log::SetEnabled(true);
    Preferences::ResetInMemory();
    HostBridge::Install(nullptr);
  }

  RecordingHost host;
  testkit::TestWorld tw;

  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    return tw.world.CreateObject(name, parent ? &parent->transform : nullptr);
  }
  // An object whose components are all added before any of them wakes, as a scene
  // builder makes it.
  template <class Build>
  SceneObject* Built(Build build) {
    Prefab p{"test/object", [&](World&) { return build(); }};
    return tw.world.Instantiate(p);
  }
  // The canvas buttons go on; it outlives scene changes.
  SceneObject* UiRoot() {
    if (!canvas_) {
      canvas_ = Make("Canvas");
      canvas_->AddComponent<engine::Canvas>();
      tw.world.DontDestroyOnLoad(canvas_);
    }
    return canvas_;
  }
  Button* AddButton(SceneObject* parent, const std::string& name, Vector2 pos = {}) {
    SceneObject* o = Make(name, parent);
    o->transform.localPosition = {pos.x, pos.y, 0};
    o->transform.size = {160, 100};
    Image* face = o->AddComponent<Image>();
    Button* b = o->AddComponent<Button>();
    b->targetGraphic = face;
    return b;
  }
  void Tap(Button* b) { tw.TapObject(b->gameObject()); }
  void Answer(const std::string& object, const std::string& method, const std::string& value) {
    tw.world.SendMessage(object, method, value);
  }

 private:
  SceneObject* canvas_ = nullptr;
};

}  // namespace hosttest
