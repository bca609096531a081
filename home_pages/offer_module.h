#pragma once
// OfferModule: the claim of a real-money offer by its store id (the StoreID column of its row).
//
//   OfferModule::Claim(row.StoreID, [this](bool ok) { if (ok) GrantTheOffer(); });
//
// Who takes the claim is the store installed with SetStore. The game installs DirectClaim, which
// takes every claim at once: a cash offer is claimed directly, with no price and no way to fail. A
// real purchase service can replace it later without touching a page; a store that refuses a claim
// makes the player see a toast and grants nothing. A taken claim runs the page's completion with
// true (its grant step) and then counts the claim: the buyer class (UserPurchaseHabitSystem.
// UserIAPHappen), the "IAP_Success" analytics event with the daily task and achievement it counts,
// and one more purchase (AppModel.PlusPurchaseTime, which unlocks the add-up steps).
// "IAP_ClickButton" is sent for every claim. Without any store installed a claim fails (logged).
//
// A completion runs once, even when a store reports twice; a claim made while another one is still
// waiting for its store is refused (logged), so one tap cannot pay twice. Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace home_pages {

class OfferModule {
 public:
  using Completion = std::function<void(bool)>;
  // Takes the claim of an offer and reports whether it was taken.
  using Store = std::function<void(std::string_view storeId, Completion done)>;

  // Installs the store back-end (an empty one removes it); returns the previous one.
  static Store SetStore(Store store);
  static bool HasStore();
  // The store that takes every claim at once (the game's own).
  static Store DirectClaim();
  // Claims the offer; onCompleted(true) only when the store took the claim.
  static void Claim(std::string_view storeId, Completion onCompleted);
  // True while a claim waits for its store.
  static bool IsClaiming();
};

}  // namespace home_pages
