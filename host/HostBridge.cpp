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
void HostBridge::Install(HostBridge* host) { g_host = host ? host : &g_null; }
