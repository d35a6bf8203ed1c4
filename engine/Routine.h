#pragma once
// Timed routines: C++20 coroutines written as member functions of a component.
//
//   Routine IeLoadWave() { co_await WaitForSeconds(0.5f); ... }
//   StartRoutine(IeLoadWave());
//
// A routine runs at once up to its first wait and then resumes in the frame its wait
// ends. Its frame comes from a recycled pool, so steady play allocates nothing. No
// lambda coroutines: their captures die at the first suspension.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace engine {

class World;

enum class WaitKind : uint8_t { None, Scaled, Realtime, NextFrame };

class Routine {
 public:
  struct promise_type {
    World* world = nullptr;  // the world running it: its clock times the waits
    WaitKind wait = WaitKind::None;
    int64_t until = 0;   // scaled ticks (Scaled) or steps (Realtime) at which it resumes
    uint64_t frame = 0;  // the step it waited in (NextFrame)

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Waits scaled game time (frozen at time scale 0). A wait of k steps' worth of seconds
// resumes exactly k steps later (at time scale 1).
struct WaitForSeconds {
  float seconds = 0;
  constexpr explicit WaitForSeconds(float s = 0) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits real time, whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds = 0;
  constexpr explicit WaitForSecondsRealtime(float s = 0) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Identifies a started routine so it can be stopped; stale handles are ignored.
struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = none
  bool Valid() const { return generation != 0; }
};

// Pool statistics (for the allocation benchmark and tests).
struct RoutinePoolStats {
  uint64_t freshFrames = 0;   // frames taken from the heap
  uint64_t reusedFrames = 0;  // frames taken from the pool
};
RoutinePoolStats GetRoutinePoolStats();
// Fills the pool ahead of time: `count` free frames in every size class up to
// maxFrameBytes, so bursts of routines (one per hit) never reach the heap in play.
void ReserveRoutineFrames(std::size_t maxFrameBytes, int count);

}  // namespace engine
