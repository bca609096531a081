#pragma once
// HomePropertyPage (page 1): the hero's attribute list at home, opened by the hero page's property
// button. Each row is the battle screens' attribute row (shown only while its attribute is open at
// the unlocked chapter); pressing one opens the explanation popup at the touch point. Away from a
// run the rows show the battle hero's own attributes: its fixed ones and its levels' talents, and
// Max HP its health with its gear's.
//
// Template nodes: "_allStrips" (its direct children are the rows), "_detailPanel", "_maskButton".
#include <vector>

#include "framework/event.h"
#include "framework/ui_base.h"

namespace engine::ui {
class Button;
}
namespace battle_ui {
class AttributesDetailPanel;
class InGameAttributeStrip;
}  // namespace battle_ui

namespace home_ui {

class HomePropertyPage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;
  // Binds every row to its attribute, in list order.
  void InitStrip();
  void OnClickAtt(battle_ui::InGameAttributeStrip* strip, int attId);

  const std::vector<battle_ui::InGameAttributeStrip*>& Strips() const { return _allStrips; }
  battle_ui::AttributesDetailPanel* DetailPanel() const { return _detailPanel; }
  engine::ui::Button* MaskButton() const { return _maskButton; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();

  battle_ui::AttributesDetailPanel* _detailPanel = nullptr;
  engine::ui::Button* _maskButton = nullptr;
  std::vector<battle_ui::InGameAttributeStrip*> _allStrips;
  std::vector<framework::Event<battle_ui::InGameAttributeStrip*, int>::Token> _tokens;
  int _maskListener = 0;
  bool _resolved = false;
};

}  // namespace home_ui
