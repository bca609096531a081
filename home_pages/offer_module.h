#pragma once
// OfferModule: the claim of a real-money offer by its store id (the StoreID column of its row).
//
//   OfferModule::Claim(row.StoreID, [this](bool ok) { if (ok) GrantTheOffer(); });
//
// The payment itself is the job of a store back-end installed with SetStore (the platform's
// purchase service). This build ships none: without a store every claim fails, the player is told
// so by a toast, and nothing is granted. A successful payment runs the page's completion with true
// (its grant step) and then counts the claim: the buyer class (UserPurchaseHabitSystem.
// UserIAPHappen), the "IAP_Success" analytics event and one more purchase (AppModel.PlusPurchaseTime,
// which unlocks the add-up steps). "IAP_ClickButton" is sent for every claim.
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
  // Takes the payment of an offer and reports whether it was made.
  using Store = std::function<void(std::string_view storeId, Completion done)>;

  // Installs the store back-end (an empty one removes it); returns the previous one.
  static Store SetStore(Store store);
  static bool HasStore();
  // Claims the offer; onCompleted(true) only when the payment was made.
  static void Claim(std::string_view storeId, Completion onCompleted);
  // True while a claim waits for its store.
  static bool IsClaiming();
};

}  // namespace home_pages
