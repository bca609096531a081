#pragma once
// Looping whole-second countdowns on game time, for battle timers (the mine control lays a mine
// each time one runs out).
//
//   auto timer = SimpleLoopTimeItem::Create(3, mineId);   // fires at ticks 3, 6, 9, ...
//   timer->OnExpire.Add([](int id) { LayMine(id); });
//   timer->Destroy();                                     // dropped at the next tick
//
// SimpleTimeManager adds each frame's scaled time and ticks at most once per frame when a whole
// second has gathered (a long frame leaves the surplus to the following frames); nothing advances
// while the time scale is 0.
#include <memory>
#include <vector>

#include "framework/event.h"
#include "framework/mono_singleton.h"

namespace framework {

class SimpleLoopTimeItem {
 public:
  // Makes an item and adds it to the SimpleTimeManager (created if needed).
  static std::shared_ptr<SimpleLoopTimeItem> Create(int maxTime, int dataId);

  SimpleLoopTimeItem(int maxTime, int dataId) : MaxTime(maxTime), RemainTime(maxTime), DataID(dataId) {}

  // Marks the item; the manager drops it at its next tick, before counting.
  void Destroy() { IsDestroy = true; }
  // One second: RemainTime - 1, then Expire when it is <= 0.
  void Tick();
  // Raises OnExpire(DataID), then restarts the loop at MaxTime.
  void Expire();

  Event<int> OnExpire;
  int MaxTime;
  int RemainTime;
  bool IsDestroy = false;
  int DataID;
};

class SimpleTimeManager : public MonoSingleton<SimpleTimeManager> {
 public:
  void Add(std::shared_ptr<SimpleLoopTimeItem> item) { _items.push_back(std::move(item)); }
  const std::vector<std::shared_ptr<SimpleLoopTimeItem>>& Items() const { return _items; }

 protected:
  void Update() override;

 private:
  std::vector<std::shared_ptr<SimpleLoopTimeItem>> _items;
  float _tick = 0;
};

}  // namespace framework
