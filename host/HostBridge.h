#pragma once
// The Android host activity, called by method name. On desktop there is no host
// unless one is installed: the null host does nothing and never answers. The host
// answers by a named message with one text to a scene object found by name.
#include <string>
#include <vector>

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  virtual void Call(const std::string& method) = 0;
  // The three texts are the object the answer goes to, the answer's method and
  // the value to assume until the host says otherwise.
  virtual void Call(const std::string& method, const std::string& objectName, const std::string& callback,
                    const std::string& value) = 0;
  // How many more rewarded videos the host pays for today; -1 when it sets no limit
  // or does not say (the Android host, the null host).
  virtual int VideosLeftToday() { return -1; }

  // The host in use (the null host unless one is installed).
  static HostBridge& Current();
  static void Install(HostBridge* host);  // null restores the null host

  // What the game uses: a call to the current host that swallows any failure, so
  // a missing or broken host never stops the game.
  static void Send(const std::string& method);
  static void Send(const std::string& method, const std::string& objectName, const std::string& callback,
                   const std::string& value);
  static int VideosLeft();
};

// Remembers every call (tests and diagnostics).
class RecordingHost : public HostBridge {
 public:
  struct Request {
    std::string method, objectName, callback, value;
    bool operator==(const Request&) const = default;
  };
  void Call(const std::string& method) override {
    calls.push_back(method);
    requests.push_back({method, "", "", ""});
  }
  void Call(const std::string& method, const std::string& objectName, const std::string& callback,
            const std::string& value) override {
    calls.push_back(method);
    requests.push_back({method, objectName, callback, value});
  }
  std::vector<std::string> calls;  // method names only, in order
  std::vector<Request> requests;   // the same calls with their texts
  void Clear() {
    calls.clear();
    requests.clear();
  }
};
