#pragma once
// RatingSystem: the rating prompt and its stored answers. A registered system of the application
// object (third in its order). Its pacing rule shows the star dialog (RatingStarDialog) only to a
// player who has started at least 15 runs and has not rated yet, at most three times a calendar day
// and at least 300 seconds apart.
//
// Stored: "RatingModel_LastShowTimestamp" (when the pacing rule last showed the dialog),
// "HasGotoTheMarketKey" (set once the player has rated in a dialog: no prompt ever again) and
// "DailyPassLevelKey_<day stamp>" (shows on that day; old days are never removed).
#include <memory>
#include <string>

#include "framework/event.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home_pages {

// The prompt's state: the stars chosen in the star dialog and the time it was last shown.
class RatingModel {
 public:
  RatingModel();

  // (new star count), raised at every assignment of CurrentRatingStar; each star of the dialog
  // listens while enabled.
  framework::Event<int> OnRatingStarChanged;
  int CurrentRatingStar() const { return _curRatingStar; }
  void CurrentRatingStar(int star);

  framework::PersistenceData<int> LastShowTimestamp;

  // Now minus LastShowTimestamp, in seconds.
  int GetToLastShowTime() const;

 private:
  int _curRatingStar = 0;
};

class RatingSystem : public framework::QuilSystem {
 public:
  static constexpr int MaxTimeGapToShow = 300;  // seconds between two prompts
  static constexpr int MinPlayTime = 15;        // runs started before the first prompt
  static constexpr int MaxShowPerDay = 3;
  static constexpr const char* HasGotoTheMarketKey = "HasGotoTheMarketKey";
  static constexpr const char* DailyPassLevelKey = "DailyPassLevelKey_";

  // Creates the model.
  void Init() override;
  void Destroy() override {}

  RatingModel& Model() { return *_model; }

  // Runs started >= 15, not rated yet, 300 s since the last prompt, fewer than 3 prompts today.
  bool CanShowRatingNow() const;
  // When CanShowRatingNow: "Rating_Popup", the star dialog, today's count + 1, the time stored.
  void CheckAndShowRating();
  void PlusShowRatingDialogTime();
  // Today's prompts; 3 (no prompt today) when the stored value cannot be read.
  int GetTodayShowDialogTime() const;
  void SetHasGotoTheMarket();
  bool HasGotoTheMarket() const;
  void CompletedRating() { SetHasGotoTheMarket(); }

  // "DailyPassLevelKey_" + the day stamp of today's local midnight.
  static std::string TodayKey();
  // Opens the app's store page (GameConfig::GooglePlayURL).
  static void OpenStorePage();

 private:
  std::unique_ptr<RatingModel> _model;
};

}  // namespace home_pages
