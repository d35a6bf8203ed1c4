#include "host/ADSS.h"

#include "host/HostBridge.h"

ADSS* ADSS::Ins() {
  World& w = World::Current();
  if (ADSS* a = w.FindObjectOfType<ADSS>()) return a;
  SceneObject* o = w.CreateObject("ADSS");
  ADSS* a = o->AddComponent<ADSS>();
  w.DontDestroyOnLoad(o);
  return a;
}

void ADSS::Awake() {
  RegisterMessage("RVCallBack", [this](const std::string&) { RVCallBack(); });
  RegisterInvoke("ShowCustomAd", [this] { ShowCustomAd(); });
}

void ADSS::ShowCustomAd() { HostBridge::Current().Call("ShowAD_YS"); }
void ADSS::ShowAD_JL() { HostBridge::Current().Call("ShowAD_JL"); }
void ADSS::ShowRewardVideoAd() { HostBridge::Current().Call("ShowAD_JL"); }
void ADSS::RVCallBack() {
  if (rewardCallback) rewardCallback();
}
void ADSS::StartGame() { HostBridge::Current().Call("StartGame"); }
void ADSS::CleanPackageData() { HostBridge::Current().Call("CleanPackageData"); }
void ADSS::GameExit() { HostBridge::Current().Call("GameExit"); }
void ADSS::ShowAD_Panel() { HostBridge::Current().Call("ShowAD_Panel"); }
void ADSS::InvokeYS() {
  Log::Info("InvokeYS");
  Invoke("ShowCustomAd", 1.0f);
}
