#include "battle_ui/crystal_display_bar.h"

#include <nlohmann/json.hpp>

#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace battle_ui {

void CrystalDisplayBar::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void CrystalDisplayBar::Init() { _textCrystalNum = _refs.Get<engine::ui::Text>(gameObject(), "textCrystalNum"); }

void CrystalDisplayBar::OnEnable() {
  if (!_context || !_context->Model) return;
  if (!_textCrystalNum) Init();
  framework::WrapperData<int>& crystals = _context->Model->CrystalNum;
  if (_textCrystalNum) _textCrystalNum->setText(std::to_string(crystals.Value()));
  _token = crystals.OnValueChange.Add([this](int o, int n) { CrystalNumChange(o, n); });
}

void CrystalDisplayBar::OnDisable() {
  if (_context && _context->Model) _context->Model->CrystalNum.OnValueChange.Remove(_token);
  _token = 0;
}

void CrystalDisplayBar::CrystalNumChange(int, int) {
  if (_textCrystalNum && _context) _textCrystalNum->setText(std::to_string(_context->Model->CrystalNum.Value()));
}

void CrystalColorText::Deserialize(const nlohmann::json& data) { _refs.Read(data); }
void CrystalColorText::Init() {
  _text = _refs.FindObject(gameObject(), "text") ? _refs.Get<engine::ui::Text>(gameObject(), "text")
                                                 : gameObject()->GetComponent<engine::ui::Text>();
}

void TipsText::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void TipsText::Bind() {
  if (_bound) return;
  _bound = true;
  CanvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  _text = _refs.FindObject(gameObject(), "text") ? _refs.Get<engine::ui::Text>(gameObject(), "text")
                                                 : gameObject()->GetComponentInChildren<engine::ui::Text>(true);
}

engine::ui::CanvasGroup* TipsText::Group() {
  Bind();
  return CanvasGroup;
}

float TipsText::GroupAlpha() {
  engine::ui::CanvasGroup* group = Group();
  return group ? group->alpha : 1.0f;
}

void TipsText::SetGroupAlpha(float alpha) {
  if (engine::ui::CanvasGroup* group = Group()) group->alpha = alpha;
}

std::string TipsText::ShownText() {
  Bind();
  return _text ? _text->text() : std::string();
}

engine::Color TipsText::ShownColor() {
  Bind();
  return _text ? _text->color() : engine::Color::Clear();
}

void TipsText::SetData(const std::string& value, engine::Color color) {
  Bind();
  if (!_text) return;
  _text->setColor(color);
  _text->setText(value);
}

}  // namespace battle_ui
