/*
 * Runs one claim at a time against a replaceable store function. The store and the waiting flag
 * are static, so all pages share them. Claim raises the flag and calls the store, whose answer
 * comes back through a wrapper that lowers the flag, then reports to the page.
 */
#include "home_pages/offer_module.h"

#include <memory>

#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/floating_window.h"
#include "framework/ldebug.h"
#include "framework/localization_manager.h"
#include "home/user_purchase_habit_system.h"
#include "services/static_module.h"

namespace home_pages {
namespace {

OfferModule::Store& CurrentStore() {
  static OfferModule::Store store;
  return store;
}

bool& Claiming() {
  static bool claiming = false;
  return claiming;
}

void ToastFailure() {
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) {
    toast->Show(framework::LocalizationManager::Instance().GetTextByTag("offer_purchase_failed"));
  }
}

}  // namespace

OfferModule::Store OfferModule::SetStore(Store store) {
  Store previous = std::move(CurrentStore());
  CurrentStore() = std::move(store);
  return previous;
}

bool OfferModule::HasStore() { return static_cast<bool>(CurrentStore()); }

OfferModule::Store OfferModule::DirectClaim() {
  return [](std::string_view, Completion done) {
    if (done) done(true);
  };
}

bool OfferModule::IsClaiming() { return Claiming(); }

void OfferModule::Claim(std::string_view storeId, Completion onCompleted) {
  services::StaticModule::ClickInAppPurchaseButton(storeId);
  framework::LDebug::Log("OfferModule claim " + std::string(storeId));
  if (Claiming()) {
    framework::LDebug::LogWarning("OfferModule", "a claim is already waiting for the store; " + std::string(storeId) + " refused");
    // A claim refused here never runs onCompleted, unlike the failures below, which report false.
    return;
  }
  if (!CurrentStore() || storeId.empty()) {
    framework::LDebug::LogError("OfferModule", storeId.empty() ? "an offer without a store id cannot be bought"
                                                               : "no store is installed; " +
                                                                     std::string(storeId) + " not bought");
    ToastFailure();
    if (onCompleted) onCompleted(false);
    return;
  }
  // Raised before the store is called, because DirectClaim answers inside that call; raised
  // afterwards, it would stay true and block later claims.
  Claiming() = true;
  // Shared, so that copies of the callback see the same mark.
  auto done = std::make_shared<bool>(false);
  // The view's text may be gone when the store answers, so the id is copied.
  const std::string id(storeId);
  CurrentStore()(id, [done, id, onCompleted](bool ok) {
    if (*done) return;
    *done = true;
    // Lowered before the completion runs, which may therefore start another claim.
    Claiming() = false;
    if (!ok) {
      ToastFailure();
      if (onCompleted) onCompleted(false);
      return;
    }
    if (onCompleted) onCompleted(true);
    framework::App& app = framework::App::Instance();
    app.GetSystem<home::UserPurchaseHabitSystem>().UserIAPHappen();
    services::StaticModule::InAppPurchaseSuccess(id);
    app.Model().PlusPurchaseTime();
  });
}

}  // namespace home_pages
