#pragma once
// A multicast event of the game's static event bus.
//
// A handler is a target object and one of its methods; removal matches both, so a
// freshly bound handler removes the one added earlier. A post calls the handlers
// in subscription order on a snapshot: handlers that subscribe or unsubscribe
// during a post do not change that post. Posts may nest. Posting allocates nothing
// once the shared snapshot stack has grown to the largest fan-out seen.
#include <cstddef>
#include <vector>

namespace core_detail {
struct RawHandler {
  void* target;
  void (*thunk)();
};
std::vector<RawHandler>& SnapshotStack();
void RegisterEventForReset(void (*clear)(void*), void* event);
}  // namespace core_detail

template <class... Args>
class Delegate {
 public:
  using Thunk = void (*)(void*, Args...);
  Delegate() = default;
  Delegate(void* target, Thunk thunk) : target_(target), thunk_(thunk) {}

  template <auto Method, class T>
  static Delegate Bind(T* target) {
    return Delegate(target, [](void* t, Args... a) { (static_cast<T*>(t)->*Method)(a...); });
  }
  void operator()(Args... a) const { thunk_(target_, a...); }
  bool operator==(const Delegate& o) const { return target_ == o.target_ && thunk_ == o.thunk_; }
  explicit operator bool() const { return thunk_ != nullptr; }
  void* target() const { return target_; }
  Thunk thunk() const { return thunk_; }

 private:
  void* target_ = nullptr;
  Thunk thunk_ = nullptr;
};

template <class... Args>
class GameEvent {
 public:
  using Handler = Delegate<Args...>;
  GameEvent() {
    core_detail::RegisterEventForReset([](void* e) { static_cast<GameEvent*>(e)->Clear(); }, this);
  }
  GameEvent(const GameEvent&) = delete;
  GameEvent& operator=(const GameEvent&) = delete;

  void Subscribe(Handler h) {
    if (handlers_.capacity() == 0) handlers_.reserve(8);
    handlers_.push_back(h);
  }
  // Removes the last matching handler; a handler never added changes nothing.
  void Unsubscribe(Handler h) {
    for (size_t i = handlers_.size(); i-- > 0;)
      if (handlers_[i] == h) {
        handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  template <auto Method, class T>
  void Subscribe(T* target) {
    Subscribe(Handler::template Bind<Method>(target));
  }
  template <auto Method, class T>
  void Unsubscribe(T* target) {
    Unsubscribe(Handler::template Bind<Method>(target));
  }
  GameEvent& operator+=(Handler h) {
    Subscribe(h);
    return *this;
  }
  GameEvent& operator-=(Handler h) {
    Unsubscribe(h);
    return *this;
  }

  void Post(Args... args) {
    if (handlers_.empty()) return;
    auto& stack = core_detail::SnapshotStack();
    const size_t base = stack.size();
    for (const Handler& h : handlers_) stack.push_back({h.target(), reinterpret_cast<void (*)()>(h.thunk())});
    const size_t end = stack.size();
    for (size_t i = base; i < end; ++i) {
      core_detail::RawHandler r = stack[i];  // by value: nested posts may grow the stack
      reinterpret_cast<typename Handler::Thunk>(r.thunk)(r.target, args...);
    }
    stack.resize(base);
  }

  size_t Count() const { return handlers_.size(); }
  bool Has(Handler h) const {
    for (const Handler& x : handlers_)
      if (x == h) return true;
    return false;
  }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<Handler> handlers_;
};

// Forgets every subscription of every event (between tests, and on a reset).
void ClearAllGameEvents();
