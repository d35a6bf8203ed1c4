#pragma once
// The armory on a whole game: the real scene opened through the UI manager, taps on
// its real buttons, the sounds and the save file at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/TheEventManager.h"
#include "core/TutorialGate.h"
#include "progress/MainCode_Weapon.h"
#include "progress/TheDataManager.h"
#include "progress/TheWeaponManager.h"
#include "progress/TrackDefense.h"
#include "progress/TrackSupport.h"
#include "progress/TrackWeapon.h"
#include "progress/VictoryReward.h"
#include "shell/Note.h"
#include "shell/TheTutorialManager.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"
#include "support/GameWorld.h"

namespace armory_test {

using WEAPON = TheEnumManager::WEAPON;
using DEFENSE = TheEnumManager::DEFENSE;
using SUPPORT = TheEnumManager::SUPPORT;
using ITEM_LEVEL = TheEnumManager::ITEM_LEVEL;
using REWARD = TheEnumManager::REWARD;
using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;
using PANEL = MainCode_Weapon::PANEL;

class ArmoryGame : public testkit::GameWorld {
 public:
  // keepTutorial: a new player's tutorial system stays (it is there for a record
  // without stars); by default the armory is seen as by a player past it.
  explicit ArmoryGame(bool keepTutorial = false) {
    if (!keepTutorial && TheTutorialManager::Instance) {
      world.Destroy(TheTutorialManager::Instance->gameObject());
      Frame();
    }
    // These cases start from a first visit that unlocks nothing; the shotgun a new
    // player gets on that visit belongs to the tutorial's tests.
    shotgunLevel_ = Gun(WEAPON::shotgun)->iLevelToUnlock;
    Gun(WEAPON::shotgun)->iLevelToUnlock = 3;
  }
  ~ArmoryGame() {
    SetTutorialInputTest(nullptr);
    Gun(WEAPON::shotgun)->iLevelToUnlock = shotgunLevel_;
  }

  static TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  static TheUiManager* Ui() { return TheUiManager::Instance; }
  static MainCode_Weapon* Armory() { return MainCode_Weapon::Instance; }
  static MainCode_Weapon::MainPanelWeapon& Guns() { return Armory()->m_MainPanelWeapon; }
  static MainCode_Weapon::MainPanelDefense& Defenses() { return Armory()->m_MainPanelDefense; }
  static MainCode_Weapon::MainPanelSupport& Supports() { return Armory()->m_MainPanelSupport; }
  static GunData* Gun(WEAPON w) { return TheWeaponManager::Instance->GetWeapon(w); }
  static DefenseData* Defense(DEFENSE d) { return TheWeaponManager::Instance->GetDefense(d); }
  static SupportData* Support(SUPPORT s) { return TheWeaponManager::Instance->GetSupport(s); }
  static std::vector<GunData*>& Equipped() { return TheWeaponManager::Instance->LIST_EQUIPED_WEAPON; }

  // Opens the armory as the map does and waits until the fade is over.
  void Open() {
    Ui()->LoadScene(SCENE::Weapon);
    Seconds(0.8);
    ASSERT_NE(Armory(), nullptr);
  }
  void Leave(SCENE to) {
    Ui()->LoadScene(to);
    Seconds(0.8);
  }
  void OpenTab(PANEL p) { Click(Armory()->LIST_PANEL_MANAGER[static_cast<size_t>(p)].buPanel); }

  static TrackWeapon* Track(WEAPON w) {
    for (TrackWeapon* t : Guns().LIST_TRACK)
      if (t->GUN_DATA == Gun(w)) return t;
    return nullptr;
  }
  static TrackDefense* Track(DEFENSE d) {
    for (TrackDefense* t : Defenses().LIST_TRACK)
      if (t->DEFENSE_DATA == Defense(d)) return t;
    return nullptr;
  }
  static TrackSupport* Track(SUPPORT s) {
    for (TrackSupport* t : Supports().LIST_TRACK)
      if (t->eSupport == s) return t;
    return nullptr;
  }
  static MainCode_Weapon::MainEquipedWeapon::SubWeapon& GunSlot(int i) {
    return Armory()->m_mainEquitpedWeapon.LIST_BUTTON_WEAPON_EQUITPED[static_cast<size_t>(i)];
  }
  static MainCode_Weapon::MainEquipedDefense::SubDefense& DefenseSlot(int i) {
    return Armory()->m_mainEquitpedDefense.LIST_BUTTON_DEFENSE_EQUITPED[static_cast<size_t>(i)];
  }

  // A tap on the button where the player sees it (fails when something covers it).
  void Click(const Button* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << b->gameObject()->name << " is hidden";
    const Vector2 at = CenterOf(b->transform());
    Graphic* hit = world.ui().HitTest(at);
    ASSERT_NE(hit, nullptr) << b->gameObject()->name;
    ASSERT_TRUE(hit->transform()->IsChildOf(b->transform()) || hit->transform() == b->transform())
        << b->gameObject()->name << " is covered by " << hit->gameObject()->name;
    Tap(at);
  }
  // Shows the entry in the detail panel with a tap on it.
  void Select(TrackWeapon* t) { Click(t->buThis); }

  int Played(const char* clip) { return platform.audio().CountOf(clip); }
  void Quiet() { platform.audio().Clear(); }
  static bool Visible(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static std::string Label(const Button* b) {
    const Text* t = UiKit::ButtonLabel(b);
    return t ? t->text : std::string();
  }
  static Color Tint(const Button* b) { return b->targetGraphic->color; }
  static bool NoGemNoteShown() {
    return Ui()->isShowing(POP_UP::note) && Note::NOTE_CONTENT == EnumName(Note::NOTE::no_gem);
  }
  void CloseNote() {
    Ui()->HidePopup(POP_UP::note);
    Note::NOTE_CONTENT.clear();
  }

  // The save file as it is on disk now.
  static TheDataManager::ThePlayerData SavedRecord() {
    std::unique_ptr<TheDataManager::ThePlayerData> d = TheDataManager::Instance->DeserialzerPlayerData();
    EXPECT_NE(d, nullptr);
    return d ? std::move(*d) : TheDataManager::ThePlayerData{};
  }

 private:
  int shotgunLevel_ = 0;
};

// Counts the gem counter's refresh requests.
struct BoardSpy {
  int posts = 0;
  void Board() { ++posts; }
  BoardSpy() { TheEventManager::OnUpdatedBoard.Subscribe<&BoardSpy::Board>(this); }
  ~BoardSpy() { TheEventManager::OnUpdatedBoard.Unsubscribe<&BoardSpy::Board>(this); }
  BoardSpy(const BoardSpy&) = delete;
  BoardSpy& operator=(const BoardSpy&) = delete;
};

}  // namespace armory_test
