/*
 * Keeps one slot per buff row and turns requests into changes of those slots. AddBuff asks
 * ChangeBuffProcess for a decision, and ChangeBuffResultHandle carries it out on the container,
 * whose items start or refresh their timers. Whether a slot is in use is read from its timer's
 * remaining time, so timer and decision share that one value. Rows are found by IntID, which must
 * match their position in the table.
 */
#include "combat/buff_module.h"

#include "engine/console.h"

namespace combat {

std::string PlayerBuffData::ToString() const {
  return "IntID                         :" + std::to_string(IntID) + "\n" +
         "LifeTime                      :" + std::to_string(LifeTime) + "\n" +
         "EffectNSecond                 :" + std::to_string(EffectNSecond) + "\n" +
         "AttEffects               Count:" + std::to_string(AttEffects.size()) + "\n";
}

void PlayerBuffTimer::Start() {
  const PlayerBuffData* row = _belongItem ? _belongItem->Data : nullptr;
  // The 999 keeps IsActive true for an everlasting row, whose own lifetime of 0 or less would read
  // as idle.
  _remainTime = row && !row->IsEverlasting() ? row->LifeTime : 999;
}

void PlayerBuffTimer::Stop() {
  // Cleared first, so an OnStop handler already sees an inactive timer.
  _remainTime = 0;
  OnStop(_belongItem);
}

void PlayerBuffTimer::TickTime(float deltaTime) {
  const PlayerBuffData* row = _belongItem ? _belongItem->Data : nullptr;
  if (!row || row->IsEverlasting()) return;
  _tick += deltaTime;
  if (_tick < 1) return;
  // Only one second is taken and the rest carried over: a delta of 2.5 leaves 1.5, so the next
  // call counts another second.
  _tick -= 1;
  const int before = _remainTime;
  _remainTime = before > 0 ? before - 1 : 0;
  // Only the step from 1 to 0 raises the events; an idle timer stays at 0 without repeating them.
  if (before == 1) {
    Stop();
    OnTimeOut(_belongItem);
  }
}

std::unique_ptr<PlayerBuffItem> PlayerBuffItem::Create(const PlayerBuffData& row) {
  auto item = std::make_unique<PlayerBuffItem>();
  // Only a pointer is kept, so the table's rows must outlive the item.
  item->Data = &row;
  item->OverlayTime = 1;
  item->Timer = std::make_unique<PlayerBuffTimer>(item.get());
  item->EffectTime = row.EffectTime;
  return item;
}

void PlayerBuffItem::SetActive() {
  OverlayTime = 1;
  _isActive = true;
  Timer->Start();
}

void PlayerBuffItem::SetDeactivate() {
  OverlayTime = 0;
  _isActive = false;
  Timer->Stop();
}

// Renews time and uses but leaves the overlay count as it is.
void PlayerBuffItem::ReplaceNew() {
  Timer->Restart();
  EffectTime = Data->EffectTime;
}

PlayerBuffContainer::PlayerBuffContainer(const std::vector<PlayerBuffData>& rows) {
  for (const PlayerBuffData& row : rows) Buffs.push_back(PlayerBuffItem::Create(row));
}

PlayerBuffItem* PlayerBuffContainer::GetBuffItem(int id) const {
  // Ids start at 1: with 5 rows, id 3 gives index 2, while 0 and 6 are refused.
  if (id < 1 || id > static_cast<int>(Buffs.size())) {
    engine::Console::Error("PlayerBuffContainer: no buff slot for id " + std::to_string(id));
    return nullptr;
  }
  return Buffs[static_cast<size_t>(id - 1)].get();
}

void PlayerBuffContainer::Add(const PlayerBuffData& row) {
  PlayerBuffItem* item = GetBuffItem(row.IntID);
  if (!item) return;
  // The passed row only selects the slot; the lifetime comes from the slot's own Data.
  item->SetActive();
  OnAddOrRemoveBuff(true, row);
}

void PlayerBuffContainer::Remove(const PlayerBuffData& row) {
  PlayerBuffItem* item = GetBuffItem(row.IntID);
  if (!item) return;
  item->SetDeactivate();
  OnAddOrRemoveBuff(false, *item->Data);
}

void PlayerBuffContainer::RemoveAll() {
  for (auto& item : Buffs) {
    item->OverlayTime = 0;
    item->Timer->Kill();
  }
}

ChangeBuffResult ChangeBuffProcess::GetAddResult(const PlayerBuffData& row) const {
  const PlayerBuffItem* item = _module->BuffContainer.GetBuffItem(row.IntID);
  if (!item) return {ChangeBuffActionType::DoNothing, &row};
  if (!item->Timer->IsActive()) return {ChangeBuffActionType::AddNew, &row};
  // An overlay raises the count without restarting the timer, so the running time is not extended.
  if (row.IntID == 2) return {ChangeBuffActionType::Overlay, &row};
  return {ChangeBuffActionType::Replace, &row};
}

ChangeBuffResult ChangeBuffProcess::GetRemoveResult(const PlayerBuffData& row) const {
  const PlayerBuffItem* item = _module->BuffContainer.GetBuffItem(row.IntID);
  if (!item || !item->IsActive()) return {ChangeBuffActionType::DoNothing, &row};
  return {ChangeBuffActionType::RemoveOld, &row};
}

void ChangeBuffResultHandle::Handle(const ChangeBuffResult& result) {
  if (!result.TargetBuff) return;
  const PlayerBuffData& row = *result.TargetBuff;
  PlayerBuffItem* item = _module->BuffContainer.GetBuffItem(row.IntID);
  switch (result.Type) {
    case ChangeBuffActionType::AddNew:
      _module->BuffContainer.Add(row);
      HandleDoEffect(row);
      break;
    case ChangeBuffActionType::Replace:
      // Unlike AddNew and Overlay, a replacement does not apply the effect again.
      if (item) item->ReplaceNew();
      break;
    case ChangeBuffActionType::Overlay:
      if (item) item->PlusOverlay();
      HandleDoEffect(row);
      break;
    case ChangeBuffActionType::RemoveOld: _module->RemoveBuff(row); break;
    case ChangeBuffActionType::DoNothing: break;
  }
}

BuffModule::BuffModule() : BuffModule(PlayerBuffDataConfig::Instance().All()) {}

// Both helpers store this pointer, so the module must stay at its address.
BuffModule::BuffModule(const std::vector<PlayerBuffData>& rows)
    : BuffContainer(rows), _changeProcess(this), _changeHandle(this) {}

void BuffModule::AddBuff(const PlayerBuffData& row) {
  // Raised before the decision, so handlers also hear of requests that end in DoNothing.
  OnTryAddBuff(row);
  _changeHandle.Handle(_changeProcess.GetAddResult(row));
}

// Does not ask whether the slot is active: removing an idle buff still raises OnStop and
// OnAddOrRemoveBuff.
void BuffModule::RemoveBuff(const PlayerBuffData& row) {
  _changeHandle.HandleRemoveEffect(row);
  BuffContainer.Remove(row);
}

void BuffModule::DoUseBuff(const PlayerBuffData& row) {
  PlayerBuffItem* item = BuffContainer.GetBuffItem(row.IntID);
  if (!item) return;
  // Read before the cut, which stops at 0. A buff with 3 uses goes 3, 2, 1 and is removed on the
  // third use.
  const int before = item->EffectTime;
  item->CutEffectTime();
  if (before <= 1) RemoveBuff(row);
}

}  // namespace combat
