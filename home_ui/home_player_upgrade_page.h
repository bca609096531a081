#pragma once
// HomePlayerUpgradePage (page 17): the player level-up page. It opens through the wait queue (the
// main HUD's first frame, or after a reward page whose experience raised the level), clears the
// level-up flag, shows the new level and grants that level's rewards, listed as goods rows.
// Closing it refreshes the main HUD's feature buttons, then opens the next queued page.
//
// A copy that opens while no level-up is pending (a second request queued for the same level-up)
// grants nothing and closes itself on its first frame, so a level's rewards are granted once.
//
// Template: nodes "_level", "_levelTip" (texts), "_content"; component field "goodsPrefab"
// (template path of a goods row).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "framework/reward_data.h"
#include "framework/ui_base.h"
#include "home/player_system.h"

namespace engine::ui {
class Text;
}

namespace home_ui {

class GoodsStrip;

class HomePlayerUpgradePage : public framework::UIBase<home::PlayerSystem> {
 public:
  void OnShow(const framework::UIParams& params) override;
  void Close() override;

  const std::vector<framework::RewardData>& Rewards() const { return _rewards; }
  const std::vector<GoodsStrip*>& Rows() const { return _rows; }
  engine::ui::Text* LevelText() const { return _level.Get(); }
  engine::ui::Text* LevelTip() const { return _levelTip.Get(); }
  bool Granted() const { return _granted; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Resolve();
  bool _resolved = false;
  std::string _goodsPrefab = "ui/widgets/GoodsStrip";
  engine::Ref<engine::ui::Text> _level, _levelTip;
  engine::Ref<engine::GameObject> _content;
  std::vector<framework::RewardData> _rewards;
  std::vector<GoodsStrip*> _rows;
  bool _granted = false;
  bool _closeAtStart = false;
};

}  // namespace home_ui
