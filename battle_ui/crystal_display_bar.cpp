/*
 * Keeps a text equal to the model's crystal count by writing it once in OnEnable and again on each
 * change event, until OnDisable removes the listener. The second class only looks up its text.
 */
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
  // Without a context or model nothing is subscribed and the token stays 0.
  if (!_context || !_context->Model) return;
  if (!_textCrystalNum) Init();
  framework::WrapperData<int>& crystals = _context->Model->CrystalNum;
  // The event reports later changes only, so the current count is written first.
  if (_textCrystalNum) _textCrystalNum->setText(std::to_string(crystals.Value()));
  _token = crystals.OnValueChange.Add([this](int o, int n) { CrystalNumChange(o, n); });
}

void CrystalDisplayBar::OnDisable() {
  if (_context && _context->Model) _context->Model->CrystalNum.OnValueChange.Remove(_token);
  _token = 0;
}

void CrystalDisplayBar::CrystalNumChange(int, int) {
  // The count is read from the model, not from the event's arguments.
  if (_textCrystalNum && _context) _textCrystalNum->setText(std::to_string(_context->Model->CrystalNum.Value()));
}

void CrystalColorText::Deserialize(const nlohmann::json& data) { _refs.Read(data); }
void CrystalColorText::Init() {
  // Without a "text" object, the Text on this object itself is used.
  _text = _refs.FindObject(gameObject(), "text") ? _refs.Get<engine::ui::Text>(gameObject(), "text")
                                                 : gameObject()->GetComponent<engine::ui::Text>();
}

}  // namespace battle_ui
