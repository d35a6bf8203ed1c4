/*
 * Supplies memory for coroutine frames and records what each wait is waiting for. Frame sizes are
 * rounded up to 64-byte classes, each with its own list of free blocks: operator new pops one,
 * operator delete pushes it back, and ReserveRoutineFrames fills the lists beforehand. The
 * await_suspend functions only write the wait into the promise; they resume nothing themselves.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <new>

#include "engine/World.h"

namespace engine {
namespace {
// Size classes of 64 bytes; frames larger than the last class use the heap.
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;
struct FreeNode {
  FreeNode* next;
};
FreeNode* g_free[kClasses] = {};
RoutinePoolStats g_stats;

// Rounds up: 64 bytes give class 1, 65 give class 2, 4032 give class 63. From 4033 on the class is
// past the end of g_free, so such frames bypass the pool.
std::size_t ClassOf(std::size_t n) { return (n + kGranule - 1) / kGranule; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t n) {
  std::size_t c = ClassOf(n);
  if (c >= kClasses) {
    ++g_stats.freshFrames;
    return ::operator new(n);
  }
  if (FreeNode* f = g_free[c]) {
    g_free[c] = f->next;
    ++g_stats.reusedFrames;
    return f;
  }
  ++g_stats.freshFrames;
  // Takes the whole class size, not n, so the block can later serve any frame of its class.
  return ::operator new(c* kGranule);
}

void Routine::promise_type::operator delete(void* p, std::size_t n) noexcept {
  std::size_t c = ClassOf(n);
  if (c >= kClasses) {
    ::operator delete(p);
    return;
  }
  auto* f = static_cast<FreeNode*>(p);
  f->next = g_free[c];
  g_free[c] = f;
}

RoutinePoolStats GetRoutinePoolStats() { return g_stats; }

void ReserveRoutineFrames(std::size_t maxFrameBytes, int count) {
  std::size_t top = std::min(ClassOf(maxFrameBytes), kClasses - 1);
  for (std::size_t c = 1; c <= top; ++c) {
    int have = 0;
    // Blocks already free count towards the target: with 3 free and a count of 8, five are added.
    for (FreeNode* f = g_free[c]; f; f = f->next) ++have;
    for (; have < count; ++have) {
      auto* f = static_cast<FreeNode*>(::operator new(c* kGranule));
      f->next = g_free[c];
      g_free[c] = f;
    }
  }
}

namespace {
// A routine's waits read the clock of the world that runs it, whichever is current.
const TimeState& ClockOf(const Routine::promise_type& p) { return p.world ? p.world->time() : World::Current().time(); }
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::Scaled;
  p.until = ClockOf(p).ScaledTicks() + TimeState::StepsOf(seconds) * TimeState::kTicksPerStep;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::Realtime;
  // Counted in steps run, not in scaled ticks, so the time scale does not stretch it.
  p.until = static_cast<int64_t>(ClockOf(p).FrameCount()) + TimeState::StepsOf(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::NextFrame;
  p.frame = ClockOf(p).FrameCount();
}

}  // namespace engine
