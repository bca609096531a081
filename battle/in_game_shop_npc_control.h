#pragma once
// The shop trader: at the end of a normal wave either the shop opens by itself (the remote switch
// "is_auto_show_shop", on by default) or a trader is placed near the hero; touching it opens the
// wave shop in the take phase. At most one trader stands at a time: one left from an earlier wave
// is moved to the new place.
#include "battle/in_game.h"
#include "battle/in_game_pool_manager.h"
#include "framework/element_components.h"
#include "framework/event.h"

namespace battle {

// The trader on the map (pool "ShopNPC"); the hero's trigger knows it by its class.
class ShopNPC : public InGamePoolAbstractObject {};

class InGameShopNPCControl : public framework::ElementBehavior<InGame> {
 public:
  int _radiusNum = 300;  // placing distance from the hero in table units (2.4 world units)

  // The shop opens in the take phase at once.
  void AutoShowShop();
  // Places the trader near the hero (behind a spawn mark).
  void GenerateShopNPC();
  // The trader on the map, or null.
  ShopNPC* Npc() const { return _npc.Get(); }
  // The hero touched the trader (its trigger also gives the trader back): the shop opens.
  void OnTriggerShopNPC();

 protected:
  void OnInit() override { Subscribe(); }
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

 private:
  void Subscribe();
  void DoGenerate(engine::Vec2 position);

  engine::Ref<ShopNPC> _npc;
  framework::Event<>::Token _token = 0;
};

}  // namespace battle
