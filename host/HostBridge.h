#pragma once
// The Android host activity, called by method name. On desktop there is no host:
// every call does nothing and nothing answers. Tests can install a recorder.
#include <string>
#include <vector>

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  virtual void Call(const std::string& method) = 0;
  virtual void Call(const std::string& method, const std::string& objectName, const std::string& callback,
                    const std::string& value) = 0;

  // The host in use (the null host unless one is installed).
  static HostBridge& Current();
  static void Install(HostBridge* host);  // null restores the null host
};

// Remembers every call (tests and diagnostics).
class RecordingHost : public HostBridge {
 public:
  void Call(const std::string& method) override { calls.push_back(method); }
  void Call(const std::string& method, const std::string&, const std::string&, const std::string&) override {
    calls.push_back(method);
  }
  std::vector<std::string> calls;
};
