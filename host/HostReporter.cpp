/*
 * Asks the host a question when a component is enabled and lets the answer hide the object or fill
 * a text. Awake registers the answer's method and OnEnable sends the request, so the registration
 * has to be in place first. Subclasses supply the names through kind() and decide in UseValue and
 * Click what an answer or a tap does.
 */
#include "host/HostReporter.h"

#include "host/ADSS.h"
#include "host/HostBridge.h"
#include "engine/Language.h"

void HostReporter::Awake() {
  RegisterMessage(kind().callback, [this](const std::string& value) { Answer(value); });
}

void HostReporter::OnEnable() {
  SendRequest();
  // OnEnable runs again after every hide and show. Without the flag each round would add another
  // listener, and one tap would call Click several times.
  if (!FirstEnable) {
    FirstEnable = true;
    OnFirstEnable();
  }
  OnEveryEnable();
}

void HostReporter::Reset() { Log::Info(kind().ready); }

void HostReporter::OnFirstEnable() {
  if (Button* b = GetComponent<Button>()) b->AddListener([this] { Click(); });
}

void HostReporter::SendRequest() { HostBridge::Send(kind().request, gameObject()->name, kind().callback, TestValue); }

void HostReporter::Answer(const std::string& value) {
  if (value == "-1") {
    Log::Info("隐藏" + gameObject()->name);
    gameObject()->SetActive(false);
    return;
  }
  UseValue(value);
}

// ---- the buttons

void PolicyManager::Policy() { HostBridge::Send("Policy"); }

void MoreGameManager::MoreGame() { HostBridge::Send("MoreGame"); }

void KorZhuXiao::ZhuXiao() { ADSS::Ins()->CleanPackageData(); }

// ---- the texts

void EmailManager::Awake() {
  HostReporter::Awake();
  if (!EmailNum) EmailNum = gameObject()->GetComponentInChildren<Text>(true);
  if (strMailDomain.empty() && SupportAddressHook) {
    const std::string address = SupportAddressHook();
    // The "@" stays in the domain: "a@b" gives "@b", so the answer "c" is shown as "c@b". An
    // address with no "@" leaves the domain empty.
    const size_t at = address.find('@');
    if (at != std::string::npos) strMailDomain = address.substr(at);
  }
}

void EmailManager::Reset() {
  HostReporter::Reset();
  if (!EmailNum) EmailNum = gameObject()->GetComponentInChildren<Text>(true);
}

void EmailManager::OnEveryEnable() {
  // The line is only shown, never tapped.
  if (Button* b = GetComponent<Button>()) b->SetEnabled(false);
}

void EmailManager::UseValue(const std::string& value) {
  if (EmailNum) EmailNum->text = Tr("客服邮箱：{}", {value + strMailDomain});
}

void GameName::Awake() {
  HostReporter::Awake();
  if (!EmailNum) EmailNum = GetComponent<Text>();
}

void GameName::Reset() {
  HostReporter::Reset();
  if (!EmailNum) EmailNum = GetComponent<Text>();
}

void GameName::UseValue(const std::string& value) {
  if (EmailNum) EmailNum->text = value;
}
