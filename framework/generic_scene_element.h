#pragma once
// GenericSceneElement<TElement, TState>: a scene element whose behaviour is split into data models,
// views and controllers, and whose phases are the values of the enumeration TState. Each value is
// bound to a state object; setting the state model's current value switches the state machine to
// that object, but only along a transition registered in advance.
//
//   enum class DoorState { Null = 0, Closed = 1, Open = 2 };
//   std::string ToString(DoorState s);            // found by lookup, for the messages (optional)
//
//   class Door : public GenericSceneElement<Door, DoorState> {
//    protected:
//     void OnInit(const std::any&) override {
//       Models().AddNew<DoorModel>();
//       AddState(std::make_unique<DoorClosedState>(), DoorState::Closed);
//       AddState(std::make_unique<DoorOpenState>(), DoorState::Open);
//       AddStateTransition<DoorClosedState, DoorOpenState>();
//       StateModel().SetCurrentState(DoorState::Closed);   // the first switch is always allowed
//     }
//   };
//
// A refused change logs an error and keeps the machine's state object, while the state model already
// holds the requested value and its change event is still raised; RequestState asks for a value
// without that (a refused one leaves the value as it was). Messages go to the console directly.
#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "engine/console.h"
#include "framework/class_name.h"
#include "framework/element_components.h"
#include "framework/scene_element_manager.h"
#include "framework/sk_state_machine.h"

namespace framework {

// The member name of an enumeration value: ToString(value) when the enumeration's namespace offers
// one, else the number.
template <class E>
std::string EnumText(E value) {
  if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else {
    return std::to_string(static_cast<long long>(value));
  }
}

template <class TElement, class TState>
class GenericSceneElement : public SceneElement {
 public:
  using StateModelType = ElementStateModel<TState>;

  // Builds the parts and runs OnInit(data); the registry calls it.
  void Init(const std::any& data) override {
    auto stateModel = CreateStateModel();
    _stateModel = stateModel.get();
    _stateModel->SetOnChangeStateInternal([this](TState value) { ChangeStateInternal(value); });
    _enumToStates.clear();
    _stateMachine = std::make_unique<SKStateMachine<TElement>>(Self());
    _models = std::make_unique<ElementComponents<TElement>>(Self());
    _views = std::make_unique<ElementComponents<TElement>>(Self());
    _controllers = std::make_unique<ElementComponents<TElement>>(Self());
    _models->Add(std::unique_ptr<IElementComponent>(std::move(stateModel)));
    OnInit(data);
  }

  // Valid after Init.
  StateModelType& StateModel() const { return *_stateModel; }
  ElementComponents<TElement>& Models() const { return *_models; }
  ElementComponents<TElement>& Views() const { return *_views; }
  ElementComponents<TElement>& Controllers() const { return *_controllers; }
  SKStateMachine<TElement>& StateMachine() const { return *_stateMachine; }
  bool IsElementInited() const { return _stateModel != nullptr; }

  // The view / controller of exact class R; one never added throws std::out_of_range.
  template <class R>
  R* GetView() const {
    return _views->template Get<R>();
  }
  template <class R>
  R* GetController() const {
    return _controllers->template Get<R>();
  }
  template <class R>
  R* GetModel() const {
    return _models->template Get<R>();
  }

  // Runs Reset() on every model, in the container's order.
  void ResetAllModels() {
    for (IElementComponent* c : _models->Components())
      if (auto* model = dynamic_cast<ElementModel*>(c)) model->Reset();
  }

  // Sets the state model's value only when the machine will switch to it: a value with no state
  // object, or one the machine refuses from its current state, is logged as usual and leaves both
  // the value and the state object as they are (no change event). False when refused.
  bool RequestState(TState value) {
    if (value == _stateModel->CurrentState()) return true;
    auto it = _enumToStates.find(value);
    if (it == _enumToStates.end() ||
        !_stateMachine->HaveTransitionToDestination(std::type_index(typeid(*it->second)))) {
      ChangeStateInternal(value);  // logs the refusal; switches nothing
      return false;
    }
    _stateModel->SetCurrentState(value);
    return true;
  }

  // Steps the machine's current state: reason(), then update(deltaTime).
  void UpdateStateMachine(float deltaTime) { _stateMachine->update(deltaTime); }

  // When true, every state switch is logged.
  bool PrintStateLog = false;

 protected:
  virtual std::unique_ptr<StateModelType> CreateStateModel() { return std::make_unique<StateModelType>(); }
  virtual void OnInit(const std::any& data) = 0;

  // Binds a state object to a value; a second object of one class or for one value throws.
  void AddState(std::unique_ptr<SKState<TElement>> state, TState value) {
    if (!state) return;
    if (_enumToStates.contains(value))
      throw std::logic_error("A state object is already bound to [" + EnumText(value) + "].");
    _enumToStates[value] = _stateMachine->addState(std::move(state));
  }

  template <class From, class To>
  void AddStateTransition() {
    _stateMachine->template addTransition<From, To>();
  }

 private:
  TElement* Self() { return static_cast<TElement*>(this); }

  void ChangeStateInternal(TState value) {
    auto it = _enumToStates.find(value);
    if (it == _enumToStates.end()) {
      engine::Console::Error("Failed to change state to [" + EnumText(value) +
                             "] because it's not added in StateMachine.");
      return;
    }
    _stateMachine->changeState(std::type_index(typeid(*it->second)));
    if (PrintStateLog) {
      SKState<TElement>* previous = _stateMachine->previousState;
      SKState<TElement>* current = _stateMachine->currentState();
      engine::Console::Info("[" + ID + "] changes from " + (previous ? ShortClassName(typeid(*previous)) : "None") +
                            " to " + (current ? ShortClassName(typeid(*current)) : "None"));
    }
  }

  StateModelType* _stateModel = nullptr;
  std::unique_ptr<SKStateMachine<TElement>> _stateMachine;
  std::map<TState, SKState<TElement>*> _enumToStates;
  std::unique_ptr<ElementComponents<TElement>> _models;
  std::unique_ptr<ElementComponents<TElement>> _views;
  std::unique_ptr<ElementComponents<TElement>> _controllers;
};

}  // namespace framework
