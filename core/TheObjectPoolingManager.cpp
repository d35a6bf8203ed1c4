/*
 * Hands out inactive scene objects for reuse and creates one when none is free. Awake ties each
 * pool to this manager and fills it; from then on the objects report state changes through
 * ObjectChanged, which updates a bit set in their pool. GetObject walks the set bits instead of
 * all slots. A bit is only a hint that a slot may be free, so the object itself is checked before
 * it is returned.
 */
#include "core/TheObjectPoolingManager.h"

#include <algorithm>
#include <bit>

// A second manager destroys its own object and returns before touching its pools. Their manager_
// stays null, so OnDestroy skips them, and Instance keeps pointing at the first.
void TheObjectPoolingManager::Awake() {
  if (Instance && Instance != this) {
    world().Destroy(gameObject());
    return;
  }
  Instance = this;
  iTotalObjectPooling = static_cast<int>(LIST_POOLING_OBECJT.size());
  for (size_t i = 0; i < LIST_POOLING_OBECJT.size(); ++i) {
    PoolingObject& p = LIST_POOLING_OBECJT[i];
    // These three are set before Init because Init calls Watch, which registers the listener with
    // them. The index ends up in each object's tag, so the list must not be reordered afterwards.
    p.world_ = &world();
    p.manager_ = this;
    p.index_ = static_cast<uint32_t>(i);
    p.Init();
  }
}

void TheObjectPoolingManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // Objects that outlive the manager stop telling it.
  for (PoolingObject& p : LIST_POOLING_OBECJT) {
    if (p.manager_ != this) continue;
    for (ObjectHandle h : p.LIST_POOL)
      if (SceneObject* o = world().Get(h)) o->SetStateListener(nullptr, nullptr, 0);
    p.manager_ = nullptr;
  }
}

void TheObjectPoolingManager::ObjectChanged(void* manager, SceneObject& o, uint64_t tag) {
  auto* m = static_cast<TheObjectPoolingManager*>(manager);
  // The tag holds the pool index in its upper 32 bits and the slot in the lower 32: pool 2, slot 5
  // is 0x200000005.
  const size_t pool = static_cast<size_t>(tag >> 32), slot = static_cast<size_t>(tag & 0xffffffffu);
  if (pool < m->LIST_POOLING_OBECJT.size())
    m->LIST_POOLING_OBECJT[pool].Mark(slot, !o.activeInHierarchy() || o.IsDestroyed());
}

TheObjectPoolingManager::PoolingObject* TheObjectPoolingManager::GetObjectPooling(TheEnumManager::POOLING_OBJECT key) {
  for (PoolingObject& p : LIST_POOLING_OBECJT)
    if (p.ePoollingObject == key) return &p;
  return nullptr;
}

ObjectHandle TheObjectPoolingManager::PoolingObject::Create() {
  World& w = world_ ? *world_ : World::Current();
  SceneObject* o = w.Instantiate(objPrefab, kParking);
  if (!o) return {};
  o->SetActive(false);
  return o->handle();
}

void TheObjectPoolingManager::PoolingObject::Init() {
  iTotalObject = static_cast<int>(LIST_POOL.size());
  mayBeFree_.clear();
  firstWord_ = 0;
  for (size_t i = 0; i < LIST_POOL.size(); ++i) {
    LIST_POOL[i] = Create();
    Watch(i);
  }
}

// Slot 70 is bit 6 of word 1. Setting a bit may pull firstWord_ back, clearing one never moves it,
// so no word before firstWord_ holds a set bit.
void TheObjectPoolingManager::PoolingObject::Mark(size_t slot, bool mayBeFree) {
  const size_t word = slot / 64;
  if (word >= mayBeFree_.size()) mayBeFree_.resize(word + 1, 0);
  const uint64_t bit = uint64_t{1} << (slot % 64);
  if (mayBeFree) {
    mayBeFree_[word] |= bit;
    firstWord_ = std::min(firstWord_, word);
  } else {
    mayBeFree_[word] &= ~bit;
  }
}

// The slot's object tells this pool from now on; its state now is marked at once.
void TheObjectPoolingManager::PoolingObject::Watch(size_t slot) {
  SceneObject* o = (world_ ? *world_ : World::Current()).Get(LIST_POOL[slot]);
  if (manager_ && o)
    o->SetStateListener(&TheObjectPoolingManager::ObjectChanged, manager_, uint64_t{index_} << 32 | slot);
  // A lost object is marked too, so that GetObject comes across the slot and can refill it.
  Mark(slot, !o || !o->activeInHierarchy() || o->IsDestroyed());
}

// The object returned is still inactive and its slot still counts as free. Activate it before the
// next call, or that call can return the same one.
SceneObject* TheObjectPoolingManager::PoolingObject::GetObject() {
  World& w = world_ ? *world_ : World::Current();
  int gone = -1;    // the first entry whose object was destroyed
  if (!manager_) {  // not told by its objects: asks each
    for (int i = 0; i < iTotalObject; ++i) {
      SceneObject* o = w.Get(LIST_POOL[static_cast<size_t>(i)]);
      if (!o || o->IsDestroyed()) {
        if (gone < 0) gone = i;
        continue;
      }
      if (!o->activeInHierarchy()) return o;
    }
  } else {
    // Only the slots marked may be free, in slot order, as a pass over all would find.
    const size_t total = static_cast<size_t>(std::max(iTotalObject, 0));
    for (size_t word = firstWord_; word < mayBeFree_.size() && word * 64 < total; ++word) {
      // The loop works on a copy of the word, so Mark may change the original meanwhile. Each step
      // drops the lowest set bit: 1010 gives slot offset 1, then 3.
      for (uint64_t bits = mayBeFree_[word]; bits; bits &= bits - 1) {
        const size_t i = word * 64 + static_cast<size_t>(std::countr_zero(bits));
        if (i >= total) break;
        SceneObject* o = w.Get(LIST_POOL[i]);
        if (!o || o->IsDestroyed()) {
          if (gone < 0) gone = static_cast<int>(i);
          continue;
        }
        if (!o->activeInHierarchy()) return o;
        Mark(i, false);
      }
      if (word == firstWord_ && mayBeFree_[word] == 0) ++firstWord_;
    }
  }
  ObjectHandle h = Create();
  SceneObject* o = w.Get(h);
  if (!o) return nullptr;
  size_t slot;
  // A lost slot is refilled before the list grows, which keeps the pool's size and the other
  // slots' tags unchanged.
  if (gone >= 0) {
    slot = static_cast<size_t>(gone);
    LIST_POOL[slot] = h;  // takes the place of the lost one
  } else {
    slot = LIST_POOL.size();
    LIST_POOL.push_back(h);
    ++iTotalObject;
  }
  if (manager_) Watch(slot);
  return o;
}
