#pragma once
// A component of which one at a time is T::Instance. Tests build and tear down worlds,
// so the instance is cleared again in OnDestroy.
//
//   class TheLevel : public SingletonComponent<TheLevel> { ... };
//   void TheLevel::Awake() { TakeInstanceIfFree(); ... }
//   void TheLevel::OnDestroy() { ReleaseInstance(); }
#include "core/Engine.h"

template <class T>
class SingletonComponent : public Component {
 public:
  static inline T* Instance = nullptr;

 protected:
  // For managers that must be unique: takes Instance when it is free; a newcomer while
  // another is current destroys its own object and answers false (its Awake returns).
  bool TakeInstance() {
    if (Instance && Instance != Self()) {
      world().Destroy(gameObject());
      return false;
    }
    Instance = Self();
    return true;
  }
  // For a scene's own controllers: takes Instance only when it is free.
  void TakeInstanceIfFree() {
    if (!Instance) Instance = Self();
  }
  // Clears Instance when this one still holds it.
  void ReleaseInstance() {
    if (Instance == Self()) Instance = nullptr;
  }

 private:
  T* Self() { return static_cast<T*>(this); }
};
