#pragma once
// The publisher's panel: a seven-day sign-in calendar, a lucky-draw wheel of eight
// sectors and stamina that refills over time, with its own coins. Everything it
// keeps lives in preferences ("Coin", "DAY", "WEEK", "TiLi", "TiLiFirst",
// "beforeTime"), apart from the player record and its gems. It finds its parts
// by the names of its child objects:
//
//   (first child)          the whole panel, shown and hidden by isShow
//   主页/金币/金币激励       +10 coins          主页/体力/体力激励   +5 stamina
//   签到                   sign-in panel: 主签到 (seven day slots, each with
//                          "guang" and "ylq"), 领取 (双倍领取, 单倍领取), 签到成功
//   抽奖                   draw panel: 主抽奖 (wheelVideo, 领取 = spin, 关闭),
//                          领取 (双倍领取, 单倍领取, Text金币), 领取成功
//   体力                   stamina panel: its first child holds 视频体力, 金币体力
//                          and, first child of its first child, the home button;
//                          获得体力
//   金币不足/金币激励        the not-enough-coins box, +10 coins
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Engine.h"
#include "host/AnimationCurve.h"

class AdMore : public Component {
 public:
  static constexpr const char* kObjectName = "AdMore";

  std::array<int, 7> 签到金币{5, 10, 15, 20, 25, 30, 35};
  std::array<int, 8> 抽奖金币{35, 40, 20, 5, 10, 25, 30, 15};
  Transform* 签到 = nullptr;
  Transform* 抽奖 = nullptr;
  std::function<void()> a;  // the per-frame task (the wheel's spin)
  static inline bool onceGame = true;
  int defaultTiLi = 10;
  Text* 体力Txt = nullptr;
  Text* 金币Txt = nullptr;
  static inline int 原生count = 0;
  int ra = 0;
  Transform* 主签到 = nullptr;
  Transform* 主抽奖 = nullptr;
  AnimationCurve curve = SpinCurve();
  Transform* 体力 = nullptr;

  void isShow(bool show);
  bool judgeHaveTiLi();
  void coinTxtUpdate(int coin);
  int GetWeekDay();
  void addTiLi();
  void InveteFun();

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- sign-in
  void JudgeSign();
  void ClaimSignIn(bool twice);
  bool SignedInToday() const;
  // ---- lucky draw
  void StartSpin();
  void CloseDraw() { bSpinning = false; }
  void ClaimDraw(bool twice);
  bool bSpinning = false;
  int iSector = -1;        // the sector of the last spin
  float fTargetAngle = 0;  // degrees
  // The sector a draw of n (0..100) lands on.
  static int SectorOf(int n);
  // ---- coins and stamina
  void AddCoin(int coins);
  void AddTiLi(int stamina);
  void BuyTiLi();
  void GoHome();

  // The wheel's speed profile: fast at first, slowing to a crawl by 8 s.
  static AnimationCurve SpinCurve();
  static constexpr float kSpinSeconds = 8.0f;
  static constexpr int64_t kRefillMs = 120000;  // one stamina per two minutes
  static constexpr int kMaxTiLi = 10;

 private:
  Transform* Part(Transform* under, const char* name) const;
  void Show(Transform* under, const char* name, bool on) const;
  void Wire(Transform* button, std::function<void()> fn) const;
  void RefreshTiLi();
  void InitSign();
  void InitDraw();
  void InitTiLi();
  void SpinStep();
  Transform* Slot(int index) const;

  float spinTime_ = 0;
  bool drawReady_ = false;  // a finished spin not yet claimed
};

// Preference keys of the panel.
namespace AdMoreKeys {
inline constexpr const char* Coin = "Coin";
inline constexpr const char* Day = "DAY";
inline constexpr const char* Week = "WEEK";
inline constexpr const char* TiLi = "TiLi";
inline constexpr const char* TiLiFirst = "TiLiFirst";
inline constexpr const char* BeforeTime = "beforeTime";
}  // namespace AdMoreKeys
