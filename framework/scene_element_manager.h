#pragma once
// Scene elements: the major actors of a scene (the battle, the fight flow, the hero, the battle
// camera, each companion, the home, the top-level game). Each registers in one process-wide
// registry by its exact runtime class and by a unique text id. Registering an element fills its
// injectable members with other registered elements, then initialises it.
//
// Injectable members are listed explicitly by the element, base class first:
//
//   class InGame : public GenericSceneElement<InGame, InGameState> {
//    public:
//     MainPlayer* Player = nullptr;
//     FightFlow* FightFlow = nullptr;
//     void DeclareInjections(ElementInjections& inject) override {
//       GenericSceneElement::DeclareInjections(inject);
//       inject.Element(Player);
//       inject.Element(FightFlow);
//     }
//   };
//
// A scene's elements are listed, in a fixed order, by its SceneElementConfig: when the config is
// created every listed element is added, then every one is injected, then every one initialised
// (so elements of one scene may refer to each other in both directions); when the config is
// destroyed they are unregistered in list order. Registry messages go to the console directly.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "framework/singleton.h"

namespace framework {

class SceneElement;

// The members of one element that the registry fills with other elements.
class ElementInjections {
 public:
  struct Entry {
    std::type_index type;  // the declared class of the member
    std::string name;      // the id to resolve by when several elements of the class exist
    std::function<void(SceneElement*)> assign;
  };

  // Marks `member` to receive the registered element of class T (by `name` when several exist).
  // The member must outlive this list (it is a member of the element being injected).
  template <class T>
  void Element(T*& member, std::string name = {}) {
    static_assert(std::is_base_of_v<SceneElement, T>, "only scene elements can be injected");
    T** slot = &member;
    entries_.push_back({std::type_index(typeid(T)), std::move(name),
                        [slot](SceneElement* e) { *slot = dynamic_cast<T*>(e); }});
  }

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Base of every scene element: a component with a unique id.
class SceneElement : public engine::Component {
 public:
  ~SceneElement() override;

  // The element's id, set when the scene object is built; unique among registered elements.
  std::string ID;

  // Runs once after injection; `data` is whatever the registering code passes (often empty).
  virtual void Init(const std::any& data) = 0;
  // Runs when the element is unregistered.
  virtual void Free() {}
  // Kept for elements that want a hook after all their dependencies exist; nothing calls it.
  virtual void OnDependencyReady() {}
  // Lists the injectable members (call the base class's first).
  virtual void DeclareInjections(ElementInjections& inject) { (void)inject; }
};

class SceneElementManager : public Singleton<SceneElementManager> {
 public:
  // The application object calls this once at start-up; it does nothing more than make the registry.
  void Init() {}

  // Adds, injects and initialises one element; an element whose id is taken is neither injected nor
  // initialised. The elements it refers to must already be registered.
  void RegisterElement(SceneElement* element, const std::any& data = {});
  // Adds the element to both maps; false (with an error) when its id is taken.
  bool TryAddElementToDictioinary(SceneElement* element);
  // Fills the element's injectable members; a member whose class has no element receives null.
  void InjectDependencies(SceneElement* element);
  // Runs the element's Free() and removes it.
  void UnregisterElement(SceneElement* element);
  bool ContainsElement(const SceneElement* element) const;
  // Empties both maps without running Free().
  void ClearElements();

  // An element of exactly class `type`: the first registered when only one exists or no id is given,
  // else the one registered under `id` when it is of that class; otherwise null.
  SceneElement* Resolve(std::type_index type, std::string_view id = {}) const;
  template <class T>
  T* Resolve(std::string_view id = {}) const {
    return dynamic_cast<T*>(Resolve(std::type_index(typeid(T)), id));
  }

  // Number of registered elements.
  size_t Count() const { return _idToElement.size(); }

  // An element being destroyed leaves the registry silently, so the registry never holds a freed one.
  void Forget(SceneElement* element);

 private:
  friend class Singleton<SceneElementManager>;
  SceneElementManager() = default;

  std::map<std::type_index, std::vector<SceneElement*>> _typeToElements;
  std::unordered_map<std::string, SceneElement*> _idToElement;
};

// The scene's element list. Give it the elements in their fixed order when adding it to an object:
//   root->AddComponent<SceneElementConfig>(std::vector<SceneElement*>{flow, hero, camera, inGame});
// Registration runs when the component wakes (at once, on an active object), before any element
// runs its per-frame work; unregistration when it is destroyed.
class SceneElementConfig : public engine::Component {
 public:
  SceneElementConfig() = default;
  explicit SceneElementConfig(std::vector<SceneElement*> elements);

  std::vector<SceneElement*> Elements() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<SceneElement>> _elements;
  bool registered_ = false;
};

}  // namespace framework
