#pragma once
// The parts of a scene element: data models (plain objects, owned by their container), views and
// controllers (components on scene objects, owned by their object), each kept in a container by its
// exact runtime class. Adding a part to a container initialises it at once.
//
//   auto* model = element->Models().AddNew<InGameModel>();      // the container owns the model
//   element->Controllers().Add(gameObject()->AddComponent<InGameCrystalControl>());
//   element->GetController<InGameCrystalControl>()->...;
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/console.h"
#include "engine/object.h"
#include "framework/class_name.h"
#include "framework/event.h"

namespace framework {

class SceneElement;
class IElementComponents;

// What every model, view and controller offers its element.
class IElementComponent {
 public:
  virtual ~IElementComponent() = default;
  virtual bool IsInited() const = 0;
  virtual void Init(SceneElement* element, IElementComponents* container) = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

// A container of parts keyed by their exact runtime class, in the order they were first added.
class IElementComponents {
 public:
  explicit IElementComponents(SceneElement* context) : _context(context) {}
  virtual ~IElementComponents() = default;
  IElementComponents(const IElementComponents&) = delete;
  IElementComponents& operator=(const IElementComponents&) = delete;

  // Initialises the part and stores it under its runtime class, replacing (without any call on it)
  // a part of the same class. A part that is an engine component stays owned by its object.
  virtual void Add(IElementComponent* component) {
    if (!component) {
      engine::Console::Error("Tried to add a null view for Element type [" + ContextClassName() + "].");
      return;
    }
    component->Init(_context, this);
    Store(component, nullptr);
  }
  // The same for a plain part that the container owns from now on.
  virtual void Add(std::unique_ptr<IElementComponent> component) {
    if (!component) {
      engine::Console::Error("Tried to add a null view for Element type [" + ContextClassName() + "].");
      return;
    }
    IElementComponent* raw = component.get();
    raw->Init(_context, this);
    Store(raw, std::move(component));
  }
  // Makes, adds and returns a plain part (a model).
  template <class R, class... Args>
  R* AddNew(Args&&... args) {
    auto owned = std::make_unique<R>(std::forward<Args>(args)...);
    R* raw = owned.get();
    Add(std::unique_ptr<IElementComponent>(std::move(owned)));
    return raw;
  }

  // Removes the part stored under the component's runtime class (no call on it).
  virtual void Remove(IElementComponent* component) {
    if (!component) {
      engine::Console::Error("Tried to remove a null component.");
      return;
    }
    const std::type_index type(typeid(*component));
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->type != type) continue;
      Retire(*it);
      entries_.erase(it);
      return;
    }
  }

  // The part of exact class R; one that was never added (or whose object is gone) is a programming
  // error and throws std::out_of_range.
  template <class R>
  R* Get() const {
    if (IElementComponent* c = Find(std::type_index(typeid(R)))) return dynamic_cast<R*>(c);
    throw std::out_of_range("No component of type [" + ClassName(typeid(R)) + "] was added to element type [" +
                            ContextClassName() + "].");
  }
  template <class R>
  bool Contains() const {
    return Find(std::type_index(typeid(R))) != nullptr;
  }

  // The stored parts, in the order their classes were first added.
  std::vector<IElementComponent*> Components() const {
    std::vector<IElementComponent*> out;
    for (const auto& e : entries_)
      if (IsLive(e)) out.push_back(e.component);
    return out;
  }

  SceneElement* Context() const { return _context; }

 protected:
  SceneElement* _context;

 private:
  struct Entry {
    std::type_index type;
    IElementComponent* component;
    std::unique_ptr<IElementComponent> owned;  // plain parts only
    engine::InstanceId objectId;               // engine components only: checked before use
  };

  static bool IsLive(const Entry& e) { return e.objectId == 0 || engine::Object::Find(e.objectId) != nullptr; }

  IElementComponent* Find(std::type_index type) const {
    for (const auto& e : entries_)
      if (e.type == type) return IsLive(e) ? e.component : nullptr;
    return nullptr;
  }

  void Store(IElementComponent* component, std::unique_ptr<IElementComponent> owned) {
    const std::type_index type(typeid(*component));
    auto* object = owned ? nullptr : dynamic_cast<engine::Object*>(component);
    Entry entry{type, component, std::move(owned), object ? object->GetInstanceID() : 0};
    for (auto& e : entries_) {
      if (e.type != type) continue;
      Retire(e);
      e = std::move(entry);
      return;
    }
    entries_.push_back(std::move(entry));
  }

  // A replaced or removed plain part is kept alive (callers may still hold it) until the container goes.
  void Retire(Entry& e) {
    if (e.owned) retired_.push_back(std::move(e.owned));
  }

  std::string ContextClassName() const;

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<IElementComponent>> retired_;
};

// The container of one element of class T.
template <class T>
class ElementComponents : public IElementComponents {
 public:
  explicit ElementComponents(T* context) : IElementComponents(context) {}
  T* TypedContext() const { return static_cast<T*>(_context); }
};

// Base of an element's data models.
class ElementModel : public IElementComponent {
 public:
  bool IsInited() const override { return _isInited; }
  void Init(SceneElement* element, IElementComponents* container) override {
    (void)element;
    _components = container;
    _isInited = true;
  }
  void Activate() override {}
  void Deactivate() override {}
  virtual void Reset() {}

  // A sibling model from the same container.
  template <class R>
  R* GetModel() const {
    return _components->Get<R>();
  }

 protected:
  bool _isInited = false;
  IElementComponents* _components = nullptr;
};

// Base of an element's views and controllers: a component bound to its element (class T).
template <class T>
class ElementBehavior : public engine::Component, public IElementComponent {
 public:
  bool IsInited() const override { return _isInited; }
  // Binds the element, then runs OnInit() and HandleSub().
  void Init(SceneElement* element, IElementComponents* container) override {
    Context = dynamic_cast<T*>(element);
    _components = container;
    OnInit();
    HandleSub();
    _isInited = true;
  }
  // Enables the component (its per-frame steps run) / disables it.
  void Activate() override { setEnabled(true); }
  void Deactivate() override { setEnabled(false); }

  // A sibling from the same container.
  template <class R>
  R* Get() const {
    return _components->Get<R>();
  }

  T* Context = nullptr;

 protected:
  virtual void OnInit() {}
  // Subscribes to events; runs right after OnInit.
  virtual void HandleSub() {}

  bool _isInited = false;
  IElementComponents* _components = nullptr;
};

// An element's current and previous state. Setting a new current state switches the element's
// state machine first, then raises OnStateChange(previous, current).
template <class TState>
class ElementStateModel : public ElementModel {
 public:
  TState CurrentState() const { return _currentState; }
  TState PreviousState() const { return _previousState; }

  // Setting the current value again does nothing.
  void SetCurrentState(TState value) {
    if (value == _currentState) return;
    _previousState = _currentState;
    _currentState = value;
    if (_onStateChangeInternal) _onStateChangeInternal(value);
    // Read after the switch: a state change made inside it is what listeners see.
    OnStateChange.Invoke(_previousState, _currentState);
  }

  // Set once by the element: switches its state machine.
  void SetOnChangeStateInternal(std::function<void(TState)> callback) { _onStateChangeInternal = std::move(callback); }

  // (previous, current)
  Event<TState, TState> OnStateChange;

 private:
  TState _currentState = static_cast<TState>(0);
  TState _previousState = static_cast<TState>(0);
  std::function<void(TState)> _onStateChangeInternal;
};

}  // namespace framework
