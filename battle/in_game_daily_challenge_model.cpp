/*
 * Turns the first pass reward of a daily challenge into pickups during the fight and counts what
 * the hero collects. Both drop controllers start disabled: OnEnable returns early until Init has
 * worked out how much to drop and set _started, after which Init calls it to subscribe. One
 * releases coins as the target's health falls, the other rolls a chance at each kill. Goods picked
 * up come back through the hero's event and end in PickUpCommonReward, which updates the counts
 * and tells the listeners.
 */
#include "battle/in_game_daily_challenge_model.h"

#include <algorithm>

#include "battle/battle_hero.h"
#include "battle/fight_flow.h"
#include "battle/in_game_audio.h"
#include "battle/monster.h"
#include "battle/pickups.h"
#include "battle/random_points.h"
#include "engine/random.h"
#include "framework/math_helpers.h"

namespace battle {

namespace {
constexpr float kThrow = 0.3f;  // how far a pickup is thrown from where it drops
}

// ---- CommonRewardCounts ----

int& CommonRewardCounts::operator[](int goodsID) {
  // A linear search that keeps the order of first use. The returned reference points into the
  // vector, so adding another new id may invalidate it; use it at once.
  for (Entry& e : _entries)
    if (e.first == goodsID) return e.second;
  return _entries.emplace_back(goodsID, 0).second;
}

CommonRewardCounts::const_iterator CommonRewardCounts::find(int goodsID) const {
  return std::find_if(_entries.begin(), _entries.end(), [goodsID](const Entry& e) { return e.first == goodsID; });
}

int CommonRewardCounts::Count(int goodsID) const {
  const auto it = find(goodsID);
  return it == end() ? 0 : it->second;
}

// ---- InGameDailyChallengeModel ----

framework::RewardData InGameDailyChallengeModel::FirstPassReward() const {
  if (!LevelData || LevelData->PassRewards.empty()) return {};
  return LevelData->PassRewards.front();
}

void InGameDailyChallengeModel::PickUpCommonReward(int goodsID, int addCount) {
  // A new goods id starts from 0, so two pickups of 1 leave one entry with count 2.
  CollectionCommonReward[goodsID] += addCount;
  OnCommonRewardChange.Invoke(CollectionCommonReward);
}

// ---- InGameDailyCoinDropController ----

void InGameDailyCoinDropController::Init() {
  // A setting of 0 or less becomes 0, which the next line turns into no pickups instead of a
  // division by zero. With 10 coins per pickup, a reward of 255 gives 25 pickups.
  const int perStone = OneCoinStoneValue > 0 ? OneCoinStoneValue : 0;
  _totalDropNum = perStone > 0 ? Context->DailyChallengeModel->FirstPassReward().Count / perStone : 0;
  _dropRemainNum = _totalDropNum;
  _started = true;
  setEnabled(true);
  // Subscribes even if setEnabled did not run OnEnable; if it did, the token is already set and
  // this call does nothing.
  OnEnable();
}

void InGameDailyCoinDropController::OnEnable() {
  if (!_started || !Context || _spawnToken != 0) return;
  _spawnToken = Context->FightFlow->MonsterModel->OnMonsterSpawn.Add([this](Monster* m) { OnMonsterSpawn(m); });
}

void InGameDailyCoinDropController::OnDisable() { Unsubscribe(); }

void InGameDailyCoinDropController::Unsubscribe() {
  if (Context && Context->FightFlow && _spawnToken != 0) Context->FightFlow->MonsterModel->OnMonsterSpawn.Remove(_spawnToken);
  _spawnToken = 0;
  // The health callbacks capture this controller, so each one is removed by the token stored with
  // its monster before the list is cleared.
  for (auto& [monster, token] : _hpTokens) monster->Model.CurrHP.OnValueChange.Remove(token);
  _hpTokens.clear();
}

void InGameDailyCoinDropController::OnMonsterSpawn(Monster* monster) {
  _target = monster;
  _hpTokens.emplace_back(monster, monster->Model.CurrHP.OnValueChange.Add(
                                      [this](int oldValue, int newValue) { OnTargetHpChange(oldValue, newValue); }));
}

void InGameDailyCoinDropController::OnTargetHpChange(int oldValue, int newValue) {
  // Healing drops nothing, and the MaxHP check keeps the division below valid.
  if (newValue >= oldValue || _dropRemainNum < 1 || !_target || _target->Model.MaxHP <= 0) return;
  const float share = static_cast<float>(_target->Model.CurrHP.Value()) / static_cast<float>(_target->Model.MaxHP);
  // The pickups that should still be held back at this health. With 25 in total and health at 600
  // of 1000, 15 stay due, so 10 drop. After healing, a hit down to 720 makes 18 due against 15
  // remaining, and the negative result drops nothing. At 0 health nothing is held back and the
  // rest comes out.
  const int stillDue = framework::MathHelpers::RoundToInt(share * static_cast<float>(_totalDropNum));
  const int drop = _dropRemainNum - stillDue;
  if (drop <= 0) return;
  _dropRemainNum -= drop;
  const engine::Vec2 at = _target->transform()->position();
  for (int i = 0; i < drop; ++i) DropCoinStone(at);
}

void InGameDailyCoinDropController::DropCoinStone(engine::Vec2 at) {
  CoinStone* coin = InGamePoolAbstractObject::Create<CoinStone>();
  if (!coin) return;
  coin->SetData(OneCoinStoneValue);
  coin->transform()->setPosition(at);
  coin->PlaySpawnAnim(at + RandomPoints::OnUnitSphere() * kThrow);
}

// ---- InGameCommonRewardDropController ----

void InGameCommonRewardDropController::Init() {
  const framework::RewardData reward = Context->DailyChallengeModel->FirstPassReward();
  _totalDropNum = reward.Count;
  _dropGoodsId = reward.GoodsID;
  _totalMonsterNum = Context->FightFlow->Model->CurrWaveData().GetTotalMonsterNum();
  _killMonsterNum = 0;
  // The kill share between two due points: 8 goods over 0.1 to 0.9 gives 0.1 each.
  _unit = _totalDropNum > 0 ? (MaxMonsterDropPercentage - MinKillDropPercentage) / static_cast<float>(_totalDropNum) : 0;
  _started = true;
  setEnabled(true);
  OnEnable();
}

float InGameCommonRewardDropController::ChanceForKill(int killMonsterNum) const {
  // Nothing left to drop, or a wave without monsters: no chance (and no division by zero).
  if (_hasDropNum >= _totalDropNum || _totalMonsterNum <= 0) return 0;
  // The next drop falls due later with each one already made, and its chance climbs over the last
  // 0.1 of kill share before that point. With a unit of 0.1 and 2 drops made, it is due at 0.3; 10
  // kills of 40 give a share of 0.25, halfway up, so the chance is 0.45.
  const float due = _unit * static_cast<float>(_hasDropNum) + MinKillDropPercentage;
  const float share = static_cast<float>(killMonsterNum) / static_cast<float>(_totalMonsterNum);
  return framework::MathHelpers::map(share, due - 0.1f, due, 0.0f, MaxDropPerc);
}

void InGameCommonRewardDropController::OnEnable() {
  if (!_started || !Context) return;
  if (_deadToken == 0) {
    _deadToken = Context->FightFlow->MonsterModel->OnMonsterDead.Add([this](Monster* m) { OnMonsterDead(m); });
  }
  // Each subscription has its own token, so a missing pick event leaves this one at 0 and a later
  // OnEnable tries again.
  if (_pickToken == 0) {
    if (auto* pick = Context->Player->OnPickCommonReward()) {
      _pickToken = pick->Add([this](int goodsId, int count) { OnPickCommonReward(goodsId, count); });
    }
  }
}

void InGameCommonRewardDropController::OnDisable() {
  if (!Context) return;
  if (_deadToken != 0 && Context->FightFlow) Context->FightFlow->MonsterModel->OnMonsterDead.Remove(_deadToken);
  if (_pickToken != 0) {
    if (auto* pick = Context->Player->OnPickCommonReward()) pick->Remove(_pickToken);
  }
  _deadToken = _pickToken = 0;
}

void InGameCommonRewardDropController::OnMonsterDead(Monster* monster) {
  // A monster reported dead with health left is not counted as a kill.
  if (!monster || monster->Model.CurrHP.Value() > 0) return;
  // Counted before the roll, because ChanceForKill expects the number to include this kill.
  ++_killMonsterNum;
  _curDropPerc = ChanceForKill(_killMonsterNum);
  if (engine::Random::Value() < _curDropPerc) {
    DropCommonRewardStone(monster->transform()->position());
    ++_hasDropNum;
  }
}

void InGameCommonRewardDropController::DropCommonRewardStone(engine::Vec2 at) {
  CommonRewardStone* stone = InGamePoolAbstractObject::Create<CommonRewardStone>();
  if (!stone) return;
  stone->SetData(_dropGoodsId, 1);
  stone->transform()->setPosition(at);
  stone->PlaySpawnAnim(at + RandomPoints::OnUnitSphere() * kThrow);
}

void InGameCommonRewardDropController::OnPickCommonReward(int goodsId, int count) {
  if (InGameAudio* cues = InGameAudio::Instance()) cues->PlayPickUpReward();
  Context->DailyChallengeModel->PickUpCommonReward(goodsId, count);
}

}  // namespace battle
