#pragma once
// InGameTopDisplayUI: the HUD's top bar: the hero's run level with its progress, the box and ad-box
// counters, the coins collected in the run and the icons of the four ad-building bonuses that are
// running. Stepped by the in-game element each frame (EnableUpdate) while it is enabled.
//
// Template nodes: "textLevel", "upgradeProgress" (a ProgressBarFilled), "boxStripObj", "boxNumText",
// "adBoxStripObj", "adBoxNumText", "textCollectCoin", "adItem01" .. "adItem04".
#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace engine::ui {
class Text;
}
namespace framework {
class ProgressBarFilled;
}
namespace battle {
class InGame;
}

namespace battle_ui {

class InGameTopDisplayUI : public framework::ElementUI<battle::InGame> {
 public:
  // "LV. {0}" with the hero's level; the progress bar jumps to empty.
  void RefreshUpgrade();
  void UpdateBoxState(int num);
  void UpdateADBoxState(int num);
  // The per-frame step: the progress bar runs toward the hero's share, the bonus icons follow
  // their wave counters.
  void EnableUpdate();
  void UpdateADItem();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void LevelChange(int oldValue, int newValue);
  void BoxNumChange(int oldValue, int newValue);
  void ADBoxNumChange(int oldValue, int newValue);
  void OnCoinNumChange(int oldValue, int newValue);

  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Text* _textLevel = nullptr;
  framework::ProgressBarFilled* _upgradeProgress = nullptr;
  engine::GameObject* _boxStripObj = nullptr;
  engine::ui::Text* _boxNumText = nullptr;
  engine::GameObject* _adBoxStripObj = nullptr;
  engine::ui::Text* _adBoxNumText = nullptr;
  engine::ui::Text* _textCollectCoin = nullptr;
  engine::GameObject* _adItems[4] = {};

  framework::WrapperData<int>* _level = nullptr;  // the hero's level followed while enabled
  framework::Event<int, int>::Token _levelToken = 0, _boxToken = 0, _adBoxToken = 0, _coinToken = 0;
};

}  // namespace battle_ui
