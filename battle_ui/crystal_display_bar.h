#pragma once
// Small battle parts: the crystal counter that battle screens embed, the crystal-coloured text, and
// the floating-text item of the battle's damage numbers and info texts.
//   CrystalDisplayBar  the run's crystal count, following its changes while enabled;
//   CrystalColorText   a text in the crystal colour (no behaviour of its own);
//   TipsText           a pooled floating text ("HeartText", "InfoText"): SetData sets its colour and
//                      text; the floating-text service animates Transform and Group.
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

// The floating-text row of the pools "HeartText" and "InfoText" drawn on a canvas; the battle's
// floating-text service (battle::InGameTipTextUI) animates it through battle::IFloatingText.
class TipsText : public engine::Component, public battle::IFloatingText {
 public:
  engine::Transform* TipTransform() override { return transform(); }
  engine::ui::CanvasGroup* Group();
  float GroupAlpha() override;
  void SetGroupAlpha(float alpha) override;
  // The colour first, then the text.
  void SetData(const std::string& value, engine::Color color) override;
  std::string ShownText() override;
  engine::Color ShownColor() override;

  void Deserialize(const nlohmann::json& data) override;

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::CanvasGroup* CanvasGroup = nullptr;
  engine::ui::Text* _text = nullptr;
};

}  // namespace battle_ui
