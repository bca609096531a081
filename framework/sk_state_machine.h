#pragma once
// The state machine of a scene element: state objects keyed by their exact class and a whitelist of
// allowed transitions between classes. A switch runs the old state's end() before the new one's
// begin(); state objects do their work there (the machine is not stepped per frame by the game).
// A switch requested from inside begin() or end() runs completely, nested in the outer one.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/console.h"
#include "framework/class_name.h"
#include "framework/event.h"

namespace framework {

template <class T>
class SKStateMachine;

// Base of the state objects of an element of class T.
template <class T>
class SKState {
 public:
  virtual ~SKState() = default;

  // Stores the machine and the element, then runs onInitialized().
  void setMachineAndContext(SKStateMachine<T>* machine, T* context) {
    _machine = machine;
    _context = context;
    onInitialized();
  }

  virtual void onInitialized() {}
  virtual void begin() {}
  virtual void reason() {}
  virtual void update(float deltaTime) { (void)deltaTime; }
  virtual void end() {}

 protected:
  SKStateMachine<T>* _machine = nullptr;
  T* _context = nullptr;
};

template <class T>
class SKStateMachine {
 public:
  explicit SKStateMachine(T* context) : _context(context) {}
  // Adds the initial state, makes it current and runs its begin().
  SKStateMachine(T* context, std::unique_ptr<SKState<T>> initialState) : _context(context) {
    SKState<T>* initial = addState(std::move(initialState));
    _currentState = initial;
    if (initial) initial->begin();
  }
  SKStateMachine(const SKStateMachine&) = delete;
  SKStateMachine& operator=(const SKStateMachine&) = delete;

  // Raised after every completed switch.
  Event<> onStateChanged;
  // The state left by the last switch.
  SKState<T>* previousState = nullptr;
  // The target, only while a switch is running.
  SKState<T>* nextState = nullptr;

  // Takes the state object; a second one of the same class is refused with std::logic_error.
  SKState<T>* addState(std::unique_ptr<SKState<T>> state) {
    if (!state) return nullptr;
    const std::type_index type(typeid(*state));
    if (_states.contains(type))
      throw std::logic_error("A state of type [" + ClassName(typeid(*state)) + "] is already added.");
    SKState<T>* raw = state.get();
    raw->setMachineAndContext(this, _context);
    _states.emplace(type, std::move(state));
    return raw;
  }

  // Allows the switch from state class `from` to `to` (a duplicate changes nothing).
  void addTransition(std::type_index from, std::type_index to) {
    auto& targets = _stateTransitions[from];
    for (const auto& t : targets)
      if (t == to) return;
    targets.push_back(to);
  }
  template <class From, class To>
  void addTransition() {
    addTransition(std::type_index(typeid(From)), std::type_index(typeid(To)));
  }

  SKState<T>* currentState() const { return _currentState; }
  SKState<T>* getState(std::type_index type) const {
    auto it = _states.find(type);
    return it == _states.end() ? nullptr : it->second.get();
  }

  // Whether the current state may switch to class `to` (always, while no state is current).
  bool HaveTransitionToDestination(std::type_index to) const {
    if (!_currentState) return true;
    auto it = _stateTransitions.find(std::type_index(typeid(*_currentState)));
    if (it == _stateTransitions.end()) return false;
    for (const auto& t : it->second)
      if (t == to) return true;
    return false;
  }

  // Switches to the state object of class `target` along an allowed transition; returns the current
  // state afterwards. A refused switch logs an error and keeps the current state.
  SKState<T>* changeState(std::type_index target) {
    if (_currentState && std::type_index(typeid(*_currentState)) == target) return _currentState;
    SKState<T>* next = getState(target);
    if (!next) {
      engine::Console::Error("StateMachine has no state of type " + ClassName(target.name()));
      return _currentState;
    }
    if (!HaveTransitionToDestination(target)) {
      engine::Console::Error("StateMachine not`t have transition from " + ClassName(typeid(*_currentState)) +
                             " to " + ClassName(target.name()));
      return _currentState;
    }
    nextState = next;
    SKState<T>* old = _currentState;
    if (old) old->end();
    nextState = nullptr;
    previousState = old;
    _currentState = next;
    next->begin();
    onStateChanged.Invoke();
    return _currentState;
  }
  template <class R>
  R* changeState() {
    return dynamic_cast<R*>(changeState(std::type_index(typeid(R))));
  }

  // Leaves the current state without entering another.
  void changeNullState() {
    if (!_currentState) return;
    _currentState->end();
    previousState = _currentState;
    _currentState = nullptr;
    onStateChanged.Invoke();
  }

  // Switches back to the previous state, without the transition check.
  void revertToPreviousState() {
    if (!previousState) return;
    SKState<T>* back = previousState;
    if (_currentState) _currentState->end();
    previousState = _currentState;
    _currentState = back;
    back->begin();
    onStateChanged.Invoke();
  }

  // One step of the current state: reason(), then update(deltaTime).
  void update(float deltaTime) {
    if (!_currentState) return;
    _currentState->reason();
    _currentState->update(deltaTime);
  }

 private:
  T* _context;
  std::map<std::type_index, std::unique_ptr<SKState<T>>> _states;
  SKState<T>* _currentState = nullptr;
  std::map<std::type_index, std::vector<std::type_index>> _stateTransitions;
};

}  // namespace framework
