#pragma once
// ObjectRecycler: the pool of copies of one template. Copies are made up front (the initial
// capacity) and whenever a request finds none free; a copy is active exactly while it is in use,
// and the pool never shrinks during play. Taking a copy walks the list in creation order; giving
// one back is a flag and an activation change. Neither allocates once the pool is warm.
//
//   ObjectRecycler pool(ObjectTemplate::FromPath("Effects/CoinFly"), 8, holder);
//   engine::GameObject* coin = pool.GetNextFree();
//   ...
//   pool.FreeObject(coin);
//
// A copy destroyed by someone else is dropped from the list when a request meets it, so it is
// neither handed out nor replaced on every request.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "framework/object_template.h"

namespace framework {

class ObjectRecycler;

// The marker a pool puts on every copy it makes.
class RecyclableObject : public engine::Component {
 public:
  // True while the copy waits in its pool.
  bool IsAvailabe() const { return _isAvailable; }
  // Stores the flag, then makes the copy inactive when available and active when in use.
  void IsAvailabe(bool available);
  // Grows each time the copy is handed out, so a holder of an older hand-out can tell that the copy
  // has been given to someone else since.
  uint32_t Generation() const { return _generation; }

 protected:
  void OnDestroy() override;

 private:
  friend class ObjectRecycler;
  bool _isAvailable = true;
  uint32_t _generation = 0;
  ObjectRecycler* _pool = nullptr;  // the pool that made it, while that pool lives
  size_t _index = 0;                // its place in the pool's list
};

class ObjectRecycler {
 public:
  using InstantiateCallback = std::function<void(engine::GameObject*)>;

  // Makes initialCapacity copies at once, placed under parentObject when it is given.
  ObjectRecycler(ObjectTemplate objectToRecycle, int initialCapacity, engine::GameObject* parentObject,
                 InstantiateCallback onInstantiate = {});
  ObjectRecycler(const ObjectRecycler&) = delete;
  ObjectRecycler& operator=(const ObjectRecycler&) = delete;
  ~ObjectRecycler();

  // The first free copy in creation order, now in use (active). When none is free, a new copy
  // unless dontInstantiateNew, in which case null.
  engine::GameObject* GetNextFree(bool dontInstantiateNew = false);
  // Gives a copy back (it becomes inactive where it is). Null or destroyed objects are ignored; an
  // object that no pool made is refused with an error.
  void FreeObject(engine::GameObject* object);
  // Gives back every copy, moving it under the parent object (keeping its world position).
  void FreeAllObjects();
  // Destroys every copy and empties the list.
  void ClearAll();
  // Destroys every copy, then the parent object, and empties the list.
  void DestroyAllObjects();
  static void DestroyObject(engine::GameObject* object);

  const std::vector<engine::Ref<RecyclableObject>>& GetObjectList() const { return _objectList; }
  engine::GameObject* ParentObject() const { return _parentObject.Get(); }
  // Copies made over the pool's life (its growth).
  int InstantiatedCount() const { return _instantiated; }

  // Growth ahead of need, for pools whose demand climbs during play (a battle's bullets and
  // effects, as a crowd's volleys come into step). A take that finds every copy in use still makes
  // the copy it needs, and the pool then sets out to double: the copies beyond the first are
  // made at its next takes, kAheadPerFrame a frame at most, so the next peaks find them ready and a
  // slowly rising peak costs no copy (and no allocation) shot by shot.
  // A pool smaller than kAheadFrom still grows a copy at a time: its peaks are a few copies, and
  // a doubled small pool would hold its copies for nothing.
  static constexpr int kAheadPerFrame = 16;
  static constexpr size_t kAheadFrom = 64;
  void SetGrowAhead(bool on) { _growAhead = on; }
  // The most copies the pool makes (0: no bound). A take that finds every copy in use at the bound
  // gets nothing: for a pool of looks only (a hit's sparks), whose callers go without one, so a
  // crowd's peak of hits costs no copies in the middle of a battle.
  void SetMaxCopies(size_t max) { _maxCopies = max; }
  size_t MaxCopies() const { return _maxCopies; }
  // Copies the pool has yet to make ahead.
  int PendingAhead() const { return _ahead; }

  // Called with every new copy right after it was made.
  InstantiateCallback OnInstantiate;

 private:
  friend class RecyclableObject;
  RecyclableObject* MakeCopy();
  // Makes some of the copies owed ahead, within this frame's share.
  void MakeAhead();
  // A copy at that place became free or is going: the next take looks from there at the latest.
  void NoteOpening(size_t index) {
    _firstOpen = std::min(_firstOpen, index);
    if (index < _open.size()) _open[index] = 1;
  }

  ObjectTemplate _objectToRecycle;
  engine::Ref<engine::GameObject> _parentObject;
  std::vector<engine::Ref<RecyclableObject>> _objectList;
  // Beside each entry: 0 while the copy is known to be in use and alive (it was handed out and has
  // not opened since), so a take steps over it without looking the copy up.
  std::vector<uint8_t> _open;
  int _instantiated = 0;
  // Every copy before this place is in use and alive, so a take starts here: a pool of hundreds of
  // copies in use hands out its next one without reading them all.
  size_t _firstOpen = 0;
  bool _growAhead = false;
  size_t _maxCopies = 0;
  int _ahead = 0;              // copies still to make ahead
  int64_t _aheadFrame = -1;    // the frame of the last copies made ahead, and how many then
  int _aheadThisFrame = 0;
};

}  // namespace framework
