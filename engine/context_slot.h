#pragma once
// One service object per engine context (the physics world, the audio device), made on first use.
//
// The value is released by a shutdown hook of the engine that made it. A token held by that hook
// tells whether the engine is still alive, so a value left from an ended context is never handed to
// a newer one, even when the new engine happens to sit at the same address.
#include <memory>
#include <utility>

#include "engine/engine.h"

namespace engine {

template <class T>
class ContextSlot {
 public:
  // The value of the current context, or null when none was made (or the context has ended).
  T* Find() const {
    if (!value_ || token_.expired() || Engine::Get() == nullptr) return nullptr;
    return value_.get();
  }

  // The value of the current context; `make(Engine&)` builds it the first time. Needs a context.
  template <class Make>
  T& Require(Make&& make) {
    if (T* found = Find()) return *found;
    Engine& engine = Engine::Require();
    value_.reset();  // left from an ended context
    auto token = std::make_shared<int>(0);
    token_ = token;
    value_ = std::forward<Make>(make)(engine);
    engine.AddShutdownHook([this, token] {
      if (token_.lock() == token) value_.reset();
    });
    return *value_;
  }

 private:
  std::unique_ptr<T> value_;
  std::weak_ptr<int> token_;
};

}  // namespace engine
