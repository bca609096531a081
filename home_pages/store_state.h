#pragma once
// The shop page's panels; the home map, the HUD and the offer pages open the shop with one.
namespace home_pages {

enum class StoreState {
  Null = 0,
  Bag = 1,
  Diamond = 2,
  Dilay = 3,  // the daily panel
};

}  // namespace home_pages
