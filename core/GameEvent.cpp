/*
 * Holds what the event templates share: the stack of handler snapshots and the list of events to
 * clear.
 */
#include "core/GameEvent.h"

namespace core_detail {

std::vector<RawHandler>& SnapshotStack() {
  static std::vector<RawHandler> stack = [] {
    std::vector<RawHandler> s;
    s.reserve(4096);
    return s;
  }();
  return stack;
}

namespace {
struct Entry {
  void (*clear)(void*);
  void* event;
};
// Built on first use, so events constructed during static initialization can register in any
// order.
std::vector<Entry>& Registry() {
  static std::vector<Entry> r;
  return r;
}
}  // namespace

void RegisterEventForReset(void (*clear)(void*), void* event) { Registry().push_back({clear, event}); }

}  // namespace core_detail

void ClearAllGameEvents() {
  for (auto& e : core_detail::Registry()) e.clear(e.event);
}
