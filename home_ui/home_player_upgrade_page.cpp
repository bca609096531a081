/*
 * Presents a player level-up and hands out the reached level's rewards. OnShow does nearly all the
 * work: it consumes the pending flag, fills the texts from the current level, copies that level's
 * reward list, claims it and builds the goods rows from the same list. When nothing is pending it
 * only sets a mark, which Start then turns into a close.
 */
#include "home_ui/home_player_upgrade_page.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/templates.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/text.h"
#include "framework/localization_manager.h"
#include "framework/ui_manager.h"
#include "home/player_level_data.h"
#include "home/reward_claim_handle.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

void HomePlayerUpgradePage::Deserialize(const nlohmann::json& data) {
  UIBase::Deserialize(data);
  _goodsPrefab = engine::ui::ReadString(data, "goodsPrefab", _goodsPrefab);
}

void HomePlayerUpgradePage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _level = FindNodeComponent<engine::ui::Text>(self, "_level");
  _levelTip = FindNodeComponent<engine::ui::Text>(self, "_levelTip");
  _content = FindNode(self, "_content");
  // Without a "_content" node the rows hang directly under the page, so OnShow has a parent for
  // them either way.
  if (!_content) _content = self;
}

void HomePlayerUpgradePage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomePlayerUpgradePage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  home::PlayerSystem& player = *System;
  if (!player.IsUpgrade) {
    // A second request for a level-up already shown: its rewards were granted by the first copy.
    engine::Console::Warning("HomePlayerUpgradePage: no level-up pending; nothing is granted");
    _closeAtStart = true;
    return;
  }
  player.IsUpgrade = false;
  // This is the level already reached: at level 5 the text shows 5 and the config row with ID 5
  // supplies the rewards.
  const int level = player.PlayerLevel->Value();
  if (_level) _level->setText(std::to_string(level));
  if (_levelTip)
    _levelTip->setText(framework::LocalizationManager::Instance().GetTextByTag("player_level_upgrade", {level}));
  if (const home::PlayerUpgradData* row = home::PlayerUpgradDataConfig::Instance().GetConfigByID(level)) {
    _rewards = row->RewardDatas;
  } else {
    engine::Console::Error("HomePlayerUpgradePage: no PlayerUpgradData row for level " + std::to_string(level));
  }
  try {
    home::RewardClaimHandle::ClaimRewardOrReport(_rewards, home::RewardGetType::System, "PlayerUpgrade");
  } catch (const std::exception& e) {
    engine::Console::Error(std::string("HomePlayerUpgradePage: ") + e.what());
  }
  _granted = true;
  for (const framework::RewardData& reward : _rewards) {
    engine::GameObject* o = engine::Templates::Instantiate(_goodsPrefab, _content->transform());
    GoodsStrip* row = o ? o->GetComponent<GoodsStrip>() : nullptr;
    // Also covers a failed Instantiate. The loop stops instead of skipping on, because the
    // remaining rewards use the same template and would log the same error again.
    if (!row) {
      engine::Console::Error("HomePlayerUpgradePage: the row template " + _goodsPrefab + " is missing");
      break;
    }
    engine::Transform* t = o->transform();
    t->localPosition = {0, 0};
    t->localRotation = 0;
    t->localScale = {1, 1};
    row->OnInit(reward, {});
    o->SetActive(true);
    _rows.push_back(row);
  }
}

void HomePlayerUpgradePage::Start() {
  // The close decided in OnShow waits until here, so the page does not close itself inside its own
  // show call.
  if (_closeAtStart) Close();
}

void HomePlayerUpgradePage::Close() {
  // A repeated call must not refresh the HUD or run the base close again.
  if (IsClosed()) return;
  if (framework::UIManager* pages = framework::UIManager::Instance())
    if (auto* hud = dynamic_cast<HomeMainUI*>(pages->GetOpened(framework::UIName::HomeMainUI))) hud->SetUnlockButtonState();
  UIBase::Close();
}

}  // namespace home_ui
