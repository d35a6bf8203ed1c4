#pragma once
// A battle that ends: wins or losses on the real game, with the host recorded and
// the result popups at hand.
#include <memory>
#include <vector>

#include "battle/BattleFixture.h"
#include "core/TheEventManager.h"
#include "core/TutorialGate.h"
#include "host/HostBridge.h"
#include "host/TheAdsManager.h"
#include "progress/Gameover.h"
#include "progress/TheDataManager.h"
#include "progress/Victory.h"
#include "progress/VictoryReward.h"
#include "shell/TheUiManager.h"

using POP_UP = TheUiManager::POP_UP;
using SCENE = TheUiManager::SCENE;
using DIFFICUFT = TheEnumManager::DIFFICUFT;
using REWARD = TheEnumManager::REWARD;
using SUPPORT = TheEnumManager::SUPPORT;
using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;
using RV = TheAdsManager::REWARED_VIDEO;

// What the result screens announce.
struct ResultProbe {
  std::vector<REWARD> rewards;
  int boardUpdates = 0;
  void Reward(REWARD r) { rewards.push_back(r); }
  void Board() { ++boardUpdates; }
  ResultProbe() {
    TheEventManager::OnGetReward.Subscribe<&ResultProbe::Reward>(this);
    TheEventManager::OnUpdatedBoard.Subscribe<&ResultProbe::Board>(this);
  }
  ~ResultProbe() {
    TheEventManager::OnGetReward.Unsubscribe<&ResultProbe::Reward>(this);
    TheEventManager::OnUpdatedBoard.Unsubscribe<&ResultProbe::Board>(this);
  }
};

// Helpers on a running game: the host recorded, the popups at hand, timing from the
// moment the victory popup opened.
class ResultKit {
 public:
  explicit ResultKit(testkit::GameWorld& g) : game_(g) { HostBridge::Install(&host); }
  ~ResultKit() {
    HostBridge::Install(nullptr);
    SetTutorialInputTest(nullptr);
    RewardData::SetRewardHook = nullptr;
    RewardData::FactorDefenseHook = nullptr;
    RewardData::X2GemHook = nullptr;
  }
  ResultKit(const ResultKit&) = delete;
  ResultKit& operator=(const ResultKit&) = delete;

  RecordingHost host;
  ResultProbe results;
  float opened = 0;  // unscaled time at which the victory popup opened

  static TheUiManager* Ui() { return TheUiManager::Instance; }
  static TheDataManager::ThePlayerData& Record() { return TheDataManager::Instance->THE_DATA_PLAYER(); }
  static MainCode_Gameplay* Battle() { return MainCode_Gameplay::Instance; }
  static Victory* VictoryPopup() { return Ui()->PopupObject(POP_UP::victory)->GetComponent<Victory>(); }
  static VictoryReward* RewardPopup() { return Ui()->PopupObject(POP_UP::reward)->GetComponent<VictoryReward>(); }
  static bool Shows(POP_UP p) { return Ui()->isShowing(p); }
  static bool Visible(const Component* c) { return c->gameObject()->activeInHierarchy(); }
  static int Support(SUPPORT s) { return Record().GetSupport(s)->iCurrentValue; }
  static RewardData* RewardOf(REWARD r) { return TheDataManager::Instance->GetReward(r); }
  int Played(const char* clip) const { return game_.platform.audio().CountOf(clip); }

  // Whatever the start-up made, the test decides whether an ads manager exists.
  void UseAdsManager(bool on) {
    if (on && !TheAdsManager::Instance) CreateAdsManager(game_.world);
    if (!on && TheAdsManager::Instance) {
      game_.world.Destroy(TheAdsManager::Instance->gameObject());
      game_.Frame();
    }
    ASSERT_EQ(TheAdsManager::Instance != nullptr, on);
  }

  // The level is won now, as the end of the last wave does it; runs until the popup opens.
  void WinNow() {
    Battle()->SetGameStartus(GAME_STATUS::victory);
    WaitForVictoryPopup();
  }
  void WaitForVictoryPopup() {
    for (int i = 0; i < 600 && !Shows(POP_UP::victory); ++i) game_.Frame();
    ASSERT_TRUE(Shows(POP_UP::victory));
    opened = Time::unscaledTime();
  }
  // Runs until `t` real seconds after the victory popup opened.
  void RunUntil(float t) {
    while (Time::unscaledTime() - opened < t - 1e-4f) game_.Frame();
  }
  // Past the longest count (three stars: 3.7 s).
  void WaitForReward() {
    RunUntil(3.8f);
    ASSERT_TRUE(Shows(POP_UP::reward));
  }
  void Click(const Component* c) { game_.TapObject(c->gameObject()); }

  // The save file as it is on disk now.
  static TheDataManager::ThePlayerData SavedRecord() {
    std::unique_ptr<TheDataManager::ThePlayerData> d = TheDataManager::Instance->DeserialzerPlayerData();
    EXPECT_NE(d, nullptr);
    return d ? std::move(*d) : TheDataManager::ThePlayerData{};
  }

 private:
  testkit::GameWorld& game_;
};

// A fresh game with the kit, for one case of a table.
class ResultGame : public testkit::GameWorld, public ResultKit {
 public:
  explicit ResultGame(const std::string& mode = "release")
      : testkit::GameWorld(mode), ResultKit(static_cast<testkit::GameWorld&>(*this)) {}
};
