#pragma once
// Shadow: an image on the same node is drawn a second time behind itself, moved by effectDistance
// (canvas units, y up) and in effectColor.
#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"

namespace engine::ui {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};

  // Fields: effectColor, effectDistance ([x, y]).
  void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine::ui
