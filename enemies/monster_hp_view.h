#pragma once
// MonsterHPView: the HP bar and number above a monster. While enabled it follows CurrHP: the bar's
// fill (the x scale of its "fill" child) is CurrHP / MaxHP and the text is CurrHP. The monster hides
// the view's object at its first start and at its death; no part of play shows it again.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "enemies/monster_behaviour.h"
#include "enemies/monster_effect_object.h"
#include "framework/event.h"

namespace enemies {

class MonsterHPView : public MonsterBehaviour {
 public:
  float Fill() const { return _fill; }
  const std::string& Text() const { return _textHp; }
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int hp);

  MonsterEffectObject _progressHP{"Fill"};
  float _fill = 1;
  std::string _textHp;
  framework::Event<int, int>::Token _token = 0;
};

}  // namespace enemies
