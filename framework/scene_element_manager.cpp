/*
 * Keeps the registry of live scene elements and wires them to each other. An element goes through
 * three steps in order: it is added to the maps by type and id, its declared members are filled
 * through Resolve, and Init runs. RegisterElement does this for one element, SceneElementConfig
 * for a whole list, one step at a time. The maps hold plain pointers without owning them, so every
 * element leaves through Forget, at the latest from its destructor.
 */
#include "framework/scene_element_manager.h"

#include <algorithm>

#include "engine/console.h"
#include "framework/class_name.h"

namespace framework {

SceneElement::~SceneElement() {
  // The check keeps an element that dies after the registry from using it.
  if (SceneElementManager::HasInstance()) SceneElementManager::Instance().Forget(this);
}

// ---- SceneElementManager ----


void SceneElementManager::RegisterElement(SceneElement* element, const std::any& data) {
  if (!element) return;
  if (!TryAddElementToDictioinary(element)) return;
  InjectDependencies(element);
  element->Init(data);
}

bool SceneElementManager::TryAddElementToDictioinary(SceneElement* element) {
  if (!element) return false;
  // An empty ID counts like any other, so only one element without an ID can be registered.
  if (_idToElement.contains(element->ID)) {
    engine::Console::Error("An element with the same id [" + element->ID + "] already exists.");
    return false;
  }
  // typeid(*element) gives the runtime class, and Resolve compares exactly: a member declared as a
  // base class does not receive a derived element.
  _typeToElements[std::type_index(typeid(*element))].push_back(element);
  _idToElement.emplace(element->ID, element);
  return true;
}

void SceneElementManager::InjectDependencies(SceneElement* element) {
  if (!element || element->IsDestroying()) return;
  ElementInjections inject;
  element->DeclareInjections(inject);
  // Each declared member is assigned, so a failed lookup overwrites an earlier pointer with null.
  for (const auto& entry : inject.Entries()) entry.assign(Resolve(entry.type, entry.name));
}

void SceneElementManager::UnregisterElement(SceneElement* element) {
  if (!element) return;
  auto it = _idToElement.find(element->ID);
  // An element whose id was refused at registration must not take the registered owner of that id
  // out with it.
  if (it == _idToElement.end() || it->second != element) {
    engine::Console::Error("Element manager doesn't contain an element with ID [" + element->ID + "]");
    return;
  }
  // Free runs while the element is still in the maps, so it can still look up itself and others.
  element->Free();
  Forget(element);
}

bool SceneElementManager::ContainsElement(const SceneElement* element) const {
  return element && _idToElement.contains(element->ID);
}

void SceneElementManager::ClearElements() {
  _typeToElements.clear();
  _idToElement.clear();
}

SceneElement* SceneElementManager::Resolve(std::type_index type, std::string_view id) const {
  auto list = _typeToElements.find(type);
  if (list == _typeToElements.end() || list->second.empty()) return nullptr;
  // The id is not even compared when the class has a single element: asking for "b" returns it
  // although it is registered as "a".
  if (list->second.size() == 1 || id.empty()) return list->second.front();
  auto it = _idToElement.find(std::string(id));
  if (it == _idToElement.end()) return nullptr;
  // The id may belong to an element of another class: hand out only an element of the class asked for.
  const SceneElement& found = *it->second;
  if (std::type_index(typeid(found)) != type) {
    engine::Console::Error("The element with ID [" + std::string(id) + "] is a " + ClassName(typeid(found)) +
                           ", not a " + ClassName(type.name()) + ".");
    return nullptr;
  }
  return it->second;
}

void SceneElementManager::Forget(SceneElement* element) {
  auto id = _idToElement.find(element->ID);
  // The pointer is compared too, so a refused duplicate that is destroyed does not remove the
  // owner of the id.
  if (id != _idToElement.end() && id->second == element) _idToElement.erase(id);
  // All lists are searched because the call may come from the base destructor, where typeid no
  // longer gives the derived class used as the key.
  for (auto it = _typeToElements.begin(); it != _typeToElements.end();) {
    std::erase(it->second, element);
    it = it->second.empty() ? _typeToElements.erase(it) : std::next(it);
  }
}

// ---- SceneElementConfig ----

SceneElementConfig::SceneElementConfig(std::vector<SceneElement*> elements) {
  for (SceneElement* e : elements) _elements.emplace_back(e);
}

std::vector<SceneElement*> SceneElementConfig::Elements() const {
  std::vector<SceneElement*> out;
  for (const auto& e : _elements)
    if (SceneElement* live = e.Get()) out.push_back(live);
  return out;
}

void SceneElementConfig::Awake() {
  if (registered_) return;
  registered_ = true;
  auto& manager = SceneElementManager::Instance();
  // Null entries and elements already destroyed are dropped here, so all three passes run over the
  // same live elements.
  const auto elements = Elements();
  for (SceneElement* e : elements) manager.TryAddElementToDictioinary(e);
  for (SceneElement* e : elements) manager.InjectDependencies(e);
  for (SceneElement* e : elements) e->Init(std::any{});
}

void SceneElementConfig::OnDestroy() {
  // If Awake never ran, nothing was registered and there is nothing to undo.
  if (!registered_) return;
  auto& manager = SceneElementManager::Instance();
  for (SceneElement* e : Elements()) manager.UnregisterElement(e);
}

}  // namespace framework
