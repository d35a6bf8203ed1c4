#pragma once
// Counts heap allocations of the whole program: include in exactly one file of a
// benchmark program. AllocationCount() reads the running total.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocationCount{0};
inline long AllocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }

// The replacements pair malloc with free on purpose; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
