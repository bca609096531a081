/*
 * Shows one commodity as a goods row and opens the shop page when its marker is tapped. The nodes
 * are looked up once, by whichever of Awake, OnInit or OnEnable comes first.
 */
#include "home_pages/reward_table.h"

#include "framework/ui_manager.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/tip_trigger.h"

namespace home_pages {

void RewardTable::Awake() { Resolve(); }

void RewardTable::Resolve() {
  if (_resolved) return;
  _resolved = true;
  if (engine::GameObject* strip = home_ui::FindNode(gameObject(), "_goodsStrip")) _goodsStrip = strip->GetComponent<home_ui::GoodsStrip>();
  if (engine::GameObject* marker = home_ui::FindNode(gameObject(), "_shopGet")) _shopGet = marker->GetComponent<home_ui::TipTrigger>();
}

void RewardTable::OnInit(const home::CommodityData& data, const framework::StripParams& params) {
  Strip::OnInit(data, params);
  // OnInit may come before Awake, and without this the strip would not be found and the row would
  // stay unfilled.
  Resolve();
  _rewardData = framework::RewardData(data.GoodsID, data.Number);
  if (home_ui::GoodsStrip* strip = _goodsStrip.Get()) strip->OnInit(_rewardData, {});
}

void RewardTable::Shop() {
  if (framework::UIManager* pages = framework::UIManager::Instance()) pages->Show(framework::UIName::HomeShopUI);
}

void RewardTable::OnEnable() {
  Resolve();
  if (home_ui::TipTrigger* marker = _shopGet.Get()) marker->Click = [this] { Shop(); };
}

void RewardTable::OnDisable() {
  // The handler captures this, so it must not stay on the marker once the table is disabled.
  if (home_ui::TipTrigger* marker = _shopGet.Get()) marker->Click = nullptr;
}

}  // namespace home_pages
