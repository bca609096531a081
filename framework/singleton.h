#pragma once
// Singleton<T>: a process-wide object created on first access, under a lock, through T's
// non-public parameterless constructor:
//
//   class LocalizationManager : public Singleton<LocalizationManager> {
//     friend class Singleton<LocalizationManager>;
//     LocalizationManager();
//    ...
//   };
//   LocalizationManager::Instance().GetTextByTag("loading");
//
// A class whose parameterless constructor is public does not compile as a singleton (the check is
// made at build time rather than at first access). The instance lives for the whole process;
// Dispose (which nothing in the game calls) runs OnDispose and destroys it, so that the next
// Instance makes a new one.
//
// T's constructor runs inside the lock. Asking for T's instance while T is being constructed is a
// programming error: it throws std::logic_error instead of deadlocking or making a second T.
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>

#include "framework/type_name.h"

namespace framework {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (T* existing = _instance.load(std::memory_order_acquire)) return *existing;
    std::lock_guard lock(_lock);
    if (T* existing = _instance.load(std::memory_order_relaxed)) return *existing;
    if (_constructing) {
      throw std::logic_error("The instance of '" + std::string(TypeName<T>()) +
                             "' was asked for while it is being constructed.");
    }
    static_assert(!std::is_default_constructible_v<T>,
                  "A private or protected constructor is missing for this Singleton class.");
    _constructing = true;
    T* created = nullptr;
    try {
      created = new T();
    } catch (...) {
      _constructing = false;
      throw;
    }
    _constructing = false;
    _instance.store(created, std::memory_order_release);
    static_cast<Singleton&>(*created).OnCreated();
    return *created;
  }

  // Whether the instance exists (never creates it).
  static bool HasInstance() { return _instance.load(std::memory_order_acquire) != nullptr; }

  // Runs OnDispose, then destroys the instance (this object included: touch nothing afterwards).
  virtual void Dispose() {
    OnDispose();
    std::lock_guard lock(_lock);
    T* self = _instance.exchange(nullptr, std::memory_order_acq_rel);
    delete self;
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
  virtual void OnDispose() {}
  // Runs once right after the instance is made and published: unlike the constructor, it may call
  // code that asks for Instance (for example to raise an event whose handlers read the singleton).
  virtual void OnCreated() {}

 private:
  // Recursive, so that a nested Instance call from T's constructor reaches the check above.
  static inline std::recursive_mutex _lock;
  static inline std::atomic<T*> _instance{nullptr};
  static inline bool _constructing = false;
};

// Whether T meets Singleton's constructor rule (for tests and static checks).
template <class T>
inline constexpr bool kHasSingletonConstructor = !std::is_default_constructible_v<T>;

}  // namespace framework
