#pragma once
// Wooden chests: stage objects that appear on a timer in the normal and trial modes. Weapons break
// them and they drop a healing stone, coins or a magnet, chosen by weights that grow until a magnet
// drops (WoodenChestConfig; the chest controller of the in-game element draws them).
//
// Template form: { "type": "WoodenChest" } with an Animator (trigger "TriggerHit") and a collider
// that the weapons hit.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle/heart_target.h"
#include "battle/in_game_pool_manager.h"
#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine

namespace battle {

enum class WoodenChestDropGoods {
  SmallApple = 1,
  BigApple = 2,
  Coin01 = 3,  // 50 coins
  Coin02 = 4,  // 100 coins
  Coin03 = 5,  // 150 coins
  Magnet = 6,
};

struct WoodenChestData : framework::IConfig {
  int IntID = 0;  // the drop, a WoodenChestDropGoods value
  std::string Name;
  int OriginWeight = 0;  // weight at the start and after each magnet
  int UpWeight = 0;      // added after each chest that did not drop a magnet

  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Name, OriginWeight, UpWeight)
};

class WoodenChestConfig : public framework::ScriptableConfigGroup<WoodenChestData, WoodenChestConfig> {};

// A weapon target like the rescue cage: hits reach it through HeartTarget.
class WoodenChest : public InGamePoolAbstractObject, public HeartTarget {
 public:
  static constexpr int DefaultHp = 50;
  static constexpr const char* HitTrigger = "TriggerHit";

  WoodenChestDropGoods Goods = WoodenChestDropGoods::SmallApple;

  // Goods, health and the callback run once the chest has disappeared; collider on; scale 1.
  void SetData(WoodenChestDropGoods goods, int hp, std::function<void()> callback);
  // One weapon hit: the damage number, the hit animation, the health cut; the hit that takes the
  // health to 0 breaks the chest (collider off, it spins away and goes back to its pool) and drops
  // its goods. A broken chest takes no more hits.
  void Heart(int damage, bool isCrit) override;
  int CurrentHp() const { return _currentHp; }
  bool IsBroken() const { return _broken; }

 protected:
  void Awake() override;

 private:
  void Break();
  void HandleDrop();

  engine::Animator* _animator = nullptr;
  engine::Collider2D* _collider = nullptr;
  int _currentHp = 0;
  bool _broken = false;
  std::function<void()> _onRemoved;
};

}  // namespace battle
