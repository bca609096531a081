#pragma once
// RewardEffect: a burst of coins (cash, gems) that spring out around a source point, then fly to a
// target, slowly at first and faster as they go. The coins come from the pool manager's pool of
// the reward type and go back to it on arrival. Only TestPlay starts it (a UI button may call it).
//
// Template fields: "rewardType" (0 coin, 1 cash, 2 gem), "generateTime", "explosionRadius",
// "moveSpeed", "rotateSpeed".
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace framework {

class RewardEffect : public engine::Component {
 public:
  enum class RewardType { Coin = 0, Cash = 1, Gem = 2 };

  RewardType rewardType = RewardType::Coin;
  float generateTime = 1;     // seconds over which the coins appear
  float explosionRadius = 100;  // burst radius, percent of the source-target distance
  float moveSpeed = 2000;     // distance units per second of a coin's nominal flight
  float rotateSpeed = 3;

  // onFinish gets 0 when the first coin arrives and 1 when the last one has.
  using FinishHandler = std::function<void(int)>;

  // 200 coins from (540, 960) to this object.
  void TestPlay();
  void Play(engine::Vec2 source, engine::Vec2 target, int count, FinishHandler onFinish);
  bool IsPlaying() const { return _playing; }
  int FlyingCount() const { return static_cast<int>(_coins.size()); }
  std::string_view PoolId() const;

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Coin {
    engine::Ref<engine::GameObject> object;
    engine::Vec2 offset;
    float spin = 0;  // degrees per second
    float progress = 0;
  };
  void MakeCoin();
  void GiveBack(Coin& coin);

  bool _playing = false;
  engine::Vec2 _source, _target;
  int _count = 0, _made = 0;
  float _interval = 0, _flightRate = 0, _burstRadius = 0, _accumulated = 0;
  bool _firstArrived = false;
  FinishHandler _onFinish;
  std::vector<Coin> _coins;
};

}  // namespace framework
