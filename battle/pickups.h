#pragma once
// The pickups that killed monsters, wooden chests and the daily challenge leave on the battle map,
// each a pooled battle object collected by the hero's pickup triggers:
//   XpStone            one crystal and its experience          pool "XpStone"
//   SupplyStone        health, normal or big                    pool "SupplyStone"
//   BoxStone           a box, opened in the take phase          pool "BoxStone"
//   ADBoxStone         an ad box, likewise                      pool "ADBoxStone"
//   CoinStone          coins of its value                       pool "CoinStone"
//   CommonRewardStone  a daily-challenge reward                 pool "CommonRewardStone"
//   MagnetStone        pulls every crystal to the hero          pool "MagnetStone"
// A pickup comes out of its pool with its collider off and can be collected only once its spawn
// motion has landed it. Template fields: "looks" (child paths, one shown at a time) for crystals
// and coins, "normal"/"big" for supply stones, "effect" for boxes, "renderer" for rewards.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/in_game_pool_manager.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/collider2d.h"

namespace framework {
struct GoodsData;
}

namespace battle {

class XpStone;

// Who collects a crystal that is placed with its "immediately" flag (the hero's crystal trigger
// registers itself while it is initialised).
class IXpStoneCollector {
 public:
  virtual ~IXpStoneCollector() = default;
  virtual void TriggerXpStone(XpStone* stone) = 0;
};

// Shared pieces of every pickup: its trigger collider and the looks it can show.
class PickupBase : public InGamePoolAbstractObject {
 public:
  engine::Collider2D* Collider() const;
  void SetColliderEnabled(bool on) const;
  // Collider off.
  void CloseCollider() const { SetColliderEnabled(false); }
  bool IsColliderOn() const;

 protected:
  // Shows look `index` of `looks` and hides the others.
  void ShowLook(const std::vector<std::string>& looks, int index);
  void ReadLooks(const nlohmann::json& data, const char* key, std::vector<std::string>& out);
  // Moves to `to` over 0.3 s (a pickup's jump out of its dropper), then runs done.
  void JumpTo(engine::Vec2 to, std::function<void()> done);
};

class XpStone : public PickupBase {
 public:
  static constexpr const char* PoolID = "XpStone";

  float Value = 0;

  static XpStone* Create();
  // Value and flag; look 3 from 100, 2 from 3, 1 from 2, else 0.
  void SetData(float xpValue, bool isImmediately);
  int ShownLook() const { return _shown; }
  bool IsImmediately() const { return _isImmediately; }
  // Placed at the position with its collider on; an immediate crystal goes to the collector at once.
  void PlaySpawnAnim(engine::Vec2 position);
  void Free();

  static void SetCollector(IXpStoneCollector* collector);
  static IXpStoneCollector* Collector();

  void Deserialize(const nlohmann::json& data) override;

 private:
  std::vector<std::string> _looks;
  int _shown = -1;
  bool _isImmediately = false;
};

class SupplyStone : public PickupBase {
 public:
  static constexpr const char* PoolID = "SupplyStone";

  bool IsBig = false;

  static SupplyStone* Create(bool isBig);
  void PlaySpawnAnim(engine::Vec2 position);
  // Spins 360 degrees and shrinks to nothing over 0.5 s, then goes back to its pool.
  void PlayWaveEndClearAnim();
  void Free();

  void Deserialize(const nlohmann::json& data) override;

 private:
  std::string _normal = "Normal", _big = "Big";
};

// Boxes and ad boxes: a glow shown once they have landed.
class BoxStoneBase : public PickupBase {
 public:
  void OnCreate() override { CloseEffect(); }
  // Collider and glow off.
  void CloseEffect();
  void PlaySpawnAnim(engine::Vec2 position);
  bool IsEffectOn() const;
  void Deserialize(const nlohmann::json& data) override;

 private:
  void SetEffect(bool on);
  std::string _effect = "Effect";
};

class BoxStone : public BoxStoneBase {
 public:
  void Free() { InGamePoolAbstractObject::Free<BoxStone>(); }
};

class ADBoxStone : public BoxStoneBase {
 public:
  void Free() { InGamePoolAbstractObject::Free<ADBoxStone>(); }
};

class CoinStone : public PickupBase {
 public:
  int AddCoinValue = 0;
  // Look 0 below 50, 1 to 99, 2 to 149, 3 from 150.
  void SetData(int addCoinValue);
  int ShownLook() const { return _shown; }
  void PlaySpawnAnim(engine::Vec2 position);
  void Free() { InGamePoolAbstractObject::Free<CoinStone>(); }
  void Deserialize(const nlohmann::json& data) override;

 private:
  std::vector<std::string> _looks;
  int _shown = -1;
};

class CommonRewardStone : public PickupBase {
 public:
  const framework::GoodsData* Goods = nullptr;
  int AddCount = 0;
  // The goods row of the id (null, logged, when there is none) and the count.
  void SetData(int goodsId, int addCount);
  void PlaySpawnAnim(engine::Vec2 position);
  void Free() { InGamePoolAbstractObject::Free<CommonRewardStone>(); }
};

class MagnetStone : public PickupBase {
 public:
  // A magnet shrunk away by a wave's end comes back at full size.
  void OnCreate() override;
  void PlaySpawnAnim(engine::Vec2 position);
  void PlayWaveEndClearAnim();
  void Free() { InGamePoolAbstractObject::Free<MagnetStone>(); }
};

}  // namespace battle
