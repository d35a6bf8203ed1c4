/*
 * Runs a world of objects in steps of fixed order: input, starts, updates, clicks, routines, timed
 * calls, triggers, destruction, then a scene change. Objects made inside a prefab or scene builder
 * stay dormant until the outermost build ends, when SetActiveRecursive wakes them from parent to
 * child. Destroy only queues an object, so callbacks earlier in the step can still use it.
 * Routines and timed calls carry object handles, by which leftovers of a dead object are
 * recognised. The static functions near the end reach whichever world is current.
 */
#include "engine/World.h"

#include <algorithm>
#include <map>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Render.h"
#include "engine/Ui.h"

namespace engine {
namespace {
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> live;
  return live;
}
World* g_running = nullptr;  // the world inside Frame or a call into its objects
}  // namespace

// Makes a world current for the static facades while it runs its objects' code.
class World::CurrentScope {
 public:
  // Scopes nest like a stack: if code of world A instantiates into world B, g_running goes from A
  // to B and back to A when B's scope ends.
  explicit CurrentScope(World* w) : saved_(g_running) { g_running = w; }
  ~CurrentScope() { g_running = saved_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  World* saved_;
};

World::World()
    : ui_(std::make_unique<UiSystem>(*this)),
      physics_(std::make_unique<Physics2D>(*this)),
      nullAudio_(std::make_unique<NullAudio>()) {
  audio_ = nullAudio_.get();
  LiveWorlds().push_back(this);
  updateList_.reserve(1024);
  newUpdate_.reserve(256);
  pendingStart_.reserve(256);
  startBuffer_.reserve(256);
  routines_.reserve(256);
  invokes_.reserve(256);
}

World::~World() {
  {
    CurrentScope scope(this);
    TearDown();
  }
  std::erase(LiveWorlds(), this);
}

void World::TearDown() {
  // Marks left by earlier Destroy calls would make CollectDestroyed skip those children, so they
  // are cleared before the trees are gathered from their roots.
  for (auto& o : objects_) o->pendingDestroy_ = false;
  destroyQueue_.clear();
  std::vector<SceneObject*> all;
  for (auto& o : objects_)
    if (!o->transform.parent_) CollectDestroyed(o.get(), all);
  DestroyNow(all);
  for (auto& slot : routines_)
    if (slot.inUse && slot.handle) slot.handle.destroy();
  routines_.clear();
}

World& World::Current() { return *CurrentOrNull(); }
// The world whose code is running wins; otherwise it is the most recently constructed one still
// alive. Current dereferences the result, so it needs a live world.
World* World::CurrentOrNull() {
  if (g_running) return g_running;
  auto& live = LiveWorlds();
  return live.empty() ? nullptr : live.back();
}

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name), nextId_++);
  SceneObject* o = owned.get();
  objects_.push_back(std::move(owned));
  TakeSlot(o);
  if (parent) {
    o->transform.parent_ = parent;
    parent->children_.push_back(&o->transform);
    SceneObject::TreeChanged();
  }
  // Inside a builder the object only joins pendingActivation_, so nothing is awoken before the
  // whole tree is assembled. Outside one it has no components yet, so the flag can be set without
  // callbacks.
  if (buildDepth_ > 0) {
    o->constructing_ = true;
    pendingActivation_.push_back(o);
  } else {
    o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  }
  return o;
}

// Reuses the last freed slot or adds one, and gives the new tenant a fresh generation. The wrap
// skips 0, which marks a miss in the answers Find keeps. A slot issued at generation 5 is left at
// 6 when freed and reissued at 7, so a handle with 5 no longer matches.
void World::TakeSlot(SceneObject* o) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  ObjectSlot& s = slots_[index];
  s.object = o;
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  o->handle_ = {index, s.generation};
}

void World::FreeObjectSlot(SceneObject* o) {
  ObjectSlot& s = slots_[o->handle_.index];
  if (s.object != o) return;
  s.object = nullptr;
  ++s.generation;  // old handles stop matching at once
  freeSlots_.push_back(o->handle_.index);
}

SceneObject* World::Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, 0); }

SceneObject* World::Instantiate(const Prefab* prefab, Transform* parent) {
  return prefab ? Build(*prefab, parent, nullptr, 0) : nullptr;
}

SceneObject* World::Instantiate(const Prefab& prefab, Vector3 position, float rotation, Transform* parent) {
  return Build(prefab, parent, &position, rotation);
}

SceneObject* World::Instantiate(const Prefab* prefab, Vector3 position, float rotation, Transform* parent) {
  return prefab ? Build(*prefab, parent, &position, rotation) : nullptr;
}

// Places the root before activation, so Awake and OnEnable see its final parent and position.
// Builders may instantiate other prefabs: the depth then goes 0, 1, 2 and back, and only the
// return to 0 activates the lot.
SceneObject* World::Build(const Prefab& prefab, Transform* parent, const Vector3* position, float rotation) {
  CurrentScope scope(this);
  ++buildDepth_;
  SceneObject* root = prefab.build(*this);
  --buildDepth_;
  if (root) {
    if (parent) root->transform.SetParent(parent, false);
    if (position) {
      root->transform.SetPosition(*position);
      root->transform.SetRotation(rotation);
    }
  }
  if (buildDepth_ == 0) ActivatePending();
  return root;
}

void World::ActivatePending() {
  std::vector<SceneObject*> batch;
  batch.swap(pendingActivation_);
  std::vector<SceneObject*> roots;
  // Roots are picked while the constructing_ marks are still set. In a batch of A with child B
  // only A qualifies, as B's parent is marked; B is reached through A's recursion.
  for (SceneObject* o : batch) {
    Transform* p = o->transform.parent_;
    if (!p || !p->gameObject()->constructing_) roots.push_back(o);
  }
  for (SceneObject* o : batch) o->constructing_ = false;
  for (SceneObject* r : roots) {
    if (r->pendingDestroy_) continue;
    Transform* p = r->transform.parent_;
    SetActiveRecursive(r, !p || p->gameObject()->activeInHierarchy_);
  }
}

void World::Destroy(SceneObject* object) {
  if (!object || object->pendingDestroy_) return;
  object->pendingDestroy_ = true;
  destroyQueue_.push_back(object);
  object->TellListener();
}

void World::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  // The mark goes on the root because ProcessSceneLoad tests only objects without a parent; the
  // rest of the tree stays with it.
  Transform* r = object->transform.root();
  r->gameObject()->dontDestroyOnLoad_ = true;
}

// Returns the first active object of that name in creation order, or null. Answers are kept per
// name, misses included as generation 0, and reused only while nextId_ is unchanged, since each
// new object or component moves that counter.
SceneObject* World::Find(std::string_view name) const {
  FoundByName* kept = nullptr;
  for (FoundByName& f : foundByName_)
    if (f.name == name) kept = &f;
  if (kept && kept->valid && kept->nextId == nextId_) {
    if (kept->object.generation == 0) return nullptr;
    SceneObject* o = Get(kept->object);
    if (o && !o->pendingDestroy_ && o->activeInHierarchy_ && o->name == name) return o;
  }
  SceneObject* found = nullptr;
  for (const auto& o : objects_)
    if (!o->pendingDestroy_ && o->activeInHierarchy_ && o->name == name) {
      found = o.get();
      break;
    }
  if (!kept) {
    kept = &foundByName_[nextFoundByName_];
    nextFoundByName_ = (nextFoundByName_ + 1) % foundByName_.size();
    kept->name.assign(name);
  }
  kept->object = found ? found->handle() : ObjectHandle{};
  kept->nextId = nextId_;
  kept->valid = true;
  return found;
}

// ---------------------------------------------------------------- lifecycle

void World::OnActiveChanged(SceneObject* o) {
  if (o->constructing_) return;
  CurrentScope scope(this);
  Transform* p = o->transform.parent_;
  SetActiveRecursive(o, !p || p->gameObject()->activeInHierarchy_);
}

void World::OnParentChanged(SceneObject* o) {
  if (o->constructing_) return;
  CurrentScope scope(this);
  Transform* p = o->transform.parent_;
  SetActiveRecursive(o, !p || p->gameObject()->activeInHierarchy_);
}

void World::OnComponentAttached(SceneObject* o, Component* c) {
  c->owner_ = o;
  c->id_ = nextId_++;
  c->OnAttach();
  newUpdate_.push_back(c);
  if (o->constructing_ || !o->activeInHierarchy_) return;
  CurrentScope scope(this);
  // Set before the call, so a deactivation and reactivation from inside Awake cannot awaken the
  // component twice.
  c->awoken_ = true;
  c->Awake();
  if (c->enabled_ && o->activeInHierarchy_ && !c->destroyed_) EnableComponent(c);
}

void World::OnComponentEnabledChanged(Component* c) {
  SceneObject* o = c->owner_;
  if (o->constructing_ || !o->activeInHierarchy_ || !c->awoken_) return;
  CurrentScope scope(this);
  if (c->enabled_ && !c->onEnableCalled_) EnableComponent(c);
  if (!c->enabled_ && c->onEnableCalled_) DisableComponent(c);
}

// queuedStart_ keeps a component that is disabled and enabled again before its Start from being
// queued twice. onEnableCalled_ is set before OnEnable, so a disable from inside it is answered
// with OnDisable.
void World::EnableComponent(Component* c) {
  c->onEnableCalled_ = true;
  if (!c->started_ && !c->queuedStart_) {
    c->queuedStart_ = true;
    pendingStart_.push_back(c);
  }
  c->OnEnable();
}

void World::DisableComponent(Component* c) {
  c->onEnableCalled_ = false;
  c->OnDisable();
}

// Brings a subtree to the state given by activeSelf_ and the parent. An unchanged state ends the
// walk, since the children then already agree with it. Callbacks may add components or children,
// so the loops use indices and read the sizes afresh.
void World::SetActiveRecursive(SceneObject* o, bool parentActive) {
  bool should = o->activeSelf_ && parentActive && !o->constructing_;
  if (should == o->activeInHierarchy_) return;
  o->activeInHierarchy_ = should;
  for (const auto& c : o->components_)
    if (c->updateSlot_ != UINT32_MAX) updateList_[c->updateSlot_].awake = should;
  o->TellListener();
  if (should) {
    // It may come before a kept answer of Find, or be the first of its name.
    for (FoundByName& f : foundByName_)
      if (f.valid && f.name == o->name) f.valid = false;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (!o->activeInHierarchy_) return;  // a callback deactivated it again
      if (c->enabled_ && !c->onEnableCalled_) EnableComponent(c);
      if (!o->activeInHierarchy_) return;
    }
    for (size_t i = 0; i < o->transform.children_.size(); ++i) {
      SetActiveRecursive(o->transform.children_[i]->gameObject(), true);
      if (!o->activeInHierarchy_) return;
    }
  } else {
    // Routines and timed calls end for disabled components too, and reactivating the object does
    // not bring them back. The -1 cancels all names.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->onEnableCalled_) DisableComponent(c);
      StopAllRoutines(c);
      CancelInvoke(c, -1);
    }
    physics_->ForgetObject(o);
    for (size_t i = 0; i < o->transform.children_.size(); ++i)
      SetActiveRecursive(o->transform.children_[i]->gameObject(), false);
  }
}

void World::CollectDestroyed(SceneObject* o, std::vector<SceneObject*>& out) {
  out.push_back(o);
  o->pendingDestroy_ = true;
  for (Transform* c : o->transform.children_)
    if (!c->gameObject()->pendingDestroy_) CollectDestroyed(c->gameObject(), out);
}

// Takes all victims through one phase before the next, so an OnDestroy handler can still reach the
// other victims: disable, OnDestroy, OnDetach, removal from the world's lists, unlinking, freeing.
// Victims must already carry the pendingDestroy_ mark from CollectDestroyed, because the root test
// and the final erase rely on it.
void World::DestroyNow(std::vector<SceneObject*>& victims) {
  if (victims.empty()) return;
  // Disable first: each root of the doomed set goes inactive with its subtree.
  for (SceneObject* o : victims) {
    Transform* p = o->transform.parent_;
    bool isRoot = !p || !p->gameObject()->pendingDestroy_;
    if (isRoot && o->activeInHierarchy_) {
      o->constructing_ = false;
      o->activeSelf_ = false;
      SetActiveRecursive(o, false);
    }
  }
  for (SceneObject* o : victims)
    for (auto& c : o->components_) {
      StopAllRoutines(c.get());
      CancelInvoke(c.get(), -1);
      if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    }
  detachingMany_ = true;
  for (SceneObject* o : victims)
    for (auto& c : o->components_) {
      if (!c->destroyed_) c->OnDetach();
      c->destroyed_ = true;
      LeaveUpdates(c.get());
      o->ForgetKnownComponents();
    }
  detachingMany_ = false;
  DropDetached();
  SceneObject::TreeChanged();
  CompactUpdates();
  auto dead = [](Component* c) { return c->destroyed_; };
  std::erase_if(newUpdate_, dead);
  std::erase_if(pendingStart_, dead);
  for (SceneObject* o : victims) {
    ui_->ForgetObject(o);
    physics_->ForgetObject(o);
  }
  for (SceneObject* o : victims) {
    Transform* p = o->transform.parent_;
    // Only a surviving parent needs its child list trimmed. Following the parent pointer works
    // even for a victim, since none is freed before the erase below.
    if (p && !p->gameObject()->pendingDestroy_) {
      auto& sib = p->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), &o->transform), sib.end());
    }
    o->transform.parent_ = nullptr;
    o->transform.Relinked();
    o->transform.children_.clear();
    FreeObjectSlot(o);
  }
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->pendingDestroy_; });
  // Objects queued for destruction by OnDestroy handlers were collected above only if
  // they were descendants; others stay in the queue for the next pass.
  std::erase_if(destroyQueue_,
                [&](SceneObject* q) { return std::find(victims.begin(), victims.end(), q) != victims.end(); });
}

// Hands each registered list the whole sorted batch in one call, instead of one call per detached
// component.
void World::DropDetached() {
  if (detached_.empty()) return;
  std::sort(detached_.begin(), detached_.end());
  for (const DirtyList& d : dirtyLists_) d.drop(d.list, detached_);
  detached_.clear();
  dirtyLists_.clear();
}

void World::ProcessDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<SceneObject*> victims;
    std::vector<SceneObject*> queue;
    queue.swap(destroyQueue_);
    // If A and its child B are both queued, clearing the marks first lets the walk from A gather
    // B; that marks B again, so its own turn in the queue is skipped.
    for (SceneObject* o : queue) {
      o->pendingDestroy_ = false;  // recollected below with its subtree
    }
    for (SceneObject* o : queue)
      if (!o->pendingDestroy_) CollectDestroyed(o, victims);
    DestroyNow(victims);
  }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, std::function<void(World&)> builder) {
  for (auto& [n, b] : scenes_)
    if (n == name) {
      // Replacing the builder in place keeps the scene's build index, which is its position in
      // scenes_.
      b = std::move(builder);
      return;
    }
  scenes_.emplace_back(name, std::move(builder));
}

bool World::HasScene(const std::string& name) const {
  for (auto& [n, b] : scenes_)
    if (n == name) return true;
  return false;
}

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("no scene named " + name);
    return;
  }
  // Only noted here: Step changes scenes at its very end, so the calling code finishes first. Of
  // several requests in one step the last wins.
  pendingScene_ = name;
}

void World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) return;
  LoadScene(scenes_[static_cast<size_t>(buildIndex)].first);
}

int World::ActiveSceneIndex() const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].first == activeScene_) return static_cast<int>(i);
  return -1;
}

// Does not check the name as LoadScene does: an unregistered one still clears the old scene and
// becomes the active name, with nothing built.
void World::LoadSceneNow(const std::string& name) {
  CurrentScope scope(this);
  pendingScene_ = name;
  ProcessSceneLoad();
}

void World::ProcessSceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name;
  // Emptied before any callback runs, so a LoadScene made by the builder stays pending for a later
  // pass.
  name.swap(pendingScene_);
  for (auto& o : objects_)
    if (!o->transform.parent_ && !o->dontDestroyOnLoad_) Destroy(o.get());
  ProcessDestroys();
  // A copy, because a RegisterScene call from inside the builder may reallocate scenes_ while the
  // builder is running.
  std::function<void(World&)> builder;
  for (auto& [n, b] : scenes_)
    if (n == name) builder = b;
  activeScene_ = name;
  if (beforeSceneBuild) beforeSceneBuild(name);
  if (!builder) return;
  ++buildDepth_;
  builder(*this);
  --buildDepth_;
  if (buildDepth_ == 0) ActivatePending();
}

// ---------------------------------------------------------------- frame

void World::Step(const std::vector<InputEvent>& events) {
  CurrentScope scope(this);
  time_.Advance();
  input_.BeginFrame();
  for (const InputEvent& e : events) {
    input_.Apply(e);
    ui_->OnInput(e);
  }
  padEvents_.clear();
  padPointer_.Step(input_, *this, events, padEvents_);
  for (const InputEvent& e : padEvents_) {
    input_.Apply(e);
    ui_->OnInput(e);
  }
  // Components attached since the last step need an entry before RunUpdates and a Start before
  // their first Update. One created during RunUpdates on an active object is awoken at once but
  // waits for the next step for both.
  AppendUpdates();
  RunStarts();
  RunUpdates();
  ui_->DispatchClicks();
  RunRoutines();
  RunInvocations();
  physics_->RunTriggers();
  ProcessDestroys();
  ProcessSceneLoad();
}

void World::RunStarts() {
  startBuffer_.clear();
  // Swapping gives this pass a fixed list: a component enabled by another's Start is queued for
  // the next step.
  startBuffer_.swap(pendingStart_);
  for (Component* c : startBuffer_) {
    // Cleared even when Start is skipped, so a component found disabled here is queued again by
    // its next enable.
    c->queuedStart_ = false;
    if (c->destroyed_ || c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  startBuffer_.clear();
}

void World::AppendUpdates() {
  for (Component* c : newUpdate_) {
    c->updateSlot_ = static_cast<uint32_t>(updateList_.size());
    updateList_.push_back({c, c->owner_->activeInHierarchy_});
  }
  newUpdate_.clear();
}

// Leaves a hole instead of erasing, because RunUpdates may be walking the list by index and the
// updateSlot_ values of other components must stay right.
void World::LeaveUpdates(Component* c) {
  if (c->updateSlot_ == UINT32_MAX) return;
  updateList_[c->updateSlot_] = {nullptr, false};
  c->updateSlot_ = UINT32_MAX;
  ++updateHoles_;
}

// Closing the holes renumbers every entry after them, which visits their components:
// done once the holes are as many as the entries, so it costs each leaving one visit.
void World::CompactUpdates() {
  // For example, 64 holes in 128 entries are closed, while 64 in 200 and 30 in 40 are left.
  if (updateHoles_ < 64 || updateHoles_ * 2 < updateList_.size()) return;
  std::erase_if(updateList_, [](const UpdateEntry& e) { return !e.component; });
  for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i].component->updateSlot_ = static_cast<uint32_t>(i);
  updateHoles_ = 0;
}

void World::RunUpdates() {
  for (size_t i = 0;; ++i) {
    // Read afresh after every Update; the sleepers in between cost a flag each.
    const UpdateEntry* list = updateList_.data();
    const size_t n = updateList_.size();
    while (i < n && !list[i].awake) ++i;
    if (i >= n) break;
    // Components and their objects lie all over the heap: ask for them ahead.
    if (i + 16 < n && list[i + 16].awake) __builtin_prefetch(list[i + 16].component);
    if (i + 8 < n && list[i + 8].awake) __builtin_prefetch(list[i + 8].component->owner_);
    Component* c = list[i].component;
    if (!c->wantsUpdate_) {
      LeaveUpdates(c);
      continue;
    }
    if (c->destroyed_ || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    c->Update();
  }
  CompactUpdates();
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!owner || !owner->owner_ || !owner->owner_->activeInHierarchy_ || owner->destroyed_) {
    Log::Warning("routine not started: its object is inactive");
    h.destroy();
    return {};
  }
  uint32_t index;
  if (!freeRoutineSlots_.empty()) {
    index = freeRoutineSlots_.back();
    freeRoutineSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(routines_.size());
    routines_.emplace_back();
  }
  RoutineSlot& s = routines_[index];
  h.promise().world = this;
  s.handle = h;
  s.owner = owner;
  s.object = owner->owner_->handle();
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  s.inUse = true;
  s.executing = false;
  s.stopRequested = false;
  LinkToOwner(index);
  // Built before the first run, because that run may grow routines_ and leave s dangling. The
  // routine goes up to its first wait before this method returns.
  RoutineHandle result{index, s.generation};
  ResumeSlot(index);
  return result;
}

// Runs a routine to its next suspension. A coroutine frame cannot be destroyed while it is
// executing, so a stop made during the run only sets stopRequested, and the slot is freed here
// afterwards.
void World::ResumeSlot(uint32_t index) {
  RoutineSlot* s = &routines_[index];
  Routine::Handle h = s->handle;
  s->executing = true;
  s->lastRunFrame = time_.FrameCount();
  h.promise().wait = WaitKind::None;
  h.resume();
  s = &routines_[index];  // the vector may have grown
  s->executing = false;
  if (h.done() || s->stopRequested) FreeSlot(index);
}

// An owner's slots stay in index order, so stopping them all frees them in the
// order a pass over every slot would (the order their indices are reused in).
void World::LinkToOwner(uint32_t index) {
  RoutineSlot& s = routines_[index];
  Component* owner = s.owner;
  uint32_t prev = UINT32_MAX, next = owner->firstRoutine_;
  // With slots 2 and 7 linked and 5 to add, the walk stops at prev 2 and next 7. UINT32_MAX marks
  // either end.
  while (next != UINT32_MAX && next < index) {
    prev = next;
    next = routines_[next].nextOfOwner;
  }
  s.prevOfOwner = prev;
  s.nextOfOwner = next;
  if (prev == UINT32_MAX)
    owner->firstRoutine_ = index;
  else
    routines_[prev].nextOfOwner = index;
  if (next != UINT32_MAX) routines_[next].prevOfOwner = index;
  s.linked = true;
}

void World::UnlinkFromOwner(uint32_t index) {
  RoutineSlot& s = routines_[index];
  if (!s.linked) return;
  s.linked = false;
  // A slot outliving its object was never stopped; its owner is gone with it.
  if (!Get(s.object)) return;
  if (s.prevOfOwner == UINT32_MAX)
    s.owner->firstRoutine_ = s.nextOfOwner;
  else
    routines_[s.prevOfOwner].nextOfOwner = s.nextOfOwner;
  if (s.nextOfOwner != UINT32_MAX) routines_[s.nextOfOwner].prevOfOwner = s.prevOfOwner;
  s.prevOfOwner = s.nextOfOwner = UINT32_MAX;
}

void World::FreeSlot(uint32_t index) {
  RoutineSlot& s = routines_[index];
  if (!s.inUse) return;
  UnlinkFromOwner(index);
  Routine::Handle h = s.handle;
  s.inUse = false;
  // The frame is destroyed last, from a local copy: destructors of the routine's locals may call
  // into the world, and by then the slot is already free and s is no longer used.
  s.handle = {};
  s.owner = nullptr;
  s.object = {};
  s.stopRequested = false;
  freeRoutineSlots_.push_back(index);
  if (h) h.destroy();
}

// A stale handle stops nothing, as a reused slot has a newer generation, but the caller's handle
// is still cleared.
void World::StopRoutine(RoutineHandle& handle) {
  if (!handle.Valid() || handle.index >= routines_.size()) return;
  RoutineSlot& s = routines_[handle.index];
  if (s.inUse && s.generation == handle.generation) {
    if (s.executing)
      s.stopRequested = true;
    else
      FreeSlot(handle.index);
  }
  handle = {};
}

void World::StopAllRoutines(const Component* owner) {
  for (uint32_t i = owner->firstRoutine_; i != UINT32_MAX;) {
    RoutineSlot& s = routines_[i];
    const uint32_t next = s.nextOfOwner;
    if (s.executing) {
      s.stopRequested = true;  // freed when it yields
      UnlinkFromOwner(i);
    } else {
      FreeSlot(i);
    }
    i = next;
  }
}

size_t World::RunningRoutineCount() const {
  size_t n = 0;
  for (auto& s : routines_) n += s.inUse;
  return n;
}

void World::RunRoutines() {
  const uint64_t frame = time_.FrameCount();
  // Realtime waits are counted in step numbers, not clock time: one with until 120 is ready once
  // FrameCount reaches 120.
  const int64_t now = time_.ScaledTicks(), real = static_cast<int64_t>(frame);
  // Routines started by a resumed one may be reached in this same loop, but lastRunFrame holds
  // each to one run per step.
  for (uint32_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot& s = routines_[i];
    if (!s.inUse || s.executing || s.lastRunFrame == frame) continue;
    if (!Owns(s.owner, s.object)) {  // its object went without stopping it
      FreeSlot(i);
      continue;
    }
    auto& p = s.handle.promise();
    bool ready = false;
    switch (p.wait) {
      case WaitKind::Scaled: ready = now >= p.until; break;
      case WaitKind::Realtime: ready = real >= p.until; break;
      case WaitKind::NextFrame: ready = frame > p.frame; break;
      case WaitKind::None: ready = true; break;
    }
    if (ready) ResumeSlot(i);
  }
}

// ---------------------------------------------------------------- invocation

int World::InternName(std::string_view name) {
  // Ids count up from 0 and are shared by all worlds, which leaves negative values free to mean
  // every name in CancelInvoke. std::less<> allows the lookup without building a string.
  static std::map<std::string, int, std::less<>> ids;
  auto it = ids.find(name);
  if (it != ids.end()) return it->second;
  int id = static_cast<int>(ids.size());
  ids.emplace(std::string(name), id);
  return id;
}

// The handle is tested before owner is dereferenced, because a component is freed with its object.
bool World::Owns(const Component* owner, ObjectHandle object) const {
  SceneObject* o = Get(object);
  return o && owner->owner_ == o && !owner->destroyed_;
}

void World::AddInvoke(Component* owner, int nameId, double delaySeconds, double periodSeconds, bool repeating) {
  // Times are steps turned into ticks: a delay of 3 steps falls due at now + 3 * kTicksPerStep.
  const int64_t due = time_.ScaledTicks() + TimeState::StepsOf(delaySeconds) * TimeState::kTicksPerStep;
  const int64_t period = TimeState::StepsOf(periodSeconds) * TimeState::kTicksPerStep;
  invokes_.push_back({owner, owner->owner_->handle(), nameId, due, period, repeating, true});
  ++owner->pendingInvokes_;
}

// Entries are only marked dead, as the cancel may come from a function RunInvocations is calling;
// a later sweep there removes them.
void World::CancelInvoke(const Component* owner, int nameId) {
  if (owner->pendingInvokes_ == 0) return;
  for (auto& e : invokes_)
    if (e.alive && e.owner == owner && e.object == owner->owner_->handle() && (nameId < 0 || e.nameId == nameId)) {
      e.alive = false;
      --e.owner->pendingInvokes_;
    }
}

bool World::IsInvoking(const Component* owner, int nameId) const {
  if (owner->pendingInvokes_ == 0) return false;
  for (auto& e : invokes_)
    if (e.alive && e.owner == owner && e.object == owner->owner_->handle() && e.nameId == nameId) return true;
  return false;
}

void World::RunInvocations() {
  const int64_t now = time_.ScaledTicks();
  // Fixed beforehand, so calls added by these functions wait for the next step even with no delay.
  // They may also grow invokes_, so e is not used once one has run.
  const size_t n = invokes_.size();
  bool anyDead = false;
  for (size_t i = 0; i < n; ++i) {
    if (!invokes_[i].alive) {
      anyDead = true;
      continue;
    }
    if (invokes_[i].due > now) continue;
    InvokeEntry& e = invokes_[i];
    Component* owner = e.owner;
    const ObjectHandle object = e.object;
    int nameId = e.nameId;
    if (e.repeating) {
      // With due 100, period 10 and now 125 it fires once and due becomes 110, so missed periods
      // are caught up one per step.
      e.due += e.period;  // at most once per step
    } else {
      e.alive = false;
      anyDead = true;
    }
    if (!Owns(owner, object)) continue;
    if (!e.repeating) --owner->pendingInvokes_;
    if (owner->named_)
      for (auto& [k, fn] : owner->named_->invokables)
        if (k == nameId) {
          fn();
          break;
        }
  }
  if (anyDead) std::erase_if(invokes_, [](const InvokeEntry& e) { return !e.alive; });
}

// ---------------------------------------------------------------- screen, messages

void World::SetScreenSize(int width, int height) {
  // At least one pixel, so the scale that VirtualFromScreen divides by stays above zero.
  screenW_ = std::max(1, width);
  screenH_ = std::max(1, height);
}

// The smaller ratio fits the whole virtual screen into the window: at 2560 x 1080 the ratios are
// 1.33 and 1, so the scale is 1.
float World::ViewportScale() const { return std::min(screenW_ / kVirtualWidth, screenH_ / kVirtualHeight); }

// Splits the spare space evenly: at 2560 x 1080 that is (2560 - 1920) / 2 = 320 on the left and 0
// vertically.
Vector2 World::ViewportOffset() const {
  float s = ViewportScale();
  return {(screenW_ - kVirtualWidth * s) * 0.5f, (screenH_ - kVirtualHeight * s) * 0.5f};
}

Vector2 World::VirtualFromScreen(Vector2 screen) const { return (screen - ViewportOffset()) / ViewportScale(); }

Vector2 World::ScreenFromVirtual(Vector2 virt) const { return virt * ViewportScale() + ViewportOffset(); }

bool World::SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
  CurrentScope scope(this);
  SceneObject* o = Find(objectName);
  if (!o) return false;
  bool any = false;
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    // The |= does not short-circuit, so later components get the message even after one has
    // handled it.
    if (!c->destroyed_) any |= c->ReceiveMessage(method, text);
  }
  return any;
}

// The world only borrows the output, which must stay alive while it is set; null goes back to the
// built-in NullAudio.
void World::SetAudio(AudioOut* out) { audio_ = out ? out : nullAudio_.get(); }

// ---------------------------------------------------------------- statics

SceneObject* Instantiate(const Prefab* prefab, Transform* parent) {
  return World::Current().Instantiate(prefab, parent);
}
SceneObject* Instantiate(const Prefab* prefab, Vector3 position, float rotation, Transform* parent) {
  return World::Current().Instantiate(prefab, position, rotation, parent);
}
void Destroy(SceneObject* object) { World::Current().Destroy(object); }
void DontDestroyOnLoad(SceneObject* object) { World::Current().DontDestroyOnLoad(object); }

int Screen::width() { return World::Current().ScreenWidth(); }
int Screen::height() { return World::Current().ScreenHeight(); }

float Time::deltaTime() { return World::Current().time().DeltaTime(); }
float Time::unscaledDeltaTime() { return World::Current().time().UnscaledDeltaTime(); }
float Time::time() { return static_cast<float>(World::Current().time().Time()); }
float Time::unscaledTime() { return static_cast<float>(World::Current().time().UnscaledTime()); }
float Time::timeScale() { return World::Current().time().TimeScale(); }
void Time::SetTimeScale(float scale) { World::Current().time().SetTimeScale(scale); }
uint64_t Time::frameCount() { return World::Current().time().FrameCount(); }
int Time::stepsPerFrame() { return World::Current().time().StepsPerFrame(); }
void Time::SetStepsPerFrame(int steps) { World::Current().time().SetStepsPerFrame(steps); }

// ---------------------------------------------------------------- prefabs

namespace {
std::map<std::string, std::unique_ptr<Prefab>>& PrefabTable() {
  static std::map<std::string, std::unique_ptr<Prefab>> t;
  return t;
}
}  // namespace

// Registering a path again changes the existing Prefab in place, so pointers handed out earlier
// stay valid and use the new builder.
const Prefab* Prefabs::Register(const std::string& path, std::function<SceneObject*(World&)> build) {
  auto& slot = PrefabTable()[path];
  if (!slot) slot = std::make_unique<Prefab>();
  slot->path = path;
  slot->build = std::move(build);
  return slot.get();
}

const Prefab* Prefabs::Find(const std::string& path) {
  auto& t = PrefabTable();
  auto it = t.find(path);
  return it == t.end() ? nullptr : it->second.get();
}

}  // namespace engine
