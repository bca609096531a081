#pragma once
// Small battle parts: the crystal counter that battle screens embed and the crystal-coloured text
// (the damage numbers' and info texts' floating text is battle::TipsText).
//   CrystalDisplayBar  the run's crystal count, following its changes while enabled;
//   CrystalColorText   a text in the crystal colour (no behaviour of its own);
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "engine/math.h"
#include "battle/in_game.h"
#include "battle/in_game_tip_text_ui.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
namespace battle {
class InGame;
}

namespace battle_ui {

class CrystalDisplayBar : public framework::ElementSubUI<battle::InGame> {
 public:
  void CrystalNumChange(int oldValue, int newValue);
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  TemplateRefs _refs;
  engine::ui::Text* _textCrystalNum = nullptr;
  framework::Event<int, int>::Token _token = 0;
};

class CrystalColorText : public framework::ElementSubUI<battle::InGame> {
 public:
  void Deserialize(const nlohmann::json& data) override;
  engine::ui::Text* _text = nullptr;

 protected:
  void Init() override;

 private:
  TemplateRefs _refs;
};

}  // namespace battle_ui
