#pragma once
// RewardTable: a daily-store item standing on the home map: it shows one of today's daily offers,
// and tapping its marker opens the shop page (on the diamond panel, as the page opens without an
// argument).
//
// Template nodes: "_goodsStrip" (GoodsStrip), "_shopGet" (TipTrigger), "_goodsPrice",
// "_goodsIcon".
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home_ui/goods_strip.h"
#include "home_ui/goods_strip.h"
#include "home_ui/tip_trigger.h"
#include "framework/reward_data.h"
#include "framework/strip.h"
#include "home/commodity_data.h"


namespace home_pages {

class RewardTable : public framework::Strip<home::CommodityData> {
 public:
  void OnInit(const home::CommodityData& data, const framework::StripParams& params) override;
  void Shop();
  const framework::RewardData& Reward() const { return _rewardData; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  framework::RewardData _rewardData;
  engine::Ref<home_ui::GoodsStrip> _goodsStrip;
  engine::Ref<home_ui::TipTrigger> _shopGet;
};

}  // namespace home_pages
