#include "framework/object_recycler.h"

#include <algorithm>

#include "engine/frame_record.h"
#include "engine/console.h"
#include "engine/time.h"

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
  if (available && _pool) _pool->NoteOpening(_index);
  engine::GameObject* o = gameObject();
  if (o->activeSelf() == available) o->SetActive(!available);
}

void RecyclableObject::OnDestroy() {
  if (_pool) _pool->NoteOpening(_index);  // the next take drops it from the list
}

ObjectRecycler::~ObjectRecycler() {
  // Copies may outlive their pool (a scene's objects go after its pools): they forget it.
  for (const auto& ref : _objectList)
    if (RecyclableObject* r = ref.Get()) r->_pool = nullptr;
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
  marker->_pool = this;
  marker->_index = _objectList.size();
  marker->IsAvailabe(true);
  _objectList.emplace_back(marker);
  _open.push_back(1);
  if (OnInstantiate) OnInstantiate(copy);
  return marker;
}

engine::GameObject* ObjectRecycler::GetNextFree(bool dontInstantiateNew) {
  ++engine::ThisFrameRecord().poolTakes;
  RecyclableObject* found = nullptr;
  size_t i = std::min(_firstOpen, _objectList.size());
  while (i < _objectList.size()) {
    if (!_open[i]) {  // handed out and not opened since
      ++i;
      continue;
    }
    RecyclableObject* r = Live(_objectList[i]);
    if (!r) {
      // Destroyed by someone else. A copy whose destruction is pending leaves the list now: it
      // forgets the pool, which may be gone by the time its destruction comes.
      if (RecyclableObject* going = _objectList[i].Get()) going->_pool = nullptr;
      _objectList.erase(_objectList.begin() + static_cast<std::ptrdiff_t>(i));
      _open.erase(_open.begin() + static_cast<std::ptrdiff_t>(i));
      for (size_t k = i; k < _objectList.size(); ++k)
        if (RecyclableObject* later = _objectList[k].Get()) later->_index = k;
      continue;
    }
    if (r->_isAvailable) {
      found = r;
      break;
    }
    _open[i] = 0;  // in use: it opens again through NoteOpening
    ++i;
  }
  _firstOpen = i;  // everything before is in use
  if (!found) {
    if (dontInstantiateNew || (_maxCopies > 0 && _objectList.size() >= _maxCopies)) return nullptr;
    if (_growAhead && _ahead == 0 && _objectList.size() >= kAheadFrom) _ahead = static_cast<int>(_objectList.size());
    found = MakeCopy();
    if (!found) return nullptr;
    i = _objectList.size() - 1;
  }
  _firstOpen = i + 1;
  ++found->_generation;
  _open[i] = 0;  // before it wakes: a copy that gives itself back at once opens again
  found->IsAvailabe(false);
  if (_ahead > 0) MakeAhead();
  return found->gameObject();
}

void ObjectRecycler::MakeAhead() {
  const int64_t frame = engine::Time::frameCount();
  if (frame != _aheadFrame) {
    _aheadFrame = frame;
    _aheadThisFrame = 0;
  }
  while (_ahead > 0 && _aheadThisFrame < kAheadPerFrame) {
    if (_maxCopies > 0 && _objectList.size() >= _maxCopies) {
      _ahead = 0;  // the bound is reached (the takes make copies of their own as well)
      return;
    }
    --_ahead;
    ++_aheadThisFrame;
    if (!MakeCopy()) {
      _ahead = 0;  // the template cannot be copied: the error is logged once
      return;
    }
  }
}

void ObjectRecycler::FreeObject(engine::GameObject* object) {
  if (!object || object->IsDestroying()) return;
  ++engine::ThisFrameRecord().poolReturns;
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
    if (RecyclableObject* r = ref.Get()) {
      r->_pool = nullptr;
      DestroyObject(r->gameObject());
    }
  _objectList.clear();
  _open.clear();
  _firstOpen = 0;
  _ahead = 0;
}

void ObjectRecycler::DestroyAllObjects() {
  ClearAll();
  if (engine::GameObject* parent = _parentObject.Get()) DestroyObject(parent);
}

void ObjectRecycler::DestroyObject(engine::GameObject* object) { engine::GameObject::Destroy(object); }

}  // namespace framework
