/*
 * Turns the screen's safe area, device class and orientation into sizes, offsets and scales of UI
 * nodes. The safe-area fitters share one path: on enable they fetch their rectangle, convert the
 * pixel bands to canvas units and write absolute values, so enabling a node again does not add the
 * inset twice. The orientation component polls instead.
 */
#include "framework/screen_fitters.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/screen_size_fitter.h"

namespace framework {

// Divides by the canvas scale: 132 pixels at scale 3 are 44 units. Without a node, rectangle or
// canvas the scale counts as 1, and a scale of 0 or less returns the pixels unchanged.
float ScreenPixelsToCanvasUnits(engine::GameObject* node, float pixels) {
  auto* rect = node ? node->GetComponent<engine::ui::RectTransform>() : nullptr;
  engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  return scale > 0 ? pixels / scale : pixels;
}

void IpadScaler::Deserialize(const nlohmann::json& data) { _scaleTo = engine::JsonValue(data, "scaleTo", _scaleTo); }

void IpadScaler::OnEnable() {
  if (!ScreenSizeFitter::IsIPad()) return;
  if (_rectTransform.Get(gameObject())) transform()->localScale = {_scaleTo, _scaleTo};
}

void SafeAreaFitSize::Deserialize(const nlohmann::json& data) {
  _originTop = engine::JsonValue(data, "originTop", _originTop);
  _originBottom = engine::JsonValue(data, "originBottom", _originBottom);
}

void SafeAreaFitSize::OnEnable() {
  engine::ui::RectTransform* rect = _thisRect.Get(gameObject());
  if (!rect) return;
  const float top = ScreenPixelsToCanvasUnits(gameObject(), ScreenSizeFitter::SafeAreaTopHeight());
  const float bottom = ScreenPixelsToCanvasUnits(gameObject(), ScreenSizeFitter::SafeAreaBottomHeight());
  // The top inset is negative because offsets point up: a band of 44 with _originTop 10 gives -54.
  rect->setOffsetMax({0, -(top + _originTop)});
  rect->setOffsetMin({0, bottom + _originBottom});
}

void SafeAreaFitStretch::Deserialize(const nlohmann::json& data) {
  IsBottom = engine::JsonValue(data, "isBottom", IsBottom);
  _originHeight = engine::JsonValue(data, "originHeight", _originHeight);
}

void SafeAreaFitStretch::OnEnable() {
  engine::ui::RectTransform* rect = _thisRect.Get(gameObject());
  if (!rect) return;
  const float band = IsBottom ? ScreenSizeFitter::SafeAreaBottomHeight() : ScreenSizeFitter::SafeAreaTopHeight();
  const float height = ScreenPixelsToCanvasUnits(gameObject(), band) + _originHeight;
  rect->setSizeDelta({0, height});
  // With a centred pivot, half the height puts the band's outer side on its edge: 34 + 100 gives
  // 134, moved by 67.
  rect->setAnchoredPosition({0, IsBottom ? height * 0.5f : -height * 0.5f});
}

void SafeAreaFitStretchAll::OnEnable() {
  engine::ui::RectTransform* rect = _thisRect.Get(gameObject());
  if (!rect) return;
  rect->setOffsetMin({0, ScreenPixelsToCanvasUnits(gameObject(), ScreenSizeFitter::SafeAreaBottomHeight())});
  rect->setOffsetMax({0, -ScreenPixelsToCanvasUnits(gameObject(), ScreenSizeFitter::SafeAreaTopHeight())});
}

void ScreenOrientationChangeFitCanvas::Update() {
  if (localTimer < CheckTimeOffset) localTimer += engine::Time::unscaledDeltaTime();
  if (localTimer < CheckTimeOffset) return;
  localTimer = 0;
  const engine::ScreenOrientation now = engine::Screen::orientation();
  // The stored value starts as Portrait, so a screen upright from the start leaves the scaler's
  // own match value alone.
  if (now == screenOrientation) return;
  screenOrientation = now;
  auto* scaler = gameObject()->GetComponent<engine::ui::CanvasScaler>();
  if (!scaler) return;
  const bool landscape =
      now == engine::ScreenOrientation::LandscapeLeft || now == engine::ScreenOrientation::LandscapeRight;
  scaler->matchWidthOrHeight = landscape ? 1.0f : 0.0f;
}

}  // namespace framework
