#pragma once
// Components that ask the host, each time they are enabled, whether their object
// should be shown or what it should say. The request carries the object's name, the
// answer's method and TestValue; the host answers that method on this object: "-1"
// hides the object, any other value is the component's to use.
#include <functional>
#include <string>

#include "core/Engine.h"

class HostReporter : public Component {
 public:
  std::string TestValue = "-1";
  bool FirstEnable = false;  // set once the first enable has wired the click

  void Awake() override;
  void OnEnable() override;
  // What the editor did when the component was added: its readiness line.
  virtual void Reset();

 protected:
  struct Kind {
    const char* request;   // host method
    const char* callback;  // the answer's method
    const char* ready;     // readiness line
  };
  virtual Kind kind() const = 0;
  // The first enable wires the object's own button to Click.
  virtual void OnFirstEnable();
  virtual void Click() {}
  virtual void OnEveryEnable() {}
  virtual void SendRequest();
  // The host's answer: hides on "-1", otherwise UseValue.
  virtual void Answer(const std::string& value);
  virtual void UseValue(const std::string&) {}
};

// The privacy-policy button: hidden when the host has no policy to show.
class PolicyManager : public HostReporter {
 public:
  void Policy();
  void setPolicy(const std::string& value) { Answer(value); }

 protected:
  Kind kind() const override { return {"SetPolicy", "setPolicy", "隐私政策检测器已就绪"}; }
  void Click() override { Policy(); }
};

// The more-games button.
class MoreGameManager : public HostReporter {
 public:
  void MoreGame();
  void setMoreGame(const std::string& value) { Answer(value); }

 protected:
  Kind kind() const override { return {"SetMoreGame", "setMoreGame", "更多精彩检测器已就绪"}; }
  void Click() override { MoreGame(); }
};

// The account-cancel button: asks the host to clear the application's data.
class KorZhuXiao : public HostReporter {
 public:
  void ZhuXiao();
  void setZhuXiao(const std::string& value) { Answer(value); }

 protected:
  Kind kind() const override { return {"SetZhuXiao", "setZhuXiao", "KorZhuXiao已就绪"}; }
  void Click() override { ZhuXiao(); }
};

// The support mailbox line: the host names the mailbox, the domain is ours.
class EmailManager : public HostReporter {
 public:
  Text* EmailNum = nullptr;   // a child text when left empty
  std::string strMailDomain;  // "@..." of the game's support address when left empty
  // The game's support address (the data manager sets it); none when unset.
  static inline std::function<std::string()> SupportAddressHook;

  void setEmail(const std::string& value) { Answer(value); }
  void Reset() override;
  void Awake() override;

 protected:
  Kind kind() const override { return {"SetEmail", "setEmail", "邮箱检测器已就绪"}; }
  void OnEveryEnable() override;
  void UseValue(const std::string& value) override;
};

// The game's name as the host's store listing has it.
class GameName : public HostReporter {
 public:
  Text* EmailNum = nullptr;  // its own text when left empty

  void setEmail(const std::string& value) { Answer(value); }
  void Reset() override;
  void Awake() override;

 protected:
  Kind kind() const override { return {"SetGameName", "setEmail", "游戏名字修改"}; }
  void UseValue(const std::string& value) override;
};
