#pragma once
// SimpleElement: a light container of components without states or registry (the monsters use it).
// Its components derive from SimpleElementComponent<T>, T being the element class:
//
//   class MonsterMove : public SimpleElementComponent<Monster> { void OnInit() override { ... } };
//   monster->InitSimpleElement<Monster>();              // finds them on the object and its children
//   monster->GetBehaviour<MonsterMove>()->...;           // null when the monster has none
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/console.h"
#include "engine/object.h"
#include "framework/class_name.h"

namespace framework {

class SimpleElement;

// Base of the components of a simple element of class T.
template <class T>
class SimpleElementComponent : public engine::Component {
 public:
  // Never set: reads false.
  bool IsInited() const { return false; }
  // Context = the element when it is a T (else null), then OnInit().
  virtual void Init(SimpleElement* element);

  T* Context = nullptr;

 protected:
  virtual void OnInit() {}
};

class SimpleElement : public engine::Component {
 public:
  // Makes a fresh map of every SimpleElementComponent<T> on this object and its children (inactive
  // ones included).
  template <class T>
  void InitSimpleElement() {
    _typeToElement.clear();
    AddSimpleElements<T>(gameObject());
  }

  // Adds every SimpleElementComponent<T> on `child` and its children (inactive included) to the map.
  template <class T>
  void AddSimpleElements(engine::GameObject* child) {
    if (!child) return;
    for (SimpleElementComponent<T>* c : child->GetComponentsInChildren<SimpleElementComponent<T>>(true)) {
      c->Init(this);
      const std::type_index type(typeid(*c));
      if (_typeToElement.contains(type)) {
        // Template data with two components of one class: keep the first, say which object it was.
        engine::Console::Error("SimpleElement [" + gameObject()->name() + "] already has a component of type [" +
                               ClassName(typeid(*c)) + "]; the one on [" + c->gameObject()->name() +
                               "] is not registered.");
        continue;
      }
      _typeToElement.emplace(type, c->GetInstanceID());
    }
  }

  // The registered component of exact class R, or null.
  template <class R>
  R* GetBehaviour() const {
    auto it = _typeToElement.find(std::type_index(typeid(R)));
    if (it == _typeToElement.end()) return nullptr;
    return dynamic_cast<R*>(engine::Object::Find(it->second));
  }

 private:
  // Kept by id, so a component destroyed on its own is not reached through the map.
  std::unordered_map<std::type_index, engine::InstanceId> _typeToElement;
};

template <class T>
void SimpleElementComponent<T>::Init(SimpleElement* element) {
  Context = dynamic_cast<T*>(element);
  OnInit();
}

}  // namespace framework
