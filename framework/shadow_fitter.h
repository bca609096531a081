#pragma once
// ShadowFitter: keeps a UI shadow's drop in step with its node's width. Once every 60 frames the
// shadow's offset becomes (0, -d), d the width clamped to _rectWidthRange and mapped linearly onto
// _shadowYRange: a wider card casts a deeper shadow.
//
// Template fields: "shadowYRange" and "rectWidthRange" ([min, max]).
#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "framework/delay_get_component.h"

namespace framework {

class ShadowFitter : public engine::Component {
 public:
  engine::Vec2 _shadowYRange{0, 0};
  engine::Vec2 _rectWidthRange{0, 0};
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Update() override;

 private:
  DelayGetComponent<engine::ui::Shadow> _shadow;
  DelayGetComponent<engine::ui::RectTransform> _rectTransform;
};

}  // namespace framework
