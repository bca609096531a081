/*
 * Lists the hero's attributes and opens an explanation for a pressed row. Resolve collects the
 * rows once, OnShow fills them through InitStrip, and OnEnable and OnDisable attach and detach the
 * press handlers. During a run the rows are only initialised here; otherwise InitStrip sums the
 * battle hero's bonuses by attribute ID and pushes the totals into the rows.
 */
#include "home_ui/home_property_page.h"

#include <cmath>
#include <map>

#include "battle/att_data.h"
#include "battle/att_group.h"
#include "battle_ui/tip_placement.h"
#include "battle_ui/in_game_att_view_ui.h"
#include "engine/ui/button.h"
#include "framework/app.h"
#include "framework/att_effect_data.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/equip_system.h"
#include "home_ui/home_ui_nodes.h"

namespace home_ui {

void HomePropertyPage::Resolve() {
  // Both OnShow and OnEnable call this, so neither depends on the other running first; a second
  // pass would add each row to _allStrips twice.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _detailPanel = FindNodeComponent<battle_ui::AttributesDetailPanel>(self, "_detailPanel");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
  if (engine::GameObject* list = FindNode(self, "_allStrips"))
    for (engine::Transform* child : list->transform()->children())
      if (auto* row = child->gameObject()->GetComponent<battle_ui::InGameAttributeStrip>()) _allStrips.push_back(row);
}

void HomePropertyPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  if (_detailPanel) _detailPanel->gameObject()->SetActive(false);
  InitStrip();
}

void HomePropertyPage::InitStrip() {
  // Away from a run there are no live attributes: the rows show what the battle hero brings into
  // one (its fixed attributes and the talents of its levels).
  const bool inRun = battle::AttGroup::IsInited();
  // Totals by attribute ID. Contributions add up: a fixed 5 and a talent 10 on the same ID give
  // 15.
  std::map<int, float> own;
  if (!inRun) {
    const auto& heroes = framework::App::Instance().GetSystem<home::CharacterSystem>();
    if (const auto& item = heroes.SelectCharacterItem) {
      if (item->BaseData)
        for (const framework::AttEffectData& att : item->BaseData->FixedAtt) own[att.AttID] += att.Value;
      for (const framework::AttEffectData& att : home::CharacterItem::GetAllTalent(item->Level.Value(), item->CharacterName))
        own[att.AttID] += att.Value;
    }
    // Max HP starts a run at the hero's health with its gear's, as the battle installs it.
    const home::IntegratedPropertyData bonus = framework::App::Instance().GetSystem<home::EquipSystem>().CalculateIntegratedData() +
                                               heroes.CalculateIntegratedData();
    // The health bonus carries no attribute ID, so the table is searched by name for the ID under
    // which the rows look it up.
    for (const battle::AttData& att : battle::AttDataConfig::Instance().All())
      if (att.Name == "MaxHP") own[att.IntID] += static_cast<float>(bonus.HealthToneUp);
  }
  for (battle_ui::InGameAttributeStrip* row : _allStrips) {
    row->Init();
    if (!inRun) {
      auto it = own.find(row->_attID);
      // An attribute with no contribution is set to 0 explicitly. Others are rounded to the
      // nearest whole number, not cut off: 12.6 shows as 13.
      row->OnValueChange(0, it == own.end() ? 0 : static_cast<int>(std::lrint(it->second)));
    }
  }
}

void HomePropertyPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  if (_maskButton) _maskListener = _maskButton->onClick.AddListener([this] { Close(); });
  _tokens.clear();
  // Tokens are stored in row order, so token i belongs to row i; OnDisable relies on that pairing
  // to remove the right handler.
  for (battle_ui::InGameAttributeStrip* row : _allStrips)
    _tokens.push_back(row->OnClick.Add([this](battle_ui::InGameAttributeStrip* r, int id) { OnClickAtt(r, id); }));
}

void HomePropertyPage::OnDisable() {
  if (_maskButton) _maskButton->onClick.RemoveListener(_maskListener);
  _maskListener = 0;
  for (size_t i = 0; i < _tokens.size() && i < _allStrips.size(); ++i) _allStrips[i]->OnClick.Remove(_tokens[i]);
  _tokens.clear();
  UIBase::OnDisable();
}

void HomePropertyPage::OnClickAtt(battle_ui::InGameAttributeStrip* strip, int attId) {
  // A hidden row (its attribute not open yet) takes no presses.
  if (strip && !strip->gameObject()->activeInHierarchy()) return;
  // An ID without a table row opens nothing. A null strip skips the visibility test above and
  // passes no object for placing the popup.
  const battle::AttData* row = battle::AttDataConfig::Instance().GetConfigByID(attId);
  if (row && _detailPanel) _detailPanel->Show(*row, battle_ui::ScreenRectOf(strip ? strip->gameObject() : nullptr));
}

}  // namespace home_ui
