#pragma once
// The base of every behaviour attached to a scene object.
//
// Callbacks: Awake (once, when the object is first active), OnEnable, Start (once,
// before the first Update), Update (every frame while active and enabled),
// OnDisable, OnDestroy, OnTriggerEnter2D.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override Update is dropped from the update list.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

  SceneObject* gameObject() const { return owner_; }
  Transform* transform() const;
  World& world() const;
  uint64_t Id() const { return id_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  // Timed routines owned by this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Named invocation (scaled time). Operations are registered once by name.
  void RegisterInvoke(std::string_view name, std::function<void()> operation);
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float firstDelay, float period);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;

  // Messages by name: World::SendMessage(objectName, method, text) calls these.
  void RegisterMessage(std::string_view method, std::function<void(const std::string&)> handler);
  bool ReceiveMessage(std::string_view method, const std::string& text);

 protected:
  // Engine components hook their registration here (before Awake / after OnDestroy).
  virtual void OnAttach() {}
  virtual void OnDetach() {}

 private:
  friend class World;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  uint64_t id_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool wantsUpdate_ = true;
  bool destroyed_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool queuedStart_ = false;
  // The world's bookkeeping of this component's timed work, so stopping or
  // cancelling it need not look through everyone's: its first routine slot (the
  // slots link in index order) and how many of its invocations are pending.
  uint32_t firstRoutine_ = UINT32_MAX;
  uint32_t pendingInvokes_ = 0;
  // Its entry in the world's update list, UINT32_MAX for none.
  uint32_t updateSlot_ = UINT32_MAX;
  // Operations and message handlers by name, made on the first registration: few
  // components have any, and a small component keeps its own fields in the cache
  // lines that every step reads.
  struct Named {
    std::vector<std::pair<int, std::function<void()>>> invokables;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> messages;
  };
  std::unique_ptr<Named> named_;
  Named& named() {
    if (!named_) named_ = std::make_unique<Named>();
    return *named_;
  }
};

}  // namespace engine
