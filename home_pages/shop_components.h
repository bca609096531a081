#pragma once
// Registers the shop's components with the template registry under their class names
// ("HomeShopUI", "CommodityStrip", "TreasureChestStrip", "HomeOpenBagPage", ...), so the shop's
// pages and dialogs can be JSON templates. Safe to call more than once.
namespace home_pages {

void RegisterShopComponents();

}  // namespace home_pages
