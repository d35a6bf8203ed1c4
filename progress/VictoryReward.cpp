/*
 * Shows one pending reward at a time and pays it when the player taps receive. SetReward stores
 * and draws it, GetX2Gem may raise the doubling flag while it waits, and SetButton collects it and
 * empties the popup. Other code gets here through static hooks, which look up Instance at each
 * call and so do not depend on one popup object staying alive.
 */
#include "progress/VictoryReward.h"

#include <cmath>

#include "audio/TheSoundManager.h"
#include "core/GameUi.h"
#include "core/TheEventManager.h"
#include "core/TutorialGate.h"
#include "host/ADSS.h"
#include "host/TheAdsManager.h"
#include "progress/TheDataManager.h"
#include "engine/Language.h"

using REWARD = TheEnumManager::REWARD;
using SOUND = TheSoundManager::SOUND;

namespace {
bool IsVictoryKind(REWARD r) {
  return r == REWARD::victory_gem_easy || r == REWARD::victory_gem_normal || r == REWARD::victory_gem_nightmate;
}
void ShowObject(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
// Receive sits in the middle when it is the only button.
void ArrangeButtons(Button* receive, Button* x2) {
  if (!receive || !x2) return;
  // The x2 button's own offset sets the spacing: with it at 150, receive goes to -150 while x2 is
  // active and to 0 otherwise. It reads the active flag, so call it after x2 has been shown or
  // hidden.
  const float side = std::fabs(x2->transform()->localPosition.x);
  receive->transform()->localPosition.x = x2->gameObject()->activeSelf() ? -side : 0.0f;
}
}  // namespace

std::string VictoryGemText(int gems) { return Tr("获得 +{} 宝石! ", {std::to_string(gems)}); }

void VictoryReward::ConnectRewardHooks() {
  RewardData::SetRewardHook = &VictoryReward::SetReward;
  RewardData::X2GemHook = [] { return Instance && Instance->bX2Gem; };
  TheAdsManager::PayRewardedVideoHook = &PayRewardedVideo;
}

// Inside this class REWARD names the data member, hence the KIND alias for the enum. A missing
// data manager gives a null reward, which SetReward ignores. The x2Gem video brings no reward of
// its own; it only changes the one on show.
void VictoryReward::PayRewardedVideo(TheAdsManager::REWARED_VIDEO kind) {
  using RV = TheAdsManager::REWARED_VIDEO;
  using KIND = TheEnumManager::REWARD;
  auto grant = [](KIND r) {
    RewardData* reward = TheDataManager::Instance ? TheDataManager::Instance->GetReward(r) : nullptr;
    SetReward(reward);
  };
  switch (kind) {
    case RV::free_gem: grant(KIND::ads_free_gem); break;
    case RV::gift_1: grant(KIND::ads_gift_pack_1); break;
    case RV::gift_2: grant(KIND::ads_gift_pack_2); break;
    case RV::gift_3: grant(KIND::ads_gift_pack_3); break;
    case RV::gift_4: grant(KIND::ads_gift_pack_4); break;
    case RV::x2Gem: GetX2Gem(); break;
    default: break;
  }
}

void VictoryReward::Awake() {
  TakeInstanceIfFree();
  ConnectRewardHooks();
}

void VictoryReward::OnDestroy() { ReleaseInstance(); }

void VictoryReward::Start() {
  for (Button* b : {buReceive, buX2Gem})
    if (b) b->AddListener([this, b] { SetButton(b); });
}

void VictoryReward::Update() {
  vEuler.z -= 0.2f;  // per frame, like the victory popup's rays
  if (m_tranOfRay) m_tranOfRay->localRotation = vEuler.z;
}

void VictoryReward::OnDisable() { TheEventManager::PostEvent_OnUpdatedBoard(); }

void VictoryReward::SetReward(RewardData* reward) {
  if (!reward) return;
  // Posted before the instance check, so listeners hear of the reward even when no popup exists to
  // show it.
  TheEventManager::PostEvent_OnGetReward(reward->eReward);
  VictoryReward* self = Instance;
  if (!self) return;
  // A doubling earned for an earlier reward must not carry over to this one.
  self->bX2Gem = false;
  TheSoundManager::PlaySound(SOUND::ui_wood_board);
  self->REWARD = reward;
  if (self->imaIcon) {
    self->imaIcon->sprite = reward->sprIcon;
    ShowObject(self->imaIcon, reward->sprIcon != nullptr);
  }
  if (!IsVictoryKind(reward->eReward)) {
    ShowObject(self->buX2Gem, false);
  } else {
    // Only offered when a video can actually be watched.
    TheAdsManager* ads = TheAdsManager::Instance;
    ShowObject(self->buX2Gem, ads && ads->isReadyRewardedVideoAd());
    // Written into the reward record itself, since the gem count is only known now; the shared
    // text line below then serves both kinds of reward.
    reward->strContent = VictoryGemText(reward->GetVictoryGem());
  }
  ArrangeButtons(self->buReceive, self->buX2Gem);
  if (self->txtContent) self->txtContent->text = reward->strContent;
}

void VictoryReward::GetX2Gem() {
  VictoryReward* self = Instance;
  // A late host answer may arrive after the gems were collected or for another reward.
  if (!self || !self->REWARD || !IsVictoryKind(self->REWARD->eReward)) return;
  // Only the text and the flag change here: 20 gems now read as 40, and payment still waits for
  // the receive button.
  if (self->txtContent) self->txtContent->text = VictoryGemText(2 * self->REWARD->GetVictoryGem());
  self->bX2Gem = true;
}

void VictoryReward::SetButton(Button* button) {
  if (!TutorialAllowsInput() || !button) return;
  if (button == buReceive) {
    if (RewardData* paid = REWARD) {
      // Paid while bX2Gem still holds its value, because X2GemHook reports that flag; clearing it
      // earlier would hide the doubling.
      paid->GetReward();
      // Collected: reopening the popup without a new reward must not pay it again.
      REWARD = nullptr;
      bX2Gem = false;
      if (txtContent) txtContent->text.clear();
      ShowObject(imaIcon, false);
      ShowObject(buX2Gem, false);
      ArrangeButtons(buReceive, buX2Gem);
    }
    TheSoundManager::PlaySound(SOUND::ui_click_next);
    if (GameUi::Instance) GameUi::Instance->HidePopup(PopupId::reward);
  } else if (button == buX2Gem) {
    ADSS* adss = ADSS::Ins();
    // Set before the ad is requested, so the callback is in place whenever the host answers. It
    // captures nothing and checks Instance, as the popup may be gone by then.
    adss->rewardCallback = [] {
      if (TheAdsManager::Instance) TheAdsManager::Instance->WatchRewardedVideo(TheAdsManager::REWARED_VIDEO::x2Gem);
      if (!Instance) return;
      ShowObject(Instance->buX2Gem, false);
      ArrangeButtons(Instance->buReceive, Instance->buX2Gem);
    };
    adss->ShowRewardVideoAd();
  }
}
