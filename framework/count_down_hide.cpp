/*
 * Counts frame time against a duration and shows the rest as an image's fill, and re-runs a size
 * fitter on every update. Deserialize only stores the image path; Awake resolves it once, and
 * OnEnable restarts the count, so the same object can be shown again.
 */
#include "framework/count_down_hide.h"

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/node_path.h"

namespace framework {

void CountDownHide::Deserialize(const nlohmann::json& data) {
  _duration = engine::JsonValue(data, "duration", _duration);
  _imagePath = engine::JsonValue(data, "image", std::string());
}

void CountDownHide::Awake() {
  if (!_imagePath.empty())
    _progressImg = engine::ui::FindRelativeComponent<engine::ui::Image>(gameObject(), _imagePath, "image");
  _imagePath.clear();
}

void CountDownHide::OnEnable() { _timer = 0; }

void CountDownHide::Update() {
  _timer += engine::Time::deltaTime();
  // A zero or negative duration counts as finished, which avoids the division. With duration 5 and
  // timer 2, share is 0.4 and the fill 0.6.
  const float share = _duration > 0 ? _timer / _duration : 1.0f;
  if (engine::ui::Image* image = _progressImg.Get()) image->setFillAmount(1.0f - share);
  if (share >= 1.0f) {
    gameObject()->SetActive(false);
    _timer = 0;
  }
}

void ContentSizeFitterUpdater::Deserialize(const nlohmann::json& data) { IsVertical = engine::JsonValue(data, "isVertical", IsVertical); }

void ContentSizeFitterUpdater::Update() {
  engine::ui::ContentSizeFitter* fitter = _fitter.Get(gameObject());
  if (!fitter) return;
  if (IsVertical) fitter->SetLayoutVertical();
  else fitter->SetLayoutHorizontal();
}

}  // namespace framework
