#pragma once
// ContextState<T>: the state of a static facade (the SDK facade, the analytics flags, the profile
// store), one per engine context: the game has one context per process, and every test's context
// starts from a fresh state. Without a context a process-wide fallback is used.
#include <memory>

#include "engine/context_slot.h"
#include "engine/engine.h"

namespace services {

template <class T>
class ContextState {
 public:
  T& Get() {
    if (engine::Engine::Get()) return slot_.Require([](engine::Engine&) { return std::make_unique<T>(); });
    if (!fallback_) fallback_ = std::make_unique<T>();
    return *fallback_;
  }
  // The state of the current context when it was made, else null.
  T* Find() { return engine::Engine::Get() ? slot_.Find() : fallback_.get(); }

 private:
  engine::ContextSlot<T> slot_;
  std::unique_ptr<T> fallback_;
};

}  // namespace services
