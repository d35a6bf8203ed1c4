// The lucky-draw wheel of the publisher's panel.
#include <cmath>

#include "core/MyHelper.h"
#include "host/AdMore.h"
#include "engine/Language.h"

AnimationCurve AdMore::SpinCurve() {
  // Speed = value x (t / 8) x 10000 degrees a second: a quick start to about five
  // turns a second, then a long slow-down that still creeps on after 8 s, so the
  // wheel always reaches its sector.
  return {{{0.0f, 0.8f}, {0.15f, 1.0f}, {0.3f, 0.6f}, {0.5f, 0.24f}, {0.7f, 0.086f}, {0.85f, 0.035f}, {1.0f, 0.012f}}};
}

int AdMore::SectorOf(int n) {
  if (n >= 96) return 1;
  if (n >= 86) return 0;
  if (n >= 76) return 6;
  if (n >= 66) return 5;
  if (n >= 56) return 2;
  if (n >= 11) return 7;
  if (n >= 4) return 4;
  return 3;
}

void AdMore::InitDraw() {
  Wire(Part(主抽奖, "关闭"), [this] { CloseDraw(); });
  Wire(Part(主抽奖, "领取"), [this] { StartSpin(); });
  Wire(Part(Part(抽奖, "领取"), "双倍领取"), [this] { ClaimDraw(true); });
  Wire(Part(Part(抽奖, "领取"), "单倍领取"), [this] { ClaimDraw(false); });
}

void AdMore::StartSpin() {
  if (bSpinning || !Part(主抽奖, "wheelVideo")) return;
  const int n = Random::Range(0, 101);
  Log::Info("随机到 " + std::to_string(n));
  iSector = SectorOf(n);
  fTargetAngle = static_cast<float>(iSector) * 45.0f;
  const int coins = 抽奖金币[static_cast<size_t>(iSector)];
  if (Text* label = MyHelper::FindChild<Text>(抽奖, "Text金币")) label->text = Tr("{}金币", {std::to_string(coins)});
  spinTime_ = 0;
  drawReady_ = false;
  bSpinning = true;
  a = [this] { SpinStep(); };
}

void AdMore::SpinStep() {
  Transform* wheel = Part(主抽奖, "wheelVideo");
  if (!wheel) {
    a = nullptr;
    return;
  }
  const float dt = Time::deltaTime();
  const float x = spinTime_ / kSpinSeconds;
  // Kept in 0..360 so that many spins lose no precision.
  wheel->localRotation = std::fmod(wheel->localRotation + dt * curve.Evaluate(x) * x * 10000.0f, 360.0f);
  if (spinTime_ > kSpinSeconds && std::fabs(Mathf::DeltaAngle(wheel->localRotation, fTargetAngle)) < 22.5f) {
    a = nullptr;
    Invoke("InveteFun", 2.0f);
  }
  spinTime_ += dt;
}

void AdMore::InveteFun() {
  drawReady_ = true;
  Show(抽奖, "领取", true);
}

void AdMore::ClaimDraw(bool twice) {
  // Each finished spin pays once.
  if (!drawReady_ || iSector < 0) return;
  drawReady_ = false;
  AddCoin(抽奖金币[static_cast<size_t>(iSector)] * (twice ? 2 : 1));
  Show(抽奖, "领取", false);
  Show(抽奖, "领取成功", true);
  coinTxtUpdate(0);
}
