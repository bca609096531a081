/*
 * Sets a shadow's vertical offset from the width of its rectangle, polling rather than reacting to
 * layout changes.
 */
#include "framework/shadow_fitter.h"

#include <nlohmann/json.hpp>

#include "engine/time.h"
#include "engine/ui/json_fields.h"
#include "framework/math_helpers.h"

namespace framework {

void ShadowFitter::Deserialize(const nlohmann::json& data) {
  _shadowYRange = engine::ui::ReadVec2(data, "shadowYRange", _shadowYRange);
  _rectWidthRange = engine::ui::ReadVec2(data, "rectWidthRange", _rectWidthRange);
}

void ShadowFitter::Update() {
  // The frame count is global, so all fitters update on the same frame, and a new one may wait up
  // to 59 frames.
  if (engine::Time::frameCount() % 60 != 0) return;
  engine::ui::Shadow* shadow = _shadow.Get(gameObject());
  engine::ui::RectTransform* rect = _rectTransform.Get(gameObject());
  if (!shadow || !rect) return;
  // An empty width range (the unset default) would divide by zero: it keeps the near drop.
  const float d = _rectWidthRange.y > _rectWidthRange.x
                      ? MathHelpers::map(rect->rect().width, _rectWidthRange.x, _rectWidthRange.y, _shadowYRange.x,
                                         _shadowYRange.y)
                      : _shadowYRange.x;
  // Widths 100 to 300 mapped onto 2 to 6 give d = 4 at width 200.
  shadow->effectDistance = {0, -d};
}

}  // namespace framework
