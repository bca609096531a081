#pragma once
// The shop's enumerations: the four stores, the ways an offer is paid, the five chest kinds.
#include <string>

namespace home {

enum class StoreType {
  Null = -1,          // offer rows that no store lists (growth funds, gift bags, month cards)
  Daily = 0,          // the daily store (its offers come from the daily-shop table)
  Diamond = 1,        // diamond packs, real money
  Coin = 2,           // coins for diamonds
  RefreshTicket = 3,  // revive coins for diamonds
};

enum class PayType {
  Free = 0,     // free, or an ad when the row says so
  Coin = 1,     // coins, through the confirmation page
  Diamond = 2,  // diamonds, through the confirmation page
  AD = 3,       // a rewarded ad
  Cash = 4,     // a real-money offer
};

enum class TreasureType {
  Normal = 1,
  Silver = 2,
  Golden = 3,
  Fragment = 4,
  FragmentTen = 5,
};

// The member's name ("Normal", "Silver", ...); another value gives its number.
std::string ToString(TreasureType type);

}  // namespace home
