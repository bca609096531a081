#include "framework/simple_time_manager.h"

#include "engine/time.h"

namespace framework {

std::shared_ptr<SimpleLoopTimeItem> SimpleLoopTimeItem::Create(int maxTime, int dataId) {
  auto item = std::make_shared<SimpleLoopTimeItem>(maxTime, dataId);
  if (SimpleTimeManager* manager = SimpleTimeManager::Instance()) manager->Add(item);
  return item;
}

void SimpleLoopTimeItem::Tick() {
  --RemainTime;
  if (RemainTime <= 0) Expire();
}

void SimpleLoopTimeItem::Expire() {
  OnExpire.Invoke(DataID);
  RemainTime = MaxTime;
}

void SimpleTimeManager::Update() {
  _tick += engine::Time::deltaTime();
  if (_tick < 1) return;
  _tick -= 1;
  for (size_t i = _items.size(); i-- > 0;)
    if (_items[i]->IsDestroy) _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
  // Items made by a handler during this pass start counting at the next tick.
  const size_t count = _items.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<SimpleLoopTimeItem> item = _items[i];  // a handler may add items meanwhile
    item->Tick();
  }
}

}  // namespace framework
