#pragma once
// Components that fit UI rectangles to the screen (see ScreenSizeFitter for the device class and the
// safe-area bands). Each acts when its object is enabled and does not follow later changes.
//   IpadScaler                         a uniform scale for tablets;
//   SafeAreaFitSize                    a stretched rectangle kept clear of both unsafe bands;
//   SafeAreaFitStretch                 a band at the bottom or top edge grown by the unsafe band;
//   SafeAreaFitStretchAll              a rectangle spanning exactly the safe area's height;
//   ScreenOrientationChangeFitCanvas   matches the canvas to the screen's height in landscape and
//                                      its width otherwise, checked once a second.
// The safe area is in screen pixels; the fitters turn it into canvas units by the canvas's scale
// (one to one on a phone whose width matches the reference canvas), so the insets are exact on
// every screen.
#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/delay_get_component.h"

namespace framework {

class IpadScaler : public engine::Component {
 public:
  float _scaleTo = 1;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;

 private:
  DelayGetComponent<engine::ui::RectTransform> _rectTransform;
};

class SafeAreaFitSize : public engine::Component {
 public:
  float _originTop = 0;     // extra top inset, canvas units
  float _originBottom = 0;  // extra bottom inset, canvas units
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;

 private:
  DelayGetComponent<engine::ui::RectTransform> _thisRect;
};

class SafeAreaFitStretch : public engine::Component {
 public:
  bool IsBottom = true;      // the band sits at the bottom edge (else at the top)
  float _originHeight = 0;   // the band's height without any unsafe area, canvas units
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;

 private:
  DelayGetComponent<engine::ui::RectTransform> _thisRect;
};

class SafeAreaFitStretchAll : public engine::Component {
 protected:
  void OnEnable() override;

 private:
  DelayGetComponent<engine::ui::RectTransform> _thisRect;
};

class ScreenOrientationChangeFitCanvas : public engine::Component {
 public:
  static constexpr float CheckTimeOffset = 1.0f;  // seconds between checks
  engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Portrait;
  float localTimer = 0;

 protected:
  // Counts real time, so a rotation during a pause is applied too.
  void Update() override;
};

// Pixels of the screen in canvas units of the rectangle's canvas.
float ScreenPixelsToCanvasUnits(engine::GameObject* node, float pixels);

}  // namespace framework
