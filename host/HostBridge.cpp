/*
 * Keeps the current host in one pointer that is never null, so calls go through it unchecked.
 * Exceptions thrown by a host stop here.
 */
#include "host/HostBridge.h"

namespace {
class NullHost : public HostBridge {
 public:
  void Call(const std::string&) override {}
  void Call(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};
NullHost g_null;
HostBridge* g_host = &g_null;
}  // namespace

HostBridge& HostBridge::Current() { return *g_host; }
// The pointer is stored, not owned: a host must stay alive until another is installed.
void HostBridge::Install(HostBridge* host) { g_host = host ? host : &g_null; }

void HostBridge::Send(const std::string& method) {
  try {
    Current().Call(method);
  } catch (...) {
  }
}

void HostBridge::Send(const std::string& method, const std::string& objectName, const std::string& callback,
                      const std::string& value) {
  try {
    Current().Call(method, objectName, callback, value);
  } catch (...) {
  }
}

int HostBridge::VideosLeft() {
  try {
    return Current().VideosLeftToday();
  } catch (...) {
    return -1;
  }
}
