/*
 * Decides when the rating prompt may appear and records that it did. CheckAndShowRating asks
 * CanShowRatingNow, opens the pooled star dialog, then raises today's count and stores the time
 * that the next check reads. Init must run first, since the model does not exist before it.
 */
#include "home_pages/rating_system.h"

#include <string>

#include "engine/console.h"
#include "engine/sdk/device_services.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/data_formater.h"
#include "framework/dialog.h"
#include "framework/game_config.h"
#include "framework/storage.h"
#include "home_pages/rating_star_dialog.h"

namespace home_pages {

using framework::DataFormater;
using framework::Storage;

// The default 0 makes the gap as large as the current timestamp, so a player never prompted passes
// the gap test.
RatingModel::RatingModel() : LastShowTimestamp("RatingModel_LastShowTimestamp", 0) {}

void RatingModel::CurrentRatingStar(int star) {
  _curRatingStar = star;
  OnRatingStarChanged.Invoke(star);
}

// If the clock is set back before the stored time, the gap is negative and no prompt comes until
// the clock is 300 seconds past it.
int RatingModel::GetToLastShowTime() const { return DataFormater::NowTimeStamp() - LastShowTimestamp.Value(); }

void RatingSystem::Init() { _model = std::make_unique<RatingModel>(); }

std::string RatingSystem::TodayKey() {
  // A new day gives a new key, whose missing value reads as 0; that is how the daily count
  // restarts.
  return std::string(DailyPassLevelKey) + std::to_string(DataFormater::GetDayTimeStamp(DataFormater::Now()));
}

void RatingSystem::OpenStorePage() { engine::sdk::UrlOpener::OpenURL(framework::GameConfig::GooglePlayURL); }

bool RatingSystem::CanShowRatingNow() const {
  if (framework::App::Instance().GameStatic().PlayTime.Value() < MinPlayTime) return false;
  if (HasGotoTheMarket()) return false;
  if (_model->GetToLastShowTime() < MaxTimeGapToShow) return false;
  // A stored 2 still passes and becomes 3 after the show; 3 fails until the next day.
  return GetTodayShowDialogTime() < MaxShowPerDay;
}

void RatingSystem::CheckAndShowRating() {
  if (!CanShowRatingNow()) return;
  framework::AnalyticsOutlet::Send("Rating_Popup");
  if (framework::DialogManager* dialogs = framework::DialogManager::Instance()) {
    if (RatingStarDialog* dialog = dialogs->GetDialog<RatingStarDialog>()) dialog->Activate();
  }
  PlusShowRatingDialogTime();
  _model->LastShowTimestamp.Value(DataFormater::NowTimeStamp());
}

void RatingSystem::PlusShowRatingDialogTime() {
  // Built once, so the read and the write use the same day even across midnight.
  const std::string key = TodayKey();
  Storage& storage = Storage::Instance();
  // The store's own failures are reported by the store; a count that cannot be raised is skipped.
  storage.SetInt(key, storage.GetInt(key, 0) + 1);
}

int RatingSystem::GetTodayShowDialogTime() const {
  const int shown = Storage::Instance().GetInt(TodayKey(), 0);
  // A negative count is not a count the game wrote: treat it as a day already used up.
  return shown < 0 ? MaxShowPerDay : shown;
}

void RatingSystem::SetHasGotoTheMarket() { Storage::Instance().SetBool(HasGotoTheMarketKey, true); }

bool RatingSystem::HasGotoTheMarket() const { return Storage::Instance().GetBool(HasGotoTheMarketKey, false); }

}  // namespace home_pages
