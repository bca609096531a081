/*
 * Mirrors the monster's CurrHP into a bar and a number: enabling draws the present value once and
 * then subscribes for later changes, and disabling takes that subscription away by its token.
 */
#include "enemies/monster_hp_view.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "enemies/monster.h"

namespace enemies {

void MonsterHPView::OnEnable() {
  Monster* m = Owner();
  if (!m) return;
  Show(m->Model.CurrHP.Value());
  _token = m->Model.CurrHP.OnValueChange.Add([this](int, int now) { Show(now); });
}

void MonsterHPView::OnDisable() {
  if (Monster* m = Owner()) m->Model.CurrHP.OnValueChange.Remove(_token);
  _token = 0;
}

void MonsterHPView::Show(int hp) {
  const Monster* m = Owner();
  const int max = m ? m->Model.MaxHP : 0;
  // Without a monster or a positive maximum the bar is empty; 30 of 120 HP gives 0.25.
  _fill = max > 0 ? std::clamp(static_cast<float>(hp) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
  _textHp = std::to_string(hp);
  if (engine::GameObject* bar = _progressHP.Get(Root())) bar->transform()->localScale.x = _fill;
}

void MonsterHPView::Deserialize(const nlohmann::json& data) { _progressHP.Read(data, "fill"); }

}  // namespace enemies
