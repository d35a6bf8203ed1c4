#pragma once
// A named object in a scene: a transform, a tag, an active flag and its components.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class World;

namespace detail {
// One address per component type: the key of GetComponent's answers kept per object.
template <class T>
inline constexpr char kComponentKey = 0;
}  // namespace detail

class SceneObject {
 public:
  SceneObject(World& world, std::string name, uint64_t id);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

 private:
  // What a step reads of every object comes first, in the cache lines of the
  // transform's own fields: the active flags, the world and id (asked for by every
  // component's world() and by drawing), the answers kept about its tree (see
  // KeptInTree), then the transform.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructing_ = false;
  bool pendingDestroy_ = false;
  bool dontDestroyOnLoad_ = false;
  World* world_;
  uint64_t id_;
  struct KeptAnswer {
    const void* key = nullptr;
    void* found = nullptr;
    uint64_t stamp = 0;
  };
  mutable std::array<KeptAnswer, 2> keptInTree_{};

 public:
  Transform transform;
  std::string name;
  std::string tag;

  World& world() const { return *world_; }
  uint64_t Id() const { return id_; }
  // What to keep instead of this pointer across frames: World::Get(handle) answers
  // null once the object is gone.
  ObjectHandle handle() const { return handle_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return pendingDestroy_; }
  bool survivesSceneLoad() const { return dontDestroyOnLoad_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // The first live component that is a T. Answers (null ones too) are kept per
  // object until a component is added or the object's components are destroyed, so
  // asking every frame costs a compare, not a cast per component.
  template <class T>
  T* GetComponent() const {
    const void* key = &detail::kComponentKey<T>;
    KnownComponent& k =
        known_[(reinterpret_cast<uintptr_t>(key) ^ (reinterpret_cast<uintptr_t>(key) >> 3)) % known_.size()];
    if (k.key == key) return static_cast<T*>(k.found);
    T* found = nullptr;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
          found = t;
          break;
        }
    k.key = key;
    k.found = const_cast<void*>(static_cast<const void*>(found));
    return found;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform.children())
      if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform.children()) ch->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // One listener, told whenever activeInHierarchy() changes and when the object is
  // asked to be destroyed (the object pool keeps its list of free objects with it).
  using StateListener = void (*)(void* context, SceneObject& object, uint64_t tag);
  void SetStateListener(StateListener listener, void* context, uint64_t tag) {
    listener_ = listener;
    listenerContext_ = context;
    listenerTag_ = tag;
  }

  // An answer about this object's tree that `find` gives, kept under `key` (the
  // address of something of the caller's) until any tree anywhere gains a component,
  // loses one, changes a parent or an order of children. For answers that do not
  // depend on which objects are active (GetComponentInChildren(true), say).
  template <class T, class Find>
  T* KeptInTree(const void* key, Find&& find) const {
    KeptAnswer* slot = nullptr;
    for (KeptAnswer& k : keptInTree_)
      if (k.key == key) slot = &k;
    if (slot && slot->stamp == treeStamp_) return static_cast<T*>(slot->found);
    if (!slot) slot = keptInTree_[0].key ? &keptInTree_[1] : &keptInTree_[0];  // a third key takes the second's place
    T* found = find();
    *slot = {key, const_cast<void*>(static_cast<const void*>(found)), treeStamp_};
    return found;
  }
  // Some tree changed shape or components: every kept answer is stale.
  static void TreeChanged() { ++treeStamp_; }

 private:
  friend class World;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void ForgetKnownComponents() { known_ = {}; }
  static inline uint64_t treeStamp_ = 1;

  struct KnownComponent {
    const void* key = nullptr;
    void* found = nullptr;
  };

  ObjectHandle handle_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::array<KnownComponent, 4> known_{};
  StateListener listener_ = nullptr;
  void* listenerContext_ = nullptr;
  uint64_t listenerTag_ = 0;
  void TellListener() {
    if (listener_) listener_(listenerContext_, *this, listenerTag_);
  }
};

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
