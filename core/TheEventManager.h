/*
 * A set of process-wide events and one small posting function for each. A sender calls the posting
 * function, which hands its arguments unchanged to the matching event's Post, and the listeners
 * subscribed to that event are its audience. The struct holds no state besides the events and does
 * no filtering, checking or ordering of its own. Since the members are static, neither side needs
 * an instance or a pointer to the other, but a listener has to take itself off before it goes
 * away.
 */
#pragma once
// The static event bus: the only channel between components that do not own each
// other. Listeners subscribe when enabled and unsubscribe when disabled:
//
//   TheEventManager::OnZombieDie.Subscribe<&TheZombieManager::HandleZombieDie>(this);
//   TheEventManager::ZombieEvent_Die(this);
#include <string>

#include "core/GameEvent.h"
#include "core/PopupId.h"
#include "core/TheEnumManager.h"
#include "engine/Math.h"

// Declarations are enough here because the events carry these types only as pointers. A listener
// that looks inside one includes the full definition itself.
class Zombie;
class GunData;
class DefenseData;

// The aliases name the handler type that fits each kind of payload, so a listener can spell its
// delegate without repeating the parameter list.
struct TheEventManager {
  using Vector2 = engine::Vector2;
  using ZombieEvent = Delegate<Zombie*>;
  using ZombieAttack = Delegate<float>;
  using GameEvent = Delegate<>;
  using BulletEvent = Delegate<TheEnumManager::WEAPON, Vector2, float, int>;
  using ZombieBulletEvent = Delegate<TheEnumManager::ZOMBIE, Vector2>;
  using WeaponEven = Delegate<GunData*>;
  using DefenseEven = Delegate<DefenseData*>;
  using EventReward = Delegate<TheEnumManager::REWARD>;
  using EventOfPopup = Delegate<PopupId>;
  using SupportEvent = Delegate<TheEnumManager::SUPPORT, Vector2>;

  // The leading :: is needed: inside this struct the plain name GameEvent is the alias for
  // Delegate<>, which hides the global template. Being inline, each event is one object shared by
  // every source file that includes this header.
  static inline ::GameEvent<Zombie*> OnZombieDie;
  static inline ::GameEvent<Zombie*> OnZombieBorn;
  static inline ::GameEvent<float> OnZombieAttack;
  static inline ::GameEvent<> OnGameWin;
  static inline ::GameEvent<> OnGameover;
  static inline ::GameEvent<> OnStartLevel;
  static inline ::GameEvent<> OnStartNewWave;
  static inline ::GameEvent<> OnStartNewScene;
  static inline ::GameEvent<> OnUpdatedBoard;
  static inline ::GameEvent<> OnResetMagazinBullet;
  static inline ::GameEvent<> OnAdsOpening;
  static inline ::GameEvent<> OnAdsClosed;
  // The payload is weapon, position, range and damage, in that order, as the posting function
  // below passes them.
  static inline ::GameEvent<TheEnumManager::WEAPON, Vector2, float, int> OnBulletCompleted;
  static inline ::GameEvent<TheEnumManager::ZOMBIE, Vector2> OnZombieBulletCompleted;
  // The weapon events from here on share one payload type, so the compiler cannot tell when a
  // handler is subscribed to the wrong one. Check the event name when wiring a listener.
  static inline ::GameEvent<GunData*> OnWeaponNoBullet;
  static inline ::GameEvent<GunData*> OnWeaponShot;
  static inline ::GameEvent<GunData*> OnAddToEquipedWeaponList;
  static inline ::GameEvent<GunData*> OnRemoveFromEquipedWeaponList;
  static inline ::GameEvent<GunData*> OnChangedWeapon;
  static inline ::GameEvent<DefenseData*> OnAddToEquipedDefenseList;
  static inline ::GameEvent<DefenseData*> OnRemoveToEquipedDefenseList;
  static inline ::GameEvent<TheEnumManager::REWARD> OnGetReward;
  static inline ::GameEvent<PopupId> OnShowPopup;
  static inline ::GameEvent<PopupId> OnHidePopup;
  static inline ::GameEvent<TheEnumManager::SUPPORT, Vector2> OnSupportCompleted;
  // A message for the player about their files: a save that failed, a damaged file
  // kept aside. Shown over whatever screen is up; play goes on.
  static inline ::GameEvent<const std::string&> OnPlayerNotice;

  // The pointer goes out as given, without a null check, so the caller answers for passing a live
  // zombie.
  static void ZombieEvent_Die(Zombie* z) { OnZombieDie.Post(z); }
  static void ZombieEvent_Born(Zombie* z) { OnZombieBorn.Post(z); }
  static void ZombieEvent_OnZombieAttack(float _dama) { OnZombieAttack.Post(_dama); }
  static void PostEvent_OnGameWin() { OnGameWin.Post(); }
  static void PostEvent_OnGameover() { OnGameover.Post(); }
  static void PostEvent_OnStartLevel() { OnStartLevel.Post(); }
  static void PostEvent_OnStartNewWave() { OnStartNewWave.Post(); }
  static void PostEvent_OnStartNewScene() { OnStartNewScene.Post(); }
  static void PostEvent_OnUpdatedBoard() { OnUpdatedBoard.Post(); }
  static void PostEvent_OnResetMagazinBullet() { OnResetMagazinBullet.Post(); }
  static void PostEvent_OnAdsOpening() { OnAdsOpening.Post(); }
  static void PostEvent_OnAdsClosed() { OnAdsClosed.Post(); }
  static void PostEvent_OnBulletCompleted(TheEnumManager::WEAPON eWeapon, Vector2 _pos, float _range, int _damage) {
    OnBulletCompleted.Post(eWeapon, _pos, _range, _damage);
  }
  static void PostEvent_OnZombieBulletCompleted(TheEnumManager::ZOMBIE _zombie, Vector2 _pos) {
    OnZombieBulletCompleted.Post(_zombie, _pos);
  }
  static void Weapon_OnWeaponNoBullet(GunData* g) { OnWeaponNoBullet.Post(g); }
  static void Weapon_OnWeaponShot(GunData* g) { OnWeaponShot.Post(g); }
  static void Weapon_OnAddToEquipedWeaponList(GunData* g) { OnAddToEquipedWeaponList.Post(g); }
  static void Weapon_OnRemoveFromEquipedWeaponList(GunData* g) { OnRemoveFromEquipedWeaponList.Post(g); }
  static void Weapon_OnChangedWeapon(GunData* g) { OnChangedWeapon.Post(g); }
  static void Defense_OnAddToEquipedDefenseList(DefenseData* d) { OnAddToEquipedDefenseList.Post(d); }
  static void Defense_OnRemoveToEquipedDefenseList(DefenseData* d) { OnRemoveToEquipedDefenseList.Post(d); }
  static void PostEvent_OnGetReward(TheEnumManager::REWARD r) { OnGetReward.Post(r); }
  static void PostEvent_OnShowPopup(PopupId p) { OnShowPopup.Post(p); }
  static void PostEvent_OnHidePopup(PopupId p) { OnHidePopup.Post(p); }
  static void PostEvent_OnSupportCompleted(TheEnumManager::SUPPORT s, Vector2 _pos) {
    OnSupportCompleted.Post(s, _pos);
  }
  // The text travels by reference. A listener that wants to show it later keeps its own copy, not
  // the reference.
  static void PostEvent_OnPlayerNotice(const std::string& text) { OnPlayerNotice.Post(text); }
};
