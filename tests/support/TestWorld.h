#pragma once
// A world on the headless back end for tests: step by frames or seconds, press and
// release the pointer at reference pixels or at world points.
#include <string>
#include <vector>

#include "engine/Render.h"
#include "engine/Runner.h"
#include "engine/World.h"
#include "engine/headless/HeadlessPlatform.h"

namespace testkit {

class TestWorld {
 public:
  TestWorld() : runner(world, platform) { world.SetAudio(&platform.audio()); }

  static constexpr double kStep = 1.0 / 60.0;
  // The platform outlives the world: tearing the world down still stops its sounds.
  engine::HeadlessPlatform platform;
  engine::World world;
  engine::Runner runner;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(double s) {
    int n = static_cast<int>(s / kStep + 0.5);
    Frames(n);
  }
  void Frame() {
    runner.inputHook = [this](engine::World&, std::vector<engine::InputEvent>& ev) {
      ev.insert(ev.end(), pending_.begin(), pending_.end());
      pending_.clear();
    };
    runner.Frame();
  }
  // Pointer events in reference pixels (origin top-left); applied at the next frame.
  void Press(engine::Vector2 virt) { Push(engine::InputEvent::Type::Press, virt); }
  void Move(engine::Vector2 virt) { Push(engine::InputEvent::Type::Move, virt); }
  void Release(engine::Vector2 virt) { Push(engine::InputEvent::Type::Release, virt); }
  void Tap(engine::Vector2 virt) {
    Press(virt);
    Frame();
    Release(virt);
    Frame();
  }
  void Key(engine::Key k) {
    pending_.push_back({engine::InputEvent::Type::KeyDown, {}, k});
    pending_.push_back({engine::InputEvent::Type::KeyUp, {}, k});
  }
  // A world point through the main camera.
  static engine::Vector2 VirtualOfWorld(engine::Vector2 w) {
    engine::Camera* cam = engine::Camera::main();
    if (cam) return cam->WorldToVirtual({w.x, w.y, 0});
    return {w.x * 100.0f + 960.0f, 540.0f - w.y * 100.0f};
  }
  void PressWorld(engine::Vector2 w) { Press(VirtualOfWorld(w)); }
  void MoveWorld(engine::Vector2 w) { Move(VirtualOfWorld(w)); }
  void ReleaseWorld(engine::Vector2 w) { Release(VirtualOfWorld(w)); }
  // The centre of a UI element in reference pixels (to tap a button).
  static engine::Vector2 CenterOf(const engine::Transform* t) {
    engine::ClipRect r;
    engine::UiSystem::VirtualRect(t, r);
    return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
  }
  void TapObject(const engine::SceneObject* o) { Tap(CenterOf(&o->transform)); }

 private:
  void Push(engine::InputEvent::Type t, engine::Vector2 virt) {
    pending_.push_back({t, world.ScreenFromVirtual(virt), engine::Key::Unknown});
  }
  std::vector<engine::InputEvent> pending_;
};

}  // namespace testkit
