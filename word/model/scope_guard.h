#pragma once
// Runs a closing action on every way out of a scope: the busy bracket and the
// parked selection are given back even when a step fails.
#include <functional>
#include <utility>

namespace word {

class ScopeGuard {
 public:
  explicit ScopeGuard(std::function<void()> onExit) : onExit_(std::move(onExit)) {}
  ~ScopeGuard() {
    if (onExit_) {
      try {
        onExit_();
      } catch (...) {
        // A closing action must not mask the failure that is unwinding.
      }
    }
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  void Dismiss() { onExit_ = nullptr; }

 private:
  std::function<void()> onExit_;
};

}  // namespace word
