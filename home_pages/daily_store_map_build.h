#pragma once
// DailyStoreMapBuild: the shop building of the home map with the daily store's goods tables in front
// of it. On its first frame (and again at the day change) table i shows today's daily offer i; each
// table's marker opens the shop as a RewardTable does. Everything else is a plain MapBuild.
//
// Template: the RewardTable rows anywhere below the building, in table order. A row may carry a
// "_goodsIcon" SpriteRenderer, which gets the offer's icon so the goods show on the map itself.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/event.h"
#include "home_pages/reward_table.h"
#include "home_ui/map_controller.h"

namespace home_pages {

class DailyStoreMapBuild : public home_ui::MapBuild {
 public:
  std::vector<RewardTable*> _allRewardTables;

  // Fills table i with today's daily offer i. A table without an offer (a short day row) is hidden.
  void RefreshRewardTable();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  framework::Event<>::Token _crossDay{};
  bool _listening = false;
};

}  // namespace home_pages
