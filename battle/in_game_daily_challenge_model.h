#pragma once
// The daily challenge's run model and the two controllers that drop its reward pickups.
//
// Coin challenge: the coins come out in proportion to the damage done to the challenge's monster,
// all of them once its health is 0. Equip, Paper and Core challenges: the goods drop on kills, the
// chance per kill rising with the share of the wave's monsters killed.
#include <optional>
#include <utility>
#include <vector>

#include "battle/battle_bridge.h"
#include "battle/in_game.h"
#include "engine/math.h"
#include "framework/element_components.h"
#include "framework/event.h"

namespace battle {

class Monster;

// Goods counts kept in the order in which each goods id was first added (the screen's lines and
// the reward list follow that order).
class CommonRewardCounts {
 public:
  using Entry = std::pair<int, int>;  // (goods id, count)
  using const_iterator = std::vector<Entry>::const_iterator;

  // The count of a goods id, entered with 0 at the end when it is new.
  int& operator[](int goodsID);
  const_iterator find(int goodsID) const;
  // The count of a goods id; 0 when it was never added.
  int Count(int goodsID) const;
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

 private:
  std::vector<Entry> _entries;
};

class InGameDailyChallengeModel : public framework::ElementModel {
 public:
  // The whole map of collected rewards after every reward pickup.
  framework::Event<const CommonRewardCounts&> OnCommonRewardChange;
  // In the daily challenge mode, the level row of the run's entry id; otherwise none.
  std::optional<BattleBridge::DailyChallengeLevel> LevelData;
  CommonRewardCounts CollectionCommonReward;  // goods id -> count collected in this run, by first pickup

  framework::DailyChallengeType Type() const {
    return LevelData ? LevelData->Type : framework::DailyChallengeType::Coin;
  }
  // The first pass reward (goods id 0, count 0 without one).
  framework::RewardData FirstPassReward() const;

  void PickUpCommonReward(int goodsID, int addCount);
};

class InGameDailyCoinDropController : public framework::ElementBehavior<InGame> {
 public:
  int OneCoinStoneValue = 10;  // coins per pickup (a scene setting)

  // The element's own Init stays callable beside this one.
  using framework::ElementBehavior<InGame>::Init;
  // Starts the controller: enabled, listening to every spawned monster; the run's pickups are the
  // first pass reward's count / OneCoinStoneValue, truncated.
  void Init();
  int TotalDropNum() const { return _totalDropNum; }
  int DropRemainNum() const { return _dropRemainNum; }

 protected:
  void OnInit() override { setEnabled(false); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMonsterSpawn(Monster* monster);
  void OnTargetHpChange(int oldValue, int newValue);
  // A coin pickup from the battle pool at `at`, thrown 0.3 units around it.
  void DropCoinStone(engine::Vec2 at);
  void Unsubscribe();

  int _totalDropNum = 0;
  int _dropRemainNum = 0;
  Monster* _target = nullptr;
  bool _started = false;
  framework::Event<Monster*>::Token _spawnToken = 0;
  std::vector<std::pair<Monster*, framework::Event<int, int>::Token>> _hpTokens;
};

class InGameCommonRewardDropController : public framework::ElementBehavior<InGame> {
 public:
  float MinKillDropPercentage = 0.1f;    // kill share at which the first drop is due
  float MaxMonsterDropPercentage = 0.9f;  // kill share at which the last drop is due
  float MaxDropPerc = 0.9f;              // highest chance per kill

  using framework::ElementBehavior<InGame>::Init;
  void Init();
  // The chance of the next kill, given the kills so far (kills counted including this one).
  float ChanceForKill(int killMonsterNum) const;
  int HasDropNum() const { return _hasDropNum; }
  float CurDropPerc() const { return _curDropPerc; }
  // A reward pickup collected by the hero (the hero's OnPickCommonReward): its sound and its count.
  void OnPickCommonReward(int goodsId, int count);

 protected:
  void OnInit() override { setEnabled(false); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMonsterDead(Monster* monster);
  // A reward pickup of one goods from the battle pool at `at`, thrown 0.3 units around it.
  void DropCommonRewardStone(engine::Vec2 at);

  int _totalDropNum = 0;
  int _dropGoodsId = 0;
  float _unit = 0;
  float _curDropPerc = 0;
  int _totalMonsterNum = 0;
  int _killMonsterNum = 0;
  int _hasDropNum = 0;
  bool _started = false;
  framework::Event<Monster*>::Token _deadToken = 0;
  framework::Event<int, int>::Token _pickToken = 0;
};

}  // namespace battle
