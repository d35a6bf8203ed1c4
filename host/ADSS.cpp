/*
 * Requests leave through HostBridge::Send and return nothing. A reward comes back later, when the
 * host's message reaches RVCallBack, which runs whatever grant is set at that moment, so a caller
 * sets rewardCallback before it asks for the video.
 */
#include "host/ADSS.h"

#include "core/MyHelper.h"
#include "host/HostBridge.h"

ADSS* ADSS::Ins() { return MyHelper::Create<ADSS>(); }

void ADSS::Awake() {
  RegisterMessage("RVCallBack", [this](const std::string&) { RVCallBack(); });
  RegisterInvoke("ShowCustomAd", [this] { ShowCustomAd(); });
}

void ADSS::ShowCustomAd() { HostBridge::Send("ShowAD_YS"); }
void ADSS::ShowAD_JL() { HostBridge::Send("ShowAD_JL"); }
void ADSS::ShowRewardVideoAd() { HostBridge::Send("ShowAD_JL"); }

void ADSS::RVCallBack() {
  // Run a copy: a grant may set the next grant while it runs.
  if (std::function<void()> grant = rewardCallback) grant();
}

void ADSS::StartGame() { HostBridge::Send("StartGame"); }
void ADSS::CleanPackageData() { HostBridge::Send("CleanPackageData"); }
void ADSS::GameExit() { HostBridge::Send("GameExit"); }
void ADSS::ShowAD_Panel() { HostBridge::Send("ShowAD_Panel"); }

void ADSS::InvokeYS() {
  Log::Info("InvokeYS");
  // Goes through the name registered in Awake, one second later.
  Invoke("ShowCustomAd", 1.0f);
}
