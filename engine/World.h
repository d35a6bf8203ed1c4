#pragma once
// The world: every scene object, the frame loop, scenes, time, input, timed
// routines, named invocation, triggers and the registries of engine components.
//
// Step order: input snapshot (the pad pointer's events after the step's own); Start
// for new components; Update in creation order; UI clicks; routines whose wait is
// over; due invocations; trigger-overlap begins; deferred destroys; pending scene load.
// Drawing is collected after the steps of a displayed frame. "Frame" in the game's
// rules (per-frame movement, NextFrame, one repeating call per frame) means one step.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/PadPointer.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

class Collider2D;
class SpriteRenderer;
class LineRenderer;
class TextMesh;
class ParticleBurst;
class Camera;
class Canvas;
class AudioSource;
class AudioOut;
class UiSystem;
class Physics2D;
struct DrawList;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that static facades (Time, Input, Instantiate, ...) refer to: the one
  // running a frame or a call into its objects, otherwise the newest one alive.
  static World& Current();
  static World* CurrentOrNull();

  // ---- objects
  SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Builds a template's tree. Without a position the root keeps the placement its
  // template gives it (under `parent`, as its local placement); with one, the root
  // is put at that world position and turned to that angle.
  SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  SceneObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
  SceneObject* Instantiate(const Prefab& prefab, Vector3 position, float rotation = 0, Transform* parent = nullptr);
  SceneObject* Instantiate(const Prefab* prefab, Vector3 position, float rotation = 0, Transform* parent = nullptr);
  // Destroy is deferred to the end of the frame (disable, then destroy).
  void Destroy(SceneObject* object);
  // The object a handle names, or null once it has been destroyed (from the end of
  // the frame in which Destroy was asked; IsDestroyed() tells the frame before).
  SceneObject* Get(ObjectHandle handle) const {
    if (handle.index >= slots_.size()) return nullptr;
    const ObjectSlot& s = slots_[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
  }
  void DontDestroyOnLoad(SceneObject* object);
  // First active object with that name. The last few answers are kept (a tutorial
  // asks every frame) until an object of that name goes active, an object or
  // component is created, or the answer itself stops being one; a rename alone is not
  // seen until one of those.
  SceneObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_)
      if (!o->pendingDestroy_ && o->activeInHierarchy_)
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) const {
    for (const auto& o : objects_)
      if (!o->pendingDestroy_ && o->activeInHierarchy_)
        for (const auto& c : o->components_)
          if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  size_t ObjectCount() const { return objects_.size(); }
  template <class F>
  void ForEachObject(F&& f) const {
    for (const auto& o : objects_) f(o.get());
  }

  // ---- scenes (built in code; loading is applied at the end of the frame)
  void RegisterScene(const std::string& name, std::function<void(World&)> builder);
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  bool HasScene(const std::string& name) const;
  const std::string& ActiveSceneName() const { return activeScene_; }
  int ActiveSceneIndex() const;
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  const std::string& SceneName(int index) const { return scenes_.at(static_cast<size_t>(index)).first; }
  // Loads a scene now (outside any frame), e.g. the first scene at start-up.
  void LoadSceneNow(const std::string& name);
  // Called as a scene is about to be built, after the last one was torn down (a
  // replay recorder starts a battle here).
  std::function<void(const std::string& name)> beforeSceneBuild;

  // ---- one fixed step of 1/60 s (the Runner decides how many a displayed frame runs)
  void Step(const std::vector<InputEvent>& events);
  void Step() { Step({}); }
  void CollectDraw(DrawList& out);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  InputState& input() { return input_; }
  // The pointer as the pad and the arrow keys drive it (its mode: which pad button
  // presses, which mark shows where it is).
  PadPointer& padPointer() { return padPointer_; }
  const PadPointer& padPointer() const { return padPointer_; }

  // ---- screen (window pixels) and the 1920 x 1080 virtual screen letterboxed in it
  static constexpr float kVirtualWidth = 1920.0f;
  static constexpr float kVirtualHeight = 1080.0f;
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenW_; }
  int ScreenHeight() const { return screenH_; }
  float ViewportScale() const;
  Vector2 ViewportOffset() const;
  Vector2 VirtualFromScreen(Vector2 screen) const;
  Vector2 ScreenFromVirtual(Vector2 virt) const;

  // ---- messages by name (the host answers the game this way)
  bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

  // ---- engine services
  UiSystem& ui() { return *ui_; }
  Physics2D& physics() { return *physics_; }
  AudioOut& audio() { return *audio_; }
  void SetAudio(AudioOut* out);
  Camera* MainCamera() const;

  // Registries of engine components (filled by their attach hooks).
  std::vector<Collider2D*> colliders;
  std::vector<SpriteRenderer*> spriteRenderers;
  std::vector<LineRenderer*> lineRenderers;
  std::vector<TextMesh*> textMeshes;
  std::vector<ParticleBurst*> particleBursts;
  std::vector<Camera*> cameras;
  std::vector<Canvas*> canvases;
  std::vector<AudioSource*> audioSources;

  // ---- used by components (see Component)
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines(const Component* owner);
  size_t RunningRoutineCount() const;
  void AddInvoke(Component* owner, int nameId, double delaySeconds, double periodSeconds, bool repeating);
  void CancelInvoke(const Component* owner, int nameId);  // nameId < 0: all
  bool IsInvoking(const Component* owner, int nameId) const;
  static int InternName(std::string_view name);

  // Takes an engine component out of its registry (from its OnDetach): at once, or,
  // while a batch of objects is destroyed, with the rest of the batch in one pass over
  // the registry (tearing down a battle would otherwise scan it once per part).
  template <class T>
  void Unregister(std::vector<T*>& list, T* item) {
    if (!detachingMany_) {
      list.erase(std::remove(list.begin(), list.end(), item), list.end());
      return;
    }
    detached_.push_back(item);
    for (const auto& d : dirtyLists_)
      if (d.list == &list) return;
    dirtyLists_.push_back({&list, [](void* l, const std::vector<const void*>& gone) {
                             std::erase_if(*static_cast<std::vector<T*>*>(l), [&gone](T* x) {
                               return std::binary_search(gone.begin(), gone.end(), static_cast<const void*>(x));
                             });
                           }});
  }

  // ---- used by SceneObject and Transform
  void OnActiveChanged(SceneObject* o);
  void OnParentChanged(SceneObject* o);
  void OnComponentAttached(SceneObject* o, Component* c);
  void OnComponentEnabledChanged(Component* c);

 private:
  struct ObjectSlot {
    SceneObject* object = nullptr;
    uint32_t generation = 0;
  };
  struct RoutineSlot {
    Routine::Handle handle;
    Component* owner = nullptr;
    ObjectHandle object;  // the owner's object
    uint32_t generation = 0;
    bool inUse = false;
    bool executing = false;
    bool stopRequested = false;
    bool linked = false;  // in its owner's list
    uint64_t lastRunFrame = 0;
    uint32_t nextOfOwner = UINT32_MAX;
    uint32_t prevOfOwner = UINT32_MAX;
  };
  struct InvokeEntry {
    Component* owner;     // read only while `object` is alive
    ObjectHandle object;  // the owner's object
    int nameId;
    int64_t due;     // scaled ticks
    int64_t period;  // scaled ticks
    bool repeating;
    bool alive;
  };

  struct FoundByName {
    std::string name;
    ObjectHandle object;  // none: no such object
    uint64_t nextId = 0;  // nextId_ when found: anything created since may be it
    bool valid = false;
  };

  void SetActiveRecursive(SceneObject* o, bool parentActive);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void ActivatePending();
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  void RunInvocations();
  void ProcessDestroys();
  void ProcessSceneLoad();
  void ResumeSlot(uint32_t index);
  void FreeSlot(uint32_t index);
  void LinkToOwner(uint32_t index);
  void UnlinkFromOwner(uint32_t index);
  void CollectDestroyed(SceneObject* o, std::vector<SceneObject*>& out);
  void DestroyNow(std::vector<SceneObject*>& victims);
  void TearDown();
  SceneObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position, float rotation);
  void DropDetached();
  void TakeSlot(SceneObject* o);
  void FreeObjectSlot(SceneObject* o);
  bool Owns(const Component* owner, ObjectHandle object) const;
  class CurrentScope;

  TimeState time_;
  InputState input_;
  PadPointer padPointer_;
  std::vector<InputEvent> padEvents_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<ObjectSlot> slots_;
  std::vector<uint32_t> freeSlots_;
  uint64_t nextId_ = 1;
  int buildDepth_ = 0;
  std::vector<SceneObject*> pendingActivation_;
  mutable std::array<FoundByName, 4> foundByName_;
  mutable size_t nextFoundByName_ = 0;

  // Components that update, in the order they came. An entry knows whether its
  // object is active, so the many pooled objects put away cost a step no visit to
  // their memory; entries that left are holes until there are as many as entries.
  struct UpdateEntry {
    Component* component;  // null: a hole
    bool awake;            // its object is active in the hierarchy
  };
  std::vector<UpdateEntry> updateList_;
  size_t updateHoles_ = 0;
  void AppendUpdates();
  void LeaveUpdates(Component* c);
  void CompactUpdates();
  std::vector<Component*> newUpdate_, pendingStart_, startBuffer_;
  std::vector<RoutineSlot> routines_;
  std::vector<uint32_t> freeRoutineSlots_;
  std::vector<InvokeEntry> invokes_;
  std::vector<SceneObject*> destroyQueue_;
  struct DirtyList {
    void* list;
    void (*drop)(void* list, const std::vector<const void*>& gone);
  };
  bool detachingMany_ = false;
  std::vector<const void*> detached_;  // sorted before the lists drop them
  std::vector<DirtyList> dirtyLists_;

  std::vector<std::pair<std::string, std::function<void(World&)>>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;

  int screenW_ = 1920, screenH_ = 1080;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<AudioOut> nullAudio_;
  AudioOut* audio_ = nullptr;
};

// Static helpers in the style the game code uses.
SceneObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
SceneObject* Instantiate(const Prefab* prefab, Vector3 position, float rotation = 0, Transform* parent = nullptr);
void Destroy(SceneObject* object);
void DontDestroyOnLoad(SceneObject* object);

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace engine
