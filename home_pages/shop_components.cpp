/*
 * Ties the class names used in JSON templates to the shop's component types, so that a template
 * can create them by name. It has to run before a shop template is instantiated.
 */
#include "home_pages/shop_components.h"

#include "engine/templates.h"
#include "framework/ui_components.h"
#include "home_pages/commodity_strip.h"
#include "home_pages/diamond_store_dialog.h"
#include "home_pages/home_bag_ui.h"
#include "home_pages/home_open_bag_page.h"
#include "home_pages/home_shop_goods_page.h"
#include "home_pages/home_shop_ui.h"
#include "home_pages/reward_table.h"
#include "home_pages/store_chest_reward_dialog.h"
#include "home_pages/treasure_chest_strip.h"

namespace home_pages {

void RegisterShopComponents() {
  // Brings in the framework's UI components too, so the shop templates can use them without a
  // separate call.
  framework::RegisterFrameworkUIComponents();
  using engine::ComponentRegistry;
  // The string is the key a template refers to. Renaming a class does not change it, and changing
  // the string breaks the templates that use it.
  ComponentRegistry::Register<CommodityStrip>("CommodityStrip");
  ComponentRegistry::Register<TreasureChestStrip>("TreasureChestStrip");
  ComponentRegistry::Register<HomeShopUI>("HomeShopUI");
  ComponentRegistry::Register<HomeShopGoodsPage>("HomeShopGoodsPage");
  ComponentRegistry::Register<GoodsShopPage>("GoodsShopPage");
  ComponentRegistry::Register<EquipShopPage>("EquipShopPage");
  ComponentRegistry::Register<HomeOpenBagPage>("HomeOpenBagPage");
  ComponentRegistry::Register<HomeBagUI>("HomeBagUI");
  ComponentRegistry::Register<DiamondStoreDialog>("DiamondStoreDialog");
  ComponentRegistry::Register<StoreChestRewardDialog>("StoreChestRewardDialog");
  ComponentRegistry::Register<ChestRewardStrip>("ChestRewardStrip");
  ComponentRegistry::Register<RewardTable>("RewardTable");
}

}  // namespace home_pages
