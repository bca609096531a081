/*
 * Puts the day's shop offers on the tables in front of a map building. Awake collects the tables
 * once, and Start and the day-change event both run the same refresh, which pairs offers and
 * tables by position. After a table is set up, the pictures its UI goods strip holds are copied
 * onto world sprites, because the map has no canvas to draw them. The event subscription lives
 * only while the building is enabled.
 */
#include "home_pages/daily_store_map_build.h"

#include <algorithm>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/app.h"
#include "framework/ldebug.h"
#include "home/daily_shop_data.h"
#include "home/shop_system.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"

namespace home_pages {

namespace {

// The goods strip is a UI row, drawn only on a canvas; the map is a world scene, so the strip's
// picture (a UI image below "_goodsStrip") is copied onto the table's own sprite, fitted into the size
// that sprite had in the template.
void CopyOntoMap(engine::GameObject* table, engine::ui::Image* picture, const char* spriteNode) {
  engine::GameObject* node = home_ui::FindNode(table, spriteNode);
  auto* target = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!target || !picture || !picture->sprite()) return;
  const std::shared_ptr<engine::Image>& pixels = picture->sprite()->image();
  if (!pixels) return;
  const engine::Vec2 box = target->sprite() ? target->sprite()->worldSize() : engine::Vec2{0.8f, 0.8f};
  // The shorter side of the old sprite sets the limit, and the 0.01 floor keeps the next division
  // from hitting zero. With a 0.8 x 0.6 box and a 128 x 64 picture, side is 0.6 and ppu about 213,
  // so the copy measures 0.6 x 0.3.
  const float side = std::max(0.01f, std::min(box.x, box.y));
  const float ppu = static_cast<float>(std::max(pixels->width(), pixels->height())) / side;
  target->setSprite(engine::Sprite::FromImage(pixels, ppu));
  target->color = picture->color();
}

void ShowGoodsOnMap(RewardTable* table) {
  engine::GameObject* stripNode = home_ui::FindNode(table->gameObject(), "_goodsStrip");
  auto* strip = stripNode ? stripNode->GetComponent<home_ui::GoodsStrip>() : nullptr;
  if (!strip) return;
  CopyOntoMap(table->gameObject(), strip->Frame(), "_goodsFrame");
  CopyOntoMap(table->gameObject(), strip->Icon(), "_goodsIcon");
}

}  // namespace

void DailyStoreMapBuild::Awake() {
  MapBuild::Awake();
  // Passing true takes in inactive tables too, so one that starts hidden still has its place in
  // the order.
  _allRewardTables = gameObject()->GetComponentsInChildren<RewardTable>(true);
}

void DailyStoreMapBuild::OnEnable() {
  MapBuild::OnEnable();
  // A building that stays up over midnight follows the new day's offers.
  if (!_listening) {
    _crossDay = framework::App::Instance().GetSystem<home::ShopSystem>().OnCrossDay.Add([this] { RefreshRewardTable(); });
    _listening = true;
  }
}

void DailyStoreMapBuild::OnDisable() {
  // The handler captures this, so it must be removed before the building goes away; the flag keeps
  // add and remove paired.
  if (_listening) framework::App::Instance().GetSystem<home::ShopSystem>().OnCrossDay.Remove(_crossDay);
  _listening = false;
}

void DailyStoreMapBuild::Start() { RefreshRewardTable(); }

void DailyStoreMapBuild::RefreshRewardTable() {
  const std::vector<home::CommodityData> offers = home::DailyShopDataConfig::Instance().GetDailyShopData();
  if (offers.size() < _allRewardTables.size())
    framework::LDebug::LogError("DailyStoreMapBuild", "Today's daily store has " + std::to_string(offers.size()) +
                                                          " offers for " + std::to_string(_allRewardTables.size()) +
                                                          " tables; the rest stay empty");
  for (size_t i = 0; i < _allRewardTables.size(); ++i) {
    RewardTable* table = _allRewardTables[i];
    // An empty entry is skipped without moving the offers up: offer i belongs to table i.
    if (!table) continue;
    const bool offered = i < offers.size();
    table->gameObject()->SetActive(offered);
    if (!offered) continue;
    table->OnInit(offers[i], {});
    // Must follow OnInit, since it copies whatever the strip shows at this moment.
    ShowGoodsOnMap(table);
  }
}

}  // namespace home_pages
