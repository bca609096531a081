#pragma once
// The hero's buffs: one timed slot per row of the buff table, each with a lifetime in whole seconds,
// an overlay count and a use count. BuffModule decides what adding or removing a buff means and
// carries the decision out; PlayerBuffController (player_buff_controller.h) ticks the timers.
// No rule of this game adds a buff, so in play every slot stays idle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/config_group.h"

namespace combat {

enum class BuffType { Buff = 1, DeBuff = 2, Passive = 3, Bullet = 4 };

struct PlayerBuffData : framework::IConfig {
  int IntID = 0;  // the rows carry the ids 1, 2, 3 ... in table order
  std::string Name;
  BuffType Type = BuffType::Buff;
  bool IsUseToSelf = false;
  int LifeTime = 0;  // seconds; 0 or less: everlasting
  int EffectNSecond = 0;
  int EffectTime = 0;  // uses of one activation
  std::vector<framework::AttEffectData> AttEffects;

  int ID() const override { return IntID; }
  bool IsEverlasting() const { return LifeTime <= 0; }
  bool operator==(const PlayerBuffData& o) const { return IntID == o.IntID; }
  // A larger id sorts first.
  bool operator<(const PlayerBuffData& o) const { return IntID > o.IntID; }
  // Four lines, each ending in "\n".
  std::string ToString() const;

  CONFIG_FIELDS(IntID, Name, Type, IsUseToSelf, LifeTime, EffectNSecond, EffectTime, AttEffects)
};

class PlayerBuffDataConfig : public framework::ScriptableConfigGroup<PlayerBuffData, PlayerBuffDataConfig> {};

class PlayerBuffItem;

class PlayerBuffTimer {
 public:
  explicit PlayerBuffTimer(PlayerBuffItem* item) : _belongItem(item) {}
  std::function<void(PlayerBuffItem*)> OnStop = [](PlayerBuffItem*) {};
  std::function<void(PlayerBuffItem*)> OnTimeOut = [](PlayerBuffItem*) {};

  // Remaining time = the row's lifetime, 999 for an everlasting row.
  void Start();
  void Restart() { Start(); }
  // Remaining time 0, then OnStop.
  void Stop();
  // Remaining time 0 without an event.
  void Kill() { _remainTime = 0; }
  // Once per frame: one whole second at most; the second that reaches 0 stops the timer and raises
  // OnTimeOut. Everlasting rows do not count down.
  void TickTime(float deltaTime);
  int RemainingTime() const { return _remainTime; }
  bool IsActive() const { return _remainTime > 0; }

 private:
  int _remainTime = 0;
  PlayerBuffItem* _belongItem;
  float _tick = 0;
};

class PlayerBuffItem {
 public:
  static std::unique_ptr<PlayerBuffItem> Create(const PlayerBuffData& row);

  const PlayerBuffData* Data = nullptr;
  std::unique_ptr<PlayerBuffTimer> Timer;
  int EffectTime = 0;
  int OverlayTime = 1;

  bool IsActive() const { return Timer->IsActive(); }
  void SetActive();
  void SetDeactivate();
  void ReplaceNew();
  void PlusOverlay() { ++OverlayTime; }
  void CutEffectTime() { EffectTime = EffectTime > 0 ? EffectTime - 1 : 0; }
  bool NeedRemoveBuffByEffectTime() const { return EffectTime == 0; }

 private:
  bool _isActive = false;
};

class PlayerBuffContainer {
 public:
  // One slot per row, in table order.
  explicit PlayerBuffContainer(const std::vector<PlayerBuffData>& rows);

  std::function<void(bool added, const PlayerBuffData&)> OnAddOrRemoveBuff = [](bool, const PlayerBuffData&) {};
  std::vector<std::unique_ptr<PlayerBuffItem>> Buffs;

  // The slot at position id - 1; null (logged) for an id outside the table.
  PlayerBuffItem* GetBuffItem(int id) const;
  void Add(const PlayerBuffData& row);
  void Remove(const PlayerBuffData& row);
  // Every slot deactivated, without events.
  void RemoveAll();
  void Reset() { RemoveAll(); }
};

enum class ChangeBuffActionType { DoNothing = 0, AddNew = 1, RemoveOld = 2, Replace = 3, Overlay = 4 };

struct ChangeBuffResult {
  ChangeBuffActionType Type = ChangeBuffActionType::DoNothing;
  const PlayerBuffData* TargetBuff = nullptr;
};

class BuffModule;

class ChangeBuffProcess {
 public:
  explicit ChangeBuffProcess(BuffModule* module) : _module(module) {}
  // AddNew for an idle slot; Overlay for buff 2; Replace otherwise.
  ChangeBuffResult GetAddResult(const PlayerBuffData& row) const;
  // DoNothing for an idle slot, RemoveOld otherwise.
  ChangeBuffResult GetRemoveResult(const PlayerBuffData& row) const;

 private:
  BuffModule* _module;
};

class ChangeBuffResultHandle {
 public:
  explicit ChangeBuffResultHandle(BuffModule* module) : _module(module) {}
  void Handle(const ChangeBuffResult& result);
  // Where a buff's effects would be applied and taken back: this game's buffs change no attribute.
  void HandleDoEffect(const PlayerBuffData& row) { (void)row; }
  void HandleRemoveEffect(const PlayerBuffData& row) { (void)row; }

 private:
  BuffModule* _module;
};

class BuffModule {
 public:
  // Slots for the rows of the buff table.
  BuffModule();
  explicit BuffModule(const std::vector<PlayerBuffData>& rows);

  std::function<void(const PlayerBuffData&)> OnTryAddBuff = [](const PlayerBuffData&) {};
  PlayerBuffContainer BuffContainer;

  void AddBuff(const PlayerBuffData& row);
  void RemoveBuff(const PlayerBuffData& row);
  // One use; the buff is removed when it had 1 use or fewer left.
  void DoUseBuff(const PlayerBuffData& row);
  void Reset() { BuffContainer.RemoveAll(); }

 private:
  ChangeBuffProcess _changeProcess;
  ChangeBuffResultHandle _changeHandle;
};

}  // namespace combat
