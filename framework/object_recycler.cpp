#include "framework/object_recycler.h"

#include "engine/console.h"

namespace framework {
namespace {

// A copy that is gone or about to go at the end of the frame.
RecyclableObject* Live(const engine::Ref<RecyclableObject>& ref) {
  RecyclableObject* r = ref.Get();
  return (r && !r->IsDestroying()) ? r : nullptr;
}

}  // namespace

void RecyclableObject::IsAvailabe(bool available) {
  _isAvailable = available;
  engine::GameObject* o = gameObject();
  if (o->activeSelf() == available) o->SetActive(!available);
}

ObjectRecycler::ObjectRecycler(ObjectTemplate objectToRecycle, int initialCapacity, engine::GameObject* parentObject,
                               InstantiateCallback onInstantiate)
    : OnInstantiate(std::move(onInstantiate)), _objectToRecycle(std::move(objectToRecycle)), _parentObject(parentObject) {
  if (initialCapacity > 0) _objectList.reserve(static_cast<size_t>(initialCapacity));
  for (int i = 0; i < initialCapacity; ++i) MakeCopy();
}

RecyclableObject* ObjectRecycler::MakeCopy() {
  engine::GameObject* copy = _objectToRecycle.Instantiate();
  if (!copy) {
    engine::Console::Error("Pool could not make a copy of [" + _objectToRecycle.Name() + "]");
    return nullptr;
  }
  ++_instantiated;
  auto* marker = copy->AddComponent<RecyclableObject>();
  if (engine::GameObject* parent = _parentObject.Get()) copy->transform()->SetParent(parent->transform(), false);
  marker->IsAvailabe(true);
  _objectList.emplace_back(marker);
  if (OnInstantiate) OnInstantiate(copy);
  return marker;
}

engine::GameObject* ObjectRecycler::GetNextFree(bool dontInstantiateNew) {
  RecyclableObject* found = nullptr;
  for (size_t i = 0; i < _objectList.size();) {
    RecyclableObject* r = Live(_objectList[i]);
    if (!r) {
      _objectList.erase(_objectList.begin() + static_cast<std::ptrdiff_t>(i));  // destroyed by someone else
      continue;
    }
    if (r->_isAvailable) {
      found = r;
      break;
    }
    ++i;
  }
  if (!found) {
    if (dontInstantiateNew) return nullptr;
    found = MakeCopy();
    if (!found) return nullptr;
  }
  ++found->_generation;
  found->IsAvailabe(false);
  return found->gameObject();
}

void ObjectRecycler::FreeObject(engine::GameObject* object) {
  if (!object || object->IsDestroying()) return;
  auto* marker = object->GetComponent<RecyclableObject>();
  if (!marker) {
    engine::Console::Error("Try to free [" + object->name() + "] that is not recyclable.");
    return;
  }
  marker->IsAvailabe(true);
}

void ObjectRecycler::FreeAllObjects() {
  engine::GameObject* parent = _parentObject.Get();
  for (const auto& ref : _objectList) {
    RecyclableObject* r = Live(ref);
    if (!r) {
      engine::Console::Warning("An object from recycler [" + (parent ? parent->name() : std::string()) +
                               "] is already destroyed.");
      continue;
    }
    engine::Transform* t = r->gameObject()->transform();
    if (parent && t->parent() != parent->transform()) t->SetParent(parent->transform(), true);
    r->IsAvailabe(true);
  }
}

void ObjectRecycler::ClearAll() {
  for (const auto& ref : _objectList)
    if (RecyclableObject* r = ref.Get()) DestroyObject(r->gameObject());
  _objectList.clear();
}

void ObjectRecycler::DestroyAllObjects() {
  ClearAll();
  if (engine::GameObject* parent = _parentObject.Get()) DestroyObject(parent);
}

void ObjectRecycler::DestroyObject(engine::GameObject* object) { engine::GameObject::Destroy(object); }

}  // namespace framework
